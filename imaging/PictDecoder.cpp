#include "imaging/DecoderInternal.h"
namespace imaging_detail {
Picture decodePict(const std::uint8_t *, std::size_t) { unsupported("pict", "Not yet."); }
}
