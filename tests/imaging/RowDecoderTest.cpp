/*
 * Checks the streaming row decoder against decodeFile. Fixture files, and files written here with
 * libjpeg, libpng and libtiff, must give decodeFile's rows in any band size, and skipRows must
 * leave the decoder on the rows a full read gives. The generated cases cover JPEG samplings,
 * progressive, restart and arithmetic coding, PNG, and TIFF strip layouts; each is written into a
 * temporary directory and read back. Further tests check which files openRowDecoder refuses, the
 * limits on reading and skipping, two decoders on two threads, and DecoderError from truncated
 * files or damaged LZW strips once their rows are decoded.
 */
#include "imaging/RowDecoder.h"

#include "ImagingTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <jpeglib.h>
#include <png.h>
#include <thread>
#include <tiffio.h>

namespace {

std::string fixturePath(const char *name)
{
    // encodeName turns the Qt path into the local file-system encoding the std::string decoder API
    // takes.
    return QFile::encodeName(imagingtest::fixtureDir() + "/" + name).toStdString();
}

// The rows of the row decoder, read in bands of 1, 3 and 64, are decodeFile's rows; reading past the
// last row is refused.
void expectRowsOfDecodeFile(const std::string &path)
{
    // decodeFile is the reference. Each band size opens a new decoder, so every pass starts at row
    // 0.
    const Picture whole = decodeFile(path);
    for (std::int32_t band : {1, 3, 64}) {
        auto decoder = openRowDecoder(path);
        ASSERT_TRUE(decoder);
        ASSERT_EQ(decoder->width(), whole.width);
        ASSERT_EQ(decoder->height(), whole.height);
        // One stride per row: the decoder writes 4 bytes per pixel, as the whole picture stores
        // them.
        std::vector<std::uint8_t> storage(std::size_t(band) * whole.stride());
        // A size_t cannot convert to a pointer, so these braces pick the count-and-value
        // constructor: band null pointers, aimed into storage below.
        std::vector<std::uint8_t *> rows{std::size_t(band), nullptr};
        for (std::int32_t i = 0; i < band; ++i)
            rows[std::size_t(i)] = storage.data() + std::size_t(i) * whole.stride();
        for (std::int32_t first = 0; first < whole.height; first += band) {
            // The last band may be short. For 203 rows in bands of 64 the bands start at 0, 64,
            // 128 and 192, and the last holds 11 rows.
            const std::int32_t n = std::min(band, whole.height - first);
            decoder->readRows(rows.data(), n);
            // rowsRead counts every row handed out so far, across all calls.
            ASSERT_EQ(decoder->rowsRead(), first + n);
            for (std::int32_t i = 0; i < n; ++i)
                ASSERT_EQ(0, std::memcmp(rows[std::size_t(i)], whole.pictureRow(first + i), whole.stride()))
                    << "row " << first + i << " band " << band;
        }
        // All rows have been read, so asking for one more must throw rather than return stale
        // data.
        EXPECT_THROW(decoder->readRows(rows.data(), 1), std::logic_error);
    }
}

// Files that stream give the rows of decodeFile, in any band size.
class RowsLikeWholeFile : public ::testing::TestWithParam<const char *> {};

TEST_P(RowsLikeWholeFile, SameRows)
{
    expectRowsOfDecodeFile(fixturePath(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RowsLikeWholeFile,
                         ::testing::Values("jpeg_444_odd.jpg", "jpeg_grey.jpg", "jpeg_progressive.jpg",
                                           "jpeg_restart.jpg", "jpeg_ycbcr.jpg", "png_grey1.png", "png_grey16.png",
                                           "png_grey8.png", "png_greyalpha8.png", "png_palette4.png",
                                           "png_palette8_trns.png", "png_rgb8.png", "png_rgb_trns.png",
                                           "png_rgba16.png", "png_rgba8.png", "tiff_1bit_g4.tif", "tiff_cmyk.tif",
                                           "tiff_grey.tif", "tiff_multipage.tif", "tiff_palette.tif",
                                           "tiff_rgb_be_packbits.tif", "tiff_rgb_lzw.tif",
                                           "tiff_rgba_associated.tif", "tiff_rgba_unassoc_lzw_le.tif",
                                           "tiff_rgba_unassoc_lzw_be.tif", "tiff_rgba_unassoc_zip_le.tif",
                                           "tiff_rgba_unassoc_zip_be.tif", "tiff_rgba_unassoc_planar_lzw_be.tif",
                                           "tiff_rgba16_unassoc_zip_le.tif"));

// These are left to the whole-file decoders.
TEST(RowDecoder, OtherFilesAreNotStreamed)
{
    // The list includes a file that does not exist; like /dev/null and the fixture directory
    // below, it must give no decoder rather than throw.
    for (const char *name : {"jpeg_cmyk_adobe.jpg", "png_rgb16_interlaced.png", "tiff_rgb_tiles_zip.tif",
                             "bmp_24.bmp", "tga_24.tga", "pcx_8.pcx", "eps_tiff_preview.eps", "no_such_file.jpg"})
        EXPECT_FALSE(openRowDecoder(fixturePath(name))) << name;
    EXPECT_FALSE(openRowDecoder("/dev/null"));
    EXPECT_FALSE(openRowDecoder(QFile::encodeName(imagingtest::fixtureDir()).toStdString()));
}

// Files written here with libjpeg, libpng and libtiff, so that each JPEG sampling and coding and
// each strip layout is known.
enum class Kind { Jpeg, Png, Tiff };

// Parameters for one generated file. Fields that don't apply to its kind are never read by that
// kind's writer, and the defaults let the designated initialisers name only what differs.
struct FileCase {
    const char *name;
    Kind kind;
    // JPEG: luma sampling (chroma is 1x1 unless sampled like luma), components, coding.
    int lumaH = 1, lumaV = 1;
    // chromaLikeLuma gives the chroma components luma's sampling factors instead of 1x1.
    bool chromaLikeLuma = false, grey = false, progressive = false, arithmetic = false;
    // 0 writes no restart markers; otherwise a marker goes in every restartMcus MCUs.
    int restartMcus = 0;
    // TIFF: rows per strip and compression.
    int rowsPerStrip = 8;
    // A libtiff COMPRESSION_ value, written as the strip compression tag.
    int compression = COMPRESSION_NONE;
    // Expected result of skipIsCheap for this file. Only the PNG case expects false.
    bool cheap = true; // skipRows clearly cheaper than reading
};

// gtest uses this to print the parameter by name in failure messages.
void PrintTo(const FileCase &c, std::ostream *os)
{
    *os << c.name;
}

// Noise over gradients: every chroma sample differs from its neighbours, so upsampling that
// took the wrong neighbour rows would show.
std::vector<std::uint8_t> testRgb(int w, int h)
{
    // Packed RGB, 3 bytes per pixel, top row first.
    std::vector<std::uint8_t> rgb(std::size_t(w) * std::size_t(h) * 3);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // A fixed-seed linear congruential step, once per pixel, so every run writes the same
            // picture.
            seed = seed * 1664525u + 1013904223u;
            std::uint8_t *p = &rgb[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
            // Red is a horizontal gradient plus half the noise's top byte. The sum can reach 254 +
            // 127, so & 0xFF wraps it.
            p[0] = std::uint8_t((x * 255 / w + (seed >> 24) / 2) & 0xFF);
            p[1] = std::uint8_t((y * 255 / h + ((seed >> 16) & 0xFF) / 2) & 0xFF);
            // Blue is noise alone.
            p[2] = std::uint8_t((seed >> 8) & 0xFF);
        }
    return rgb;
}

void writeJpeg(const std::string &path, const FileCase &c, int w, int h)
{
    const std::vector<std::uint8_t> rgb = testRgb(w, h);
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // The standard error manager, from jpeg_std_error, ends the process on a libjpeg error instead
    // of returning.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = JDIMENSION(w);
    cinfo.image_height = JDIMENSION(h);
    cinfo.input_components = c.grey ? 1 : 3;
    cinfo.in_color_space = c.grey ? JCS_GRAYSCALE : JCS_RGB;
    // jpeg_set_defaults depends on the colour space just set and resets the sampling factors, so
    // they are set after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    // With chroma left at 1x1, luma 2x2 gives 4:2:0, 2x1 gives 4:2:2, and 4x1 gives 4:1:1.
    cinfo.comp_info[0].h_samp_factor = c.lumaH;
    cinfo.comp_info[0].v_samp_factor = c.lumaV;
    // A grey image has one component, so this loop does nothing for it.
    for (int i = 1; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = c.chromaLikeLuma ? c.lumaH : 1;
        cinfo.comp_info[i].v_samp_factor = c.chromaLikeLuma ? c.lumaV : 1;
    }
    if (c.progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = c.arithmetic ? TRUE : FALSE;
    // libjpeg counts the restart interval in MCUs; 0 means none.
    cinfo.restart_interval = unsigned(c.restartMcus);
    jpeg_start_compress(&cinfo, TRUE);
    // Scratch row for grey files, refilled from the RGB row each scanline.
    std::vector<std::uint8_t> grey(static_cast<std::size_t>(w));
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint8_t *src = &rgb[std::size_t(cinfo.next_scanline) * std::size_t(w) * 3];
        if (c.grey) {
            for (int x = 0; x < w; ++x)
                grey[std::size_t(x)] = src[x * 3 + 1];
            src = grey.data();
        }
        // jpeg_write_scanlines takes non-const rows but only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(src);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::fclose(f);
}

void writePng(const std::string &path, int w, int h)
{
    const std::vector<std::uint8_t> rgb = testRgb(w, h);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(w);
    image.height = png_uint_32(h);
    image.format = PNG_FORMAT_RGB;
    // Row stride 0 means tightly packed rows of width*3 bytes. On failure, image.message holds
    // libpng's reason.
    ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) << image.message;
}

void writeTiff(const std::string &path, const FileCase &c, int w, int h, int orientation = ORIENTATION_TOPLEFT)
{
    const std::vector<std::uint8_t> rgb = testRgb(w, h);
    TIFF *tif = TIFFOpen(path.c_str(), "w");
    ASSERT_TRUE(tif);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(w));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(h));
    // Always 8-bit RGB, contiguous; only orientation, compression and rows per strip vary.
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, orientation);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, c.compression);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, std::uint32_t(c.rowsPerStrip));
    // One scanline per row; libtiff groups them into strips of rowsPerStrip rows.
    for (int y = 0; y < h; ++y)
        ASSERT_EQ(1, TIFFWriteScanline(tif, const_cast<std::uint8_t *>(&rgb[std::size_t(y) * std::size_t(w) * 3]),
                                       std::uint32_t(y), 0));
    TIFFClose(tif);
}

