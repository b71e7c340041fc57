#include "imaging/Orientation.h"

#include "fileio/Io.h"
#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Enough for any real file; the walks stop here rather than follow a forged chain for long.
constexpr int kMaxSegments = 4096;

std::uint16_t be16(const std::uint8_t *p)
{
    return std::uint16_t((p[0] << 8) | p[1]);
}

std::uint32_t be32(const std::uint8_t *p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

std::uint32_t le32(const std::uint8_t *p)
{
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

bool readExactly(const ByteSource &source, std::uint64_t offset, void *out, std::size_t n)
{
    return source(offset, out, n) == n;
}

int jpegOrientation(const ByteSource &source, std::uint64_t size)
{
    std::uint64_t pos = 2; // after SOI
    for (int i = 0; i < kMaxSegments && pos + 4 <= size; ++i) {
        std::uint8_t h[4];
        if (!readExactly(source, pos, h, 4) || h[0] != 0xFF)
            return 1;
        if (h[1] == 0xFF) { // fill byte before a marker
            ++pos;
            continue;
        }
        const std::uint8_t marker = h[1];
        if (marker == 0xDA || marker == 0xD9) // the image data begins, or the file ends
            return 1;
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) { // no length field
            pos += 2;
            continue;
        }
        const std::uint16_t length = be16(h + 2);
        if (length < 2)
            return 1;
        if (marker == 0xE1 && length >= 2 + 6 + 8) {
            std::uint8_t id[6];
            if (readExactly(source, pos + 4, id, 6) && std::memcmp(id, "Exif\0\0", 6) == 0)
                return tiffBlockOrientation(source, pos + 10, length - 2 - 6);
        }
        pos += 2 + std::uint64_t(length);
    }
    return 1;
}

int pngOrientation(const ByteSource &source, std::uint64_t size)
{
    std::uint64_t pos = 8; // after the signature
    for (int i = 0; i < kMaxSegments && pos + 8 <= size; ++i) {
        std::uint8_t h[8];
        if (!readExactly(source, pos, h, 8))
            return 1;
        const std::uint32_t length = be32(h);
        // eXIf belongs before the image data; a reader that met IDAT has passed it.
        if (std::memcmp(h + 4, "IDAT", 4) == 0 || std::memcmp(h + 4, "IEND", 4) == 0)
            return 1;
        if (std::memcmp(h + 4, "eXIf", 4) == 0)
            return tiffBlockOrientation(source, pos + 8, std::min<std::uint64_t>(length, size - (pos + 8)));
        pos += 12 + std::uint64_t(length);
    }
    return 1;
}

int webpOrientation(const ByteSource &source, std::uint64_t size)
{
    std::uint8_t h[12];
    if (!readExactly(source, 0, h, 12))
        return 1;
    const std::uint64_t end = std::min<std::uint64_t>(size, 8 + std::uint64_t(le32(h + 4)));
    std::uint64_t pos = 12;
    for (int i = 0; i < kMaxSegments && pos + 8 <= end; ++i) {
        std::uint8_t c[8];
        if (!readExactly(source, pos, c, 8))
            return 1;
        const std::uint32_t length = le32(c + 4);
        if (std::memcmp(c, "EXIF", 4) == 0)
            return tiffBlockOrientation(source, pos + 8, std::min<std::uint64_t>(length, end - (pos + 8)));
        pos += 8 + std::uint64_t(length) + (length & 1);
    }
    return 1;
}

// D(r, c) = S(sourceRow, sourceColumn) for each orientation, with S w x h.
struct Mapping {
    std::int64_t r0, rr, rc; // source row = r0 + rr * r + rc * c
    std::int64_t c0, cr, cc; // source column = c0 + cr * r + cc * c
};

Mapping mappingOf(int o, std::int64_t w, std::int64_t h)
{
    switch (o) {
    case 2: return {0, 1, 0, w - 1, 0, -1};
    case 3: return {h - 1, -1, 0, w - 1, 0, -1};
    case 4: return {h - 1, -1, 0, 0, 0, 1};
    case 5: return {0, 0, 1, 0, 1, 0};
    case 6: return {h - 1, 0, -1, 0, 1, 0};
    case 7: return {h - 1, 0, -1, w - 1, -1, 0};
    case 8: return {0, 0, 1, w - 1, -1, 0};
    default: return {0, 1, 0, 0, 0, 1};
    }
}

void mirrorRow(std::uint8_t *row, std::int32_t width)
{
    auto *p = reinterpret_cast<std::uint32_t *>(row);
    std::reverse(p, p + width);
}

class MirroredRows final : public RowDecoder {
public:
    explicit MirroredRows(std::unique_ptr<RowDecoder> inner) : inner_(std::move(inner))
    {
        width_ = inner_->width();
        height_ = inner_->height();
    }
    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        inner_->readRows(rows, count);
        for (std::int32_t i = 0; i < count; ++i)
            mirrorRow(rows[i], width_);
        rowsRead_ += count;
    }
    std::int32_t preferredBand() const override { return inner_->preferredBand(); }
    void skipRows(std::int32_t count) override
    {
        checkRowsLeft(count);
        inner_->skipRows(count);
        rowsRead_ += count;
    }
    bool skipIsCheap() const override { return inner_->skipIsCheap(); }

private:
    std::unique_ptr<RowDecoder> inner_;
};

