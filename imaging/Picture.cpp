#include "imaging/Picture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>


bool Picture::sizeAllowed(std::int64_t w, std::int64_t h)
{
    return w >= 0 && h >= 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

Picture Picture::allocate(std::int32_t w, std::int32_t h)
{
    if (!sizeAllowed(w, h))
        throw std::length_error("picture size beyond the cap");
    Picture p;
    p.width = w;
    p.height = h;
    // new[] of a trivial type leaves the bytes uninitialised.
    p.pixels_.reset(new std::uint8_t[std::max<std::size_t>(p.byteCount(), 1)]);
    return p;
}

Picture::Picture(const Picture &other) : width(other.width), height(other.height)
{
    if (other.pixels_) {
        pixels_.reset(new std::uint8_t[std::max<std::size_t>(byteCount(), 1)]);
        std::memcpy(pixels_.get(), other.pixels_.get(), byteCount());
    }
}

Picture &Picture::operator=(const Picture &other)
{
    if (this != &other) {
        Picture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

