#pragma once
// Shared pieces of the format decoders: errors, a bounded reader, size checks.

#include "imaging/Decoder.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace imaging_detail {

[[noreturn]] void fail(int code, const std::string &message);
// "Decoding <format>: <message>" as a damaged-content error.
[[noreturn]] void damaged(const char *format, const std::string &message);
[[noreturn]] void unsupported(const char *format, const std::string &message);
[[noreturn]] void truncated(const char *format);
// A library's message as a sentence: with a full stop at the end.
std::string asSentence(std::string message);

// Checks w x h against the size cap (and against zero sides) and allocates the picture.
Picture allocateChecked(const char *format, std::int64_t w, std::int64_t h);

// Reads little- or big-endian values from a byte span; every read past the end throws
// "Decoding <format>: Unexpected end of file.".
class Reader {
public:
    Reader(const char *format, const std::uint8_t *data, std::size_t size)
        : format_(format), data_(data), size_(size)
    {
    }
    std::size_t pos() const { return pos_; }
    std::size_t size() const { return size_; }
    std::size_t left() const { return size_ - pos_; }
    bool atEnd() const { return pos_ >= size_; }
    const std::uint8_t *data() const { return data_; }
    void seek(std::size_t p)
    {
        if (p > size_)
            truncated(format_);
        pos_ = p;
    }
    void skip(std::size_t n)
    {
        if (n > left())
            truncated(format_);
        pos_ += n;
    }
    const std::uint8_t *take(std::size_t n)
    {
        if (n > left())
            truncated(format_);
        const std::uint8_t *p = data_ + pos_;
        pos_ += n;
        return p;
    }
    std::uint8_t u8() { return *take(1); }
    std::uint16_t u16le()
    {
        const std::uint8_t *p = take(2);
        return std::uint16_t(p[0] | (p[1] << 8));
    }
    std::uint32_t u32le()
    {
        const std::uint8_t *p = take(4);
        return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
               (std::uint32_t(p[3]) << 24);
    }
    std::uint16_t u16be()
    {
        const std::uint8_t *p = take(2);
        return std::uint16_t((p[0] << 8) | p[1]);
    }
    std::uint32_t u32be()
    {
        const std::uint8_t *p = take(4);
        return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) |
               std::uint32_t(p[3]);
    }
    const char *format() const { return format_; }

private:
    const char *format_;
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline void setPixel(std::uint8_t *p, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
{
    p[0] = b;
    p[1] = g;
    p[2] = r;
    p[3] = a;
}

Picture decodeBmp(const std::uint8_t *data, std::size_t size);
Picture decodeTga(const std::uint8_t *data, std::size_t size);
Picture decodeTiff(const std::uint8_t *data, std::size_t size);
Picture decodePict(const std::uint8_t *data, std::size_t size);
Picture decodeJpeg(const std::uint8_t *data, std::size_t size);
Picture decodePng(const std::uint8_t *data, std::size_t size);
Picture decodeEps(const std::uint8_t *data, std::size_t size);
Picture decodePcx(const std::uint8_t *data, std::size_t size);

} // namespace imaging_detail

namespace imaging_detail {
// A channel of `bits` bits widened to 8 by repeating its bits (5-bit 28 -> 231), as most readers do.
inline std::uint8_t expandBits(std::uint32_t v, int bits)
{
    if (bits >= 8)
        return std::uint8_t(v >> (bits - 8));
    std::uint32_t x = v << (8 - bits);
    for (int s = bits; s < 8; s *= 2)
        x |= x >> s;
    return std::uint8_t(x);
}
} // namespace imaging_detail
