// Windows and OS/2 bitmaps: 1/4/8-bit palette (RLE4, RLE8), 16-bit (555, or bit fields),
// 24-bit, 32-bit (plain or bit fields); bottom-up or top-down rows; core, info, V2 to V5 headers.
#include "imaging/DecoderInternal.h"

#include <bit>
#include <vector>

namespace imaging_detail {

namespace {

constexpr const char *kFormat = "bmp";

enum : std::uint32_t { BI_RGB = 0, BI_RLE8 = 1, BI_RLE4 = 2, BI_BITFIELDS = 3, BI_ALPHABITFIELDS = 6 };

// One colour channel described by a bit mask, scaled to 8 bits.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m = 0) : mask(m)
    {
        if (!m)
            return;
        shift = std::countr_zero(m);
        const std::uint32_t bits = m >> shift;
        if ((bits & (bits + 1)) != 0)
            damaged(kFormat, "Bit fields are not contiguous.");
        this->bits = std::popcount(bits);
    }
    std::uint8_t get(std::uint32_t v, std::uint8_t absent) const
    {
        if (!mask)
            return absent;
        const std::uint32_t x = (v & mask) >> shift;
        return expandBits(std::uint32_t(x), bits);
    }
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
};

} // namespace

Picture decodeBmp(const std::uint8_t *data, std::size_t size)
{
    Reader in(kFormat, data, size);
    in.seek(10);
    const std::uint32_t offBits = in.u32le();
    const std::uint32_t headerSize = in.u32le();
    std::int64_t width = 0, height = 0;
    std::uint32_t bpp = 0, compression = BI_RGB, colorsUsed = 0;
    std::uint32_t masks[4] = {0, 0, 0, 0};
    bool haveMasks = false, core = false;

    if (headerSize == 12) {
        core = true;
        width = in.u16le();
        height = in.u16le();
        in.skip(2);
        bpp = in.u16le();
    } else if (headerSize >= 40 && headerSize <= 124) {
        const std::uint8_t *h = in.take(headerSize - 4);
        Reader hr(kFormat, h, headerSize - 4);
        width = std::int32_t(hr.u32le());
        height = std::int32_t(hr.u32le());
        hr.skip(2);
        bpp = hr.u16le();
        compression = hr.u32le();
        hr.skip(12);
        colorsUsed = hr.u32le();
        hr.skip(4);
        if (headerSize == 64) {
            // OS/2 2.x: its compression numbers 3 and 4 mean Huffman and RLE24.
            if (compression == 3 || compression == 4)
                unsupported(kFormat, "OS/2 Huffman and RLE24 compression are not supported.");
        } else if (headerSize >= 52) {
            for (int i = 0; i < 3; ++i)
                masks[i] = hr.u32le();
            if (headerSize >= 56)
                masks[3] = hr.u32le();
            haveMasks = true;
        }
    } else {
        damaged(kFormat, "Unknown header size " + std::to_string(headerSize) + ".");
    }
    // A plain info header keeps its masks after the header.
    if ((compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) && headerSize == 40) {
        for (int i = 0; i < 3; ++i)
            masks[i] = in.u32le();
        if (compression == BI_ALPHABITFIELDS)
            masks[3] = in.u32le();
        haveMasks = true;
    }

    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        damaged(kFormat, "Illegal bpp value.");
    if (core && bpp > 8 && bpp != 24)
        damaged(kFormat, "Illegal bpp value.");
    bool topDown = false;
    if (height < 0) {
        topDown = true;
        height = -height;
    }
    switch (compression) {
    case BI_RGB:
        break;
    case BI_RLE8:
        if (bpp != 8)
            damaged(kFormat, "RLE8 compression needs 8 bits per pixel.");
        break;
    case BI_RLE4:
        if (bpp != 4)
            damaged(kFormat, "RLE4 compression needs 4 bits per pixel.");
        break;
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
        if (bpp != 16 && bpp != 32)
            damaged(kFormat, "Bit fields need 16 or 32 bits per pixel.");
        break;
    default:
        unsupported(kFormat, "Unknown compression method.");
    }
    const bool rle = compression == BI_RLE8 || compression == BI_RLE4;
    if (rle && topDown)
        damaged(kFormat, "Compressed bitmaps cannot be top-down.");
    if (width <= 0 || height <= 0 || !Picture::sizeAllowed(width, height))
        (void)allocateChecked(kFormat, width, height);

    // The palette follows the headers.
    Color palette[256];
    if (bpp <= 8) {
        const std::uint32_t full = 1u << bpp;
        const std::uint32_t n = colorsUsed == 0 || colorsUsed > full ? full : colorsUsed;
        const std::size_t entry = core ? 3 : 4;
        for (std::uint32_t i = 0; i < n; ++i) {
            const std::uint8_t *e = in.take(entry);
            palette[i] = {e[2], e[1], e[0]};
        }
    }

    Channel red, green, blue, alpha;
    if (bpp == 16 && !haveMasks) {
        red = Channel(0x7C00);
        green = Channel(0x03E0);
        blue = Channel(0x001F);
    } else if (bpp == 16 || bpp == 32) {
        if (compression == BI_RGB && bpp == 32) {
            // Plain 32-bit pixels are B, G, R and an unused byte; only a V4/V5 alpha mask gives it meaning.
            red = Channel(0x00FF0000);
            green = Channel(0x0000FF00);
            blue = Channel(0x000000FF);
            if (headerSize >= 56 && haveMasks)
                alpha = Channel(masks[3]);
        } else if (compression == BI_RGB) {
            red = Channel(0x7C00);
            green = Channel(0x03E0);
            blue = Channel(0x001F);
        } else {
            red = Channel(masks[0]);
            green = Channel(masks[1]);
            blue = Channel(masks[2]);
            alpha = Channel(masks[3]);
        }
    }

    if (offBits >= size)
        truncated(kFormat);
    in.seek(offBits);
    const std::uint64_t rowBits = std::uint64_t(width) * bpp;
    const std::uint64_t rowBytes = ((rowBits + 31) / 32) * 4;
    if (!rle) {
        // Every row must be there (the last one may lack its padding) before anything is allocated.
        const std::uint64_t need = rowBytes * std::uint64_t(height - 1) + (rowBits + 7) / 8;
        if (need > in.left())
            truncated(kFormat);
    } else {
        // Runs, deltas and an early end let a few bytes cover a large picture, but not a
        // 4109 x 56071 one from 1.6 KB: no canvas far beyond what the data could describe.
        const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
        if (pixels > std::max<std::uint64_t>(std::uint64_t(16) << 20, std::uint64_t(in.left()) * 1024))
            damaged(kFormat, "The compressed data is far too short for the picture size.");
    }

    Picture pic = allocateChecked(kFormat, width, height);
    const std::int32_t w = std::int32_t(width), h = std::int32_t(height);

    if (!rle) {
        for (std::int32_t y = 0; y < h; ++y) {
            // Bottom-up files store our buffer order; top-down files the reverse.
            std::uint8_t *out = topDown ? pic.pictureRow(y) : pic.bufferRow(y);
            const std::uint8_t *row = data + in.pos() + std::size_t(y) * std::size_t(rowBytes);
            if (bpp <= 8) {
                const unsigned perByte = 8 / bpp, mask = (1u << bpp) - 1;
                for (std::int32_t x = 0; x < w; ++x) {
                    const unsigned byte = row[x / perByte];
                    const unsigned shift = 8 - bpp * (x % perByte + 1);
                    const Color &c = palette[(byte >> shift) & mask];
                    setPixel(out + std::size_t(x) * 4, c.r, c.g, c.b);
                }
            } else if (bpp == 24) {
                for (std::int32_t x = 0; x < w; ++x)
                    setPixel(out + std::size_t(x) * 4, row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
            } else if (bpp == 32 && compression == BI_RGB && !alpha.mask) {
                for (std::int32_t x = 0; x < w; ++x)
                    setPixel(out + std::size_t(x) * 4, row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
            } else {
                const int bytes = int(bpp / 8);
                for (std::int32_t x = 0; x < w; ++x) {
                    const std::uint8_t *p = row + std::size_t(x) * bytes;
                    const std::uint32_t v = bytes == 2 ? std::uint32_t(p[0] | (p[1] << 8))
                                                       : std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) |
                                                             (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
                    setPixel(out + std::size_t(x) * 4, red.get(v, 0), green.get(v, 0), blue.get(v, 0),
                             alpha.get(v, 255));
                }
            }
        }
        return pic;
    }

    // RLE: pixels the file skips (by a delta or an early end) stay black.
    std::memset(pic.data(), 0, pic.byteCount());
    for (std::size_t i = 3; i < pic.byteCount(); i += 4)
        pic.data()[i] = 255;
    std::int64_t x = 0, y = 0; // y counts buffer rows (bottom first)
    // Pixels beyond the right edge (a run too long, a delta too far) are dropped.
    auto put = [&](unsigned index) {
        if (x < w) {
            const Color &c = palette[index];
            setPixel(pic.bufferRow(std::int32_t(y)) + x * 4, c.r, c.g, c.b);
        }
        ++x;
    };
    // Once an end of line or a delta has passed the top row the picture is complete: nothing that
    // follows could be drawn, and an end marker missing there is no damage.
    while (y < h) {
        const unsigned count = in.u8();
        const unsigned value = in.u8();
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                put(compression == BI_RLE8 ? value : (i % 2 == 0 ? value >> 4 : value & 15));
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // delta
            x += in.u8();
            y += in.u8();
        } else { // absolute run of `value` pixels, padded to a 16-bit boundary
            const std::size_t bytes = compression == BI_RLE8 ? value : (value + 1) / 2;
            const std::uint8_t *p = in.take(bytes);
            for (unsigned i = 0; i < value; ++i)
                put(compression == BI_RLE8 ? p[i] : (i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 15));
            if (bytes % 2)
                in.skip(1);
        }
    }
    return pic;
}

} // namespace imaging_detail
