// The streaming composition (rows from the decoder through the resampler into the canvas) must
// give exactly the bytes of the plain one (whole picture, resampled, darkened, strip transfer).
#include "compositor/Compositor.h"

#include "compositor/BmpWriter.h"
#include "compositor/RowStream.h"

#include "imaging/Decoder.h"
#include "imaging/RowDecoder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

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
                fixture("tiff_rgba_associated.tif"),
                // Stored turned (mirrored, upside down, on either side) and the newer formats.
                fixture("formats/orient_2.jpg"), fixture("formats/orient_3.png"), fixture("formats/orient_6.jpg"),
                fixture("formats/orient_7.png"), fixture("formats/orient_8.jpg"), fixture("formats/webp_lossy.webp"),
                fixture("formats/webp_lossless_alpha.webp"), fixture("formats/heic_irot_imir.heic"),
                fixture("formats/avif_lossy.avif"), fixture("formats/jxl_lossy.jxl")};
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

// Straight into the bitmap file: the same bytes as saving the whole canvas, wherever the
// calendar lies and however large it is (its rows are held back until it is drawn).
struct FileCase {
    const char *name;
    QSize canvas, screen;
    bool stretch;
    int position, size;
};

const FileCase fileCases[] = {
    {"top_right_stretched", {301, 203}, {301, 203}, true, 0, 2},
    {"top_left_centred_clipped", {61, 45}, {61, 45}, false, 1, 2},
    {"bottom_right_scaled", {160, 90}, {320, 180}, false, 2, 3},
    {"bottom_left_smallest", {200, 150}, {200, 150}, true, 3, 0},
    {"calendar_taller_than_wallpaper", {400, 60}, {400, 60}, true, 0, 3},
    {"centred_small_black_rows", {400, 300}, {400, 300}, false, 2, 1},
    {"two_pixels", {2, 1}, {2, 1}, true, 0, 2},
};

class FileVsWhole : public ::testing::TestWithParam<FileCase> {
protected:
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        busyPicture(157, 111, false).save(dir_->filePath("busy.jpg"), "JPG", 90);
        busyPicture(157, 111, true).save(dir_->filePath("busy_alpha.png"), "PNG");
    }
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    static QTemporaryDir *dir_;
};

QTemporaryDir *FileVsWhole::dir_ = nullptr;