// Rows first..last of the stored picture, straight into their place in stored.
void decodeRows(RowDecoder &decoder, Picture &stored, std::int32_t first, std::int32_t last)
{
    constexpr std::int32_t kBand = 16;
    std::uint8_t *rows[kBand];
    for (std::int32_t at = first; at < last; at += kBand) {
        const std::int32_t n = std::min(kBand, last - at);
        for (std::int32_t i = 0; i < n; ++i)
            rows[i] = stored.pictureRow(at + i);
        decoder.readRows(rows, n);
    }
}

// The stored picture is decoded whole on the first read (two decoders sharing it where they can),
// then each upright row is gathered from it as it is asked for: for orientations 5 to 8 a band of
// upright rows takes one cache line from each stored row, so the turn costs one pass.
class BufferedRows final : public RowDecoder {
public:
    BufferedRows(std::unique_ptr<RowDecoder> inner, int orientation,
                 std::function<std::unique_ptr<RowDecoder>()> another)
        : inner_(std::move(inner)), orientation_(orientation), another_(std::move(another)),
          storedWidth_(inner_->width()), storedHeight_(inner_->height()),
          mapping_(mappingOf(orientation, storedWidth_, storedHeight_))
    {
        const bool swap = orientationSwapsSides(orientation);
        width_ = swap ? storedHeight_ : storedWidth_;
        height_ = swap ? storedWidth_ : storedHeight_;
    }
    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        fill();
        if (!orientationSwapsSides(orientation_)) {
            // 3 and 4: upright row r is stored row h - 1 - r, mirrored for 3.
            for (std::int32_t i = 0; i < count; ++i) {
                const std::uint8_t *src = stored_.pictureRow(storedHeight_ - 1 - (rowsRead_ + i));
                std::memcpy(rows[i], src, std::size_t(width_) * 4);
                if (orientation_ == 3)
                    mirrorRow(rows[i], width_);
            }
        } else {
            // Upright column c is stored row r0 + rc * c; upright row r is stored column c0 + cr * r.
            // Each stored row is a stride away from the last, too far for the hardware to see
            // coming: the line a few rows ahead is asked for early (about twice as fast here).
            const Mapping &m = mapping_;
            constexpr std::int32_t kAhead = 16;
            const std::int64_t first = m.c0 + m.cr * rowsRead_;
            for (std::int32_t c = 0; c < width_; ++c) {
                if (c + kAhead < width_)
                    __builtin_prefetch(stored_.pictureRow(std::int32_t(m.r0 + m.rc * (c + kAhead))) + first * 4);
                const auto *src = reinterpret_cast<const std::uint32_t *>(stored_.pictureRow(std::int32_t(m.r0 + m.rc * c)));
                for (std::int32_t i = 0; i < count; ++i) {
                    const std::uint32_t v = src[m.c0 + m.cr * (rowsRead_ + i)];
                    std::memcpy(rows[i] + std::size_t(c) * 4, &v, 4);
                }
            }
        }
        rowsRead_ += count;
    }
    void skipRows(std::int32_t count) override
    {
        checkRowsLeft(count);
        fill();
        rowsRead_ += count;
    }

