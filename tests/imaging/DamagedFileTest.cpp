// Damaged files for our own decoders (BMP, TGA, PCX, PICT), built here byte by byte: each aims at
// one check of the decoder and asserts the exact message, or, where the decoder repairs the damage
// (pixels outside the picture or the colour map), the exact pixels. A check removed from the
// decoder fails its case in a plain build, not only under the sanitizers.
#include "imaging/Decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Bytes in the orders the formats use.
struct Bytes {
    std::vector<std::uint8_t> v;

    Bytes &u8(unsigned x)
    {
        v.push_back(std::uint8_t(x));
        return *this;
    }
    Bytes &u16le(unsigned x) { return u8(x).u8(x >> 8); }
    Bytes &u32le(std::uint32_t x) { return u16le(x & 0xFFFF).u16le(x >> 16); }
    Bytes &u16be(unsigned x) { return u8(x >> 8).u8(x); }
    Bytes &u32be(std::uint32_t x) { return u16be(x >> 16).u16be(x & 0xFFFF); }
    Bytes &fill(std::size_t n, std::uint8_t x)
    {
        v.insert(v.end(), n, x);
        return *this;
    }
    Bytes &add(const std::vector<std::uint8_t> &b)
    {
        v.insert(v.end(), b.begin(), b.end());
        return *this;
    }
    Bytes &add(const Bytes &b) { return add(b.v); }
    Bytes &evenLength()
    {
        if (v.size() % 2)
            u8(0);
        return *this;
    }
};

struct Damage {
    const char *name;
    std::vector<std::uint8_t> bytes;
    int code;
    std::string message;
};

void PrintTo(const Damage &d, std::ostream *os)
{
    *os << d.name;
}

class DamagedContent : public testing::TestWithParam<Damage> {};

TEST_P(DamagedContent, GivesItsOwnMessage)
{
    try {
        const auto &b = GetParam().bytes;
        decodeMemory(b.data(), b.size());
        FAIL() << "decoded";
    } catch (const DecoderError &e) {
        EXPECT_EQ(e.code(), GetParam().code);
        EXPECT_EQ(e.message(), GetParam().message);
    }
}

std::string caseName(const testing::TestParamInfo<Damage> &i)
{
    return i.param.name;
}

struct Rgb {
    std::uint8_t r, g, b;
};
constexpr Rgb K{0, 0, 0};       // black, where nothing was drawn
constexpr Rgb R{200, 0, 0};
constexpr Rgb G{0, 200, 0};
constexpr Rgb B{0, 0, 200};
constexpr Rgb W{10, 20, 30};

// Damage the decoder repairs: the picture it must give, rows from the top, every pixel opaque.
struct Repair {
    const char *name;
    std::vector<std::uint8_t> bytes;
    std::vector<std::vector<Rgb>> rows;
};

void PrintTo(const Repair &r, std::ostream *os)
{
    *os << r.name;
}

class RepairedContent : public testing::TestWithParam<Repair> {};

TEST_P(RepairedContent, GivesTheseExactPixels)
{
    const auto &b = GetParam().bytes;
    const Picture p = decodeMemory(b.data(), b.size());
    const auto &rows = GetParam().rows;
    ASSERT_EQ(p.height, std::int32_t(rows.size()));
    ASSERT_EQ(p.width, std::int32_t(rows[0].size()));
    for (std::int32_t y = 0; y < p.height; ++y)
        for (std::int32_t x = 0; x < p.width; ++x) {
            const std::uint8_t *px = p.pictureRow(y) + x * 4;
            const Rgb &want = rows[std::size_t(y)][std::size_t(x)];
            EXPECT_TRUE(px[2] == want.r && px[1] == want.g && px[0] == want.b && px[3] == 255)
                << "row " << y << " column " << x << ": " << int(px[2]) << "," << int(px[1]) << "," << int(px[0])
                << "," << int(px[3]);
        }
}

std::string repairName(const testing::TestParamInfo<Repair> &i)
{
    return i.param.name;
}

