// Truevision TGA: colour-mapped, true-colour and grey, plain and RLE, 15/16/24/32 bits, either
// vertical (and horizontal) origin. 32-bit pixels keep their alpha; 16-bit pixels keep their top bit
// as alpha only when the descriptor announces one alpha bit.
#include "imaging/DecoderInternal.h"

#include <algorithm>
#include <vector>

namespace imaging_detail {

namespace {

constexpr const char *kFormat = "tga";

// Defaults to opaque black, the colour every palette entry keeps when the file's map does not fill
// it.
struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Reads a little-endian 16-bit pixel as 5 bits each of red (bits 10–14), green (5–9) and blue
// (0–4), each widened by expandBits; 0x7C00 gives red 31, green 0, blue 0 before widening.
Rgba from16(const std::uint8_t *p, bool alphaBit)
{
    const unsigned v = p[0] | (p[1] << 8);
    Rgba c{expandBits((v >> 10) & 31, 5), expandBits((v >> 5) & 31, 5), expandBits(v & 31, 5), 255};
    // Bit 15 becomes alpha 255 or 0 only when the descriptor asks for it; otherwise the pixel
    // stays opaque.
    if (alphaBit)
        c.a = (v & 0x8000) ? 255 : 0;
    return c;
}

} // namespace

Picture decodeTga(const std::uint8_t *data, std::size_t size)
{
    Reader in(kFormat, data, size);
    const unsigned idLength = in.u8();
    const unsigned mapType = in.u8();
    const unsigned type = in.u8();
    const unsigned mapFirst = in.u16le();
    const unsigned mapLength = in.u16le();
    const unsigned mapEntry = in.u8();
    // The four header bytes between the map fields and the width are not used.
    in.skip(4);
    const std::int64_t width = in.u16le();
    const std::int64_t height = in.u16le();
    const unsigned depth = in.u8();
    const unsigned descriptor = in.u8();
    in.skip(idLength);

    if (type == 0)
        damaged(kFormat, "The file holds no picture.");
    // Types 9–11 are the run-length versions of 1–3; type 8 gives kind 0, and types 4–8 and above
    // 11 give kinds outside 1..3.
    const bool rle = type >= 9;
    const unsigned kind = rle ? type - 8 : type; // 1 colour-mapped, 2 true colour, 3 grey
    if (kind < 1 || kind > 3)
        unsupported(kFormat, "Unknown picture type.");
    if (kind == 1 && mapType != 1)
        damaged(kFormat, "A colour-mapped picture without a colour map.");
    if ((kind == 1 && depth != 8 && depth != 16) ||
        (kind == 2 && depth != 15 && depth != 16 && depth != 24 && depth != 32) ||
        (kind == 3 && depth != 8 && depth != 16))
        damaged(kFormat, "Illegal bpp value.");
    // The low four descriptor bits count alpha bits; only a count of exactly one turns bit 15 of
    // 16-bit pixels into alpha.
    const bool alphaBit = (descriptor & 15) == 1;

    // The colour map, whether or not the picture uses it, by pixel value: it has an entry for every
    // value a pixel can hold, opaque black where the file's map (entries mapFirst onwards) gives none.
    std::vector<Rgba> palette;
    if (mapType == 1) {
        if (mapEntry != 8 && mapEntry != 15 && mapEntry != 16 && mapEntry != 24 && mapEntry != 32)
            damaged(kFormat, "Illegal colour map entry size.");
        // Rounds up to whole bytes: 15 bits gives 2, 24 gives 3, 32 gives 4.
        const std::size_t entryBytes = (mapEntry + 7) / 8;
        const std::size_t values = kind == 1 ? std::size_t(1) << depth : 0;
        // Sized so any pixel value indexes safely: mapFirst 0, mapLength 16, depth 8 gives 256
        // entries, 240 of them black.
        palette.resize(std::max<std::size_t>(std::size_t(mapFirst) + mapLength, values));
        for (unsigned i = 0; i < mapLength; ++i) {
            const std::uint8_t *e = in.take(entryBytes);
            Rgba &c = palette[mapFirst + i];
            // One byte is grey, two bytes are a 16-bit colour, three or four are stored B, G, R
            // (then A).
            if (entryBytes == 1)
                c = {e[0], e[0], e[0], 255};
            else if (entryBytes == 2)
                c = from16(e, alphaBit);
            else
                c = {e[2], e[1], e[0], entryBytes == 4 ? e[3] : std::uint8_t(255)};
        }
    }

    if (width <= 0 || height <= 0 || !Picture::sizeAllowed(width, height))
        (void)allocateChecked(kFormat, width, height);
    const std::size_t bytesPerPixel = (depth + 7) / 8;
    const std::uint64_t pixels = std::uint64_t(width) * std::uint64_t(height);
    // A run packet of 1 + bytesPerPixel bytes makes at most 128 pixels.
    if (rle ? (pixels + 127) / 128 * (1 + bytesPerPixel) > in.left() : pixels * bytesPerPixel > in.left())
        damaged(kFormat, "The pixel data is too short for the picture size.");

    Picture pic = allocateChecked(kFormat, width, height);
    const std::int32_t w = std::int32_t(width);
    // Bit 0x20 puts the first stored row at the top and bit 0x10 stores each row right to left.
    const bool topFirst = descriptor & 0x20, rightToLeft = descriptor & 0x10;

    auto convert = [&](const std::uint8_t *p) -> Rgba {
        if (kind == 1)
            return palette[depth == 8 ? p[0] : unsigned(p[0] | (p[1] << 8))];
        if (kind == 3)
            return {p[0], p[0], p[0], depth == 16 ? p[1] : std::uint8_t(255)};
        switch (depth) {
        case 15: return from16(p, false);
        case 16: return from16(p, alphaBit);
        case 24: return {p[2], p[1], p[0], 255};
        default: return {p[2], p[1], p[0], p[3]};
        }
    };
    auto target = [&](std::int64_t i) {
        // Pixel i lands at row i / w and column i % w: with w 100, i 250 gives row 2, column 50,
        // or column 49 when mirrored.
        const std::int32_t row = std::int32_t(i / w), col = std::int32_t(i % w);
        std::uint8_t *line = topFirst ? pic.pictureRow(row) : pic.bufferRow(row);
        return line + std::size_t(rightToLeft ? w - 1 - col : col) * 4;
    };
    auto store = [&](std::int64_t i, const Rgba &c) { setPixel(target(i), c.r, c.g, c.b, c.a); };

    const std::int64_t total = std::int64_t(pixels);
    if (!rle) {
        for (std::int64_t i = 0; i < total; ++i)
            store(i, convert(in.take(bytesPerPixel)));
        return pic;
    }
    // Packets may run across row ends.
    for (std::int64_t i = 0; i < total;) {
        const unsigned head = in.u8();
        // The low seven bits plus one give 1 to 128 pixels, cut to the pixels left so a packet
        // cannot write past the picture.
        const std::int64_t n = std::min<std::int64_t>((head & 0x7F) + 1, total - i);
        // A set top bit repeats one stored value n times; otherwise n values follow one by one.
        if (head & 0x80) {
            const Rgba c = convert(in.take(bytesPerPixel));
            for (std::int64_t k = 0; k < n; ++k)
                store(i++, c);
        } else {
            for (std::int64_t k = 0; k < n; ++k)
                store(i++, convert(in.take(bytesPerPixel)));
        }
    }
    return pic;
}

} // namespace imaging_detail
