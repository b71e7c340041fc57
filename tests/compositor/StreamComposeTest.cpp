// The streaming composition (rows from the decoder through the resampler into the canvas) must
// give exactly the bytes of the plain one (whole picture, resampled, darkened, strip transfer).
#include "compositor/Compositor.h"

#include "imaging/Decoder.h"
#include "imaging/RowDecoder.h"
#include "TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

ComposeContext contextFor(bool stretch, QSize screen)
{
    ComposeContext c;
    c.stretch = stretch;
    c.calendar.layout.screen = screen;
    c.calendar.layout.today = QDate(2000, 11, 15);
    c.calendar.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return c;
}

// Busy content with every channel moving, so a misplaced row or column shows.
QImage busyPicture(int w, int h, bool alpha)
{
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 7 + y * 3) & 0xFF, (x * x + y) & 0xFF, (x ^ y) * 5 & 0xFF,
                                     alpha ? (x + 2 * y) & 0xFF : 255));
    return img;
}

std::string fixture(const char *name)
{
    return QFile::encodeName(pdtest::sourceDir() + "/tests/imaging/fixtures/" + name).toStdString();
}

bool sameImage(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

struct Case {
    const char *name;
    QSize canvas, screen;
    bool stretch;
};

// Enlarging and reducing in both directions, scaled previews, centred pictures smaller and larger
// than the canvas (clipped on every side), calendar over the picture's edge.
const Case cases[] = {
    {"stretched_enlarge", {301, 203}, {301, 203}, true},
    {"stretched_reduce", {37, 23}, {37, 23}, true},
    {"stretched_mixed", {40, 300}, {1920, 1080}, true},
    {"scaled_preview", {160, 90}, {320, 180}, false},
    {"scaled_larger_than_canvas", {100, 80}, {50, 30}, false},
    {"centred_small", {400, 300}, {400, 300}, false},
    {"centred_clipped", {61, 45}, {61, 45}, false},
};

class StreamVsWhole : public ::testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const QImage opaque = busyPicture(157, 111, false);
        opaque.save(dir_->filePath("busy.png"), "PNG");
        busyPicture(157, 111, true).save(dir_->filePath("busy_alpha.png"), "PNG");
        opaque.save(dir_->filePath("busy.jpg"), "JPG", 90);
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static std::vector<std::string> pictures()
    {
        return {QFile::encodeName(dir_->filePath("busy.png")).toStdString(),
                QFile::encodeName(dir_->filePath("busy_alpha.png")).toStdString(),
                QFile::encodeName(dir_->filePath("busy.jpg")).toStdString(),
                fixture("jpeg_progressive.jpg"), fixture("jpeg_grey.jpg"), fixture("png_palette8_trns.png"),
                fixture("png_grey16.png"), fixture("tiff_rgb_lzw.tif"), fixture("tiff_palette.tif"),
                fixture("tiff_rgba_associated.tif")};
    }
    static QTemporaryDir *dir_;
};

QTemporaryDir *StreamVsWhole::dir_ = nullptr;

TEST_P(StreamVsWhole, SameBytes)
{
    const Case &c = GetParam();
    const ComposeContext context = contextFor(c.stretch, c.screen);
    for (const std::string &path : pictures()) {
        SCOPED_TRACE(path);
        const QImage whole = composeWallpaperWhole(path, c.canvas.width(), c.canvas.height(), context);
        for (bool threaded : {false, true}) {
            auto decoder = openRowDecoder(path);
            ASSERT_TRUE(decoder) << "no row decoder";
            QImage canvas = makeCanvas(c.canvas.width(), c.canvas.height());
            composeStreamingInto(*decoder, canvas, context, threaded);
            drawCalendar(canvas, c.canvas.width(), c.canvas.height(), context.calendar);
            EXPECT_TRUE(sameImage(canvas, whole)) << (threaded ? "threaded" : "one thread");
        }
        EXPECT_TRUE(sameImage(composeWallpaper(path, c.canvas.width(), c.canvas.height(), context), whole));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, StreamVsWhole, ::testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StreamCompose, DamagedJpegFailsWithTheDecodersMessage)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.jpg");
    busyPicture(300, 200, false).save(path, "JPG", 90);
    QByteArray bytes = pdtest::readFile(path);
    pdtest::writeFile(path, bytes.left(bytes.size() / 2));
    const std::string file = QFile::encodeName(path).toStdString();

    std::string expected;
    try {
        decodeFile(file);
        FAIL() << "a file cut in half decoded";
    } catch (const DecoderError &e) {
        expected = e.what();
    }
    ASSERT_TRUE(openRowDecoder(file)) << "the header is whole; rows should stream";
    try {
        composeWallpaper(file, 640, 360, contextFor(true, QSize(640, 360)));
        FAIL() << "a file cut in half composed";
    } catch (const DecoderError &e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
}

TEST(StreamCompose, ProducerFailureReachesTheCaller)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("cut.png");
    busyPicture(300, 200, false).save(path, "PNG");
    QByteArray bytes = pdtest::readFile(path);
    pdtest::writeFile(path, bytes.left(bytes.size() * 2 / 3));
    for (bool threaded : {false, true}) {
        auto decoder = openRowDecoder(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(decoder);
        QImage canvas = makeCanvas(64, 48);
        EXPECT_THROW(composeStreamingInto(*decoder, canvas, contextFor(true, QSize(64, 48)), threaded), DecoderError);
    }
}

} // namespace