void writeFile(const std::string &path, const FileCase &c, int w, int h)
{
    // JPEG and TIFF take the whole case; PNG uses only the size.
    switch (c.kind) {
    case Kind::Jpeg:
        writeJpeg(path, c, w, h);
        break;
    case Kind::Png:
        writePng(path, w, h);
        break;
    case Kind::Tiff:
        writeTiff(path, c, w, h);
        break;
    }
}

// Every JPEG sampling and coding the libraries write, PNG, and TIFF strip layouts.
const FileCase generatedCases[] = {
    FileCase{.name = "jpeg444", .kind = Kind::Jpeg},
    FileCase{.name = "jpeg422", .kind = Kind::Jpeg, .lumaH = 2},
    FileCase{.name = "jpeg420", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2},
    FileCase{.name = "jpeg440", .kind = Kind::Jpeg, .lumaV = 2},
    FileCase{.name = "jpeg411", .kind = Kind::Jpeg, .lumaH = 4},
    FileCase{.name = "jpeg410", .kind = Kind::Jpeg, .lumaH = 4, .lumaV = 2},
    FileCase{.name = "jpeg444_sampled_1x2", .kind = Kind::Jpeg, .lumaV = 2, .chromaLikeLuma = true},
    FileCase{.name = "jpeg_grey", .kind = Kind::Jpeg, .grey = true},
    FileCase{.name = "jpeg_grey_2x2", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .grey = true},
    FileCase{.name = "jpeg_grey_2x2_progressive", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .grey = true,
             .progressive = true},
    FileCase{.name = "jpeg444_progressive", .kind = Kind::Jpeg, .progressive = true},
    FileCase{.name = "jpeg422_progressive", .kind = Kind::Jpeg, .lumaH = 2, .progressive = true},
    FileCase{.name = "jpeg420_progressive", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .progressive = true},
    FileCase{.name = "jpeg440_progressive", .kind = Kind::Jpeg, .lumaV = 2, .progressive = true},
    FileCase{.name = "jpeg444_restart", .kind = Kind::Jpeg, .restartMcus = 3},
    FileCase{.name = "jpeg420_restart", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .restartMcus = 5},
    FileCase{.name = "jpeg440_restart", .kind = Kind::Jpeg, .lumaV = 2, .restartMcus = 1},
    FileCase{.name = "jpeg_grey_2x2_restart", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .grey = true,
             .restartMcus = 7},
    FileCase{.name = "jpeg420_arithmetic", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .arithmetic = true},
    FileCase{.name = "png", .kind = Kind::Png, .cheap = false},
    FileCase{.name = "tiff_strips8", .kind = Kind::Tiff, .rowsPerStrip = 8},
    FileCase{.name = "tiff_strips5_lzw", .kind = Kind::Tiff, .rowsPerStrip = 5, .compression = COMPRESSION_LZW},
    FileCase{.name = "tiff_one_strip", .kind = Kind::Tiff, .rowsPerStrip = 1000}};