private:
    void fill()
    {
        if (!stored_.isNull())
            return;
        Picture stored = Picture::allocate(storedWidth_, storedHeight_);
        const std::int32_t sh = storedHeight_;
        // The lower half on a thread of its own, from a second decoder that skips the upper.
        std::unique_ptr<RowDecoder> lower;
        std::int32_t split = sh;
        if (another_ && inner_->skipIsCheap() && sh >= 256 && std::thread::hardware_concurrency() >= 2) {
            try {
                lower = another_();
            } catch (const std::exception &) {
            }
            if (lower && lower->width() == storedWidth_ && lower->height() == sh)
                split = sh / 2 / 16 * 16;
        }
        if (split == sh) {
            decodeRows(*inner_, stored, 0, sh);
        } else {
            std::exception_ptr lowerError;
            std::thread helper([&] {
                try {
                    lower->skipRows(split);
                    decodeRows(*lower, stored, split, sh);
                } catch (...) {
                    lowerError = std::current_exception();
                }
            });
            try {
                decodeRows(*inner_, stored, 0, split);
            } catch (...) {
                helper.join();
                throw;
            }
            helper.join();
            if (lowerError)
                std::rethrow_exception(lowerError);
        }
        stored_ = std::move(stored);
        inner_.reset(); // the file is read to its end
    }

    std::unique_ptr<RowDecoder> inner_;
    int orientation_;
    std::function<std::unique_ptr<RowDecoder>()> another_;
    std::int32_t storedWidth_, storedHeight_;
    Mapping mapping_;
    Picture stored_;
};

} // namespace

ByteSource memorySource(const std::uint8_t *data, std::size_t size)
{
    return [data, size](std::uint64_t offset, void *out, std::size_t n) -> std::size_t {
        if (!data || offset >= size)
            return 0;
        const std::size_t count = std::min<std::uint64_t>(n, size - offset);
        std::memcpy(out, data + offset, count);
        return count;
    };
}

ByteSource fileSource(int fd)
{
    return [fd](std::uint64_t offset, void *out, std::size_t n) -> std::size_t {
        std::size_t got = 0;
        fileio::preadFull(fd, out, n, offset, got);
        return got;
    };
}

int tiffBlockOrientation(const ByteSource &source, std::uint64_t base, std::uint64_t length)
{
    std::uint8_t h[8];
    if (length < 8 || !readExactly(source, base, h, 8))
        return 1;
    if (std::memcmp(h, "Exif\0\0", 6) == 0) { // some writers repeat JPEG's header here
        base += 6;
        length -= 6;
        if (length < 8 || !readExactly(source, base, h, 8))
            return 1;
    }
    bool little;
    if (h[0] == 'I' && h[1] == 'I' && h[2] == 42 && h[3] == 0)
        little = true;
    else if (h[0] == 'M' && h[1] == 'M' && h[2] == 0 && h[3] == 42)
        little = false;
    else
        return 1;
    auto u16 = [little](const std::uint8_t *p) { return little ? std::uint16_t(p[0] | (p[1] << 8)) : be16(p); };
    auto u32 = [little](const std::uint8_t *p) { return little ? le32(p) : be32(p); };

    const std::uint64_t ifd = u32(h + 4);
    if (ifd < 8 || ifd > length - 2)
        return 1;
    std::uint8_t countBytes[2];
    if (!readExactly(source, base + ifd, countBytes, 2))
        return 1;
    const std::uint64_t count = std::min<std::uint64_t>(u16(countBytes), (length - ifd - 2) / 12);
    for (std::uint64_t i = 0; i < count; ++i) {
        std::uint8_t e[12];
        if (!readExactly(source, base + ifd + 2 + 12 * i, e, 12))
            return 1;
        if (u16(e) != 0x0112)
            continue;
        const std::uint16_t type = u16(e + 2);
        const std::uint32_t n = u32(e + 4);
        std::uint32_t value;
        if (type == 3 && n >= 1) // SHORT, in the first two bytes of the value field
            value = u16(e + 8);
        else if (type == 4 && n == 1) // LONG, as a few writers store it
            value = u32(e + 8);
        else
            return 1;
        return value >= 1 && value <= 8 ? int(value) : 1;
    }
    return 1;
}

