/*
 * Tests the decoder through its public calls. Fixtures that have reference .pam pixels must decode
 * to them byte for byte. Every cut-short fixture must either throw DecoderError or give the whole
 * file's pixels. detectFormat must tell formats apart by content from hand-built headers, and
 * decodeFile must report open failures and accept paths that are not UTF-8. The parameterised
 * suites read their case lists from the fixture directory when they are instantiated, so a new
 * picture with a matching .pam becomes a new case without any change here.
 */
#include "imaging/Decoder.h"

#include "ImagingTestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cstring>

using namespace imagingtest;

namespace {

// Every fixture with its reference pixels: NAME.EXT next to NAME.pam.
std::vector<std::string> fixturesWithReference()
{
    std::vector<std::string> names;
    const QDir dir(fixtureDir());
    for (const QString &f : dir.entryList(QDir::Files, QDir::Name)) {
        // Reference pixels, scripts and src.png never become decode cases, even if a .pam shares
        // their base name.
        if (f.endsWith(QLatin1String(".pam")) || f.endsWith(QLatin1String(".py")) || f.endsWith(QLatin1String(".sh")) ||
            f == QLatin1String("src.png"))
            continue;
        // The base is the name before the last dot, so "bmp_24.bmp" needs "bmp_24.pam". A name
        // without a dot makes left(-1) return the whole name, so "README" would look for
        // "README.pam".
        const QString base = f.left(f.lastIndexOf(QLatin1Char('.')));
        if (dir.exists(base + QLatin1String(".pam")))
            names.push_back(f.toStdString());
    }
    return names;
}

// Unlike the list above, this one needs no reference and keeps src.png, so every picture in the
// directory is cut short in the truncation test.
std::vector<std::string> allPictureFixtures()
{
    std::vector<std::string> names;
    for (const QString &f : QDir(fixtureDir()).entryList(QDir::Files, QDir::Name))
        if (!f.endsWith(QLatin1String(".pam")) && !f.endsWith(QLatin1String(".py")) && !f.endsWith(QLatin1String(".sh")))
            names.push_back(f.toStdString());
    return names;
}

// Test names may hold only letters, digits and underscores, so "bmp_24.bmp" becomes "bmp_24_bmp".
std::string testName(const testing::TestParamInfo<std::string> &info)
{
    std::string s = info.param;
    std::replace_if(s.begin(), s.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return s;
}

Picture decodeBytes(const std::vector<std::uint8_t> &b)
{
    return decodeMemory(b.data(), b.size());
}

} // namespace

class FixtureDecode : public testing::TestWithParam<std::string> {};

TEST_P(FixtureDecode, DecodesToTheReferencePixels)
{
    const QString file = fixtureDir() + QLatin1Char('/') + QString::fromStdString(GetParam());
    // The reference shares the fixture's path with its extension swapped for .pam.
    const Picture expected = readPam(file.left(file.lastIndexOf(QLatin1Char('.'))) + QLatin1String(".pam"));
    ASSERT_FALSE(expected.isNull());
    const Picture got = decodeFile(file.toStdString());
    ASSERT_EQ(got.width, expected.width);
    ASSERT_EQ(got.height, expected.height);
    // Only width * 4 bytes of each row are compared, and the first mismatch stops the test, naming
    // its row, column and channel.
    for (std::int32_t r = 0; r < got.height; ++r)
        for (std::int32_t x = 0; x < got.width; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(got.pictureRow(r)[x * 4 + c], expected.pictureRow(r)[x * 4 + c])
                    << "row " << r << " column " << x << " byte " << c;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureDecode, testing::ValuesIn(fixturesWithReference()), testName);

// Any prefix of a fixture either fails with a DecoderError or, when all the picture data is still
// there, decodes to the same pixels as the whole file; a cut at half the file always fails.
class FixtureTruncation : public testing::TestWithParam<std::string> {};

TEST_P(FixtureTruncation, PrefixesFailCleanly)
{
    const auto bytes = readBytes(fixtureDir() + QLatin1Char('/') + QString::fromStdString(GetParam()));
    ASSERT_GT(bytes.size(), 16u);
    const Picture whole = decodeBytes(bytes);
    std::vector<std::size_t> lengths;
    // About 150 evenly spaced lengths are tried. A 3000-byte file gives a step of 20, so the
    // lengths are 0, 20, …, 2980. Files under 150 bytes get every length.
    const std::size_t step = std::max<std::size_t>(1, bytes.size() / 150);
    for (std::size_t n = 0; n < bytes.size(); n += step)
        lengths.push_back(n);
    // The last eight lengths are added as well, since cuts in a trailer or end marker are the
    // likeliest to still decode. They may repeat a length from the spaced list, which only tests
    // it twice.
    for (std::size_t n = bytes.size() > 8 ? bytes.size() - 8 : 0; n < bytes.size(); ++n)
        lengths.push_back(n);
    for (const std::size_t n : lengths) {
        // A copy of exactly n bytes, so that a read past the end is caught by AddressSanitizer.
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        try {
            // An empty cut is passed as nullptr, so a zero-length call never gets a pointer from
            // an empty vector.
            const Picture p = decodeMemory(cut.empty() ? nullptr : cut.data(), cut.size());
            EXPECT_TRUE(samePixels(p, whole)) << "prefix of " << n << " bytes decoded to other pixels";
        } catch (const DecoderError &e) {
            // A failure is acceptable only if it carries a non-empty message.
            EXPECT_FALSE(e.message().empty());
        }
    }
    std::vector<std::uint8_t> half(bytes.begin(), bytes.begin() + std::ptrdiff_t(bytes.size() / 2));
    // Half a file must always be refused, so a decoder that pads missing rows fails here even if
    // every other prefix is caught.
    EXPECT_THROW(decodeBytes(half), DecoderError);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureTruncation, testing::ValuesIn(allPictureFixtures()), testName);

TEST(DecoderError, CarriesTheKitsText)
{
    const DecoderError e(DecoderError::UnknownFileType, "Unknown file type.");
    // what() adds the "Decoder error: " prefix and a trailing newline, while message() returns the
    // bare text.
    EXPECT_STREQ(e.what(), "Decoder error: Unknown file type.\n");
    EXPECT_EQ(e.message(), "Unknown file type.");
    EXPECT_EQ(e.code(), DecoderError::UnknownFileType);
}

// name becomes the test name, head is the whole buffer given to detectFormat, and format is the
// expected answer.
struct Signature {
    const char *name;
    std::vector<std::uint8_t> head;
    PictureFormat format;
};

class FormatDetection : public testing::TestWithParam<Signature> {};

TEST_P(FormatDetection, TellsTheFormatByContent)
{
    std::vector<std::uint8_t> b = GetParam().head;
    EXPECT_EQ(detectFormat(b.data(), b.size()), GetParam().format);
}

static std::vector<std::uint8_t> tgaHead(std::uint8_t mapType, std::uint8_t type, std::uint8_t entry, std::uint8_t depth)
{
    // An 18-byte header that is zero except for the colour-map type at offset 1, the image type at
    // 2, the map entry size at 7 and the pixel depth at 16. The table below shows a depth of 12,
    // image type 4 and entry size 12 are each refused.
    std::vector<std::uint8_t> b(18, 0);
    b[1] = mapType;
    b[2] = type;
    b[7] = entry;
    b[16] = depth;
    return b;
}

static std::vector<std::uint8_t> pictHead(std::vector<std::uint8_t> version, std::size_t size = 600)
{
    // The version bytes go at offset 522, after PICT's 512-byte header, 2-byte size and 8-byte
    // frame. The 540-byte case in the table shows a buffer that holds them can still be too short.
    std::vector<std::uint8_t> b(size, 0xEE); // 0xEE fits no other signature
    std::copy(version.begin(), version.end(), b.begin() + 522);
    return b;
}

static std::vector<std::uint8_t> epsHead(std::uint32_t offset, std::uint32_t length)
{
    // Four magic bytes, then the offset at 20 and the length at 24, written least significant byte
    // first. A length of 0 makes detection answer Unknown.
    std::vector<std::uint8_t> b = {0xC5, 0xD0, 0xD3, 0xC6};
    b.resize(32, 0xEE);
    for (int i = 0; i < 4; ++i) {
        b[20 + i] = std::uint8_t(offset >> (8 * i));
        b[24 + i] = std::uint8_t(length >> (8 * i));
    }
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormatDetection,
    testing::Values(Signature{"bmp", {'B', 'M'}, PictureFormat::Bmp},
                    Signature{"tga_true", tgaHead(0, 2, 0, 24), PictureFormat::Tga},
                    Signature{"tga_mapped_rle", tgaHead(1, 9, 24, 8), PictureFormat::Tga},
                    Signature{"tga_bad_depth", tgaHead(0, 2, 0, 12), PictureFormat::Unknown},
                    Signature{"tga_bad_type", tgaHead(0, 4, 0, 24), PictureFormat::Unknown},
                    Signature{"tga_bad_entry", tgaHead(1, 1, 12, 8), PictureFormat::Unknown},
                    Signature{"tiff_le", {0x49, 0x49, 0x2A, 0x00, 0xEE}, PictureFormat::Tiff},
                    Signature{"tiff_be", {0x4D, 0x4D, 0x00, 0x2A, 0xEE}, PictureFormat::Tiff},
                    Signature{"pict_v2", pictHead({0x00, 0x11, 0x02, 0xFF}), PictureFormat::Pict},
                    Signature{"pict_v1_opcode", pictHead({0x00, 0x11, 0x01}), PictureFormat::Pict},
                    Signature{"pict_v1", pictHead({0x11, 0x01, 0x01, 0x00}), PictureFormat::Pict},
                    Signature{"pict_540_bytes_is_too_short", pictHead({0x00, 0x11, 0x02, 0xFF}, 540), PictureFormat::Unknown},
                    Signature{"jpeg", {0xFF, 0xD8, 0xFF, 0xE0}, PictureFormat::Jpeg},
                    Signature{"jpeg_two_bytes", {0xFF, 0xD8}, PictureFormat::Unknown},
                    Signature{"png", {0x89, 0x50, 0x4E, 0x47}, PictureFormat::Png},
                    Signature{"eps", epsHead(32, 100), PictureFormat::Eps},
                    Signature{"eps_without_tiff", epsHead(32, 0), PictureFormat::Unknown},
                    Signature{"pcx", {0x0A, 0x05, 0x01, 0x08}, PictureFormat::Pcx},
                    Signature{"pcx_uncompressed", {0x0A, 0x05, 0x00, 0x08}, PictureFormat::Unknown},
                    Signature{"text", {'h', 'e', 'l', 'l', 'o'}, PictureFormat::Unknown},
                    Signature{"empty", {}, PictureFormat::Unknown}),
    [](const testing::TestParamInfo<Signature> &i) { return std::string(i.param.name); });

TEST(Decoder, TextIsAnUnknownFileType)
{
    const std::string text = "This is not a picture, although the file is called holiday.jpg.\n";
    try {
        // The file name in the text does not matter: detection goes by content, so the message is
        // the unknown-type one. An empty buffer given as nullptr must also throw rather than
        // crash.
        decodeMemory(reinterpret_cast<const std::uint8_t *>(text.data()), text.size());
        FAIL() << "decoded text";
    } catch (const DecoderError &e) {
        EXPECT_STREQ(e.what(), "Decoder error: Unknown file type.\n");
    }
    EXPECT_THROW(decodeMemory(nullptr, 0), DecoderError);
}

TEST(DecodeFile, MissingFileAndEmptyPath)
{
    try {
        decodeFile("/nonexistent/picture.jpg");
        FAIL();
    } catch (const DecoderError &e) {
        // The path is placed between "Opening " and " failed" as given, so the empty path below
        // yields two spaces.
        EXPECT_EQ(e.message(), "Opening /nonexistent/picture.jpg failed");
        EXPECT_EQ(e.code(), DecoderError::OpenFailed);
    }
    try {
        decodeFile("");
        FAIL();
    } catch (const DecoderError &e) {
        EXPECT_EQ(e.message(), "Opening  failed");
    }
}

TEST(DecodeFile, TakesPathsAsBytes)
{
    QTemporaryDir dir;
    // A name in Latin-1, not valid UTF-8.
    const std::string path = dir.path().toStdString() + "/caf\xE9.bmp";
    const auto bytes = readBytes(fixtureDir() + QStringLiteral("/bmp_24.bmp"));
    // The C library is used to write the file so the name reaches the system as raw bytes. The
    // size 13 x 7 comes from the bmp_24.bmp fixture.
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    const Picture p = decodeFile(path);
    EXPECT_EQ(p.width, 13);
    EXPECT_EQ(p.height, 7);
    ::unlink(path.c_str()); // QDir cannot name it to remove it
}

// The wallpaper ignores alpha, so a picture must give the same colours in every format: a TIFF with
// unassociated alpha (half-transparent pixels, and one of alpha 0) decodes to the PNG's stored
// colours, not to colours multiplied by alpha.
TEST(Decoder, TiffWithUnassociatedAlphaKeepsTheStoredColoursLikePng)
{
    const Picture png = decodeFile((fixtureDir() + QStringLiteral("/png_rgba8.png")).toStdString());
    // These two checks make the test meaningful: a decoder that multiplied colour by alpha would
    // turn this pixel black and fail samePixels.
    ASSERT_EQ(png.pictureRow(0)[3], 0); // the top-left pixel is fully transparent...
    ASSERT_NE(png.pictureRow(0)[1], 0); // ...and not black
    for (const char *name : {"tiff_rgba_unassoc_lzw_le.tif", "tiff_rgba_unassoc_lzw_be.tif",
                             "tiff_rgba_unassoc_zip_le.tif", "tiff_rgba_unassoc_zip_be.tif",
                             "tiff_rgba_unassoc_planar_lzw_be.tif", "tiff_rgba16_unassoc_zip_le.tif"}) {
        const Picture tiff = decodeFile((fixtureDir() + QLatin1Char('/') + QLatin1String(name)).toStdString());
        EXPECT_TRUE(samePixels(tiff, png)) << name;
    }
}

TEST(Decoder, JpegCmykFollowsAdobesInversion)
{
    // The Adobe file decodes close to the source (JPEG loses a little); without the marker the
    // same samples read as plain CMYK and come out far from it.
    const Picture src = decodeFile((fixtureDir() + QStringLiteral("/src.png")).toStdString());
    const Picture adobe = decodeFile((fixtureDir() + QStringLiteral("/jpeg_cmyk_adobe.jpg")).toStdString());
    const Picture plain = decodeFile((fixtureDir() + QStringLiteral("/jpeg_cmyk_plain.jpg")).toStdString());
    ASSERT_EQ(adobe.width, src.width);
    ASSERT_EQ(plain.height, src.height);
    int worstAdobe = 0, worstPlain = 0;
    // The worst absolute difference is taken over every byte, alpha included. The thresholds of 24
    // and 100 separate JPEG's small loss from a wrong colour inversion.
    for (std::size_t i = 0; i < src.byteCount(); ++i) {
        worstAdobe = std::max(worstAdobe, std::abs(int(adobe.data()[i]) - int(src.data()[i])));
        worstPlain = std::max(worstPlain, std::abs(int(plain.data()[i]) - int(src.data()[i])));
    }
    EXPECT_LE(worstAdobe, 24);
    EXPECT_GT(worstPlain, 100);
}
