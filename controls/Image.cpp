/*
 * Owns a single pixel array: the destructor frees it, a move hands it over and leaves the source 0
 * x 0 with a null pointer, resize swaps in a fresh zeroed array, and clear zeroes it in place.
 */
#include "controls/Image.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

Image::~Image()
{
    delete[] pixels;
}

Image::Image(Image &&other) noexcept
    : width(std::exchange(other.width, 0)), height(std::exchange(other.height, 0)),
      pixels(std::exchange(other.pixels, nullptr))
{
}

Image &Image::operator=(Image &&other) noexcept
{
    if (this != &other) {
        delete[] pixels;
        width = std::exchange(other.width, 0);
        height = std::exchange(other.height, 0);
        pixels = std::exchange(other.pixels, nullptr);
    }
    return *this;
}

void Image::resize(std::int32_t newWidth, std::int32_t newHeight)
{
    if (newWidth < 0 || newHeight < 0)
        throw std::invalid_argument("Image::resize: negative size");
    // Allocate before freeing, so a failed allocation leaves the image as it was.
    const std::size_t count = static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight);
    auto *fresh = new std::uint32_t[count](); // value-initialised: all 0
    delete[] pixels;
    pixels = fresh;
    width = newWidth;
    height = newHeight;
}

void Image::clear()
{
    // An image never resized has no array to fill.
    if (pixels)
        std::fill_n(pixels, pixelCount(), 0u);
}
