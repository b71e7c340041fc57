// The streaming composition (rows from the decoder through the resampler into the canvas) must
// give exactly the bytes of the plain one (whole picture, resampled, darkened, strip transfer).
#include "compositor/Compositor.h"

#include "compositor/BmpWriter.h"
#include "compositor/RowStream.h"

#include "imaging/Decoder.h"
#include "imaging/Resize.h"
#include "imaging/RowDecoder.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <thread>

namespace {

// Only stretch and the screen vary. Today is fixed at 15 November 2000 in US English, so every
// route lays out an identical calendar.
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
    // Red moves with x and y, green with x squared, blue with x XOR y, and alpha, when asked for,
    // with x and 2y. At (3, 2) that gives red 27, green 11, blue 5 and alpha 7. Without alpha
    // every pixel is opaque.
    QImage img(w, h, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgba((x * 7 + y * 3) & 0xFF, (x * x + y) & 0xFF, (x ^ y) * 5 & 0xFF,
                                     alpha ? (x + 2 * y) & 0xFF : 255));
    return img;
}

// A JPEG cut in half at path: the decoder fails part way through.
void writeCutJpeg(const QString &path)
{
    // Saved whole, then cut to the first half of its bytes. The header survives, so openRowDecoder
    // still succeeds, and the failure comes while rows are read.
    busyPicture(300, 200, false).save(path, "JPG", 90);
    const QByteArray bytes = pdtest::readFile(path);
    pdtest::writeFile(path, bytes.left(bytes.size() / 2));
}

std::string fixture(const char *name)
{
    // Path of a checked-in picture under the source tree, in the local file-name encoding the
    // std::string paths use.
    return QFile::encodeName(pdtest::sourceDir() + "/tests/imaging/fixtures/" + name).toStdString();
}

bool sameImage(const QImage &a, const QImage &b)
{
    // Images match only with the same size and format. Each row's first width * 4 bytes are then
    // compared, so padding at the end of a scan line is ignored; four bytes per pixel suits the
    // 32-bit canvases compared here.
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.constScanLine(y), b.constScanLine(y), std::size_t(a.width()) * 4) != 0)
            return false;
    return true;
}

// A canvas and the screen its fit and calendar are laid out for. When not stretched, a canvas
// smaller than the screen gives a scaled preview.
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

// For each case and picture, composeWallpaperWhole, streaming on one thread and on two, and
// composeWallpaper must give identical images.
class StreamVsWhole : public ::testing::TestWithParam<Case> {
protected:
    // Runs once before the first case. It writes the busy picture opaque as PNG, with alpha as
    // PNG, and opaque as JPEG at quality 90. The JPEG is lossy, but every route decodes the same
    // file, so their results must still match.
    static void SetUpTestSuite()
    {
        dir_ = new QTemporaryDir;
        const QImage opaque = busyPicture(157, 111, false);
        opaque.save(dir_->filePath("busy.png"), "PNG");
        busyPicture(157, 111, true).save(dir_->filePath("busy_alpha.png"), "PNG");
        opaque.save(dir_->filePath("busy.jpg"), "JPG", 90);
    }
    // Deleting the directory removes it and its pictures after the last case.
    static void TearDownTestSuite()
    {
        delete dir_;
        dir_ = nullptr;
    }
    // The suite's own files and fixtures of several encodings, bit depths, palettes and stored
    // orientations. Each must open a row decoder, or the assertion below stops the case.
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
    // Static because the suite's set-up and tear-down are static; it is null outside the suite's
    // run.
    static QTemporaryDir *dir_;
};

QTemporaryDir *StreamVsWhole::dir_ = nullptr;

