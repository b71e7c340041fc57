// Macintosh PICT, version 1 and 2, after its 512-byte preamble: the raster opcodes (BitsRect,
// BitsRgn, PackBitsRect, PackBitsRgn, DirectBitsRect, DirectBitsRgn; 1/2/4/8-bit indexed, 16- and
// 32-bit direct) are drawn onto a white picture of the frame's size, every other opcode is stepped
// over by its length. The fourth byte of direct pixels means nothing in PICT files, so it is 255.
#include "imaging/DecoderInternal.h"

#include <vector>

namespace imaging_detail {

namespace {

constexpr const char *kFormat = "pict";

struct Rect {
    std::int32_t top = 0, left = 0, bottom = 0, right = 0;
    std::int32_t width() const { return right - left; }
    std::int32_t height() const { return bottom - top; }
};

Rect readRect(Reader &in)
{
    Rect r;
    r.top = std::int16_t(in.u16be());
    r.left = std::int16_t(in.u16be());
    r.bottom = std::int16_t(in.u16be());
    r.right = std::int16_t(in.u16be());
    return r;
}

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
};

// Unpacks PackBits data (unit = 1 byte or 2 bytes) of exactly `packed` bytes into out.
void unpackBits(Reader &in, std::size_t packed, std::vector<std::uint8_t> &out, std::size_t want, int unit)
{
    const std::uint8_t *p = in.take(packed);
    Reader src(kFormat, p, packed);
    out.clear();
    while (!src.atEnd() && out.size() < want) {
        const int n = std::int8_t(src.u8());
        if (n >= 0) {
            const std::uint8_t *lit = src.take(std::size_t(n + 1) * unit);
            out.insert(out.end(), lit, lit + std::size_t(n + 1) * unit);
        } else if (n != -128) {
            const std::uint8_t *v = src.take(unit);
            for (int i = 0; i < 1 - n; ++i)
                out.insert(out.end(), v, v + unit);
        }
    }
    if (out.size() < want)
        damaged(kFormat, "A packed row is too short.");
    out.resize(want);
}

class PictDecoder {
public:
    PictDecoder(const std::uint8_t *data, std::size_t size) : in_(kFormat, data, size) {}

    Picture decode()
    {
        in_.seek(512);
        in_.skip(2); // picture size: the low 16 bits of a length, of no use
        frame_ = readRect(in_);
        if (frame_.width() <= 0 || frame_.height() <= 0)
            (void)allocateChecked(kFormat, frame_.width(), frame_.height());
        const std::uint8_t *v = in_.data() + 522;
        // A file may end inside the version opcode; it is then read as version 1 and fails there.
        version2_ = in_.size() >= 526 && v[0] == 0x00 && v[1] == 0x11 && v[2] == 0x02 && v[3] == 0xFF;
        if (!Picture::sizeAllowed(frame_.width(), frame_.height()))
            (void)allocateChecked(kFormat, frame_.width(), frame_.height());
        in_.seek(version2_ ? 526 : 522);
        for (;;) {
            if (version2_ && in_.pos() % 2)
                in_.skip(1);
            const unsigned op = version2_ ? in_.u16be() : in_.u8();
            if (op == 0x00FF)
                break;
            opcode(op);
        }
        if (!drawn_)
            unsupported(kFormat, "The picture holds no bitmap.");
        return std::move(pic_);
    }

private:
    void skipSized16() { in_.skip(in_.u16be()); }
    void skipSized32() { in_.skip(in_.u32be()); }
    void skipRegion()
    {
        const unsigned n = in_.u16be(); // counts its own two bytes
        if (n < 2)
            damaged(kFormat, "Illegal region size.");
        in_.skip(n - 2);
    }

