#include "compositor/BmpFile.h"
#include "compositor/BmpWriter.h"

#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

std::uint32_t le32(const QByteArray &b, int at)
{
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8 | std::uint8_t(b[at + 2]) << 16
        | std::uint32_t(std::uint8_t(b[at + 3])) << 24;
}

std::uint16_t le16(const QByteArray &b, int at)
{
    return std::uint16_t(std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8);
}

QImage sample()
{
    // 3 x 2: rows of 9 bytes, padded to 12.
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    image.setPixel(0, 1, qRgb(10, 11, 12));
    image.setPixel(1, 1, qRgb(13, 14, 15));
    image.setPixel(2, 1, qRgb(255, 0, 128));
    return image;
}

} // namespace

TEST(BmpWriter, StandardBottomUpBitmap)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pellucarion.bmp");
    saveBmp(sample(), path.toStdString());
    const QByteArray b = pdtest::readFile(path);
    ASSERT_EQ(b.size(), 14 + 40 + 2 * 12);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(b, 2), 78u);   // file size
    EXPECT_EQ(le32(b, 10), 54u);  // pixel data offset
    EXPECT_EQ(le32(b, 14), 40u);  // BITMAPINFOHEADER
    EXPECT_EQ(le32(b, 18), 3u);   // width
    EXPECT_EQ(le32(b, 22), 2u);   // positive height: bottom row first
    EXPECT_EQ(le16(b, 26), 1);    // planes
    EXPECT_EQ(le16(b, 28), 24);   // bits per pixel
    EXPECT_EQ(le32(b, 30), 0u);   // no compression
    EXPECT_EQ(le32(b, 34), 24u);  // image size
    // Bottom row first, blue green red, padded with zeros.
    EXPECT_EQ(b.mid(54, 12), QByteArray::fromHex("0c0b0a" "0f0e0d" "8000ff" "000000"));
    EXPECT_EQ(b.mid(66, 12), QByteArray::fromHex("030201" "060504" "090807" "000000"));
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), sample());
}

TEST(BmpWriter, ReplacesTheOldFileAndLeavesNoTemporaryBehind)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pellucarion.bmp");
    pdtest::writeFile(path, QByteArray("old contents"));
    QImage big(641, 480, QImage::Format_RGB32);
    big.fill(qRgb(20, 40, 60));
    saveBmp(big, path.toStdString());
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), big);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Pellucarion.bmp"});
}

TEST(BmpWriter, FailureNamesThePathAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const std::string missing = dir.filePath("no-such-dir/Pellucarion.bmp").toStdString();
    try {
        saveBmp(sample(), missing);
        FAIL() << "no error";
    } catch (const std::runtime_error &e) {
        EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
    }

    // A directory in the way of the rename: the write fails, nothing is left behind.
    const QString blocked = dir.filePath("blocked.bmp");
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked.bmp"));
    pdtest::writeFile(dir.filePath("blocked.bmp/keep"), "x");
    EXPECT_THROW(saveBmp(sample(), blocked.toStdString()), std::runtime_error);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_THROW(saveBmp(QImage(), dir.filePath("empty.bmp").toStdString()), std::runtime_error);
    EXPECT_FALSE(QFile::exists(dir.filePath("empty.bmp")));
}

// Dropping the old wallpaper from the page cache ahead of the rename changes nothing on the disk:
// until the rename the old file is whole, and without it the old file stays. A link in its place
// is replaced, not followed.
TEST(BmpWriter, ReleasingTheReplacedFileKeepsItUntilTheRename)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Pellucarion.bmp");
    const QByteArray old = QByteArray(100000, 'o');
    pdtest::writeFile(path, old);
    const QImage image = sample();
    std::vector<std::uint8_t> scratch;
    const auto writeAll = [&](BmpFileWriter &w) {
        w.writeRows(0, 2, image.constBits(), std::size_t(image.bytesPerLine()), scratch);
    };
    {
        BmpFileWriter unfinished(path.toStdString(), 3, 2);
        writeAll(unfinished);
        unfinished.releaseReplacedFile();
        EXPECT_EQ(pdtest::readFile(path), old);
    }
    EXPECT_EQ(pdtest::readFile(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Pellucarion.bmp"});

    BmpFileWriter writer(path.toStdString(), 3, 2);
    writeAll(writer);
    writer.releaseReplacedFile();
    EXPECT_EQ(pdtest::readFile(path), old);
    writer.commit();
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), image);

    const QString target = dir.filePath("elsewhere.bmp");
    const QString link = dir.filePath("link.bmp");
    pdtest::writeFile(target, old);
    ASSERT_TRUE(QFile::link(target, link));
    BmpFileWriter overLink(link.toStdString(), 3, 2);
    writeAll(overLink);
    overLink.releaseReplacedFile();
    overLink.commit();
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QImage(link).convertToFormat(QImage::Format_RGB32), image);
    EXPECT_EQ(pdtest::readFile(target), old);
}

// Every width, whole vectors and tails, rows written in blocks of several (stored next to each other,
// bottom row first) and spans written over them: each pixel's blue, green and red land where a
// bitmap keeps them, and the padding is zero.
TEST(BmpWriter, PacksRowsAndSpansOfEveryWidth)
{
    QTemporaryDir dir;
    std::mt19937 rng(17);
    for (int width = 1; width <= 40; ++width) {
        const int height = 5;
        std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
        for (auto &b : pixels)
            b = std::uint8_t(rng());
        const std::vector<std::uint8_t> span = {9, 8, 7, 0xAA, 6, 5, 4, 0xBB, 3, 2, 1, 0xCC};
        const int spanX = width / 2, spanCount = std::min(3, width - spanX);
        const QString path = dir.filePath(QString("w%1.bmp").arg(width));
        std::vector<std::uint8_t> scratch;
        BmpFileWriter writer(path.toStdString(), width, height);
        writer.writeRows(0, 3, pixels.data(), std::size_t(width) * 4, scratch);
        writer.writeRows(3, 2, pixels.data() + std::size_t(width) * 3 * 4, std::size_t(width) * 4, scratch);
        writer.writeSpan(2, spanX, spanCount, span.data(), scratch);
        writer.commit();

        std::vector<std::uint8_t> expected = pixels;
        for (int i = 0; i < spanCount; ++i)
            std::copy_n(span.begin() + i * 4, 4, expected.begin() + (std::ptrdiff_t(2) * width + spanX + i) * 4);
        const QByteArray file = pdtest::readFile(path);
        const int rowBytes = (width * 3 + 3) / 4 * 4;
        ASSERT_EQ(file.size(), 54 + rowBytes * height) << width;
        for (int y = 0; y < height; ++y) {
            const char *row = file.constData() + 54 + std::ptrdiff_t(height - 1 - y) * rowBytes;
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(std::uint8_t(row[x * 3 + c]), expected[(std::size_t(y) * width + x) * 4 + c])
                        << "width " << width << " pixel " << x << "," << y;
            for (int p = width * 3; p < rowBytes; ++p)
                ASSERT_EQ(row[p], 0) << "width " << width << " row " << y;
        }
    }
}