// ---- BMP ---------------------------------------------------------------------------------------

// A bare info header with no palette, the pixel data (when any) right after it.
std::vector<std::uint8_t> bmpHeader(std::int32_t w, std::int32_t h, std::uint16_t bpp, std::uint32_t compression = 0)
{
    Bytes b;
    b.u8('B').u8('M').u32le(0).u32le(0).u32le(54);
    b.u32le(40).u32le(std::uint32_t(w)).u32le(std::uint32_t(h)).u16le(1).u16le(bpp).u32le(compression);
    b.fill(20, 0);
    return b.v;
}

std::vector<std::uint8_t> withPixels(std::vector<std::uint8_t> b, std::size_t n)
{
    b.resize(b.size() + n, 0x40);
    return b;
}

// A whole file with the palette W, R, G, B (indices 0 to 3) and the given pixel data.
std::vector<std::uint8_t> bmpFile(std::int32_t w, std::int32_t h, std::uint16_t bpp, std::uint32_t compression,
                                  const std::vector<std::uint8_t> &pixels)
{
    const Rgb palette[] = {W, R, G, B};
    Bytes b;
    b.u8('B').u8('M').u32le(54 + 16 + std::uint32_t(pixels.size())).u32le(0).u32le(54 + 16);
    b.u32le(40).u32le(std::uint32_t(w)).u32le(std::uint32_t(h)).u16le(1).u16le(bpp).u32le(compression);
    b.u32le(std::uint32_t(pixels.size())).u32le(2835).u32le(2835).u32le(4).u32le(0);
    for (const Rgb &c : palette)
        b.u8(c.b).u8(c.g).u8(c.r).u8(0);
    return b.add(pixels).v;
}

INSTANTIATE_TEST_SUITE_P(
    Bmp, DamagedContent,
    testing::Values(
        Damage{"bpp", withPixels(bmpHeader(2, 2, 7), 64), DecoderError::Damaged, "Decoding bmp: Illegal bpp value."},
        Damage{"compression", withPixels(bmpHeader(2, 2, 24, 9), 64), DecoderError::Unsupported,
               "Decoding bmp: Unknown compression method."},
        // 70000 pixels wide: beyond the cap before anything is allocated.
        Damage{"too_wide", withPixels(bmpHeader(70000, 1, 24), 64), DecoderError::TooLarge,
               "Decoding bmp: The picture is too large (70000 x 1 pixels; at most 65535 pixels a side and "
               "268435456 in all)."},
        Damage{"too_many_pixels", withPixels(bmpHeader(20000, 20000, 24), 64), DecoderError::TooLarge,
               "Decoding bmp: The picture is too large (20000 x 20000 pixels; at most 65535 pixels a side and "
               "268435456 in all)."},
        // A header that promises 60000 x 4000 pixels over 64 bytes of data.
        Damage{"lying_header", withPixels(bmpHeader(60000, 4000, 24), 64), DecoderError::Damaged,
               "Decoding bmp: Unexpected end of file."},
        Damage{"zero_width", withPixels(bmpHeader(0, 5, 24), 64), DecoderError::Damaged,
               "Decoding bmp: Illegal picture size 0 x 5."},
        Damage{"header_only", {'B', 'M', 0, 0, 0, 0}, DecoderError::Damaged, "Decoding bmp: Unexpected end of file."}),
    caseName);

