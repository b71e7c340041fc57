#pragma once
// What the whole-file decoders and the row decoders set up alike in libjpeg, libpng and libtiff:
// the error policy, the limits and the pixel layout, so that both read every file the same way.

#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <string>
#include <tiffio.h>

namespace imaging_detail {

// ---- JPEG ----

struct JpegErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// Before jpeg_create_decompress: errors longjmp to err.jump with the message in err.message, and
// the warnings that mean damaged data (a file cut short, broken entropy-coded data) are errors.
void useJpegErrorPolicy(jpeg_decompress_struct &cinfo, JpegErrorManager &err);
// After jpeg_create_decompress: a file with more scans than any real one is refused.
void useJpegScanLimit(jpeg_decompress_struct &cinfo, jpeg_progress_mgr &progress);

// ---- PNG ----

// The error pointer given to png_create_read_struct: the first message libpng (or a reader) had.
struct PngErrorText {
    std::string error;
    std::string sentence() const; // ends in a full stop
};
[[noreturn]] void pngOnError(png_structp png, png_const_charp message);
void pngOnWarning(png_structp png, png_const_charp message);
// Limits on the picture size and on ancillary chunks, before png_read_info.
void usePngLimits(png_structp png);
// Uncompressed rows cannot be more than about 1032 times the compressed data (deflate's best
// ratio): false when the header claims far more than fileSize bytes can hold.
bool pngDataCanHold(png_structp png, png_infop info, std::uint64_t fileSize);
// Every colour type and depth to 8-bit blue, green, red, alpha (16-bit samples keep their high
// byte, tRNS becomes alpha, no gamma); then png_read_update_info.
void pngExpandToBgra(png_structp png, png_infop info);

// ---- TIFF ----

// What libtiff reported, and whether it asked for bytes beyond the end of the file.
struct TiffErrorText {
    std::string error;
    bool pastEnd = false;
};
// Opens a TIFF through the given procedures, with the error handlers writing into text and no
// single allocation beyond what the largest allowed picture needs. "m": reads go through the
// procedures rather than a mapping, so every read is bounded.
TIFF *openTiff(const char *name, thandle_t handle, TiffErrorText &text, TIFFReadWriteProc read,
               TIFFSeekProc seek, TIFFSizeProc size, TIFFMapFileProc map, TIFFUnmapFileProc unmap);
// Where a seek from pos lands in a file of size bytes; false (and pastEnd) when outside it.
bool tiffSeekTarget(TiffErrorText &text, std::uint64_t pos, std::uint64_t size, toff_t off, int whence,
                    std::uint64_t &target);
// Before TIFFRGBAImageBegin: unassociated alpha is marked associated, so that libtiff hands out
// the stored colours instead of multiplying them by alpha, as PNG and TGA pictures give them.
void tiffKeepStoredColours(TIFF *tif);
// libtiff's raster words (0xAABBGGRR) as our blue, green, red, alpha bytes.
void tiffRasterToBgra(const std::uint32_t *in, std::uint8_t *out, std::size_t pixels);
// Throws the error the file's damage calls for (cut short, or libtiff's message, or fallback).
[[noreturn]] void tiffFailed(const TiffErrorText &text, const char *fallback);

} // namespace imaging_detail