// Parameterised over generatedCases.
class GeneratedRows : public ::testing::TestWithParam<FileCase> {};

// Odd sides, many iMCU rows and strips.
TEST_P(GeneratedRows, SameRowsAsDecodeFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = QFile::encodeName(dir.path()).toStdString() + "/" + GetParam().name;
    // 301 x 203 has odd sides, so the last MCU column and row and the last strip are partial; 203
    // rows span many iMCU rows and strips.
    writeFile(file, GetParam(), 301, 203);
    expectRowsOfDecodeFile(file);
}

// Test names are the case names.
INSTANTIATE_TEST_SUITE_P(Files, GeneratedRows, ::testing::ValuesIn(generatedCases),
                         [](const ::testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

// All rows of a plain decoder, one after the other.
std::vector<std::uint8_t> readAllRows(const std::string &path)
{
    // The reference for the skip tests: each row in order, read from the same kind of decoder.
    auto d = openRowDecoder(path);
    if (!d)
        return {};
    // The decoder writes 4 bytes per pixel.
    const std::size_t stride = std::size_t(d->width()) * 4;
    std::vector<std::uint8_t> all(stride * std::size_t(d->height()));
    for (std::int32_t r = 0; r < d->height(); ++r) {
        std::uint8_t *row = all.data() + stride * std::size_t(r);
        d->readRows(&row, 1);
    }
    return all;
}

// Reads `before` rows, skips `skip`, reads the rest in bands of 5; the first row that differs
// from the plain decoder's, or -1.
std::int32_t firstWrongRow(const std::string &path, const std::vector<std::uint8_t> &plain, std::int32_t before,
                           std::int32_t skip)
{
    // -2 means no decoder could be opened. It stays apart from -1, meaning all rows match, and
    // from the row indexes.
    auto d = openRowDecoder(path);
    if (!d)
        return -2;
    const std::size_t stride = std::size_t(d->width()) * 4;
    std::vector<std::uint8_t> storage(stride * 5);
    std::uint8_t *rows[5];
    for (std::size_t i = 0; i < 5; ++i)
        rows[i] = storage.data() + i * stride;
    // Reads count rows starting at row first, in bands of up to 5, and returns the first row that
    // differs from plain, or -1.
    auto readAndCompare = [&](std::int32_t first, std::int32_t count) -> std::int32_t {
        for (std::int32_t done = 0; done < count;) {
            const std::int32_t n = std::min(5, count - done);
            d->readRows(rows, n);
            for (std::int32_t i = 0; i < n; ++i)
                if (std::memcmp(rows[i], plain.data() + stride * std::size_t(first + done + i), stride) != 0)
                    return first + done + i;
            done += n;
        }
        return -1;
    };
    if (const std::int32_t bad = readAndCompare(0, before); bad >= 0)
        return bad;
    d->skipRows(skip);
    // A skip must move rowsRead by exactly skip. Otherwise the row it should have reached is
    // reported.
    if (d->rowsRead() != before + skip)
        return before + skip;
    // The rest of the picture, after the skipped rows.
    const std::int32_t bad = readAndCompare(before + skip, d->height() - before - skip);
    if (bad >= 0)
        return bad;
    // The whole height has been read, so one more row must be refused.
    EXPECT_THROW(d->readRows(rows, 1), std::logic_error);
    return -1;
}

// skipRows: the rows read after a skip are the rows a decoder that read every row gives.
class RowSkip : public ::testing::TestWithParam<FileCase> {
protected:
    // Every file of a case is written into dir_, which is removed with the fixture.
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string path(const char *suffix) const
    {
        // The extension follows the case's kind.
        const char *ext = GetParam().kind == Kind::Jpeg ? ".jpg" : GetParam().kind == Kind::Png ? ".png" : ".tif";
        return QFile::encodeName(dir_.path()).toStdString() + "/" + GetParam().name + suffix + ext;
    }
    QTemporaryDir dir_;
};

// Every start row and every skip count on a small picture with odd sides.
TEST_P(RowSkip, SmallPictureEveryReadAndSkip)
{
    const std::string file = path("_small");
    writeFile(file, GetParam(), 37, 53);
    const std::vector<std::uint8_t> plain = readAllRows(file);
    ASSERT_FALSE(plain.empty());
    const Picture whole = decodeFile(file);
    ASSERT_EQ(whole.height, 53);
    // This ties the plain decoder to decodeFile, so the comparisons below against plain are also
    // against decodeFile.
    for (std::int32_t r = 0; r < 53; ++r)
        ASSERT_EQ(0, std::memcmp(plain.data() + std::size_t(r) * whole.stride(), whole.pictureRow(r), whole.stride()))
            << "row " << r;
    // A fresh decoder reports whether skipping is cheap; the case states what to expect.
    EXPECT_EQ(openRowDecoder(file)->skipIsCheap(), GetParam().cheap);

    // Only the first 5 failures are reported, so one wrong skip path does not flood the output.
    int wrong = 0;
    // Every pair with before + skip at most 53: 54 + 53 + ... + 2 = 1484 runs, each on a fresh
    // decoder.
    for (std::int32_t before = 0; before < 53; ++before)
        for (std::int32_t skip = 0; before + skip <= 53; ++skip) {
            const std::int32_t bad = firstWrongRow(file, plain, before, skip);
            if (bad != -1 && ++wrong <= 5)
                ADD_FAILURE() << "read " << before << ", skipped " << skip << ": row " << bad << " differs";
        }
    EXPECT_EQ(wrong, 0);
}

// Many iMCU rows and strips: skips on, just before and just after the 8- and 16-row boundaries,
// to the middle and to the last rows.
TEST_P(RowSkip, LargePicture)
{
    const std::string file = path("_large");
    // 1000 x 700 spans many 8- and 16-row iMCU rows and strips.
    writeFile(file, GetParam(), 1000, 700);
    const std::vector<std::uint8_t> plain = readAllRows(file);
    ASSERT_EQ(plain.size(), std::size_t(1000) * 700 * 4);
    struct Step {
        std::int32_t before, skip;
    };
    std::vector<Step> steps;
    // Skips from row 0 around multiples of 8 and 16, around the middle (350), and up to the end.
    // Skip 700 leaves no rows to read.
    for (std::int32_t skip : {1, 2, 7, 8, 9, 15, 16, 17, 31, 32, 33, 47, 48, 49, 349, 350, 351, 352, 353, 687, 688,
                              689, 692, 697, 698, 699, 700})
        steps.push_back({0, skip});
    // Skips that start after some rows were read, including starts on and beside the 8- and 16-row
    // boundaries.
    for (Step s : {Step{1, 1}, Step{1, 2}, Step{3, 347}, Step{7, 1}, Step{8, 8}, Step{9, 7}, Step{15, 2}, Step{16, 16},
                   Step{17, 333}, Step{30, 3}, Step{350, 349}, Step{690, 9}})
        steps.push_back(s);
    for (Step s : steps)
        EXPECT_EQ(firstWrongRow(file, plain, s.before, s.skip), -1)
            << "read " << s.before << ", skipped " << s.skip;
}

// The intended use: two decoders on one file, on two threads, the top half and the bottom half.
TEST_P(RowSkip, TwoDecodersShareOnePicture)
{
    const std::string file = path("_halves");
    writeFile(file, GetParam(), 301, 203);
    const std::vector<std::uint8_t> plain = readAllRows(file);
    ASSERT_FALSE(plain.empty());
    std::vector<std::uint8_t> joined(plain.size());
    const std::size_t stride = 301 * 4;
    // Each call opens its own decoder on the file. The two ranges write disjoint rows of joined,
    // so the threads share no other state.
    auto decodeRange = [&](std::int32_t first, std::int32_t end) {
        auto d = openRowDecoder(file);
        if (!d)
            return;
        d->skipRows(first);
        for (std::int32_t r = first; r < end; ++r) {
            std::uint8_t *row = joined.data() + stride * std::size_t(r);
            d->readRows(&row, 1);
        }
    };
    // Rows 101 to 202 decode on a second thread while this one decodes rows 0 to 100.
    std::thread bottom(decodeRange, 101, 203);
    decodeRange(0, 101);
    bottom.join();
    EXPECT_TRUE(joined == plain);
}

TEST_P(RowSkip, PastTheEnd)
{
    const std::string file = path("_end");
    writeFile(file, GetParam(), 37, 53);
    auto d = openRowDecoder(file);
    ASSERT_TRUE(d);
    // Of 53 rows, a skip of 54 or a negative count is refused.
    EXPECT_THROW(d->skipRows(54), std::logic_error);
    EXPECT_THROW(d->skipRows(-1), std::logic_error);
    std::vector<std::uint8_t> row(37 * 4);
    std::uint8_t *p = row.data();
    d->readRows(&p, 1);
    // After one row, 52 remain: 53 is refused, and 52 reaches the end exactly.
    EXPECT_THROW(d->skipRows(53), std::logic_error);
    d->skipRows(52);
    EXPECT_EQ(d->rowsRead(), 53);
    // A skip of 0 at the end is allowed; anything more, or a read, throws.
    d->skipRows(0);
    EXPECT_THROW(d->skipRows(1), std::logic_error);
    EXPECT_THROW(d->readRows(&p, 1), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Files, RowSkip, ::testing::ValuesIn(generatedCases),
                         [](const ::testing::TestParamInfo<FileCase> &info) { return std::string(info.param.name); });

// The files the damage tests cut in half.
const FileCase truncatedCases[] = {
    FileCase{.name = "jpeg420", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2},
    FileCase{.name = "jpeg444_restart", .kind = Kind::Jpeg, .restartMcus = 3},
    FileCase{.name = "jpeg420_progressive", .kind = Kind::Jpeg, .lumaH = 2, .lumaV = 2, .progressive = true},
    FileCase{.name = "png", .kind = Kind::Png}};

// The file of case c, 300 x 200, written in dir and cut to half its length.
std::string writeHalfFile(const QTemporaryDir &dir, const FileCase &c)
{
    const std::string file = QFile::encodeName(dir.path()).toStdString() + "/" + c.name;
    writeFile(file, c, 300, 200);
    // The second half of the data is gone, so rows past roughly the middle cannot decode.
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
    return file;
}

// A 40 x 100 LZW TIFF of 10-row strips, the strips given filled with codes the LZW decoder refuses.
void writeTiffWithDamagedStrips(const std::string &file, std::initializer_list<int> strips)
{
    // 100 rows in 10-row strips gives 10 strips, strip k holding rows 10k to 10k+9.
    writeTiff(file, FileCase{.name = "tiff", .kind = Kind::Tiff, .rowsPerStrip = 10, .compression = COMPRESSION_LZW},
              40, 100);
    std::vector<std::uint64_t> offsets, sizes;
    {
        TIFF *tif = TIFFOpen(file.c_str(), "r");
        ASSERT_TRUE(tif);
        // The arrays are read as 64-bit values and belong to tif, so the entries are copied before
        // TIFFClose.
        std::uint64_t *o = nullptr, *n = nullptr;
        ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_STRIPOFFSETS, &o));
        ASSERT_TRUE(TIFFGetField(tif, TIFFTAG_STRIPBYTECOUNTS, &n));
        for (int strip : strips) {
            offsets.push_back(o[strip]);
            sizes.push_back(n[strip]);
        }
        TIFFClose(tif);
    }
    QFile f(QFile::decodeName(QByteArray::fromStdString(file)));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        ASSERT_TRUE(f.seek(qint64(offsets[i])));
        // Each strip is overwritten in place at its own length, so the offsets and the file size
        // stay as they were.
        ASSERT_EQ(f.write(QByteArray(qsizetype(sizes[i]), char(0xFF))), qint64(sizes[i]));
    }
}

