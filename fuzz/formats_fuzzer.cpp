// Feeds arbitrary bytes to one of the newer formats' glue (PD_FUZZ_FORMAT: Webp, Heif, Jxl) past
// the signature test, whole and row by row: any input must end in a picture or a DecoderError.
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

#include <cstdint>
#include <cstdlib>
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const Picture p = decode(data, size);
        if (p.width < 1 || p.height < 1 || p.isNull())
            std::abort();
        volatile std::uint8_t sum = 0;
        for (std::size_t i = 0; i < p.byteCount(); i += 61)
            sum = sum + p.data()[i];
    } catch (const DecoderError &) {
    }
    // Row by row (WebP's incremental decoder is a path of its own).
    try {
        auto d = rows(std::vector<std::uint8_t>(data, data + size));
        if (d) {
            std::vector<std::uint8_t> row(std::size_t(d->width()) * 4);
            std::uint8_t *r = row.data();
            for (std::int32_t y = 0; y < d->height(); ++y)
                d->readRows(&r, 1);
        }
    } catch (const DecoderError &) {
    } catch (const std::exception &) {
        // Out of memory for a picture within the cap: the library and the fuzzer's limit meet.
    }
    return 0;
}
