// JPEG through libjpeg-turbo: grey, YCbCr and RGB go straight to B,G,R,A rows; CMYK and YCCK are
// read as CMYK and converted here.
#include "imaging/DecoderInternal.h"
#include "imaging/LibrarySetup.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace imaging_detail {

Picture decodeJpeg(const std::uint8_t *data, std::size_t size)
{
    // Everything the error path touches lives before setjmp and is not a register variable.
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    jpeg_progress_mgr progress;
    Picture pic;
    std::vector<std::uint8_t> cmykRow;
    const unsigned long sourceSize = size > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<unsigned long>(size);

    useJpegErrorPolicy(cinfo, err);
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        damaged("jpeg", std::string(err.message) + ".");
    }
    jpeg_create_decompress(&cinfo);
    useJpegScanLimit(cinfo, progress);
    jpeg_mem_src(&cinfo, data, sourceSize);
    jpeg_read_header(&cinfo, TRUE);

    const std::int64_t w = cinfo.image_width, h = cinfo.image_height;
    if (w <= 0 || h <= 0 || !Picture::sizeAllowed(w, h)) {
        jpeg_destroy_decompress(&cinfo);
        (void)allocateChecked("jpeg", w, h); // throws the size message
    }
    const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
    cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRA;
    try {
        pic = allocateChecked("jpeg", w, h);
        if (cmyk)
            cmykRow.resize(std::size_t(w) * 4);
    } catch (...) {
        jpeg_destroy_decompress(&cinfo);
        throw;
    }
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_width != JDIMENSION(w) || cinfo.output_height != JDIMENSION(h) || cinfo.output_components != 4) {
        std::snprintf(err.message, sizeof err.message, "Unexpected output layout");
        std::longjmp(err.jump, 1);
    }
    // Adobe writes CMYK inverted (0 = full ink); files without its marker store plain CMYK.
    const bool inverted = cinfo.saw_Adobe_marker;
    while (cinfo.output_scanline < cinfo.output_height) {
        const std::int32_t r = std::int32_t(cinfo.output_scanline);
        if (!cmyk) {
            JSAMPROW row = pic.pictureRow(r);
            jpeg_read_scanlines(&cinfo, &row, 1);
            continue;
        }
        JSAMPROW row = cmykRow.data();
        jpeg_read_scanlines(&cinfo, &row, 1);
        std::uint8_t *out = pic.pictureRow(r);
        for (std::int64_t x = 0; x < w; ++x) {
            const std::uint8_t *p = cmykRow.data() + x * 4;
            unsigned c = p[0], m = p[1], y = p[2], k = p[3];
            if (!inverted) {
                c = 255 - c;
                m = 255 - m;
                y = 255 - y;
                k = 255 - k;
            }
            // Here c, m, y, k are the complements (255 = no ink).
            setPixel(out + x * 4, std::uint8_t(c * k / 255), std::uint8_t(m * k / 255), std::uint8_t(y * k / 255));
        }
    }
    // Every row is there; what follows the last scan (even a missing end marker) does not matter.
    jpeg_destroy_decompress(&cinfo);
    return pic;
}

} // namespace imaging_detail