// Damage in the rows passed over is met by the formats that decode them.
TEST(RowSkipDamage, TruncatedFileWhileSkipping)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const FileCase &c : truncatedCases) {
        SCOPED_TRACE(c.name);
        const std::string file = writeHalfFile(dir, c);
        auto d = openRowDecoder(file);
        // The decoder is expected not to open at all for the progressive case.
        if (c.progressive) {
            // Every scan is read when decoding starts: the damage is found there and the file is
            // left to decodeFile.
            EXPECT_FALSE(d);
            continue;
        }
        ASSERT_TRUE(d);
        // JPEG and PNG skips decode the rows passed over, so skipping to row 150 of 200 meets the
        // cut.
        EXPECT_THROW(d->skipRows(150), DecoderError);
    }
}

// TIFF strips passed over are not read; the damage shows when a damaged strip is read.
TEST(RowSkipDamage, TiffSkipsDamagedStripsUnread)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = QFile::encodeName(dir.path()).toStdString() + "/strips.tif";
    // Strips 2 and 8: rows 20-29 and 80-89.
    ASSERT_NO_FATAL_FAILURE(writeTiffWithDamagedStrips(file, {2, 8}));
    auto d = openRowDecoder(file);
    ASSERT_TRUE(d);
    std::vector<std::uint8_t> row(40 * 4);
    std::uint8_t *p = row.data();
    // Skips over strip 2 undecoded. Row 35 comes from strip 3 and reads.
    d->skipRows(35);
    d->readRows(&p, 1);
    // From 36, a skip of 45 lands on row 81 in strip 8, whose read throws.
    d->skipRows(45);
    EXPECT_THROW(d->readRows(&p, 1), DecoderError);
    // Strip 2, skipped above, is as damaged as strip 8.
    auto again = openRowDecoder(file);
    ASSERT_TRUE(again);
    // Row 19 is the last row of strip 1 and reads; row 20 opens strip 2 and throws.
    again->skipRows(19);
    again->readRows(&p, 1);
    EXPECT_THROW(again->readRows(&p, 1), DecoderError);
}