TEST_P(FileVsWhole, SameBytes)
{
    const FileCase &c = GetParam();
    ComposeContext context = contextFor(c.stretch, c.screen);
    context.calendar.layout.calendarPosition = c.position;
    context.calendar.layout.calendarSize = c.size;
    const int w = c.canvas.width(), h = c.canvas.height();
    // Streamed (JPEG, PNG, TIFF, the newer formats, turned pictures) and whole-picture (BMP, a turned
    // TIFF) ones.
    const std::vector<std::string> pictures = {
        QFile::encodeName(dir_->filePath("busy.jpg")).toStdString(),
        QFile::encodeName(dir_->filePath("busy_alpha.png")).toStdString(), fixture("tiff_rgb_lzw.tif"),
        fixture("bmp_24.bmp"), fixture("formats/orient_6.jpg"), fixture("formats/orient_5.tif"),
        fixture("formats/webp_lossy.webp"), fixture("formats/jxl_orient_6.jxl")};
    for (const std::string &path : pictures) {
        SCOPED_TRACE(path);
        const QString expected = dir_->filePath("expected.bmp"), streamed = dir_->filePath("streamed.bmp");
        saveBmp(composeWallpaperWhole(path, w, h, context), QFile::encodeName(expected).toStdString());
        pdtest::writeFile(streamed, "old");
        composeWallpaperFile(path, w, h, context, QFile::encodeName(streamed).toStdString());
        EXPECT_EQ(pdtest::readFile(streamed), pdtest::readFile(expected));
    }
    EXPECT_EQ(QDir(dir_->path()).entryList({"*.bmp.*"}, QDir::Files), QStringList()) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Layouts, FileVsWhole, ::testing::ValuesIn(fileCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StreamCompose, FileFailuresKeepTheOldWallpaper)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.jpg");
    busyPicture(300, 200, false).save(cut, "JPG", 90);
    const QByteArray bytes = pdtest::readFile(cut);
    pdtest::writeFile(cut, bytes.left(bytes.size() / 2));
    const std::string cutFile = QFile::encodeName(cut).toStdString();
    std::string expected;
    try {
        decodeFile(cutFile);
        FAIL() << "a file cut in half decoded";
    } catch (const DecoderError &e) {
        expected = e.what();
    }

    const QString out = dir.filePath("Pellucarion.bmp");
    pdtest::writeFile(out, "old wallpaper");
    const ComposeContext context = contextFor(true, QSize(640, 360));
    try {
        composeWallpaperFile(cutFile, 640, 360, context, QFile::encodeName(out).toStdString());
        FAIL() << "a file cut in half composed";
    } catch (const DecoderError &e) {
        EXPECT_EQ(std::string(e.what()), expected);
    }
    EXPECT_THROW(composeWallpaperFile(QFile::encodeName(dir.filePath("missing.jpg")).toStdString(), 640, 360,
                                      context, QFile::encodeName(out).toStdString()),
                 DecoderError);
    EXPECT_EQ(pdtest::readFile(out), QByteArray("old wallpaper"));
    const auto files = [&] {
        QStringList names = QDir(dir.path()).entryList(QDir::Files);
        names.sort();
        return names;
    };
    EXPECT_EQ(files(), QStringList({"Pellucarion.bmp", "cut.jpg"}));

    // A directory that is not there: the bitmap cannot be written, whatever the picture.
    const QString good = dir.filePath("good.jpg");
    busyPicture(300, 200, false).save(good, "JPG", 90);
    EXPECT_THROW(composeWallpaperFile(QFile::encodeName(good).toStdString(), 640, 360, context,
                                      QFile::encodeName(dir.filePath("gone/Pellucarion.bmp")).toStdString()),
                 BmpWriteError);

    // Started and never finished: nothing is written, nothing is left behind.
    {
        WallpaperFileComposer unfinished(QFile::encodeName(good).toStdString(), 640, 360, context,
                                         QFile::encodeName(out).toStdString());
    }
    EXPECT_EQ(pdtest::readFile(out), QByteArray("old wallpaper"));
    EXPECT_EQ(files(), QStringList({"Pellucarion.bmp", "cut.jpg", "good.jpg"}));
}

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

// Wallpaper rows kept in memory; every so often the composing side stalls, so that the decoder
// runs ahead, fills the queue between them and slots come free out of order.
class MemoryTarget final : public RowTarget {
public:
    MemoryTarget(int width, int height, bool stalls)
        : width_(width), stalls_(stalls), pixels_(std::size_t(width) * std::size_t(height)), done_(std::size_t(height))
    {
    }
    std::uint32_t *row(std::int64_t y) override { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    void done(std::int64_t y) override
    {
        done_[std::size_t(y)] = true;
        if (stalls_ && y % 97 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    const std::vector<std::uint32_t> &pixels() const { return pixels_; }
    bool allDone() const { return std::all_of(done_.begin(), done_.end(), [](bool d) { return d; }); }

private:
    int width_;
    bool stalls_;
    std::vector<std::uint32_t> pixels_;
    std::vector<bool> done_;
};

// A tall picture in many bands: the rows arrive in order however the decoding thread and the
// composing one take turns.
TEST(StreamCompose, ManyBandsArriveInOrderWhateverTheTiming)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tall.png");
    ASSERT_TRUE(busyPicture(120, 4000, false).save(path, "PNG"));
    StreamLayout layout;
    layout.width = 90;
    layout.height = 1300;
    layout.calendar = TRect{50, 0, 90, 60};
    const auto compose = [&](bool threaded, bool stalls) {
        auto decoder = openRowDecoder(QFile::encodeName(path).toStdString());
        EXPECT_TRUE(decoder);
        auto target = std::make_unique<MemoryTarget>(layout.width, layout.height, stalls);
        composeRows(*decoder, *target, layout, threaded);
        EXPECT_TRUE(target->allDone());
        return target;
    };
    const auto plain = compose(false, false);
    const auto stalled = compose(true, true);
    EXPECT_EQ(stalled->pixels(), plain->pixels());
    EXPECT_EQ(compose(true, false)->pixels(), plain->pixels());
}

} // namespace
