// ZSoft PCX, run-length encoded: 1-bit, 2/4-bit packed or 4-bit in four planes with the header's
// 16-colour palette, 8-bit with the trailing 256-colour palette, 24-bit in three planes (32-bit in
// four planes keeps the fourth as alpha).
#include "imaging/DecoderInternal.h"

#include <vector>

namespace imaging_detail {

namespace {
// Decodes a PCX file held in memory into a Picture. The 128-byte header gives the depth, the plane
// count, the bytes per plane line and the window xmin..xmax, ymin..ymax; these are checked before
// anything is allocated. The palette comes either from the trailing 769 bytes (8-bit indexed) or
// from the 48 header bytes at offset 16. For each row, the run-length stream is expanded into one
// buffer of planes * bytesPerLine bytes. That buffer is then mapped to pixels with setPixel, top
// row first through pictureRow.
constexpr const char *kFormat = "pcx";
}

Picture decodePcx(const std::uint8_t *data, std::size_t size)
{
    Reader in(kFormat, data, size);
    const std::uint8_t *header = in.take(128);
    // A second Reader over the header alone reads its fields in file order; the three bytes before
    // the depth are skipped.
    Reader hr(kFormat, header, 128);
    hr.skip(3);
    const unsigned bits = hr.u8();
    const std::int64_t xmin = hr.u16le(), ymin = hr.u16le(), xmax = hr.u16le(), ymax = hr.u16le();
    const std::uint8_t *egaPalette = header + 16;
    const unsigned planes = header[65];
    // Bytes 66 and 67 hold the little-endian length of one plane's line.
    const std::uint64_t bytesPerLine = header[66] | (header[67] << 8);
    // The window is inclusive, so xmin 0 and xmax 639 give a width of 640; the 64-bit arithmetic
    // keeps xmin > xmax negative instead of wrapping.
    const std::int64_t width = xmax - xmin + 1, height = ymax - ymin + 1;

    const bool indexed = planes == 1 && (bits == 1 || bits == 2 || bits == 4 || bits == 8);
    const bool planar = bits == 1 && (planes == 2 || planes == 3 || planes == 4);
    const bool direct = bits == 8 && (planes == 3 || planes == 4);
    if (!indexed && !planar && !direct)
        damaged(kFormat, "Illegal bpp value.");
    // A zero or negative side, or one beyond the cap, is passed to allocateChecked here, before
    // the line-length and palette checks, and the result is discarded.
    if (width <= 0 || height <= 0 || !Picture::sizeAllowed(width, height))
        (void)allocateChecked(kFormat, width, height);
    // For example, a width of 641 at 1 bit needs 641 bits, so a bytesPerLine of 80 (640 bits) is
    // refused.
    if (bytesPerLine * 8 < std::uint64_t(width) * bits)
        damaged(kFormat, "The line length is too short for the picture width.");

    // The 256-colour palette sits in the last 769 bytes, after a 0x0C marker.
    std::uint8_t palette[256][3] = {};
    std::size_t end = size;
    if (indexed && bits == 8) {
        if (size < 128 + 769 || data[size - 769] != 0x0C)
            damaged(kFormat, "The 256-colour palette is missing.");
        std::memcpy(palette, data + size - 768, 768);
        // The run-length data is cut off before the marker, so the palette bytes are never decoded
        // as pixels.
        end = size - 769;
    } else {
        std::memcpy(palette, egaPalette, 48);
        bool blank = true;
        for (int i = 0; i < 48; ++i)
            blank = blank && egaPalette[i] == 0;
        // Only the 1-bit, one-plane case gets this; index 0 stays zeroed (black) and index 1
        // becomes white.
        if (blank && bits * planes == 1) { // old monochrome files leave the palette empty
            palette[1][0] = palette[1][1] = palette[1][2] = 255;
        }
    }
    // Each row stores its planes one after another, each bytesPerLine long.
    const std::uint64_t lineBytes = bytesPerLine * planes;
    // A run of two bytes makes at most 63; a header that claims more than the data can hold is refused.
    if (lineBytes * std::uint64_t(height) > std::uint64_t(end - 128) * 63 / 2 + 63)
        damaged(kFormat, "The compressed data is far too short for the picture size.");

    Picture pic = allocateChecked(kFormat, width, height);
    const std::int32_t w = std::int32_t(width), h = std::int32_t(height);
    std::vector<std::uint8_t> line(lineBytes);
    // The run-length data runs from the end of the header to the end computed above.
    Reader rle(kFormat, data + 128, end - 128);
    unsigned pending = 0; // runs may cross line ends
    std::uint8_t pendingValue = 0;
    for (std::int32_t y = 0; y < h; ++y) {
        // A byte with its top two bits set is a count in its low six bits followed by the value to
        // repeat; any other byte is one literal. For example, 0xC3 0x7F gives three 0x7F bytes,
        // and 0xC0 gives a run of zero that writes nothing.
        for (std::size_t i = 0; i < line.size();) {
            if (pending == 0) {
                const std::uint8_t c = rle.u8();
                if ((c & 0xC0) == 0xC0) {
                    pending = c & 0x3F;
                    pendingValue = rle.u8();
                    continue;
                }
                line[i++] = c;
                continue;
            }
            // A run longer than what is left of this row keeps its remainder in pending for the
            // next row.
            const std::size_t n = std::min<std::size_t>(pending, line.size() - i);
            std::memset(line.data() + i, pendingValue, n);
            i += n;
            pending -= unsigned(n);
        }
        std::uint8_t *out = pic.pictureRow(y);
        if (direct) {
            // The red, green, blue and, with four planes, alpha planes follow each other at
            // bytesPerLine intervals.
            const std::uint8_t *r = line.data(), *g = r + bytesPerLine, *b = g + bytesPerLine;
            const std::uint8_t *a = planes == 4 ? b + bytesPerLine : nullptr;
            for (std::int32_t x = 0; x < w; ++x)
                setPixel(out + std::size_t(x) * 4, r[x], g[x], b[x], a ? a[x] : 255);
        } else if (planar) {
            for (std::int32_t x = 0; x < w; ++x) {
                unsigned index = 0;
                for (unsigned p = 0; p < planes; ++p)
                    index |= ((line[p * bytesPerLine + x / 8] >> (7 - x % 8)) & 1u) << p;
                setPixel(out + std::size_t(x) * 4, palette[index][0], palette[index][1], palette[index][2]);
            }
        } else {
            // For example, at 2 bits perByte is 4, and x = 5 reads byte 1 shifted right by 8 - 2 *
            // 2 = 4.
            const unsigned perByte = 8 / bits, mask = (1u << bits) - 1;
            for (std::int32_t x = 0; x < w; ++x) {
                const unsigned index = (line[x / perByte] >> (8 - bits * (x % perByte + 1))) & mask;
                setPixel(out + std::size_t(x) * 4, palette[index][0], palette[index][1], palette[index][2]);
            }
        }
    }
    return pic;
}

} // namespace imaging_detail