// A file cut in half fails while its rows are read (a progressive JPEG reads every scan when
// decoding starts, finds the damage there and is left to decodeFile).
TEST(RowDecoderDamage, TruncatedFileFailsWhileReading)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const FileCase &c : truncatedCases) {
        SCOPED_TRACE(c.name);
        const std::string file = writeHalfFile(dir, c);
        auto d = openRowDecoder(file);
        if (c.progressive) {
            EXPECT_FALSE(d);
            continue;
        }
        ASSERT_TRUE(d);
        std::vector<std::uint8_t> row(300 * 4);
        std::uint8_t *p = row.data();
        // The half file runs out before row 200, so some read in this loop must throw.
        auto readAll = [&] {
            for (std::int32_t r = 0; r < 200; ++r)
                d->readRows(&p, 1);
        };
        EXPECT_THROW(readAll(), DecoderError);
    }
}

// A damaged TIFF strip fails when its rows are read, after the good strips before it.
TEST(RowDecoderDamage, TiffDamagedStripFailsWhenRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = QFile::encodeName(dir.path()).toStdString() + "/strips.tif";
    // Strip 2: rows 20-29.
    ASSERT_NO_FATAL_FAILURE(writeTiffWithDamagedStrips(file, {2}));
    auto d = openRowDecoder(file);
    ASSERT_TRUE(d);
    std::vector<std::uint8_t> row(40 * 4);
    std::uint8_t *p = row.data();
    // Rows 0 to 19 come from good strips 0 and 1; row 20 is the first row of strip 2.
    for (std::int32_t r = 0; r < 20; ++r)
        d->readRows(&p, 1);
    EXPECT_THROW(d->readRows(&p, 1), DecoderError);
}

// Strips stored bottom row first would come out flipped band by band: such files are left to
// decodeFile.
TEST(RowDecoder, BottomUpTiffIsLeftToDecodeFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = QFile::encodeName(dir.path()).toStdString() + "/botleft.tif";
    // Bottom-left orientation: rows are stored bottom first.
    writeTiff(file, FileCase{.name = "tiff", .kind = Kind::Tiff, .rowsPerStrip = 8}, 37, 53, ORIENTATION_BOTLEFT);
    EXPECT_FALSE(openRowDecoder(file));
    // decodeFile still reads the file at full height.
    EXPECT_EQ(decodeFile(file).height, 53);
}

} // namespace
