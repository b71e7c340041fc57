#pragma once
// A decoded picture: 32 bits per pixel, bytes blue, green, red, A in that order, rows of width * 4
// bytes with no gap, the BOTTOM row of the picture first (picture row r, counted from the top, is
// buffer row height - 1 - r). A is the file's alpha where the file has one, else 255.
//
// Size cap: each side at most kMaxSide and width * height at most kMaxPixels (1 GiB of pixels);
// decoders refuse larger pictures with a "too large" message before allocating anything.

#include "fileio/Limits.h"

#include <cstddef>
#include <cstdint>
#include <memory>


// Frees a picture's pixels: large buffers are mapped in huge pages where the system allows it, since
// faulting them in 4 KiB pages costs as much as decoding a large JPEG.
struct PictureBufferRelease {
    void *mapping = nullptr;
    std::size_t length = 0;
    void operator()(std::uint8_t *p) const;
};

struct Picture {
    static constexpr std::int32_t kMaxSide = limits::kMaxPictureSide;
    static constexpr std::int64_t kMaxPixels = limits::kMaxPicturePixels;

    std::int32_t width = 0, height = 0;

    std::uint8_t *data() { return pixels_.get(); }
    const std::uint8_t *data() const { return pixels_.get(); }
    std::size_t byteCount() const { return std::size_t(width) * std::size_t(height) * 4; }
    std::size_t stride() const { return std::size_t(width) * 4; }
    bool isNull() const { return !pixels_; }

    // The r-th row in buffer order (r = 0 is the bottom picture row).
    std::uint8_t *bufferRow(std::int32_t r) { return pixels_.get() + std::size_t(r) * stride(); }
    const std::uint8_t *bufferRow(std::int32_t r) const { return pixels_.get() + std::size_t(r) * stride(); }
    // The r-th row counted from the top of the picture.
    std::uint8_t *pictureRow(std::int32_t r) { return bufferRow(height - 1 - r); }
    const std::uint8_t *pictureRow(std::int32_t r) const { return bufferRow(height - 1 - r); }

    // True when a w x h picture is within the size cap (and neither side is negative).
    static bool sizeAllowed(std::int64_t w, std::int64_t h);
    // A w x h picture with uninitialised pixels (no zero fill: touching the pages costs time).
    // Throws std::length_error beyond the size cap, std::bad_alloc when memory runs out.
    static Picture allocate(std::int32_t w, std::int32_t h);

    Picture() = default;
    Picture(Picture &&) noexcept = default;
    Picture &operator=(Picture &&) noexcept = default;
    Picture(const Picture &other);
    Picture &operator=(const Picture &other);

private:
    using Release = PictureBufferRelease;
    std::unique_ptr<std::uint8_t[], Release> pixels_;
    static std::unique_ptr<std::uint8_t[], Release> makeBuffer(std::size_t bytes);
};

