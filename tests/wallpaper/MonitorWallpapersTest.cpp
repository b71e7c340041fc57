// Every monitor's wallpaper from one picture, and the picture spanning them, as the installation
// writes them.
#include "wallpaper/StandardEnvironment.h"

#include "compositor/Compositor.h"
#include "imaging/Decoder.h"
#include "wallpaper/MonitorFiles.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The path in the local file-name encoding, as the std::string paths of the installer expect.
std::string bytes(const QString &s) { return QFile::encodeName(s).toStdString(); }

class MonitorWallpapers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An odd size and a pixel pattern that varies everywhere, so that a misplaced, misscaled
        // or miscropped copy cannot equal the reference.
        QImage picture(157, 111, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb((x * 7 + y * 3) & 0xFF, (x * x + y) & 0xFF, (x ^ y) * 5 & 0xFF));
        // Both the test's references and the installation decode this same JPEG file, so they
        // start from the same lossy pixels.
        ASSERT_TRUE(picture.save(dir.filePath("picture.jpg"), "JPG", 90));
        env = standardInstallEnvironment(true, QSize(1920, 1080));
        // A fixed day and locale keep the drawn calendar the same on every run. With
        // calendarOnEveryMonitor false, only the primary is expected to carry it.
        env.today = QDate(2000, 11, 15);
        env.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        env.calendarOnEveryMonitor = false;
    }
    // What the one-size composition gives, as a picture.
    QImage alone(int w, int h, bool calendar) const
    {
        // The reference for one monitor of w×h, built from the same context the per-monitor
        // composition is expected to use. The calendar-free case decodes the file and passes
        // false.
        const ComposeContext context = composeContextFromConfig(QSize(w, h), env.today, env.locale, env.stretch);
        if (calendar)
            return composeWallpaper(picture(), w, h, context);
        return composeDecodedWallpaper(decodeFile(picture()), w, h, context, false);
    }
    std::string picture() const { return bytes(dir.filePath("picture.jpg")); }
    std::string primary() const { return bytes(dir.filePath("Pellucarion.bmp")); }
    static QImage part(const QImage &all, QPoint at, QSize size) { return all.copy(QRect(at, size)); }

    QTemporaryDir dir;
    InstallEnvironment env;
};

MonitorLayout layout(std::vector<Monitor> monitors) { return tidyMonitors(std::move(monitors), "test"); }

TEST_F(MonitorWallpapers, EachMonitorItsOwnSizeAndTheSpannedPictureHoldsThemAtTheirPlaces)
{
    // A is the primary at 200×100, and B is 80×60 at (200,20). The spanned picture is their
    // bounding box, 280×100, which leaves black bands of 20 rows above and below B.
    const MonitorLayout l = layout({{"A", QRect(0, 0, 200, 100), 1, true}, {"B", QRect(200, 20, 80, 60), 1, false}});
    const ::MonitorWallpapers made = composeMonitorWallpapers(picture(), env, primary(), l, true);
    ASSERT_EQ(made.files, monitorFilePaths(l, primary()));
    EXPECT_EQ(made.spanned, spannedFilePath(primary()));
    const QImage a(QString::fromStdString(made.files[0])), b(QString::fromStdString(made.files[1]));
    // Images are converted to RGB32 before comparing, since the format of a loaded BMP may differ
    // from the reference's.
    EXPECT_EQ(a.convertToFormat(QImage::Format_RGB32), alone(200, 100, true));
    EXPECT_EQ(b.convertToFormat(QImage::Format_RGB32), alone(80, 60, false));
    const QImage all = QImage(QString::fromStdString(made.spanned)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(all.size(), QSize(280, 100));
    EXPECT_EQ(part(all, {0, 0}, {200, 100}), alone(200, 100, true));
    EXPECT_EQ(part(all, {200, 20}, {80, 60}), alone(80, 60, false));
    QImage black(80, 20, QImage::Format_RGB32);
    black.fill(Qt::black);
    EXPECT_EQ(part(all, {200, 0}, {80, 20}), black);
    EXPECT_EQ(part(all, {200, 80}, {80, 20}), black);

    // The calendar on every monitor.
    env.calendarOnEveryMonitor = true;
    // The file names depend only on the layout and the primary path, so this call rewrites the
    // files already held in made.files.
    composeMonitorWallpapers(picture(), env, primary(), l, false);
    EXPECT_EQ(QImage(QString::fromStdString(made.files[1])).convertToFormat(QImage::Format_RGB32), alone(80, 60, true));
}

TEST_F(MonitorWallpapers, LogicalPlacesAtScaleTwoDoNotOverlapInTheSpannedPicture)
{
    // Two monitors at scale 2 side by side, as a Wayland desktop reports them: logical places,
    // device sizes.
    const MonitorLayout l = layout({{"L", QRect(0, 0, 200, 120), 2, true}, {"R", QRect(100, 0, 200, 120), 2, false}});
    const ::MonitorWallpapers made = composeMonitorWallpapers(picture(), env, primary(), l, true);
    const QImage all = QImage(QString::fromStdString(made.spanned)).convertToFormat(QImage::Format_RGB32);
    // Places are scaled to device pixels: R's logical x of 100 becomes 200, so the two sit side by
    // side in a 400×120 picture.
    ASSERT_EQ(all.size(), QSize(400, 120));
    EXPECT_EQ(part(all, {0, 0}, {200, 120}), alone(200, 120, true));
    EXPECT_EQ(part(all, {200, 0}, {200, 120}), alone(200, 120, false));
}

TEST_F(MonitorWallpapers, OneMonitorIsTheWallpaperFileAlone)
{
    // A single monitor is composed at its own size wherever it sits, not at env.screen, and no
    // spanned file is made.
    const MonitorLayout one = layout({{"A", QRect(50, 50, 120, 90), 1, true}});
    const ::MonitorWallpapers made = composeMonitorWallpapers(picture(), env, primary(), one, true);
    EXPECT_EQ(made.files, std::vector<std::string>{primary()});
    EXPECT_TRUE(made.spanned.empty());
    EXPECT_EQ(QImage(QString::fromStdString(primary())).convertToFormat(QImage::Format_RGB32), alone(120, 90, true));
    // No monitor known: the screen given.
    env.screen = QSize(64, 48);
    composeMonitorWallpapers(picture(), env, primary(), MonitorLayout(), false);
    EXPECT_EQ(QImage(QString::fromStdString(primary())).size(), QSize(64, 48));
}

} // namespace
