#pragma once
// What the decoding fuzz targets ask of a picture they were given: a real one, with every step-th
// byte read (uninitialised bytes show up under MemorySanitizer).
#include "imaging/Picture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

inline void checkPicture(const Picture &p, std::size_t step)
{
    if (p.width < 1 || p.height < 1 || p.isNull())
        std::abort();
    volatile std::uint8_t sum = 0;
    for (std::size_t i = 0; i < p.byteCount(); i += step)
        sum = sum + p.data()[i];
}
