// Pictures come out upright whatever orientation they declare, and WebP, HEIF, AVIF and JPEG XL
// decode like the other formats: by content, to the pixels their reference gives, with the same
// size cap and one-line messages, whole or row by row. Fixtures: fixtures/formats/make.py.
#include "imaging/Decoder.h"
#include "imaging/Orientation.h"
#include "imaging/RowDecoder.h"

#include "ImagingTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstring>
#include <string>
#include <vector>

using namespace imagingtest;

namespace {

QString formatsDir()
{
    return fixtureDir() + QStringLiteral("/formats/");
}

std::string formatsPath(const std::string &name)
{
    return QFile::encodeName(formatsDir() + QString::fromStdString(name)).toStdString();
}

Picture reference(const std::string &pam)
{
    Picture p = readPam(formatsDir() + QString::fromStdString(pam));
    EXPECT_FALSE(p.isNull()) << pam;
    return p;
}

// Every row handed out by the row decoder, as a Picture.
Picture readAllRows(RowDecoder &d)
{
    Picture p = Picture::allocate(d.width(), d.height());
    for (std::int32_t r = 0; r < d.height(); ++r) {
        std::uint8_t *row = p.pictureRow(r);
        d.readRows(&row, 1);
    }
    return p;
}

// tolerance: how far a byte may be from the reference's.
std::string firstDifference(const Picture &got, const Picture &want, int tolerance = 0)
{
    if (got.width != want.width || got.height != want.height)
        return "size " + std::to_string(got.width) + " x " + std::to_string(got.height) + ", want " +
               std::to_string(want.width) + " x " + std::to_string(want.height);
    for (std::int32_t r = 0; r < got.height; ++r)
        for (std::int32_t x = 0; x < got.width * 4; ++x)
            if (std::abs(int(got.pictureRow(r)[x]) - int(want.pictureRow(r)[x])) > tolerance)
                return "row " + std::to_string(r) + " byte " + std::to_string(x) + ": " +
                       std::to_string(got.pictureRow(r)[x]) + ", want " + std::to_string(want.pictureRow(r)[x]);
    return {};
}

// ---- Orientation ----

struct OrientationCase {
    int orientation;
    const char *ext;
};

class Orientation : public ::testing::TestWithParam<OrientationCase> {};

// Each file is stored turned the opposite way to its tag, so every one shows the same upright
// picture; JPEG's is ImageMagick's decoding turned upright by ImageMagick.
TEST_P(Orientation, DecodesUpright)
{
    const auto [o, ext] = GetParam();
    const std::string name = "orient_" + std::to_string(o) + "." + ext;
    const Picture want = reference(std::string(ext) == "jpg" ? name + ".pam" : "upright.pam");
    const Picture got = decodeFile(formatsPath(name));
    EXPECT_EQ(firstDifference(got, want), "");
}

// The row decoder gives the same rows: upright JPEG and PNG stream as they are, the others are
// turned (TIFFs other than upright are left to the whole-file decoder).
TEST_P(Orientation, RowsAreTheUprightPicturesRows)
{
    const auto [o, ext] = GetParam();
    const std::string path = formatsPath("orient_" + std::to_string(o) + "." + ext);
    auto rows = openRowDecoder(path);
    if (std::string(ext) == "tif" && o != 1) {
        EXPECT_EQ(rows, nullptr);
        return;
    }
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(firstDifference(readAllRows(*rows), decodeFile(path)), "");
}

std::vector<OrientationCase> orientationCases()
{
    std::vector<OrientationCase> cases;
    for (const char *ext : {"jpg", "png", "tif"})
        for (int o = 1; o <= 8; ++o)
            cases.push_back({o, ext});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(AllEight, Orientation, ::testing::ValuesIn(orientationCases()),
                         [](const auto &info) {
                             return std::string(info.param.ext) + "_" + std::to_string(info.param.orientation);
                         });

// A TIFF-structured block holding one IFD0 entry, in either byte order.
std::vector<std::uint8_t> exifBlock(bool little, std::uint16_t tag, std::uint16_t type, std::uint32_t count,
                                    std::uint32_t value, std::uint32_t ifd = 8, std::uint16_t entries = 1)
{
    std::vector<std::uint8_t> b;
    auto u16 = [&](std::uint16_t v) {
        if (little)
            b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8)});
        else
            b.insert(b.end(), {std::uint8_t(v >> 8), std::uint8_t(v)});
    };
    auto u32 = [&](std::uint32_t v) {
        if (little)
            b.insert(b.end(), {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)});
        else
            b.insert(b.end(), {std::uint8_t(v >> 24), std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
    };
    b.insert(b.end(), little ? std::initializer_list<std::uint8_t>{'I', 'I', 42, 0}
                             : std::initializer_list<std::uint8_t>{'M', 'M', 0, 42});
    u32(ifd);
    u16(entries);
    u16(tag);
    u16(type);
    u32(count);
    if (type == 3) { // a SHORT sits in the first half of the value field
        u16(std::uint16_t(value));
        u16(0);
    } else {
        u32(value);
    }
    u32(0); // no next IFD
    return b;
}

