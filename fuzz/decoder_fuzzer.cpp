// Feeds arbitrary bytes to the picture decoder: any input must end in a picture or a DecoderError.
#include "fuzz/PictureCheck.h"
#include "imaging/Decoder.h"
#include "imaging/Resize.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        const Picture p = decodeMemory(data, size);
        checkPicture(p, 97);
        // Small pictures are resampled a little so the resizer sees odd shapes too.
        if (std::int64_t(p.width) * p.height <= 4096)
            (void)resizeBilinear(p, 1 + p.height % 17, 1 + p.width % 13);
    } catch (const DecoderError &) {
    }
    return 0;
}
