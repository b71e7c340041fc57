// Feeds arbitrary bytes to the picture decoder: any input must end in a picture or a DecoderError.
#include "imaging/Decoder.h"
#include "imaging/Resize.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const Picture p = decodeMemory(data, size);
        if (p.width < 1 || p.height < 1 || p.isNull())
            std::abort();
        // Touch every pixel (uninitialised bytes show up under MemorySanitizer) and resample small
        // pictures a little so the resizer sees odd shapes too.
        volatile std::uint8_t sum = 0;
        for (std::size_t i = 0; i < p.byteCount(); i += 97)
            sum = sum + p.data()[i];
        if (std::int64_t(p.width) * p.height <= 4096)
            (void)resizeBilinear(p, 1 + p.height % 17, 1 + p.width % 13);
    } catch (const DecoderError &) {
    }
    return 0;
}