TEST_P(StreamVsWhole, SameBytes)
{
    const Case &c = GetParam();
    // Each case runs over every picture, and SCOPED_TRACE names the picture in any failure.
    const ComposeContext context = contextFor(c.stretch, c.screen);
    for (const std::string &path : pictures()) {
        SCOPED_TRACE(path);
        // The reference: the whole picture decoded, resampled, darkened and transferred, with the
        // calendar drawn.
        const QImage whole = composeWallpaperWhole(path, c.canvas.width(), c.canvas.height(), context);
        for (bool threaded : {false, true}) {
            // Each pass, one-thread and threaded, gets a decoder of its own.
            auto decoder = openRowDecoder(path);
            ASSERT_TRUE(decoder) << "no row decoder";
            QImage canvas = makeCanvas(c.canvas.width(), c.canvas.height());
            // composeStreamingInto lays down the picture and its darkening; the calendar is drawn
            // afterwards, so the canvas can match the whole route's result, which includes it.
            composeStreamingInto(*decoder, canvas, context, threaded);
            drawCalendar(canvas, c.canvas.width(), c.canvas.height(), context.calendar);
            EXPECT_TRUE(sameImage(canvas, whole)) << (threaded ? "threaded" : "one thread");
        }
        // composeWallpaper must give the same bytes, whichever route it takes for this picture.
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
    // position and size take the same values as the corner settings: 0 top right to 3 bottom left,
    // and 0 smallest to 3 largest.
    int position, size;
    // The trailing fields have defaults, so the shorter cases keep week numbers off, Sunday first
    // and one month.
    bool weekNumbers = false;
    Qt::DayOfWeek firstDay = Qt::Sunday;
    int months = 1;
};

const FileCase fileCases[] = {
    {"top_right_stretched", {301, 203}, {301, 203}, true, 0, 2},
    {"top_left_centred_clipped", {61, 45}, {61, 45}, false, 1, 2},
    {"bottom_right_scaled", {160, 90}, {320, 180}, false, 2, 3},
    {"bottom_left_smallest", {200, 150}, {200, 150}, true, 3, 0},
    {"calendar_taller_than_wallpaper", {400, 60}, {400, 60}, true, 0, 3},
    {"centred_small_black_rows", {400, 300}, {400, 300}, false, 2, 1},
    {"two_pixels", {2, 1}, {2, 1}, true, 0, 2},
    // The week number column widens the calendar to the left of the grid.
    {"week_numbers_monday_top_right", {301, 203}, {301, 203}, true, 0, 2, true, Qt::Monday},
    {"week_numbers_bottom_left_largest", {400, 300}, {400, 300}, false, 3, 3, true, Qt::Saturday},
    // Several months: side by side on a wide wallpaper, stacked on a tall one.
    {"three_months_side_by_side", {480, 203}, {480, 203}, true, 2, 2, true, Qt::Monday, 3},
    {"two_months_stacked", {150, 300}, {150, 300}, false, 1, 3, false, Qt::Sunday, 2},
};

// composeWallpaperFile's bitmap must equal, byte for byte, what saveBmp writes for the whole
// composition.
class FileVsWhole : public ::testing::TestWithParam<FileCase> {
protected:
    // A JPEG and an alpha PNG are made once for the suite; the other pictures are fixtures.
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
    // Layout settings go straight into the context here, not through Config.
    ComposeContext context = contextFor(c.stretch, c.screen);
    context.calendar.layout.calendarPosition = c.position;
    context.calendar.layout.calendarSize = c.size;
    context.calendar.layout.weekNumbers = c.weekNumbers;
    context.calendar.layout.firstDayOfWeek = c.firstDay;
    context.calendar.layout.months = c.months;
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
        // Both bitmaps are rewritten for each picture in the suite's directory.
        const QString expected = dir_->filePath("expected.bmp"), streamed = dir_->filePath("streamed.bmp");
        saveBmp(composeWallpaperWhole(path, w, h, context), QFile::encodeName(expected).toStdString());
        // The target already holds other content, so a match also shows the file is wholly
        // replaced, with nothing of it left.
        pdtest::writeFile(streamed, "old");
        composeWallpaperFile(path, w, h, context, QFile::encodeName(streamed).toStdString());
        EXPECT_EQ(pdtest::readFile(streamed), pdtest::readFile(expected));
    }
    // Neither route may leave a file beside its target whose name continues past .bmp.
    EXPECT_EQ(QDir(dir_->path()).entryList({"*.bmp.*"}, QDir::Files), QStringList()) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Layouts, FileVsWhole, ::testing::ValuesIn(fileCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The user's days and the agenda: the canvas composed row by row, the file written straight and
// the whole picture agree byte for byte, the agenda's box darkened as the calendar's.
struct DaysCase {
    const char *name;
    QSize canvas;
    int position, size;
    // Off, Titles or Busy. The Off case still marks the event days and the holiday.
    CalendarDays::Agenda agenda;
};

const DaysCase daysCases[] = {
    {"titles_top_right", {640, 480}, 0, 2, CalendarDays::Agenda::Titles},
    {"busy_bottom_left_largest", {640, 480}, 3, 3, CalendarDays::Agenda::Busy},
    {"titles_bottom_right_low", {800, 300}, 2, 1, CalendarDays::Agenda::Titles},
    {"marks_only_top_left", {301, 203}, 1, 2, CalendarDays::Agenda::Off},
};

class DaysVsWhole : public ::testing::TestWithParam<DaysCase> {};

// The context comes by value, so the caller's plain one stays without days. Event days fall on the
// 3rd, today the 15th and the 28th, with a holiday on the 23rd. Five entries start at 08:15
// through 12:15 on today and the next four days, an hour each, with titles too long to fit.
// agendaLines is 4, fewer than the entries.
ComposeContext withDays(ComposeContext context, CalendarDays::Agenda mode)
{
    CalendarDays &days = context.calendar.days;
    const QDate today = context.calendar.layout.today;
    days.eventDays = {QDate(2000, 11, 3), today, QDate(2000, 11, 28)};
    days.holidays = {QDate(2000, 11, 23)};
    for (int i = 0; i < 5; ++i) {
        AgendaEntry e;
        e.start = QDateTime(today.addDays(i), QTime(8 + i, 15));
        e.end = e.start.addSecs(3600);
        e.summary = QStringLiteral("Event number %1 with a longer title than fits").arg(i);
        days.agenda.push_back(e);
    }
    days.agendaMode = mode;
    days.agendaLines = 4;
    return context;
}

TEST_P(DaysVsWhole, SameBytes)
{
    const DaysCase &c = GetParam();
    QTemporaryDir dir;
    busyPicture(157, 111, false).save(dir.filePath("busy.jpg"), "JPG", 90);
    // Stretched, with the canvas as its own screen, in the case's corner and size.
    ComposeContext plain = contextFor(true, c.canvas);
    plain.calendar.layout.calendarPosition = c.position;
    plain.calendar.layout.calendarSize = c.size;
    const ComposeContext context = withDays(plain, c.agenda);
    const int w = c.canvas.width(), h = c.canvas.height();
    // agendaBox gives lines only when the agenda is on, so the Off case must get none.
    const AgendaBox agenda = agendaBox(w, h, context.calendar);
    EXPECT_EQ(agenda.lines > 0, c.agenda != CalendarDays::Agenda::Off);
    for (const std::string &path : {QFile::encodeName(dir.filePath("busy.jpg")).toStdString(), fixture("tiff_rgb_lzw.tif"),
                                    fixture("bmp_24.bmp"), fixture("formats/orient_6.jpg")}) {
        SCOPED_TRACE(path);
        const QImage whole = composeWallpaperWhole(path, w, h, context);
        EXPECT_TRUE(sameImage(composeWallpaper(path, w, h, context), whole));
        // Only pictures that open a row decoder get the streamed canvas compared; the others still
        // go through the whole and file routes.
        if (auto decoder = openRowDecoder(path)) {
            QImage canvas = makeCanvas(w, h);
            composeStreamingInto(*decoder, canvas, context, true);
            drawCalendar(canvas, w, h, context.calendar);
            EXPECT_TRUE(sameImage(canvas, whole));
        }
        const QString expected = dir.filePath("expected.bmp"), streamed = dir.filePath("streamed.bmp");
        saveBmp(whole, QFile::encodeName(expected).toStdString());
        composeWallpaperFile(path, w, h, context, QFile::encodeName(streamed).toStdString());
        EXPECT_EQ(pdtest::readFile(streamed), pdtest::readFile(expected));
        // Two monitors' files from one decoding, one with the calendar and its agenda.
        std::vector<WallpaperFile> files = {{w, h, true, QFile::encodeName(dir.filePath("m0.bmp")).toStdString()},
                                            {h, w, false, QFile::encodeName(dir.filePath("m1.bmp")).toStdString()}};
        composeWallpaperFiles(path, files, context);
        EXPECT_EQ(pdtest::readFile(dir.filePath("m0.bmp")), pdtest::readFile(expected));

        // Where the agenda's box has no text (its outer padding), the picture is darkened.
        if (agenda.lines > 0) {
            // The same composition without the user's days, so the agenda box's pixels can be
            // compared with what lay under them.
            const QImage bare = composeWallpaperWhole(path, w, h, plain);
            // For the bottom corners (2 and 3) the row checked is the box's Top and the row beyond
            // it Top - 1. For the top corners they are Bottom - 1 and Bottom, so Bottom and Right
            // are treated as exclusive.
            const bool above = c.position >= 2;
            const int y = above ? agenda.rect.Top : agenda.rect.Bottom - 1;
            // The left edge, middle and last column of that row: each channel must be the bare
            // pixel's dimmed value.
            for (int x : {agenda.rect.Left, (agenda.rect.Left + agenda.rect.Right) / 2, agenda.rect.Right - 1}) {
                const QRgb p = bare.pixel(x, y), d = whole.pixel(x, y);
                EXPECT_EQ(qRed(d), dimmedValue(std::uint8_t(qRed(p)))) << x << "," << y;
                EXPECT_EQ(qGreen(d), dimmedValue(std::uint8_t(qGreen(p)))) << x << "," << y;
                EXPECT_EQ(qBlue(d), dimmedValue(std::uint8_t(qBlue(p)))) << x << "," << y;
            }
            // ... and not beyond it.
            const int outside = above ? agenda.rect.Top - 1 : agenda.rect.Bottom;
            // The row past the box may fall off the canvas, so it is checked only when inside, and
            // there it must be untouched.
            if (outside >= 0 && outside < h)
                EXPECT_EQ(whole.pixel(agenda.rect.Left, outside), bare.pixel(agenda.rect.Left, outside));
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp.*"}, QDir::Files), QStringList()) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Days, DaysVsWhole, ::testing::ValuesIn(daysCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Several monitors from one decoding: each file is what the one-file composition gives for a
// screen of its size, and a file without the calendar is the fitted picture alone.
struct SetCase {
    const char *name;
    bool stretch;
    // Left empty in the table and filled per picture, so the files go to m0.bmp, m1.bmp and so on.
    std::vector<WallpaperFile> files; // bmpPath left empty: made from the name below
};

const SetCase setCases[] = {
    {"stretched_two_sizes", true, {{301, 203, true, {}}, {120, 200, false, {}}}},
    {"stretched_same_size_twice", true, {{200, 150, true, {}}, {200, 150, false, {}}}},
    {"calendar_on_all_three", true, {{160, 90, true, {}}, {90, 160, true, {}}, {160, 90, true, {}}}},
    {"centred_larger_and_smaller", false, {{100, 80, false, {}}, {400, 300, true, {}}}},
};

class FileSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(FileSet, EachFileAsComposedAlone)
{
    const SetCase &c = GetParam();
    QTemporaryDir dir;
    busyPicture(157, 111, false).save(dir.filePath("busy.jpg"), "JPG", 90);
    busyPicture(157, 111, true).save(dir.filePath("busy_alpha.png"), "PNG");
    const ComposeContext context = contextFor(c.stretch, QSize(1920, 1080)); // the screen is each file's own
    // Streamed, whole-picture, turned (each monitor's file upright from the one decoding) and newer formats.
    for (const std::string &path : {QFile::encodeName(dir.filePath("busy.jpg")).toStdString(),
                                    QFile::encodeName(dir.filePath("busy_alpha.png")).toStdString(),
                                    fixture("bmp_24.bmp"), fixture("formats/orient_6.jpg"),
                                    fixture("formats/orient_5.tif"), fixture("formats/orient_3.png"),
                                    fixture("formats/webp_orient_6.webp"), fixture("formats/heic_irot_imir.heic"),
                                    fixture("formats/jxl_orient_6.jxl")}) {
        SCOPED_TRACE(path);
        // A fresh copy of the table's files for each picture, with paths in this directory.
        std::vector<WallpaperFile> files = c.files;
        for (std::size_t i = 0; i < files.size(); ++i)
            files[i].bmpPath = QFile::encodeName(dir.filePath(QStringLiteral("m%1.bmp").arg(i))).toStdString();
        // One decoding feeds every file; each file is then checked against a composition of its
        // own.
        composeWallpaperFiles(path, files, context);
        // Decoded once, for the references of the files without the calendar.
        const Picture decoded = decodeFile(path);
        for (std::size_t i = 0; i < files.size(); ++i) {
            const WallpaperFile &f = files[i];
            SCOPED_TRACE(f.bmpPath);
            ComposeContext alone = context;
            // The reference is laid out for the file's own size, and the files must match it.
            alone.calendar.layout.screen = QSize(f.width, f.height);
            const QString expected = dir.filePath("expected.bmp");
            if (f.calendar) {
                // With the calendar, the file must equal composeWallpaperFile's output at the
                // file's size.
                composeWallpaperFile(path, f.width, f.height, alone, QFile::encodeName(expected).toStdString());
            } else {
                // Without it, the file must equal composeDecodedWallpaper's result for the decoded
                // picture, called with false.
                saveBmp(composeDecodedWallpaper(decoded, f.width, f.height, alone, false),
                        QFile::encodeName(expected).toStdString());
                if (c.stretch) {
                    // The resampled picture itself, made opaque.
                    const Picture resized = resizeBilinear(decoded, f.width, f.height);
                    const QImage file(QString::fromStdString(f.bmpPath));
                    ASSERT_EQ(file.size(), QSize(f.width, f.height));
                    for (int y = 0; y < f.height; ++y)
                        for (int x = 0; x < f.width; ++x) {
                            const std::uint8_t *p = resized.pictureRow(y) + x * 4;
                            ASSERT_EQ(file.pixel(x, y), qRgb(p[2], p[1], p[0])) << x << "," << y;
                        }
                }
            }
            EXPECT_EQ(pdtest::readFile(QString::fromStdString(f.bmpPath)), pdtest::readFile(expected));
        }
    }
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp.*"}, QDir::Files), QStringList()) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Sets, FileSet, ::testing::ValuesIn(setCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(StreamCompose, FileSetFailuresWriteNothing)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.jpg");
    // The cut JPEG fails in decoding, and neither existing target may change.
    writeCutJpeg(cut);
    const QString a = dir.filePath("a.bmp"), b = dir.filePath("b.bmp");
    pdtest::writeFile(a, "old a");
    pdtest::writeFile(b, "old b");
    const std::vector<WallpaperFile> files = {{64, 48, true, QFile::encodeName(a).toStdString()},
                                              {32, 48, false, QFile::encodeName(b).toStdString()}};
    const ComposeContext context = contextFor(true, QSize(64, 48));
    EXPECT_THROW(composeWallpaperFiles(QFile::encodeName(cut).toStdString(), files, context), DecoderError);
    EXPECT_EQ(pdtest::readFile(a), QByteArray("old a"));
    EXPECT_EQ(pdtest::readFile(b), QByteArray("old b"));

    // One file that cannot be written: the others stay as they were too.
    const QString good = dir.filePath("good.jpg");
    busyPicture(300, 200, false).save(good, "JPG", 90);
    std::vector<WallpaperFile> blocked = files;
    // A third target in a directory that does not exist cannot be written. The error is
    // BmpWriteError, and the two writable targets keep their old content.
    blocked.push_back({40, 30, false, QFile::encodeName(dir.filePath("gone/c.bmp")).toStdString()});
    EXPECT_THROW(composeWallpaperFiles(QFile::encodeName(good).toStdString(), blocked, context), BmpWriteError);
    EXPECT_EQ(pdtest::readFile(a), QByteArray("old a"));
    EXPECT_EQ(pdtest::readFile(b), QByteArray("old b"));
    std::vector<WallpaperFile> empty = files;
    // A zero width is rejected with std::invalid_argument, and the targets are left as they were.
    empty[1].width = 0;
    EXPECT_THROW(composeWallpaperFiles(QFile::encodeName(good).toStdString(), empty, context), std::invalid_argument);
    EXPECT_EQ(pdtest::readFile(a), QByteArray("old a"));
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp.*"}, QDir::Files), QStringList()) << "temporary files left";
}

TEST(StreamCompose, FileFailuresKeepTheOldWallpaper)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath("cut.jpg");
    writeCutJpeg(cut);
    const std::string cutFile = QFile::encodeName(cut).toStdString();
    std::string expected;
    try {
        // The message the whole decoder gives for the cut file; the file composition must fail
        // with exactly this one.
        decodeFile(cutFile);
        FAIL() << "a file cut in half decoded";
    } catch (const DecoderError &e) {
        expected = e.what();
    }

    const QString out = dir.filePath("Pellucarion.bmp");
    // An existing wallpaper that every failure below must leave unchanged.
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
    // Sorted listing of the directory, to show that failures add no file beside the two already
    // there.
    const auto files = [&] {
        QStringList names = QDir(dir.path()).entryList(QDir::Files);
        names.sort();
        return names;
    };
    EXPECT_EQ(files(), QStringList({"Pellucarion.bmp", "cut.jpg"}));

    // A directory that is not there: the bitmap cannot be written, whatever the picture.
    const QString good = dir.filePath("good.jpg");
    busyPicture(300, 200, false).save(good, "JPG", 90);
    // The picture decodes, but the target's directory is missing, so the error is BmpWriteError,
    // not DecoderError.
    EXPECT_THROW(composeWallpaperFile(QFile::encodeName(good).toStdString(), 640, 360, context,
                                      QFile::encodeName(dir.filePath("gone/Pellucarion.bmp")).toStdString()),
                 BmpWriteError);

    // Started and never finished: nothing is written, nothing is left behind.
    {
        // Constructed and destroyed without being finished: the old wallpaper must stay, and the
        // only new file is good.jpg, saved above.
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
    writeCutJpeg(path);
    const std::string file = QFile::encodeName(path).toStdString();

    std::string expected;
    try {
        decodeFile(file);
        FAIL() << "a file cut in half decoded";
    } catch (const DecoderError &e) {
        expected = e.what();
    }
    // The header is whole, so a row decoder opens and the failure comes later. composeWallpaper
    // must still throw a DecoderError carrying decodeFile's message.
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
    // Two thirds of the PNG are kept: the header opens a row decoder, and the rows run out part
    // way.
    pdtest::writeFile(path, bytes.left(bytes.size() * 2 / 3));
    // Both single-threaded and threaded, the DecoderError must come out of composeStreamingInto to
    // the caller.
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
    // Holds width * height pixels and one done flag per row, all false at the start.
    MemoryTarget(int width, int height, bool stalls)
        : width_(width), stalls_(stalls), pixels_(std::size_t(width) * std::size_t(height)), done_(std::size_t(height))
    {
    }
    // Row y starts y * width pixels into the buffer; width counts pixels, not bytes.
    std::uint32_t *row(std::int64_t y) override { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    // Marks row y. When stalls is set, rows 0, 97, 194 and each further multiple of 97 sleep 3 ms,
    // holding up the composing side.
    void done(std::int64_t y) override
    {
        done_[std::size_t(y)] = true;
        if (stalls_ && y % 97 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    const std::vector<std::uint32_t> &pixels() const { return pixels_; }
    // True only once every row has been reported done.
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
    // A 120 x 4000 picture reduced to 90 x 1300.
    StreamLayout layout;
    layout.width = 90;
    layout.height = 1300;
    // Calendar box from column 50 to 90 and row 0 to 60, so the first rows are also darkened.
    layout.calendar = TRect{50, 0, 90, 60};
    // EXPECT rather than ASSERT inside the lambda, since gtest's ASSERT macros only return from a
    // void function and this one returns the target. A unique_ptr holds the target, so its pixels
    // outlive the call.
    const auto compose = [&](bool threaded, bool stalls) {
        auto decoder = openRowDecoder(QFile::encodeName(path).toStdString());
        EXPECT_TRUE(decoder);
        auto target = std::make_unique<MemoryTarget>(layout.width, layout.height, stalls);
        composeRows(*decoder, *target, layout, threaded);
        EXPECT_TRUE(target->allDone());
        return target;
    };
    // The reference runs on one thread without stalls. The threaded runs, with and without stalls,
    // must give the same pixels.
    const auto plain = compose(false, false);
    const auto stalled = compose(true, true);
    EXPECT_EQ(stalled->pixels(), plain->pixels());
    EXPECT_EQ(compose(true, false)->pixels(), plain->pixels());
}

// The wallpaper for the desktop's dark style: the whole picture at darkStyleShade before the box
// is judged or darkened. Every route gives the same bytes, with the box chosen either way, and
// outside the box each pixel is exactly the light wallpaper's through the one shade table.
struct DarkCase {
    const char *name;
    QSize canvas, screen;
    // legible goes into the context's legible flag; the cases cover it on and off, stretched and
    // centred.
    bool stretch, legible;
};

const DarkCase darkCases[] = {
    {"stretched", {301, 203}, {301, 203}, true, false},
    {"stretched_legible", {301, 203}, {301, 203}, true, true},
    {"centred_clipped_legible", {61, 45}, {61, 45}, false, true},
    {"centred_small", {400, 300}, {400, 300}, false, false},
};

class DarkStyle : public ::testing::TestWithParam<DarkCase> {};

TEST_P(DarkStyle, EveryRouteTheSameAndThePictureDarkened)
{
    const DarkCase &c = GetParam();
    QTemporaryDir dir;
    busyPicture(157, 111, false).save(dir.filePath("busy.jpg"), "JPG", 90);
    ComposeContext light = contextFor(c.stretch, c.screen);
    light.legible = c.legible;
    // light and dark differ only in the dark flag.
    ComposeContext dark = light;
    dark.dark = true;
    const int w = c.canvas.width(), h = c.canvas.height();
    // The calendar's pixel area, taken from the light context. Pixels near it are left out of the
    // per-pixel comparison below.
    const PixelArea box = calendarArea(darkenedRect(w, h, light.calendar), w, h);
    // The shade table for darkStyleShade, indexed by channel value; it predicts each dark pixel
    // from the light one.
    const auto table = shadeTable(darkStyleShade);
    for (const std::string &path : {QFile::encodeName(dir.filePath("busy.jpg")).toStdString(), fixture("bmp_24.bmp"),
                                    fixture("formats/orient_6.jpg")}) {
        SCOPED_TRACE(path);
        const QImage whole = composeWallpaperWhole(path, w, h, dark);
        // composeWallpaper, the written file and m0 of a set must all equal the whole dark
        // composition.
        EXPECT_TRUE(sameImage(composeWallpaper(path, w, h, dark), whole));
        const QString expected = dir.filePath("expected.bmp"), streamed = dir.filePath("streamed.bmp");
        saveBmp(whole, QFile::encodeName(expected).toStdString());
        composeWallpaperFile(path, w, h, dark, QFile::encodeName(streamed).toStdString());
        EXPECT_EQ(pdtest::readFile(streamed), pdtest::readFile(expected));
        // A set from one decoding: the monitor without the calendar is darkened too.
        std::vector<WallpaperFile> files = {{w, h, true, QFile::encodeName(dir.filePath("m0.bmp")).toStdString()},
                                            {h, w, false, QFile::encodeName(dir.filePath("m1.bmp")).toStdString()}};
        composeWallpaperFiles(path, files, dark);
        EXPECT_EQ(pdtest::readFile(dir.filePath("m0.bmp")), pdtest::readFile(expected));
        const Picture decoded = decodeFile(path);
        // m1 has no calendar. It must equal composeDecodedWallpaper with the context
        // contextForFile gives for that file, and its centre must be the light centre passed
        // through the table.
        saveBmp(composeDecodedWallpaper(decoded, h, w, contextForFile(dark, files[1]), false),
                QFile::encodeName(expected).toStdString());
        EXPECT_EQ(pdtest::readFile(dir.filePath("m1.bmp")), pdtest::readFile(expected));
        const QImage bare = composeDecodedWallpaper(decoded, h, w, contextForFile(light, files[1]), false);
        // Read back from the bitmap and converted to RGB32, so its pixel values compare like those
        // of the composed images.
        const QImage darkBare = QImage(dir.filePath("m1.bmp")).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(darkBare.pixel(h / 2, w / 2), qRgb(table[qRed(bare.pixel(h / 2, w / 2))],
                                                     table[qGreen(bare.pixel(h / 2, w / 2))],
                                                     table[qBlue(bare.pixel(h / 2, w / 2))]));

        // Outside the calendar (its shadows one pixel beyond), the light wallpaper through the table.
        const QImage plain = composeWallpaperWhole(path, w, h, light);
        int darker = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Skips the box plus one column on each side and one row above it, down to
                // bottom().
                if (x >= box.left - 1 && x <= box.left + box.width && y >= box.top - 1 && y <= box.bottom())
                    continue;
                const QRgb p = plain.pixel(x, y), d = whole.pixel(x, y);
                ASSERT_EQ(d, qRgb(table[qRed(p)], table[qGreen(p)], table[qBlue(p)])) << x << "," << y;
                // Counts pixels the shade changed. At least one must change, so a table that
                // changed nothing cannot pass.
                darker += d != p;
            }
        EXPECT_GT(darker, 0);
    }
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp.*"}, QDir::Files), QStringList()) << "temporary files left";
}

INSTANTIATE_TEST_SUITE_P(Styles, DarkStyle, ::testing::ValuesIn(darkCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The light style is the wallpaper as it always was: the stream's layout keeps the picture as it is.
TEST(DarkStyle, LightLeavesTheLayoutAsItWas)
{
    ComposeContext context = contextFor(true, QSize(640, 480));
    // With dark off the stream layout's style is Shade::none(); with dark on it is darkStyleShade.
    EXPECT_EQ(streamLayout(640, 480, context).style, Shade::none());
    context.dark = true;
    EXPECT_EQ(streamLayout(640, 480, context).style, darkStyleShade);
}

} // namespace
