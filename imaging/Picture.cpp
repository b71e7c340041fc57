/*
 * Implements the Picture size check, pixel buffer allocation and deep copying. makeBuffer gives
 * large buffers an anonymous mapping aligned to 2 MiB with huge pages requested, and gives smaller
 * ones (and every buffer in sanitizer builds) a new[] array. The PictureBufferRelease deleter
 * records which of the two was used, so the matching munmap or delete[] runs.
 */
#include "imaging/Picture.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define PD_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define PD_PLAIN_HEAP 1
#endif
#endif


bool Picture::sizeAllowed(std::int64_t w, std::int64_t h)
{
    // Both sides are checked against kMaxSide first, so their 64-bit product cannot overflow.
    return w >= 0 && h >= 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

void PictureBufferRelease::operator()(std::uint8_t *p) const
{
    if (mapping)
        ::munmap(mapping, length);
    else
        delete[] p;
}

std::unique_ptr<std::uint8_t[], Picture::Release> Picture::makeBuffer(std::size_t bytes)
{
#ifndef PD_PLAIN_HEAP
    // Sanitizer builds keep the heap, whose bounds they check.
    constexpr std::size_t huge = std::size_t(2) << 20;
    if (bytes >= 2 * huge) {
        // The size is rounded up to whole 2 MiB units with one extra unit, which leaves room to
        // move the start to the next boundary. For example, 5 MiB becomes 6 MiB + 2 MiB = 8 MiB.
        const std::size_t length = (bytes + huge - 1) / huge * huge + huge;
        void *m = ::mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m == MAP_FAILED)
            throw std::bad_alloc();
        auto *aligned = reinterpret_cast<std::uint8_t *>((reinterpret_cast<std::uintptr_t>(m) + huge - 1) & ~(huge - 1));
        ::madvise(aligned, length - std::size_t(aligned - static_cast<std::uint8_t *>(m)), MADV_HUGEPAGE);
        // The deleter keeps the mapping's own start and length, not the aligned pointer, because
        // munmap needs those.
        return std::unique_ptr<std::uint8_t[], Release>(aligned, Release{m, length});
    }
#endif
    // new[] of a trivial type leaves the bytes uninitialised.
    return std::unique_ptr<std::uint8_t[], Release>(new std::uint8_t[std::max<std::size_t>(bytes, 1)]);
}

Picture Picture::allocate(std::int32_t w, std::int32_t h)
{
    if (!sizeAllowed(w, h))
        throw std::length_error("picture size beyond the cap");
    Picture p;
    p.width = w;
    p.height = h;
    p.pixels_ = makeBuffer(p.byteCount());
    return p;
}

Picture::Picture(const Picture &other) : width(other.width), height(other.height)
{
    if (other.pixels_) {
        pixels_ = makeBuffer(byteCount());
        std::memcpy(pixels_.get(), other.pixels_.get(), byteCount());
    }
}

Picture &Picture::operator=(const Picture &other)
{
    if (this != &other) {
        // Copying first and then moving leaves *this unchanged if making the copy throws.
        Picture copy(other);
        *this = std::move(copy);
    }
    return *this;
}