    void opcode(unsigned op)
    {
        switch (op) {
        case 0x00: case 0x1C: case 0x1E: return;
        case 0x01: skipRegion(); return;
        case 0x02: case 0x09: case 0x0A: case 0x10: in_.skip(8); return;
        case 0x03: case 0x05: case 0x08: case 0x0D: case 0x15: case 0x16: case 0x23: case 0xA0: in_.skip(2); return;
        case 0x04: in_.skip(1); return;
        case 0x06: case 0x07: case 0x0B: case 0x0C: case 0x0E: case 0x0F: case 0x21: in_.skip(4); return;
        case 0x11: in_.skip(version2_ ? 2 : 1); return;
        case 0x12: case 0x13: case 0x14: pixPat(); return;
        case 0x1A: case 0x1B: case 0x1D: case 0x1F: case 0x22: in_.skip(6); return;
        case 0x20: in_.skip(8); return;
        case 0x28: in_.skip(4); in_.skip(in_.u8()); return;
        case 0x29: case 0x2A: in_.skip(1); in_.skip(in_.u8()); return;
        case 0x2B: in_.skip(2); in_.skip(in_.u8()); return;
        case 0x90: case 0x91: case 0x98: case 0x99: bits(op); return;
        case 0x9A: case 0x9B: directBits(op); return;
        case 0xA1: in_.skip(2); skipSized16(); return;
        case 0x0C00: in_.skip(24); return;
        default: break;
        }
        if (op >= 0x17 && op <= 0x19) return;
        if ((op >= 0x24 && op <= 0x27) || (op >= 0x2C && op <= 0x2F) || (op >= 0x92 && op <= 0x97) ||
            (op >= 0x9C && op <= 0x9F) || (op >= 0xA2 && op <= 0xAF)) {
            skipSized16();
            return;
        }
        if (op >= 0x30 && op <= 0x57) { // rect, rRect, oval and their "same" forms
            if ((op & 0x0F) < 8)
                in_.skip(8);
            return;
        }
        if (op >= 0x60 && op <= 0x6F) { in_.skip(op <= 0x67 ? 12 : 4); return; }
        if (op >= 0x70 && op <= 0x8F) {
            if ((op & 0x0F) < 8)
                skipRegion(); // polygons and regions both start with their size
            return;
        }
        if (op >= 0xB0 && op <= 0xCF) return;
        if (op >= 0xD0 && op <= 0xFE) { skipSized32(); return; }
        if (!version2_)
            damaged(kFormat, "Unknown opcode " + std::to_string(op) + ".");
        if (op >= 0x0100 && op <= 0x7FFF) { in_.skip((op >> 8) * 2); return; }
        if (op >= 0x8000 && op <= 0x80FF) return;
        skipSized32(); // 0x8100 and up, QuickTime among them
    }

    // A pixel pattern: type, an 8x8 bitmap, then a full pixel map or an RGB colour.
    void pixPat()
    {
        const unsigned type = in_.u16be();
        in_.skip(8);
        if (type == 2) {
            in_.skip(6);
        } else if (type == 1) {
            const unsigned rowBytes = in_.u16be() & 0x3FFF;
            const PixMap pm = readPixMap();
            readColorTable();
            std::vector<std::uint8_t> row;
            for (std::int32_t y = 0; y < pm.bounds.height(); ++y)
                readRow(rowBytes, true, row, rowBytes, 1);
        } else if (type != 0) {
            damaged(kFormat, "Unknown pattern type.");
        }
    }

    struct PixMap {
        Rect bounds;
        unsigned packType = 0, pixelSize = 1, cmpCount = 1;
    };

    PixMap readPixMap()
    {
        PixMap pm;
        pm.bounds = readRect(in_);
        in_.skip(2); // version
        pm.packType = in_.u16be();
        in_.skip(4 + 8); // packSize, resolutions
        in_.skip(2);     // pixelType
        pm.pixelSize = in_.u16be();
        pm.cmpCount = in_.u16be();
        in_.skip(2 + 12); // cmpSize, planeBytes, table, reserved
        return pm;
    }

    void readColorTable()
    {
        in_.skip(4);
        const unsigned flags = in_.u16be();
        const unsigned last = in_.u16be();
        if (last > 0x7FFF)
            return; // an empty table
        for (unsigned i = 0; i <= last; ++i) {
            unsigned value = in_.u16be();
            const std::uint8_t r = in_.u16be() >> 8, g = in_.u16be() >> 8, b = in_.u16be() >> 8;
            if (flags & 0x8000) // a device table: entries by position
                value = i;
            if (value < 256)
                palette_[value] = {r, g, b};
        }
    }

    // One row of `want` bytes: plain when rowBytes < 8 or unpacked, else PackBits after a count.
    void readRow(unsigned rowBytes, bool packed, std::vector<std::uint8_t> &row, std::size_t want, int unit)
    {
        if (!packed || rowBytes < 8) {
            const std::uint8_t *p = in_.take(rowBytes);
            row.assign(p, p + rowBytes);
            if (row.size() < want)
                row.resize(want, 0);
            return;
        }
        const std::size_t count = rowBytes > 250 ? in_.u16be() : in_.u8();
        unpackBits(in_, count, row, want, unit);
    }

