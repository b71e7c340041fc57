// Feeds arbitrary bytes to one of our own format decoders directly, past the signature test, so the
// fuzzer spends its time inside that decoder. PD_FUZZ_DECODE names the function.
#include "imaging/DecoderInternal.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const Picture p = imaging_detail::PD_FUZZ_DECODE(data, size);
        if (p.width < 1 || p.height < 1 || p.isNull())
            std::abort();
        volatile std::uint8_t sum = 0;
        for (std::size_t i = 0; i < p.byteCount(); i += 61)
            sum = sum + p.data()[i];
    } catch (const DecoderError &) {
    }
    return 0;
}
