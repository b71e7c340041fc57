#pragma once
// A plain 32-bit pixel buffer: width × height words 0x00RRGGBB, row after row, no gaps.
// Each user decides whether row 0 is shown at the top or at the bottom.

#include <cstddef>
#include <cstdint>

class Image {
public:
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint32_t *pixels = nullptr; // owned; null until the first resize

    Image() = default;
    ~Image();
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;
    Image(Image &&other) noexcept;
    Image &operator=(Image &&other) noexcept;

    // Stores the new size, frees the old array and allocates a new one cleared to 0, even when
    // the size did not change. A negative size throws std::invalid_argument (and keeps the old state).
    void resize(std::int32_t newWidth, std::int32_t newHeight);
    // Sets every word to 0.
    void clear();

    std::size_t pixelCount() const
    {
        return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    std::uint32_t &at(std::int32_t x, std::int32_t y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(std::int32_t x, std::int32_t y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};
