/*
 * Gives BMP, TGA, PICT and PCX decoders that decode nothing and end at once by reporting their
 * format through unsupported().
 */
#include "imaging/DecoderInternal.h"
namespace imaging_detail {
Picture decodeBmp(const std::uint8_t *, std::size_t) { unsupported("bmp", "Not yet."); }
Picture decodeTga(const std::uint8_t *, std::size_t) { unsupported("tga", "Not yet."); }
Picture decodePict(const std::uint8_t *, std::size_t) { unsupported("pict", "Not yet."); }
Picture decodePcx(const std::uint8_t *, std::size_t) { unsupported("pcx", "Not yet."); }
}
