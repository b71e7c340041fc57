// PNG through libpng: every colour type and depth is expanded to 8-bit B,G,R,A; 16-bit samples keep
// their high byte, tRNS becomes alpha, gamma is not applied.
#include "imaging/DecoderInternal.h"
#include "imaging/LibrarySetup.h"

#include <png.h>
#include <vector>

namespace imaging_detail {

namespace {

// The read cursor that readData advances through the in-memory file, and the error text; the text
// is handed to libpng as its error pointer for pngOnError.
struct Source {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos;
    PngErrorText text;
};

void readData(png_structp png, png_bytep out, png_size_t length)
{
    auto *src = static_cast<Source *>(png_get_io_ptr(png));
    // Since pos never passes size, size - pos cannot wrap.
    if (length > src->size - src->pos) {
        src->text.error = "Unexpected end of file.";
        // png_error does not return; it jumps back to the setjmp in decodePng.
        png_error(png, "Unexpected end of file.");
    }
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

} // namespace

Picture decodePng(const std::uint8_t *data, std::size_t size)
{
    Source src{data, size, 0, {}};
    Picture pic;
    std::vector<png_bytep> rows;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &src.text, pngOnError, pngOnWarning);
    if (!png)
        fail(DecoderError::Damaged, "Decoding png: Cannot initialise libpng.");
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        fail(DecoderError::Damaged, "Decoding png: Cannot initialise libpng.");
    }
    // Every libpng error after this point returns here with a nonzero value. The structs are freed
    // before the failure is reported with the recorded text.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        damaged("png", src.text.sentence());
    }
    png_set_read_fn(png, &src, readData);
    usePngLimits(png);
    png_read_info(png, info);

    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // The libpng structs are freed first, as allocateChecked is called here only for its size
    // check.
    if (!Picture::sizeAllowed(w, h)) {
        png_destroy_read_struct(&png, &info, nullptr);
        (void)allocateChecked("png", w, h);
    }
    if (!pngDataCanHold(png, info, size)) {
        png_destroy_read_struct(&png, &info, nullptr);
        damaged("png", "The image data is too short for the picture size.");
    }
    pngExpandToBgra(png, info);
    // After expansion, a row must be exactly four bytes per pixel, or libpng would write rows of a
    // different length into the picture.
    if (png_get_rowbytes(png, info) != std::size_t(w) * 4) {
        png_destroy_read_struct(&png, &info, nullptr);
        damaged("png", "Unexpected row layout.");
    }
    // If allocation throws, the libpng structs are still freed before the exception goes on.
    try {
        pic = allocateChecked("png", w, h);
        rows.resize(h);
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    // The row pointers go top first through pictureRow, so libpng writes straight into the
    // bottom-up buffer.
    for (png_uint_32 r = 0; r < h; ++r)
        rows[r] = pic.pictureRow(std::int32_t(r));
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    return pic;
}

} // namespace imaging_detail