    // Checks a raster's size against the data left before making its buffer.
    void checkRaster(const Rect &bounds, std::uint64_t rowBytes, bool packed)
    {
        if (bounds.width() <= 0 || bounds.height() <= 0 || !Picture::sizeAllowed(bounds.width(), bounds.height()))
            (void)allocateChecked(kFormat, bounds.width(), bounds.height());
        const std::uint64_t rows = std::uint64_t(bounds.height());
        // A packed row takes at least its count byte and grows at most 128 times from its data.
        if (packed && rowBytes >= 8 ? rows > in_.left() || rows * rowBytes > std::uint64_t(in_.left()) * 128 + 1024
                                    : rows * rowBytes > in_.left())
            damaged(kFormat, "The pixel data is too short for the bitmap size.");
    }

    // Copies raster pixels (bounds, one Rgb each) from src rect to dst rect of the frame.
    void draw(const std::vector<Rgb> &px, const Rect &bounds, const Rect &src, const Rect &dst)
    {
        if (!drawn_) {
            // The white canvas is made only now that a bitmap has passed its checks, and only when
            // the frame is not far larger than that bitmap: a few hundred bytes must not claim a
            // canvas of hundreds of megabytes.
            const std::int64_t frameArea = std::int64_t(frame_.width()) * frame_.height();
            const std::int64_t rasterArea = std::int64_t(bounds.width()) * bounds.height();
            if (frameArea > std::max<std::int64_t>(rasterArea * 16, std::int64_t(4) << 20))
                damaged(kFormat, "The picture frame is far larger than its bitmap.");
            pic_ = allocateChecked(kFormat, frame_.width(), frame_.height());
            std::memset(pic_.data(), 255, pic_.byteCount());
        }
        drawn_ = true;
        if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0)
            return;
        // Bands of one picture cover the frame about once; a few bytes of bitmaps each stretched
        // over the whole frame must not add up to minutes of drawing.
        const std::int64_t frameArea = std::int64_t(frame_.width()) * frame_.height();
        const std::int64_t w = std::max(0, std::min(dst.right, frame_.right) - std::max(dst.left, frame_.left));
        const std::int64_t h = std::max(0, std::min(dst.bottom, frame_.bottom) - std::max(dst.top, frame_.top));
        drawnArea_ += w * h;
        if (drawnArea_ > 8 * frameArea + (std::int64_t(4) << 20))
            damaged(kFormat, "Too many bitmaps for the picture frame.");
        for (std::int32_t y = std::max(dst.top, frame_.top); y < std::min(dst.bottom, frame_.bottom); ++y) {
            const std::int64_t sy = src.top + std::int64_t(y - dst.top) * src.height() / dst.height();
            if (sy < bounds.top || sy >= bounds.bottom)
                continue;
            std::uint8_t *out = pic_.pictureRow(y - frame_.top);
            for (std::int32_t x = std::max(dst.left, frame_.left); x < std::min(dst.right, frame_.right); ++x) {
                const std::int64_t sx = src.left + std::int64_t(x - dst.left) * src.width() / dst.width();
                if (sx < bounds.left || sx >= bounds.right)
                    continue;
                const Rgb &c = px[std::size_t(sy - bounds.top) * std::size_t(bounds.width()) + std::size_t(sx - bounds.left)];
                setPixel(out + std::size_t(x - frame_.left) * 4, c.r, c.g, c.b);
            }
        }
    }

    void bits(unsigned op)
    {
        const bool packed = op == 0x98 || op == 0x99, region = op == 0x91 || op == 0x99;
        const unsigned rowWord = in_.u16be();
        const unsigned rowBytes = rowWord & 0x3FFF;
        PixMap pm;
        if (rowWord & 0x8000) {
            pm = readPixMap();
            if (pm.pixelSize != 1 && pm.pixelSize != 2 && pm.pixelSize != 4 && pm.pixelSize != 8)
                damaged(kFormat, "Illegal bpp value.");
            readColorTable();
        } else { // a bitmap: white where a bit is clear, black where it is set
            pm.bounds = readRect(in_);
            palette_[0] = {255, 255, 255};
            palette_[1] = {0, 0, 0};
        }
        const Rect src = readRect(in_), dst = readRect(in_);
        in_.skip(2); // transfer mode
        if (region)
            skipRegion();
        const std::uint64_t need = (std::uint64_t(std::max(pm.bounds.width(), 0)) * pm.pixelSize + 7) / 8;
        if (rowBytes < need)
            damaged(kFormat, "The row length is too short for the picture width.");
        checkRaster(pm.bounds, rowBytes, packed);
        const std::int32_t w = pm.bounds.width(), h = pm.bounds.height();
        std::vector<Rgb> px(std::size_t(w) * std::size_t(h));
        std::vector<std::uint8_t> row;
        const unsigned bpp = pm.pixelSize, perByte = 8 / bpp, mask = (1u << bpp) - 1;
        for (std::int32_t y = 0; y < h; ++y) {
            readRow(rowBytes, packed, row, rowBytes, 1);
            for (std::int32_t x = 0; x < w; ++x) {
                const unsigned index = (row[std::size_t(x) / perByte] >> (8 - bpp * (x % perByte + 1))) & mask;
                px[std::size_t(y) * w + x] = palette_[index];
            }
        }
        draw(px, pm.bounds, src, dst);
    }

