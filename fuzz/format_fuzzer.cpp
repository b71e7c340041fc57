// Feeds arbitrary bytes to one of our own format decoders directly, past the signature test, so the
// fuzzer spends its time inside that decoder. PD_FUZZ_DECODE names the function.
#include "fuzz/PictureCheck.h"
#include "imaging/DecoderInternal.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        checkPicture(imaging_detail::PD_FUZZ_DECODE(data, size), 61);
    } catch (const DecoderError &) {
    }
    return 0;
}