int declaredOrientation(PictureFormat format, const ByteSource &source, std::uint64_t size)
{
    switch (format) {
    case PictureFormat::Jpeg: return jpegOrientation(source, size);
    case PictureFormat::Png: return pngOrientation(source, size);
    case PictureFormat::Tiff: return tiffBlockOrientation(source, 0, size);
    case PictureFormat::Webp: return webpOrientation(source, size);
    default: return 1;
    }
}

Picture orientPicture(Picture picture, int o)
{
    if (o < 2 || o > 8 || picture.isNull())
        return picture;
    const std::int32_t w = picture.width, h = picture.height;
    if (o == 2 || o == 3)
        for (std::int32_t r = 0; r < h; ++r)
            mirrorRow(picture.bufferRow(r), w);
    if (o == 3 || o == 4)
        for (std::int32_t r = 0; r < h / 2; ++r)
            std::swap_ranges(picture.bufferRow(r), picture.bufferRow(r) + picture.stride(),
                             picture.bufferRow(h - 1 - r));
    if (o <= 4)
        return picture;

    Picture upright;
    try {
        upright = Picture::allocate(h, w);
    } catch (const std::bad_alloc &) {
        imaging_detail::fail(DecoderError::TooLarge, "Out of memory for turning a " + std::to_string(w) + " x " +
                                                         std::to_string(h) + " picture upright.");
    }
    // In tiles, so that the stored picture is read a few cache lines per upright row at a time.
    const Mapping m = mappingOf(o, w, h);
    constexpr std::int32_t kTile = 32;
    const auto *src = reinterpret_cast<const std::uint32_t *>(picture.data());
    for (std::int32_t r0 = 0; r0 < upright.height; r0 += kTile) {
        for (std::int32_t c0 = 0; c0 < upright.width; c0 += kTile) {
            const std::int32_t r1 = std::min(r0 + kTile, upright.height);
            const std::int32_t c1 = std::min(c0 + kTile, upright.width);
            for (std::int32_t r = r0; r < r1; ++r) {
                auto *out = reinterpret_cast<std::uint32_t *>(upright.pictureRow(r));
                for (std::int32_t c = c0; c < c1; ++c) {
                    const std::int64_t sr = m.r0 + m.rr * r + m.rc * c, sc = m.c0 + m.cr * r + m.cc * c;
                    out[c] = src[std::size_t(h - 1 - sr) * std::size_t(w) + std::size_t(sc)];
                }
            }
        }
    }
    return upright;
}

std::unique_ptr<RowDecoder> orientRows(std::unique_ptr<RowDecoder> inner, int orientation,
                                       std::function<std::unique_ptr<RowDecoder>()> another)
{
    if (!inner || orientation < 2 || orientation > 8)
        return inner;
    if (orientation == 2)
        return std::make_unique<MirroredRows>(std::move(inner));
    return std::make_unique<BufferedRows>(std::move(inner), orientation, std::move(another));
}

int tiffOrientationLeft(int orientation)
{
    // libtiff's flip for 5..8 is that of 1..4; composed with the full turn, what remains is a
    // transpose (5, 7) or a transverse (6, 8).
    switch (orientation) {
    case 5: case 7: return 5;
    case 6: case 8: return 7;
    default: return 1;
    }
}
