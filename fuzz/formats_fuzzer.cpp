// Feeds arbitrary bytes to one of the newer formats' glue (PD_FUZZ_FORMAT: Webp, Heif, Jxl) past
// the signature test, whole and row by row: any input must end in a picture or a DecoderError.
#include "fuzz/PictureCheck.h"
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

#include <cstdint>
#include <vector>

namespace {

Picture decode(const std::uint8_t *data, std::size_t size)
{
    using namespace imaging_formats;
#if PD_FUZZ_FORMAT_Webp
    return decodeWebp(data, size);
#elif PD_FUZZ_FORMAT_Heif
    return decodeHeif("heif", data, size);
#else
    return decodeJxl(data, size);
#endif
}

std::unique_ptr<RowDecoder> rows(std::vector<std::uint8_t> &&bytes)
{
    using namespace imaging_formats;
#if PD_FUZZ_FORMAT_Webp
    return openWebpRows(std::move(bytes));
#elif PD_FUZZ_FORMAT_Heif
    return openHeifRows("heif", std::move(bytes));
#else
    return openJxlRows(std::move(bytes));
#endif
}

// Every row, one at a time; a DecoderError ends the reading.
void readEveryRow(RowDecoder &d)
{
    try {
        std::vector<std::uint8_t> row(std::size_t(d.width()) * 4);
        std::uint8_t *r = row.data();
        for (std::int32_t y = 0; y < d.height(); ++y)
            d.readRows(&r, 1);
    } catch (const DecoderError &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The header first (the row decoder reads it and nothing more). Pictures of more than 65536
    // pixels are left out, as OSS-Fuzz's libwebp targets leave out large ones: a few bytes may
    // rightly claim a picture up to the size cap, and decoding one takes seconds under the
    // sanitizers; the cap itself is tested with such files (tests/imaging/FormatsTest.cpp).
#if PD_FUZZ_FORMAT_Jxl
    imaging_formats::jxlWorkerThreads = 0;
#endif
    // The row decoders give the library a piece at a time; small pieces make every input one of
    // several (resuming after each is a path of its own).
    imaging_formats::rowsInputPiece = 97;
    std::unique_ptr<RowDecoder> d;
    try {
        d = rows(std::vector<std::uint8_t>(data, data + size));
    } catch (const DecoderError &) {
    }
    if (d && std::int64_t(d->width()) * d->height() > (std::int64_t(1) << 16))
        return 0;
    // libheif decodes the same way whole and as rows (the rows come from its whole image): once
    // is enough, unless the header failed (decode's own path to the message).
#if PD_FUZZ_FORMAT_Heif
    if (d) {
        readEveryRow(*d);
        return 0;
    }
#endif
    try {
        checkPicture(decode(data, size), 61);
    } catch (const DecoderError &) {
    }
    // Row by row (WebP's incremental decoder and JPEG XL fed in pieces are paths of their own).
    if (d)
        readEveryRow(*d);
    return 0;
}