struct ExifCase {
    const char *name;
    std::vector<std::uint8_t> block;
    int want;
};

class ExifBlock : public ::testing::TestWithParam<ExifCase> {};

TEST_P(ExifBlock, GivesTheOrientationOrOne)
{
    const ExifCase &c = GetParam();
    EXPECT_EQ(tiffBlockOrientation(memorySource(c.block.data(), c.block.size()), 0, c.block.size()), c.want);
}

std::vector<std::uint8_t> withExifHeader(std::vector<std::uint8_t> b)
{
    b.insert(b.begin(), {'E', 'x', 'i', 'f', 0, 0});
    return b;
}

std::vector<std::uint8_t> cut(std::vector<std::uint8_t> b, std::size_t n)
{
    b.resize(n);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Parser, ExifBlock,
    ::testing::Values(ExifCase{"little_endian_short", exifBlock(true, 0x0112, 3, 1, 6), 6},
                      ExifCase{"big_endian_short", exifBlock(false, 0x0112, 3, 1, 8), 8},
                      ExifCase{"long_as_some_writers_store_it", exifBlock(true, 0x0112, 4, 1, 5), 5},
                      ExifCase{"after_the_jpeg_exif_header", withExifHeader(exifBlock(false, 0x0112, 3, 1, 3)), 3},
                      ExifCase{"value_beyond_eight", exifBlock(true, 0x0112, 3, 1, 9), 1},
                      ExifCase{"value_zero", exifBlock(true, 0x0112, 3, 1, 0), 1},
                      ExifCase{"other_tag_only", exifBlock(true, 0x0110, 3, 1, 6), 1},
                      ExifCase{"wrong_type", exifBlock(true, 0x0112, 2, 1, 6), 1},
                      ExifCase{"ifd_beyond_the_block", exifBlock(true, 0x0112, 3, 1, 6, 4000), 1},
                      ExifCase{"ifd_inside_the_header", exifBlock(true, 0x0112, 3, 1, 6, 2), 1},
                      // 60000 entries claimed, one present: the walk stops at the block's end.
                      ExifCase{"entry_count_beyond_the_block", exifBlock(true, 0x0110, 3, 1, 6, 8, 60000), 1},
                      ExifCase{"cut_inside_the_entry", cut(exifBlock(true, 0x0112, 3, 1, 6), 15), 1},
                      ExifCase{"not_tiff", std::vector<std::uint8_t>(32, 'x'), 1},
                      ExifCase{"empty", {}, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// A JPEG tall enough for two decoders to share it, with an Exif block inserted after SOI.
std::vector<std::uint8_t> tallJpegWithOrientation(int orientation)
{
    QImage img(77, 600, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb((x * 9 + y) & 0xFF, (y * 3) & 0xFF, (x ^ y) & 0xFF));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "JPG", 90);
    std::vector<std::uint8_t> exif = exifBlock(false, 0x0112, 3, 1, std::uint32_t(orientation));
    exif.insert(exif.begin(), {'E', 'x', 'i', 'f', 0, 0});
    const std::size_t length = exif.size() + 2;
    std::vector<std::uint8_t> out{0xFF, 0xD8, 0xFF, 0xE1, std::uint8_t(length >> 8), std::uint8_t(length)};
    out.insert(out.end(), exif.begin(), exif.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

// Two decoders share a tall turned JPEG, each placing its half; the rows are those of the whole
// picture decoded and then turned.
TEST(Orientation, TallJpegDecodedInTwoHalvesIsTheWholeTurned)
{
    QTemporaryDir dir;
    for (int o : {3, 5, 6, 7, 8}) {
        SCOPED_TRACE(o);
        const std::string path = QFile::encodeName(dir.filePath("tall.jpg")).toStdString();
        const std::vector<std::uint8_t> bytes = tallJpegWithOrientation(o);
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        f.close();
        const Picture whole = decodeFile(path);
        EXPECT_EQ(whole.width, orientationSwapsSides(o) ? 600 : 77);
        auto rows = openRowDecoder(path);
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(firstDifference(readAllRows(*rows), whole), "");
    }
}

// ---- Newer formats ----

struct FormatCase {
    const char *file;
    const char *pam; // the reference pixels; empty: a solid colour
    PictureFormat format;
    // JPEG XL decodes lossy pictures in floating point on the processor's own vector unit, so
    // the last bit may differ from the reference made on another machine.
    int tolerance = 0;
};

class NewerFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NewerFormat, IsToldByContentAndDecodesToItsReference)
{
    const FormatCase &c = GetParam();
    const std::vector<std::uint8_t> bytes = readBytes(formatsDir() + c.file);
    EXPECT_EQ(detectFormat(bytes.data(), bytes.size()), c.format);
    const Picture got = decodeMemory(bytes.data(), bytes.size());
    if (*c.pam) {
        EXPECT_EQ(firstDifference(got, reference(c.pam), c.tolerance), "");
        return;
    }
    // The first frame of the animation, a solid orange.
    ASSERT_EQ(got.width, 24);
    ASSERT_EQ(got.height, 16);
    for (std::size_t i = 0; i < got.byteCount(); i += 4)
        ASSERT_EQ(std::memcmp(got.data() + i, "\x00\x80\xff\xff", 4), 0) << "pixel " << i / 4;
}

TEST_P(NewerFormat, RowsAreTheWholePicturesRows)
{
    const std::string path = formatsPath(GetParam().file);
    auto rows = openRowDecoder(path);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(firstDifference(readAllRows(*rows), decodeFile(path)), "");
}

// Cut short anywhere, a file ends in this format's one-line message, never a crash or a picture
// of made-up rows.
TEST_P(NewerFormat, CutShortFailsOnOneLine)
{
    const FormatCase &c = GetParam();
    const std::vector<std::uint8_t> bytes = readBytes(formatsDir() + c.file);
    const std::string prefix = std::string("Decoding ") + formatName(c.format) + ": ";
    for (std::size_t n : {std::size_t(16), bytes.size() / 3, bytes.size() / 2, bytes.size() - 8}) {
        SCOPED_TRACE(n);
        // JPEG XL is read frame by frame: a file cut in its second frame still shows the first.
        if (c.format == PictureFormat::Jxl && !*c.pam && n == bytes.size() - 8)
            continue;
        try {
            (void)decodeMemory(bytes.data(), n);
            ADD_FAILURE() << "decoded a file cut to " << n << " of " << bytes.size() << " bytes";
        } catch (const DecoderError &e) {
            EXPECT_EQ(e.message().rfind(prefix, 0), 0u) << e.message();
            EXPECT_EQ(e.message().find('\n'), std::string::npos) << e.message();
            EXPECT_EQ(e.message().back(), '.') << e.message();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, NewerFormat,
    ::testing::Values(FormatCase{"webp_lossless_alpha.webp", "webp_lossless_alpha.pam", PictureFormat::Webp},
                      FormatCase{"webp_lossy.webp", "webp_lossy.pam", PictureFormat::Webp},
                      FormatCase{"webp_orient_6.webp", "upright.pam", PictureFormat::Webp},
                      FormatCase{"webp_animated.webp", "upright.pam", PictureFormat::Webp},
                      FormatCase{"heic_lossless.heic", "heic_lossless.pam", PictureFormat::Heif},
                      FormatCase{"heic_alpha.heic", "heic_alpha.pam", PictureFormat::Heif},
                      FormatCase{"heic_irot_imir.heic", "heic_irot_imir.pam", PictureFormat::Heif},
                      FormatCase{"avif_lossy.avif", "avif_lossy.pam", PictureFormat::Avif},
                      FormatCase{"jxl_lossless_alpha.jxl", "jxl_lossless_alpha.pam", PictureFormat::Jxl},
                      FormatCase{"jxl_lossy.jxl", "jxl_lossy.pam", PictureFormat::Jxl, 2},
                      FormatCase{"jxl_orient_6.jxl", "upright.pam", PictureFormat::Jxl},
                      FormatCase{"jxl_animated.jxl", "", PictureFormat::Jxl}),
    [](const auto &info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// Lossless HEIC holds the source's samples, but Debian 12's heif-enc writes no colour profile, so
// the RGB to YCbCr conversion and back may differ by one.
TEST(NewerFormats, LosslessHeicIsTheSourceWithinOne)
{
    const Picture got = decodeFile(formatsPath("heic_lossless.heic")), want = reference("upright.pam");
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    for (std::size_t i = 0; i < got.byteCount(); ++i)
        ASSERT_LE(std::abs(int(got.data()[i]) - int(want.data()[i])), 1) << "byte " << i;
}

struct BombCase {
    const char *file;
    const char *message;
};

class HeaderBomb : public ::testing::TestWithParam<BombCase> {};

// A few bytes claiming a huge picture end with the size-cap message, checked before any
// allocation for the picture (bench/limits_memory.sh measures the peak memory).
TEST_P(HeaderBomb, EndsWithTheSizeCapMessage)
{
    try {
        (void)decodeFile(formatsPath(GetParam().file));
        ADD_FAILURE() << "decoded";
    } catch (const DecoderError &e) {
        EXPECT_EQ(e.code(), DecoderError::TooLarge) << e.message();
        EXPECT_EQ(e.message(), GetParam().message);
    }
    // The row decoder refuses it when the header says so, else at its first read.
    if (auto rows = openRowDecoder(formatsPath(GetParam().file))) {
        EXPECT_THROW(readAllRows(*rows), DecoderError);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, HeaderBomb,
    ::testing::Values(BombCase{"bomb_webp_40000.webp", "Decoding webp: The picture is too large (40000 x 40000 "
                                                       "pixels; at most 65535 pixels a side and 268435456 in all)."},
                      BombCase{"bomb_heic_65535.heic", "Decoding heif: The picture is too large (65535 x 65535 "
                                                       "pixels; at most 16384 pixels a side for HEIF and AVIF)."},
                      // An overlay canvas of 40419 x 34926 behind a primary image of 16 x 13 (found
                      // by fuzz_heif: libheif allocated 2 GB for it).
                      BombCase{"bomb_heic_overlay_40419x34926.heic",
                               "Decoding heif: The picture is too large (40419 x 34926 pixels; at most 16384 "
                               "pixels a side for HEIF and AVIF)."},
                      BombCase{"bomb_jxl_1073741824.jxl",
                               "Decoding jxl: The picture is too large (1073741824 x 1073741824 pixels; at most "
                               "65535 pixels a side and 268435456 in all)."}),
    [](const auto &info) {
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

// libheif 1.15 aborts the process on an identity-derived image that refers to no image (found by
// fuzz_heif); such files are refused before libheif sees them, whole and as rows.
TEST(NewerFormats, HeifIdentityItemIsRefusedNotACrash)
{
    const std::string path = formatsPath("heic_iden_to_no_image.heic");
    try {
        (void)decodeFile(path);
        ADD_FAILURE() << "decoded";
    } catch (const DecoderError &e) {
        EXPECT_EQ(e.code(), DecoderError::Unsupported) << e.message();
        EXPECT_EQ(e.message(), "Decoding heif: Identity-derived images (iden) are not read.");
    }
    EXPECT_EQ(openRowDecoder(path), nullptr);
}

struct SignatureCase {
    const char *name;
    std::vector<std::uint8_t> head;
    PictureFormat want;
};

class NewerSignature : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(NewerSignature, IsRecognised)
{
    const SignatureCase &c = GetParam();
    std::vector<std::uint8_t> head = c.head;
    head.resize(std::max<std::size_t>(head.size(), 32), 0);
    EXPECT_EQ(detectFormat(head.data(), head.size()), c.want);
}

std::vector<std::uint8_t> ftyp(const char *major, std::vector<const char *> compatible)
{
    std::vector<std::uint8_t> b{0, 0, 0, std::uint8_t(16 + 4 * compatible.size()), 'f', 't', 'y', 'p'};
    b.insert(b.end(), major, major + 4);
    b.insert(b.end(), {0, 0, 0, 0});
    for (const char *c : compatible)
        b.insert(b.end(), c, c + 4);
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Heads, NewerSignature,
    ::testing::Values(
        SignatureCase{"webp", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'}, PictureFormat::Webp},
        SignatureCase{"riff_of_another_kind", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'},
                      PictureFormat::Unknown},
        SignatureCase{"heic", ftyp("heic", {"mif1", "heic"}), PictureFormat::Heif},
        SignatureCase{"heif_generic", ftyp("mif1", {"mif1"}), PictureFormat::Heif},
        SignatureCase{"avif", ftyp("avif", {"mif1", "miaf"}), PictureFormat::Avif},
        SignatureCase{"avif_by_compatible_brand", ftyp("mif1", {"avif"}), PictureFormat::Avif},
        SignatureCase{"mp4_video", ftyp("isom", {"isom", "mp41"}), PictureFormat::Unknown},
        SignatureCase{"jxl_codestream", {0xFF, 0x0A}, PictureFormat::Jxl},
        SignatureCase{"jxl_container", {0, 0, 0, 0x0C, 'J', 'X', 'L', ' ', 0x0D, 0x0A, 0x87, 0x0A}, PictureFormat::Jxl}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
