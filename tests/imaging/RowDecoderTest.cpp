#include "imaging/RowDecoder.h"

#include "ImagingTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

std::string fixturePath(const char *name)
{
    return QFile::encodeName(imagingtest::fixtureDir() + "/" + name).toStdString();
}

// Files that stream give the rows of decodeFile, in any band size.
class RowsLikeWholeFile : public ::testing::TestWithParam<const char *> {};

TEST_P(RowsLikeWholeFile, SameRows)
{
    const std::string path = fixturePath(GetParam());
    const Picture whole = decodeFile(path);
    for (std::int32_t band : {1, 3, 64}) {
        auto decoder = openRowDecoder(path);
        ASSERT_TRUE(decoder);
        ASSERT_EQ(decoder->width(), whole.width);
        ASSERT_EQ(decoder->height(), whole.height);
        std::vector<std::uint8_t> storage(std::size_t(band) * whole.stride());
        std::vector<std::uint8_t *> rows{std::size_t(band), nullptr};
        for (std::int32_t i = 0; i < band; ++i)
            rows[std::size_t(i)] = storage.data() + std::size_t(i) * whole.stride();
        for (std::int32_t first = 0; first < whole.height; first += band) {
            const std::int32_t n = std::min(band, whole.height - first);
            decoder->readRows(rows.data(), n);
            for (std::int32_t i = 0; i < n; ++i)
                ASSERT_EQ(0, std::memcmp(rows[std::size_t(i)], whole.pictureRow(first + i), whole.stride()))
                    << "row " << first + i << " band " << band;
        }
        EXPECT_THROW(decoder->readRows(rows.data(), 1), std::logic_error);
    }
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
    for (const char *name : {"jpeg_cmyk_adobe.jpg", "png_rgb16_interlaced.png", "tiff_rgb_tiles_zip.tif",
                             "bmp_24.bmp", "tga_24.tga", "pcx_8.pcx", "eps_tiff_preview.eps", "no_such_file.jpg"})
        EXPECT_FALSE(openRowDecoder(fixturePath(name))) << name;
    EXPECT_FALSE(openRowDecoder("/dev/null"));
    EXPECT_FALSE(openRowDecoder(QFile::encodeName(imagingtest::fixtureDir()).toStdString()));
}

} // namespace
