#include "imaging/LibrarySetup.h"

#include "fileio/Limits.h"
#include "imaging/DecoderInternal.h"

#include <cstdarg>
#include <jerror.h>
#include <vector>

namespace imaging_detail {

namespace {

[[noreturn]] void jpegOnError(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<JpegErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void jpegOnMessage(j_common_ptr cinfo, int level)
{
    // A file that ends early or whose entropy-coded data is broken is damaged; libjpeg would fill
    // the rest with grey and carry on, over every block of a picture whose header may be a lie.
    // Stray bytes between markers are common in real files and stay a mere warning.
    if (level < 0) {
        const int code = cinfo->err->msg_code;
        if (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER || code == JWRN_HUFF_BAD_CODE || code == JWRN_MUST_RESYNC)
            jpegOnError(cinfo);
    }
}

void jpegOnProgress(j_common_ptr cinfo)
{
    if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > limits::kMaxJpegScans) {
        auto *err = reinterpret_cast<JpegErrorManager *>(cinfo->err);
        std::snprintf(err->message, sizeof err->message, "Too many scans.");
        std::longjmp(err->jump, 1);
    }
}

void jpegNoOutput(j_common_ptr) {}

int tiffOnError(TIFF *, void *user, const char *, const char *fmt, va_list ap)
{
    auto *text = static_cast<TiffErrorText *>(user);
    if (text->error.empty()) {
        char buf[512];
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        text->error = buf;
    }
    return 1;
}

int tiffOnWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

tmsize_t tiffNoWrite(thandle_t, void *, tmsize_t)
{
    return -1;
}

int tiffNoClose(thandle_t)
{
    return 0;
}

} // namespace

void useJpegErrorPolicy(jpeg_decompress_struct &cinfo, JpegErrorManager &err)
{
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegOnError;
    err.pub.emit_message = jpegOnMessage;
    err.pub.output_message = jpegNoOutput;
    err.message[0] = 0;
}

void useJpegScanLimit(jpeg_decompress_struct &cinfo, jpeg_progress_mgr &progress)
{
    progress.progress_monitor = jpegOnProgress;
    cinfo.progress = &progress;
}

std::string PngErrorText::sentence() const
{
    return asSentence(error);
}

void pngOnError(png_structp png, png_const_charp message)
{
    auto *text = static_cast<PngErrorText *>(png_get_error_ptr(png));
    if (text->error.empty())
        text->error = message;
    png_longjmp(png, 1);
}

void pngOnWarning(png_structp, png_const_charp) {}

void usePngLimits(png_structp png)
{
    png_set_user_limits(png, Picture::kMaxSide, Picture::kMaxSide);
    // Ancillary chunks (text, ICC profiles) may not balloon memory.
    png_set_chunk_malloc_max(png, 16u << 20);
}

bool pngDataCanHold(png_structp png, png_infop info, std::uint64_t fileSize)
{
    const std::uint64_t w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    const std::uint64_t rowBytes =
        (w * std::uint64_t(png_get_bit_depth(png, info)) * std::uint64_t(png_get_channels(png, info)) + 7) / 8 + 1;
    return rowBytes * h / 1032 <= fileSize + 1024;
}

void pngExpandToBgra(png_structp png, png_infop info)
{
    const int colorType = png_get_color_type(png, info), depth = png_get_bit_depth(png, info);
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
    png_set_interlace_handling(png); // whole rows from every pass; nothing for plain files
    png_read_update_info(png, info);
}

TIFF *openTiff(const char *name, thandle_t handle, TiffErrorText &text, TIFFReadWriteProc read,
               TIFFSeekProc seek, TIFFSizeProc size, TIFFMapFileProc map, TIFFUnmapFileProc unmap)
{
    TIFFOpenOptions *opts = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(opts, tiffOnError, &text);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, tiffOnWarning, &text);
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts, tmsize_t(Picture::kMaxPixels * 4));
    TIFF *tif = TIFFClientOpenExt(name, "rm", handle, read, tiffNoWrite, seek, tiffNoClose, size, map, unmap, opts);
    TIFFOpenOptionsFree(opts);
    return tif;
}

bool tiffSeekTarget(TiffErrorText &text, std::uint64_t pos, std::uint64_t size, toff_t off, int whence,
                    std::uint64_t &target)
{
    const std::uint64_t base = whence == SEEK_CUR ? pos : whence == SEEK_END ? size : 0;
    target = base + off;
    if (target < base || target > size) { // seeking beyond the data: nothing there to read
        text.pastEnd = true;
        return false;
    }
    return true;
}

void tiffKeepStoredColours(TIFF *tif)
{
    // Associated alpha stays as stored too: its colours are already multiplied by alpha, which is
    // what the file holds and how it looks over our black canvas; dividing them back would be lossy
    // and would have to invent a colour wherever alpha is 0.
    std::uint16_t count = 0;
    const std::uint16_t *kinds = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0 || kinds[0] != EXTRASAMPLE_UNASSALPHA)
        return;
    // A copy: setting the field frees the array libtiff lent us.
    std::vector<std::uint16_t> marked(kinds, kinds + count);
    marked[0] = EXTRASAMPLE_ASSOCALPHA;
    TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, count, marked.data());
}

void tiffRasterToBgra(const std::uint32_t *in, std::uint8_t *out, std::size_t pixels)
{
    for (std::size_t i = 0; i < pixels; ++i, out += 4) {
        const std::uint32_t v = in[i];
        out[0] = std::uint8_t(TIFFGetB(v));
        out[1] = std::uint8_t(TIFFGetG(v));
        out[2] = std::uint8_t(TIFFGetR(v));
        out[3] = std::uint8_t(TIFFGetA(v));
    }
}

void tiffFailed(const TiffErrorText &text, const char *fallback)
{
    if (text.pastEnd)
        truncated("tiff");
    damaged("tiff", asSentence(text.error.empty() ? std::string(fallback) : text.error));
}

} // namespace imaging_detail
