// TIFF through libtiff's RGBA interface (strips, tiles, every compression libtiff decodes, 1-bit,
// grey, palette, RGB, RGBA, CMYK): the first image of the file. Colours come out as stored, whatever
// kind of alpha the file has.
#include "imaging/DecoderInternal.h"
#include "imaging/LibrarySetup.h"

#include <cstdio>
#include <tiffio.h>

namespace imaging_detail {

namespace {

struct Source {
    const std::uint8_t *data;
    std::size_t size;
    std::size_t pos;
    TiffErrorText text;
};

tmsize_t readProc(thandle_t h, void *buf, tmsize_t n)
{
    auto *s = static_cast<Source *>(h);
    if (n <= 0)
        return 0;
    const std::size_t left = s->size - std::min(s->pos, s->size);
    const std::size_t count = std::min<std::size_t>(std::size_t(n), left);
    if (count < std::size_t(n))
        s->text.pastEnd = true; // the file is cut short
    std::memcpy(buf, s->data + s->pos, count);
    s->pos += count;
    return tmsize_t(count);
}

toff_t seekProc(thandle_t h, toff_t off, int whence)
{
    auto *s = static_cast<Source *>(h);
    std::uint64_t target = 0;
    if (!tiffSeekTarget(s->text, s->pos, s->size, off, whence, target))
        return toff_t(-1);
    s->pos = std::size_t(target);
    return target;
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

struct TiffCloser {
    TIFF *tif;
    ~TiffCloser()
    {
        if (tif)
            TIFFClose(tif);
    }
};

} // namespace

Picture decodeTiff(const std::uint8_t *data, std::size_t size)
{
    Source src{data, size, 0, {}};
    TiffCloser t{openTiff("memory", &src, src.text, readProc, seekProc, sizeProc, mapProc, unmapProc)};
    if (!t.tif)
        tiffFailed(src.text, "Cannot read the TIFF header.");

    std::uint32_t w = 0, h = 0;
    if (!TIFFGetField(t.tif, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(t.tif, TIFFTAG_IMAGELENGTH, &h))
        tiffFailed(src.text, "No picture size.");
    if (!Picture::sizeAllowed(w, h) || w == 0 || h == 0)
        (void)allocateChecked("tiff", w, h);
    char why[1024] = "";
    if (!TIFFRGBAImageOK(t.tif, why))
        unsupported("tiff", asSentence(why));
    // A tag whose value lies past the end is dropped by libtiff with a mere warning, and the
    // picture would come out wrong: a file cut short fails here.
    if (src.text.pastEnd)
        truncated("tiff");
    Picture pic = allocateChecked("tiff", w, h);
    tiffKeepStoredColours(t.tif);
    // The raster is bottom row first, one word 0xAABBGGRR per pixel, exactly our row order.
    auto *raster = reinterpret_cast<std::uint32_t *>(pic.data());
    // libtiff reports some damage (a strip cut short) and carries on; any error fails the picture.
    if (!TIFFReadRGBAImageOriented(t.tif, w, h, raster, ORIENTATION_BOTLEFT, 1) || !src.text.error.empty() ||
        src.text.pastEnd)
        tiffFailed(src.text, "Cannot read the image data.");
    // In place: each word becomes the four bytes it occupies.
    tiffRasterToBgra(raster, pic.data(), std::size_t(w) * h);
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
