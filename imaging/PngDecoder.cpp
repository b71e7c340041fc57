// PNG through libpng: every colour type and depth is expanded to 8-bit B,G,R,A; 16-bit samples keep
// their high byte, tRNS becomes alpha, gamma is not applied.
#include "imaging/DecoderInternal.h"

#include <png.h>
#include <vector>

namespace imaging_detail {

namespace {

struct Source {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos;
    std::string error;
};

void readData(png_structp png, png_bytep out, png_size_t length)
{
    auto *src = static_cast<Source *>(png_get_io_ptr(png));
    if (length > src->size - src->pos) {
        src->error = "Unexpected end of file.";
        png_error(png, "Unexpected end of file.");
    }
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

[[noreturn]] void onError(png_structp png, png_const_charp message)
{
    auto *src = static_cast<Source *>(png_get_error_ptr(png));
    if (src->error.empty())
        src->error = message;
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

} // namespace

Picture decodePng(const std::uint8_t *data, std::size_t size)
{
    Source src{data, size, 0, {}};
    Picture pic;
    std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src, onError, onWarning);
    if (!png)
        fail(DecoderError::Damaged, "Decoding png: Cannot initialise libpng.");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        fail(DecoderError::Damaged, "Decoding png: Cannot initialise libpng.");
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::string message = src.error;
        if (!message.empty() && message.back() != '.')
            message += '.';
        damaged("png", message);
    }
    png_set_read_fn(png, &src, readData);
    png_set_user_limits(png, Picture::kMaxSide, Picture::kMaxSide);
    // Ancillary chunks (text, ICC profiles) may not balloon memory.
    png_set_chunk_malloc_max(png, 16u << 20);
    png_read_info(png, info);

    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
    if (!Picture::sizeAllowed(w, h)) {
        png_destroy_read_struct(&png, &info, nullptr);
        (void)allocateChecked("png", w, h);
    }
    // Uncompressed rows cannot be more than about 1032 times the compressed data (deflate's best
    // ratio); a header that claims far more than the file can hold is refused before allocating.
    const std::uint64_t rowBytes = (std::uint64_t(w) * std::uint64_t(depth) *
                                        std::uint64_t(png_get_channels(png, info)) + 7) / 8 + 1;
    if (rowBytes * h / 1032 > size + 1024) {
        png_destroy_read_struct(&png, &info, nullptr);
        damaged("png", "The image data is too short for the picture size.");
    }

    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_tRNS_to_alpha(png);
    if (depth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        damaged("png", "Unexpected row layout.");
    }
    try {
        pic = allocateChecked("png", w, h);
        rows.resize(h);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    for (png_uint_32 r = 0; r < h; ++r)
        rows[r] = pic.pictureRow(std::int32_t(r));
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return pic;
}

} // namespace imaging_detail