    void directBits(unsigned op)
    {
        in_.skip(4); // base address
        const unsigned rowBytes = in_.u16be() & 0x3FFF;
        const PixMap pm = readPixMap();
        const Rect src = readRect(in_), dst = readRect(in_);
        in_.skip(2);
        if (op == 0x9B)
            skipRegion();
        const std::int32_t w = pm.bounds.width(), h = pm.bounds.height();
        if (pm.pixelSize != 16 && pm.pixelSize != 32)
            damaged(kFormat, "Illegal bpp value.");
        unsigned pack = pm.packType;
        if (pack == 0)
            pack = pm.pixelSize == 16 ? 3 : 4;
        if (rowBytes < 8)
            pack = 1;
        if ((pm.pixelSize == 16 && pack != 1 && pack != 3) || (pm.pixelSize == 32 && (pack < 1 || pack > 4 || pack == 3)))
            unsupported(kFormat, "Unknown packing type.");
        const unsigned cmp = pm.pixelSize == 32 && pm.cmpCount == 4 ? 4 : 3;
        std::uint64_t want = 0;
        switch (pack) {
        case 1: want = std::uint64_t(std::max(w, 0)) * (pm.pixelSize / 8); break;
        case 2: want = std::uint64_t(std::max(w, 0)) * 3; break;
        case 3: want = std::uint64_t(std::max(w, 0)) * 2; break;
        default: want = std::uint64_t(std::max(w, 0)) * cmp; break;
        }
        if (pack != 2 && rowBytes < want)
            damaged(kFormat, "The row length is too short for the picture width.");
        checkRaster(pm.bounds, pack == 2 ? want : rowBytes, pack >= 3);
        std::vector<Rgb> px(std::size_t(w) * std::size_t(h));
        std::vector<std::uint8_t> row;
        for (std::int32_t y = 0; y < h; ++y) {
            if (pack == 2) {
                const std::uint8_t *p = in_.take(want);
                row.assign(p, p + want);
            } else {
                readRow(rowBytes, pack >= 3, row, pack >= 3 ? want : rowBytes, pack == 3 ? 2 : 1);
            }
            Rgb *out = px.data() + std::size_t(y) * w;
            for (std::int32_t x = 0; x < w; ++x) {
                const std::uint8_t *p;
                switch (pack) {
                case 1:
                case 3:
                    if (pm.pixelSize == 16) {
                        p = row.data() + std::size_t(x) * 2;
                        const unsigned v = (p[0] << 8) | p[1];
                        out[x] = {expandBits((v >> 10) & 31, 5), expandBits((v >> 5) & 31, 5), expandBits(v & 31, 5)};
                    } else {
                        p = row.data() + std::size_t(x) * 4;
                        out[x] = {p[1], p[2], p[3]};
                    }
                    break;
                case 2:
                    p = row.data() + std::size_t(x) * 3;
                    out[x] = {p[0], p[1], p[2]};
                    break;
                default: { // component planes: (alpha,) red, green, blue
                    const std::size_t plane = std::size_t(w), base = cmp == 4 ? plane : 0;
                    out[x] = {row[base + x], row[base + plane + x], row[base + 2 * plane + x]};
                }
                }
            }
        }
        draw(px, pm.bounds, src, dst);
    }

    Reader in_;
    Rect frame_;
    bool version2_ = false, drawn_ = false;
    std::int64_t drawnArea_ = 0;
    Picture pic_;
    Rgb palette_[256];
};

} // namespace

Picture decodePict(const std::uint8_t *data, std::size_t size)
{
    return PictDecoder(data, size).decode();
}

} // namespace imaging_detail