// Run-length encoded bitmaps: counts, escapes (0 0 end of line, 0 1 end of bitmap, 0 2 dx dy delta,
// 0 n absolute run) and what the header claims of them.
INSTANTIATE_TEST_SUITE_P(
    BmpRle, DamagedContent,
    testing::Values(
        Damage{"top_down", withPixels(bmpHeader(4, -4, 8, 1), 1100), DecoderError::Damaged,
               "Decoding bmp: Compressed bitmaps cannot be top-down."},
        Damage{"rle8_at_4_bits", bmpFile(2, 2, 4, 1, {2, 1, 0, 0, 2, 1, 0, 1}), DecoderError::Damaged,
               "Decoding bmp: RLE8 compression needs 8 bits per pixel."},
        Damage{"rle4_at_8_bits", bmpFile(2, 2, 8, 2, {2, 1, 0, 0, 2, 1, 0, 1}), DecoderError::Damaged,
               "Decoding bmp: RLE4 compression needs 4 bits per pixel."},
        // 5000 x 5000 pixels from 8 bytes: no canvas for what the data could never fill.
        Damage{"far_too_short", bmpFile(5000, 5000, 8, 1, {255, 1, 255, 1, 0, 0, 0, 1}), DecoderError::Damaged,
               "Decoding bmp: The compressed data is far too short for the picture size."},
        Damage{"absolute_run_cut_short", bmpFile(4, 2, 8, 1, {0, 4, 1, 2}), DecoderError::Damaged,
               "Decoding bmp: Unexpected end of file."},
        Damage{"delta_cut_short", bmpFile(4, 2, 8, 1, {2, 1, 0, 2, 1}), DecoderError::Damaged,
               "Decoding bmp: Unexpected end of file."},
        Damage{"ends_before_the_last_row", bmpFile(4, 2, 8, 1, {4, 1, 0, 0}), DecoderError::Damaged,
               "Decoding bmp: Unexpected end of file."}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    BmpRle, RepairedContent,
    testing::Values(
        // A run longer than the row: the rest is dropped, not carried into the row above.
        Repair{"run_past_the_row_end", bmpFile(4, 2, 8, 1, {6, 1, 0, 0, 0, 2, 2, 0, 2, 2, 0, 1}),
               {{K, K, G, G}, {R, R, R, R}}},
        Repair{"rle4_run_past_the_row_end", bmpFile(4, 2, 4, 2, {6, 0x11, 0, 0, 0, 2, 2, 0, 2, 0x22, 0, 1}),
               {{K, K, G, G}, {R, R, R, R}}},
        // A delta beyond the right edge: the pixels after it in that row are dropped.
        Repair{"delta_past_the_right_edge", bmpFile(4, 2, 8, 1, {2, 1, 0, 2, 3, 0, 2, 3, 0, 0, 1, 2, 0, 1}),
               {{G, K, K, K}, {R, R, K, K}}},
        // A delta beyond the top row completes the picture; what follows it cannot change it.
        Repair{"delta_past_the_top_row", bmpFile(2, 2, 8, 1, {2, 1, 0, 2, 0, 2, 0, 5, 3}), {{K, K}, {R, R}}}),
    repairName);

// ---- TGA ---------------------------------------------------------------------------------------

struct TgaHeader {
    unsigned mapType = 0, type = 2, mapFirst = 0, mapLength = 0, mapEntry = 0;
    unsigned width = 2, height = 2, depth = 24, descriptor = 0x20; // top row first
};

std::vector<std::uint8_t> tga(const TgaHeader &h, const std::vector<std::uint8_t> &rest)
{
    Bytes b;
    b.u8(0).u8(h.mapType).u8(h.type).u16le(h.mapFirst).u16le(h.mapLength).u8(h.mapEntry);
    b.u16le(0).u16le(0).u16le(h.width).u16le(h.height).u8(h.depth).u8(h.descriptor);
    return b.add(rest).v;
}

std::vector<std::uint8_t> bytesOf(std::size_t n, std::uint8_t x = 0x40)
{
    return std::vector<std::uint8_t>(n, x);
}

std::vector<std::uint8_t> firstBytes(std::vector<std::uint8_t> b, std::size_t n)
{
    b.resize(n);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Tga, DamagedContent,
    testing::Values(
        Damage{"no_picture", tga({.type = 0}, bytesOf(12)), DecoderError::Damaged,
               "Decoding tga: The file holds no picture."},
        Damage{"colour_mapped_without_a_map", tga({.type = 1, .depth = 8}, bytesOf(4)), DecoderError::Damaged,
               "Decoding tga: A colour-mapped picture without a colour map."},
        Damage{"colour_mapped_24_bit_indices",
               tga({.mapType = 1, .type = 1, .mapLength = 2, .mapEntry = 24, .depth = 24}, bytesOf(18)),
               DecoderError::Damaged, "Decoding tga: Illegal bpp value."},
        Damage{"true_colour_8_bit", tga({.depth = 8}, bytesOf(4)), DecoderError::Damaged,
               "Decoding tga: Illegal bpp value."},
        Damage{"grey_24_bit", tga({.type = 3, .depth = 24}, bytesOf(12)), DecoderError::Damaged,
               "Decoding tga: Illegal bpp value."},
        Damage{"map_entry_size_0",
               tga({.mapType = 1, .type = 1, .mapLength = 2, .mapEntry = 0, .depth = 8}, bytesOf(4)),
               DecoderError::Damaged, "Decoding tga: Illegal colour map entry size."},
        Damage{"zero_width", tga({.width = 0}, bytesOf(12)), DecoderError::Damaged,
               "Decoding tga: Illegal picture size 0 x 2."},
        Damage{"colour_map_cut_short", tga({.mapType = 1, .type = 1, .mapLength = 200, .mapEntry = 24, .depth = 8},
                                           bytesOf(30)),
               DecoderError::Damaged, "Decoding tga: Unexpected end of file."},
        // Checked before the picture is made: 2 x 2 pixels of 3 bytes in 11 bytes, and 1000 x 1000
        // pixels in 20 bytes, where a packet of 4 bytes makes at most 128 pixels.
        Damage{"pixels_cut_short", tga({}, bytesOf(11)), DecoderError::Damaged,
               "Decoding tga: The pixel data is too short for the picture size."},
        Damage{"rle_pixels_far_too_short", tga({.type = 10, .width = 1000, .height = 1000}, bytesOf(20)),
               DecoderError::Damaged, "Decoding tga: The pixel data is too short for the picture size."},
        // A raw packet of four pixels with two pixels' bytes.
        Damage{"packet_cut_short", tga({.type = 10}, {3, 1, 2, 3, 4, 5, 6}), DecoderError::Damaged,
               "Decoding tga: Unexpected end of file."}),
    caseName);

INSTANTIATE_TEST_SUITE_P(
    Tga, RepairedContent,
    testing::Values(
        // The map holds indices 2 and 3; 0 lies below it, 4 and 255 beyond it: black.
        Repair{"index_outside_the_colour_map",
               tga({.mapType = 1, .type = 1, .mapFirst = 2, .mapLength = 2, .mapEntry = 24, .width = 5, .height = 1,
                    .depth = 8},
                   {R.b, R.g, R.r, G.b, G.g, G.r, 0, 2, 3, 4, 255}),
               {{K, R, G, K, K}}},
        Repair{"rle_index_outside_the_colour_map",
               tga({.mapType = 1, .type = 9, .mapFirst = 2, .mapLength = 2, .mapEntry = 24, .width = 5, .height = 1,
                    .depth = 8},
                   {R.b, R.g, R.r, G.b, G.g, G.r, 0x81, 0, 0x02, 3, 4, 255}),
               {{K, K, G, K, K}}},
        Repair{"16_bit_index_outside_the_colour_map",
               tga({.mapType = 1, .type = 1, .mapLength = 1, .mapEntry = 24, .width = 3, .height = 1, .depth = 16},
                   {B.b, B.g, B.r, 0, 0, 1, 0, 0xFF, 0xFF}),
               {{B, K, K}}}),
    repairName);

// ---- PCX ---------------------------------------------------------------------------------------

struct PcxHeader {
    unsigned bits = 8, planes = 1, width = 4, height = 2, bytesPerLine = 4, top = 0;
};

// The 128-byte header and the run-length data as given (values below 0xC0 stand for themselves).
Bytes pcx(const PcxHeader &h, const std::vector<std::uint8_t> &data)
{
    Bytes b;
    b.u8(0x0A).u8(5).u8(1).u8(h.bits).u16le(0).u16le(h.top).u16le(h.width - 1).u16le(h.top + h.height - 1);
    b.u16le(72).u16le(72).fill(48, 0x33).u8(0).u8(h.planes).u16le(h.bytesPerLine).u16le(1);
    b.fill(128 - b.v.size(), 0);
    return b.add(data);
}

// With the 256-colour palette that 8-bit pictures end with.
std::vector<std::uint8_t> pcx8(const PcxHeader &h, const std::vector<std::uint8_t> &data)
{
    return pcx(h, data).u8(0x0C).fill(768, 0x55).v;
}

INSTANTIATE_TEST_SUITE_P(
    Pcx, DamagedContent,
    testing::Values(
        Damage{"header_cut_short", firstBytes(pcx({}, {}).v, 100), DecoderError::Damaged,
               "Decoding pcx: Unexpected end of file."},
        Damage{"3_bits", pcx({.bits = 3}, bytesOf(8)).v, DecoderError::Damaged, "Decoding pcx: Illegal bpp value."},
        Damage{"8_bits_in_2_planes", pcx({.planes = 2}, bytesOf(16)).v, DecoderError::Damaged,
               "Decoding pcx: Illegal bpp value."},
        Damage{"zero_height", pcx({.height = 0, .top = 1}, bytesOf(8)).v, DecoderError::Damaged,
               "Decoding pcx: Illegal picture size 4 x 0."},
        // Lines of 8 bytes for 16 pixels of 8 bits, and of 2 bytes for 17 pixels of 1 bit a plane.
        Damage{"line_shorter_than_the_width", pcx8({.width = 16, .height = 1, .bytesPerLine = 8}, bytesOf(8)),
               DecoderError::Damaged, "Decoding pcx: The line length is too short for the picture width."},
        Damage{"planar_line_shorter_than_the_width",
               pcx({.bits = 1, .planes = 4, .width = 17, .height = 1, .bytesPerLine = 2}, bytesOf(8)).v,
               DecoderError::Damaged, "Decoding pcx: The line length is too short for the picture width."},
        Damage{"256_colour_palette_missing", pcx({}, bytesOf(900)).v, DecoderError::Damaged,
               "Decoding pcx: The 256-colour palette is missing."},
        // 240000 bytes of lines from 4 bytes, where a run of 2 bytes makes at most 63.
        Damage{"far_too_short_for_the_picture", pcx8({.height = 60000}, bytesOf(4)), DecoderError::Damaged,
               "Decoding pcx: The compressed data is far too short for the picture size."},
        Damage{"lines_cut_short", pcx8({.height = 3}, bytesOf(4)), DecoderError::Damaged,
               "Decoding pcx: Unexpected end of file."},
        // A run count as the last byte, without the value it repeats.
        Damage{"run_cut_short", pcx({.bits = 1, .width = 8, .height = 2, .bytesPerLine = 1}, {0x12, 0xC1}).v,
               DecoderError::Damaged, "Decoding pcx: Unexpected end of file."}),
    caseName);

// ---- PICT --------------------------------------------------------------------------------------

Bytes rect(int top, int left, int bottom, int right)
{
    return Bytes().u16be(unsigned(top)).u16be(unsigned(left)).u16be(unsigned(bottom)).u16be(unsigned(right));
}

// A version 2 picture with a frame of w x h: the preamble, the header opcode, body, the end opcode.
std::vector<std::uint8_t> pict(int w, int h, const Bytes &body)
{
    Bytes b;
    b.fill(512, 0).u16be(0).add(rect(0, 0, h, w)).u16be(0x0011).u16be(0x02FF);
    b.u16be(0x0C00).u16be(0xFFFE).u16be(0).u32be(72 << 16).u32be(72 << 16).add(rect(0, 0, h, w)).u32be(0);
    b.add(body).evenLength().u16be(0x00FF);
    return b.v;
}

// A pixel map after its row-bytes word: bounds, version, packing, resolutions, pixel type and size,
// components, component size, plane bytes, table, reserved.
Bytes pixMap(int w, int h, unsigned packType, unsigned pixelSize, unsigned cmpCount = 1)
{
    Bytes b = rect(0, 0, h, w);
    b.u16be(0).u16be(packType).u32be(0).u32be(72 << 16).u32be(72 << 16).u16be(pixelSize > 8 ? 16 : 0);
    b.u16be(pixelSize).u16be(cmpCount).u16be(pixelSize > 8 ? 8 : pixelSize).u32be(0).u32be(0).u32be(0);
    return b;
}

Bytes colourTable()
{
    Bytes b;
    b.u32be(0).u16be(0).u16be(1);
    b.u16be(0).u16be(R.r * 257).u16be(R.g * 257).u16be(R.b * 257);
    b.u16be(1).u16be(G.r * 257).u16be(G.g * 257).u16be(G.b * 257);
    return b;
}

// PackBitsRect (0x98) of w x h indexed pixels: rows below 8 bytes are stored plain, longer ones
// packed after a count byte; `rows` is that data.
Bytes packBitsRect(int w, int h, unsigned rowBytes, unsigned pixelSize, const std::vector<std::uint8_t> &rows)
{
    Bytes b;
    b.u16be(0x98).u16be(0x8000 | rowBytes).add(pixMap(w, h, 0, pixelSize)).add(colourTable());
    b.add(rect(0, 0, h, w)).add(rect(0, 0, h, w)).u16be(0);
    return b.add(rows).evenLength();
}

// DirectBitsRect (0x9A) of w x h 32-bit pixels.
Bytes directBitsRect(int w, int h, unsigned rowBytes, unsigned packType, unsigned pixelSize,
                     const std::vector<std::uint8_t> &rows)
{
    Bytes b;
    b.u16be(0x9A).u32be(0xFF).u16be(0x8000 | rowBytes).add(pixMap(w, h, packType, pixelSize, 3));
    b.add(rect(0, 0, h, w)).add(rect(0, 0, h, w)).u16be(0);
    return b.add(rows).evenLength();
}

// A background pixel pattern (0x12) of the given type: type 1 carries a pixel map of 8 x 1.
Bytes pixPat(unsigned type, const std::vector<std::uint8_t> &row)
{
    Bytes b;
    b.u16be(0x12).u16be(type).fill(8, 0xAA);
    if (type == 1)
        b.u16be(0x8000 | 8).add(pixMap(8, 1, 0, 8)).add(colourTable()).add(row);
    return b.evenLength();
}

// Ten bitmaps of one pixel, each stretched over the whole 2048 x 2048 frame.
Bytes stretchedBitmaps(int count)
{
    Bytes b;
    for (int i = 0; i < count; ++i) {
        b.u16be(0x98).u16be(0x8000 | 2).add(pixMap(1, 1, 0, 8)).add(colourTable());
        b.add(rect(0, 0, 1, 1)).add(rect(0, 0, 2048, 2048)).u16be(0).u8(1).u8(0);
    }
    return b;
}

// A version 1 picture: one-byte opcodes, starting with its clip region.
std::vector<std::uint8_t> pictV1(int w, int h, const std::vector<std::uint8_t> &body)
{
    Bytes b;
    b.fill(512, 0).u16be(0).add(rect(0, 0, h, w)).u8(0x11).u8(0x01);
    b.u8(0x01).u16be(10).add(rect(0, 0, h, w)).add(body).u8(0xFF).fill(40, 0);
    return b.v;
}

INSTANTIATE_TEST_SUITE_P(
    Pict, DamagedContent,
    testing::Values(
        Damage{"row_bytes_short_for_the_width", pict(4, 2, packBitsRect(4, 2, 3, 8, bytesOf(6, 1))),
               DecoderError::Damaged, "Decoding pict: The row length is too short for the picture width."},
        Damage{"direct_row_bytes_short_for_the_width", pict(4, 1, directBitsRect(4, 1, 12, 1, 32, bytesOf(13))),
               DecoderError::Damaged, "Decoding pict: The row length is too short for the picture width."},
        // Ten bytes a row, packed into a count and a literal of three.
        Damage{"packed_row_too_short", pict(10, 1, packBitsRect(10, 1, 10, 8, {4, 2, 1, 1, 1})), DecoderError::Damaged,
               "Decoding pict: A packed row is too short."},
        Damage{"pattern_of_unknown_type",
               pict(4, 2, Bytes().add(pixPat(3, {})).add(packBitsRect(4, 2, 4, 8, bytesOf(8, 1)))),
               DecoderError::Damaged, "Decoding pict: Unknown pattern type."},
        Damage{"pattern_row_too_short",
               pict(4, 2, Bytes().add(pixPat(1, {3, 1, 1, 1})).add(packBitsRect(4, 2, 4, 8, bytesOf(8, 1)))),
               DecoderError::Damaged, "Decoding pict: A packed row is too short."},
        Damage{"pattern_cut_short", pict(4, 2, Bytes().u16be(0x12).u16be(1).fill(8, 0xAA).u16be(0x8000 | 8)),
               DecoderError::Damaged, "Decoding pict: Unexpected end of file."},
        Damage{"bits_of_3_bits", pict(4, 2, packBitsRect(4, 2, 4, 3, bytesOf(8, 1))), DecoderError::Damaged,
               "Decoding pict: Illegal bpp value."},
        Damage{"direct_bits_of_8_bits", pict(4, 1, directBitsRect(4, 1, 16, 1, 8, bytesOf(16))), DecoderError::Damaged,
               "Decoding pict: Illegal bpp value."},
        Damage{"direct_packing_3_at_32_bits", pict(4, 1, directBitsRect(4, 1, 16, 3, 32, bytesOf(16))),
               DecoderError::Unsupported, "Decoding pict: Unknown packing type."},
        Damage{"region_of_1_byte",
               pict(4, 2, Bytes().u16be(0x01).u16be(1).add(packBitsRect(4, 2, 4, 8, bytesOf(8, 1)))),
               DecoderError::Damaged, "Decoding pict: Illegal region size."},
        Damage{"no_bitmap", pict(4, 2, Bytes().u16be(0x00A0).u16be(0x82)), DecoderError::Unsupported,
               "Decoding pict: The picture holds no bitmap."},
        Damage{"zero_frame", pict(0, 2, packBitsRect(4, 2, 4, 8, bytesOf(8, 1))), DecoderError::Damaged,
               "Decoding pict: Illegal picture size 0 x 2."},
        Damage{"frame_far_larger_than_its_bitmap", pict(4096, 4097, packBitsRect(4, 2, 4, 8, bytesOf(8, 1))),
               DecoderError::Damaged, "Decoding pict: The picture frame is far larger than its bitmap."},
        Damage{"too_many_bitmaps_for_the_frame", pict(2048, 2048, stretchedBitmaps(10)), DecoderError::Damaged,
               "Decoding pict: Too many bitmaps for the picture frame."},
        // Checked before the bitmap's buffer is made: 100 plain rows of 4 bytes in 8 bytes, and 1000
        // packed rows (a count byte at least) in 20.
        Damage{"rows_cut_short", pict(4, 100, packBitsRect(4, 100, 4, 8, bytesOf(8, 1))), DecoderError::Damaged,
               "Decoding pict: The pixel data is too short for the bitmap size."},
        Damage{"packed_rows_cut_short", pict(10, 1000, packBitsRect(10, 1000, 10, 8, bytesOf(20, 1))),
               DecoderError::Damaged, "Decoding pict: The pixel data is too short for the bitmap size."},
        Damage{"packed_row_cut_short", pict(10, 1, packBitsRect(10, 1, 10, 8, {9, 0xF7, 1})), DecoderError::Damaged,
               "Decoding pict: Unexpected end of file."},
        Damage{"version_1_unknown_opcode", pictV1(4, 2, {0x58}), DecoderError::Damaged,
               "Decoding pict: Unknown opcode 88."}),
    caseName);

} // namespace
