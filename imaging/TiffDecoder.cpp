// TIFF through libtiff's RGBA interface (strips, tiles, every compression libtiff decodes, 1-bit,
// grey, palette, RGB, RGBA, CMYK): the first image of the file. libtiff hands out associated
// (premultiplied) colours for files with unassociated alpha.
#include "imaging/DecoderInternal.h"

#include <cstdarg>
#include <cstdio>
#include <tiffio.h>

namespace imaging_detail {

namespace {

struct Source {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos;
    std::string error;
    bool pastEnd = false; // libtiff asked for bytes beyond the data: the file is cut short
};

tmsize_t readProc(thandle_t h, void *buf, tmsize_t n)
{
    auto *s = static_cast<Source *>(h);
    if (n <= 0)
        return 0;
    const std::size_t left = s->size - std::min(s->pos, s->size);
    const std::size_t count = std::min<std::size_t>(std::size_t(n), left);
    if (count < std::size_t(n))
        s->pastEnd = true;
    std::memcpy(buf, s->data + s->pos, count);
    s->pos += count;
    return tmsize_t(count);
}

tmsize_t writeProc(thandle_t, void *, tmsize_t)
{
    return -1;
}

toff_t seekProc(thandle_t h, toff_t off, int whence)
{
    auto *s = static_cast<Source *>(h);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = s->pos;
    else if (whence == SEEK_END)
        base = s->size;
    const std::uint64_t target = base + off;
    if (target < base || target > s->size) { // seeking beyond the data: nothing there to read
        s->pastEnd = true;
        return toff_t(-1);
    }
    s->pos = std::size_t(target);
    return target;
}

int closeProc(thandle_t)
{
    return 0;
}

toff_t sizeProc(thandle_t h)
{
    return static_cast<Source *>(h)->size;
}

int mapProc(thandle_t h, void **base, toff_t *size)
{
    auto *s = static_cast<Source *>(h);
    *base = const_cast<std::uint8_t *>(s->data);
    *size = s->size;
    return 1;
}

void unmapProc(thandle_t, void *, toff_t) {}

int onError(TIFF *, void *user, const char *module, const char *fmt, va_list ap)
{
    auto *s = static_cast<Source *>(user);
    if (s->error.empty()) {
        char buf[512];
        std::vsnprintf(buf, sizeof buf, fmt, ap);
        s->error = buf;
        (void)module;
    }
    return 1;
}

int onWarning(TIFF *, void *, const char *, const char *, va_list)
{
    return 1;
}

struct TiffCloser {
    TIFF *tif;
    ~TiffCloser()
    {
        if (tif)
            TIFFClose(tif);
    }
};

[[noreturn]] void tiffFailed(const Source &src, const char *fallback)
{
    if (src.pastEnd)
        truncated("tiff");
    std::string message = src.error.empty() ? std::string(fallback) : src.error;
    if (!message.empty() && message.back() != '.')
        message += '.';
    damaged("tiff", message);
}

} // namespace

Picture decodeTiff(const std::uint8_t *data, std::size_t size)
{
    Source src{data, size, 0, {}};
    TIFFOpenOptions *opts = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(opts, onError, &src);
    TIFFOpenOptionsSetWarningHandlerExtR(opts, onWarning, &src);
    // No single allocation inside libtiff beyond what the largest allowed picture needs.
    TIFFOpenOptionsSetMaxSingleMemAlloc(opts, tmsize_t(Picture::kMaxPixels * 4));
    // "m": libtiff reads through our procedures rather than mapping, so every read is bounded.
    TiffCloser t{TIFFClientOpenExt("memory", "rm", &src, readProc, writeProc, seekProc, closeProc, sizeProc,
                                   mapProc, unmapProc, opts)};
    TIFFOpenOptionsFree(opts);
    if (!t.tif)
        tiffFailed(src, "Cannot read the TIFF header.");

    std::uint32_t w = 0, h = 0;
    if (!TIFFGetField(t.tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t.tif, TIFFTAG_IMAGELENGTH, &h))
        tiffFailed(src, "No picture size.");
    if (!Picture::sizeAllowed(w, h) || w == 0 || h == 0)
        (void)allocateChecked("tiff", w, h);
    char why[1024] = "";
    if (!TIFFRGBAImageOK(t.tif, why)) {
        std::string message = why;
        if (!message.empty() && message.back() != '.')
            message += '.';
        unsupported("tiff", message);
    }
    // A tag whose value lies past the end is dropped by libtiff with a mere warning, and the
    // picture would come out wrong: a file cut short fails here.
    if (src.pastEnd)
        truncated("tiff");
    Picture pic = allocateChecked("tiff", w, h);
    // The raster is bottom row first, one word 0xAABBGGRR per pixel, exactly our row order.
    auto *raster = reinterpret_cast<std::uint32_t *>(pic.data());
    // libtiff reports some damage (a strip cut short) and carries on; any error fails the picture.
    if (!TIFFReadRGBAImageOriented(t.tif, w, h, raster, ORIENTATION_BOTLEFT, 1) || !src.error.empty() ||
        src.pastEnd)
        tiffFailed(src, "Cannot read the image data.");
    std::uint8_t *p = pic.data();
    const std::size_t n = std::size_t(w) * h;
    for (std::size_t i = 0; i < n; ++i, p += 4) {
        const std::uint32_t v = raster[i];
        p[0] = std::uint8_t(TIFFGetB(v));
        p[1] = std::uint8_t(TIFFGetG(v));
        p[2] = std::uint8_t(TIFFGetR(v));
        p[3] = std::uint8_t(TIFFGetA(v));
    }
    return pic;
}

// The TIFF preview inside a DOS EPS file: the header's words at 20 and 24 give its place.
Picture decodeEps(const std::uint8_t *data, std::size_t size)
{
    Reader r("eps", data, size);
    r.seek(20);
    const std::uint32_t offset = r.u32le();
    const std::uint32_t length = r.u32le();
    if (offset > size || length > size - offset)
        damaged("eps", "The TIFF preview lies beyond the end of the file.");
    const std::uint8_t *tiff = data + offset;
    if (length < 4 || !((tiff[0] == 0x49 && tiff[1] == 0x49 && tiff[2] == 0x2A && tiff[3] == 0) ||
                        (tiff[0] == 0x4D && tiff[1] == 0x4D && tiff[2] == 0 && tiff[3] == 0x2A)))
        damaged("eps", "No TIFF preview.");
    return decodeTiff(tiff, length);
}

} // namespace imaging_detail
