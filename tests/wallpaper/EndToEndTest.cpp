// The real road inside a throw-away desktop session with GSettings (XDG_CURRENT_DESKTOP=GNOME):
// the command-line installs, and one scheduler tick after a change of date, down to the desktop
// setting read back with gsettings. Run inside tests/support/desktop-session; exits 77 (skipped)
// when a service is missing.

#include "platform/Screen.h"
#include "platform/desktops/DesktopFactory.h"
#include "settings/Config.h"
#include "wallpaper/Scheduler.h"
#include "wallpaper/StandardEnvironment.h"

#include "ImageSupport.h"
#include "TestSupport.h"
#include "WallpaperTestSupport.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QSettings>
#include <QUrl>
#include <gtest/gtest.h>
#include <sys/stat.h>

using pdtest::TempCollection;

namespace {

// exitCode stays -1 when the child timed out or did not exit normally, so a test that expects 0, 1
// or 2 fails on a crash.
struct Result {
    int exitCode = -1;
    QString out, err;
};

// Waits up to 120 s; past that the child is killed and reaped before returning, and err reads
// "timed out".
Result run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    Result r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    // A crash reports -1 rather than whatever exit code QProcess holds.
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    r.err = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
}

QString cli() { return qEnvironmentVariable("PD_BINARY_DIR") + QStringLiteral("/bin/pellucarion-diri-cli"); }

QString gsettingsGet(const char *key)
{
    return run(QStringLiteral("gsettings"), {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                                             QString::fromLatin1(key)})
        .out.trimmed();
}

// The file a picture-uri value names: "'file:///...'" -> the path.
std::string fileOfUri(QString value)
{
    // The quotes are stripped only when both ends have one.
    if (value.startsWith(QLatin1Char('\'')) && value.endsWith(QLatin1Char('\'')))
        value = value.mid(1, value.size() - 2);
    const QUrl url(value);
    // A non-file or empty URI gives an empty path, which sameFile then rejects because stat on it
    // fails.
    if (!url.isLocalFile())
        return {};
    // encodeName turns the path back into local bytes, so names that are not UTF-8 survive.
    return QFile::encodeName(url.toLocalFile()).toStdString();
}

// Compares device and inode, so two spellings of one path, or a link to the file, count as the
// same; false when either cannot be stat'ed.
bool sameFile(const std::string &a, const std::string &b)
{
    struct stat sa, sb;
    return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

// Width and height from a BMP's information header.
QSize bmpSize(const std::string &file)
{
    // Width sits at byte 18 and height at byte 22 of the header, so at least 26 bytes and the "BM"
    // magic are needed; otherwise an empty size is returned.
    const QByteArray b = pdtest::readFile(QFile::decodeName(QByteArray::fromStdString(file)));
    if (b.size() < 26 || !b.startsWith("BM"))
        return {};
    // Little-endian: bytes 00 05 00 00 give 0x0500 = 1280.
    auto le32 = [&](int at) {
        return std::int32_t(quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
                            | quint32(quint8(b[at + 3])) << 24);
    };
    // A negative height marks rows stored top-down, so only its magnitude is the size.
    return QSize(le32(18), std::abs(le32(22)));
}

// A SHA-256 of the whole file lets a test see that not one byte changed.
QByteArray digest(const std::string &file)
{
    return QCryptographicHash::hash(pdtest::readFile(QFile::decodeName(QByteArray::fromStdString(file))),
                                    QCryptographicHash::Sha256);
}

// QString cannot carry bytes that are not UTF-8: the picture is saved under a plain name and
// renamed with the bytes.
void makePicture(const std::string &path, QColor colour)
{
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(colour);
    // The temporary name lies in the target's own directory, so the rename stays on one file
    // system.
    const std::string plain = path.substr(0, path.rfind('/')) + "/making.png";
    ASSERT_TRUE(image.save(QString::fromStdString(plain), "PNG"));
    ASSERT_EQ(std::rename(plain.c_str(), path.c_str()), 0);
}

// Runs the command-line tool with arguments given as bytes, through bash's $'\xHH' quoting.
Result runCli(const std::vector<std::string> &args)
{
    // The tool's path arrives as bash's $0, and exec replaces the shell, so the exit code and
    // output are the tool's own.
    QString script = QStringLiteral("exec \"$0\"");
    for (const std::string &a : args) {
        script += QStringLiteral(" $'");
        // Every byte becomes \xHH; for example, é in Latin-1 becomes \xe9. Bash then hands the
        // exact bytes on, spaces and invalid UTF-8 included.
        for (unsigned char c : a)
            script += QString::asprintf("\\x%02x", c);
        script += QLatin1Char('\'');
    }
    return run(QStringLiteral("bash"), {QStringLiteral("-c"), script, cli()});
}

// Reads the settings file afresh from disk, as the command-line tool left it.
ConfigRecord settingsFile()
{
    ConfigRecord c;
    c.loadFrom(settingsFilePath());
    return c;
}

// Both the light and the dark URI must lead to the wallpaper BMP.
void expectDesktopShows(const std::string &bmp)
{
    EXPECT_TRUE(sameFile(fileOfUri(gsettingsGet("picture-uri")), bmp)) << gsettingsGet("picture-uri").toStdString();
    EXPECT_TRUE(sameFile(fileOfUri(gsettingsGet("picture-uri-dark")), bmp));
}

class EndToEnd : public ::testing::Test {
protected:
    // Old settings, the old wallpaper and the desktop's picture-uri are cleared, so each test
    // starts from nothing whatever ran before.
    void SetUp() override
    {
        std::remove(settingsFilePath().c_str());
        std::remove(wallpaperFilePath().c_str());
        run(QStringLiteral("gsettings"), {QStringLiteral("reset"), QStringLiteral("org.gnome.desktop.background"),
                                          QStringLiteral("picture-uri")});
    }
    // A fresh temporary directory for each test.
    TempCollection collection;
};

TEST_F(EndToEnd, CliInstallSetsTheGnomeBackgroundAndRecordsThePicture)
{
    // The space and the Latin-1 bytes only reach the tool intact through runCli.
    const std::string picture = collection.path() + "/sunrise \xe9t\xe9.png"; // space and Latin-1 bytes
    makePicture(picture, QColor(200, 120, 40));
    const Result r = runCli({"install", picture});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();

    const std::string bmp = wallpaperFilePath();
    expectDesktopShows(bmp);
    // Without --screen, the BMP takes the size of the session's primary screen.
    EXPECT_EQ(bmpSize(bmp), primaryScreenSize()); // the session's screen, 1280 x 800
    const ConfigRecord saved = settingsFile();
    EXPECT_EQ(saved.currentImage, picture);
    // The installation date is recorded as today.
    EXPECT_EQ(saved.installDay, QDate::currentDate().day());
    EXPECT_EQ(saved.installYear, QDate::currentDate().year());
}

TEST_F(EndToEnd, CliRandomTakesTheGivenOrTheSavedDirectory)
{
    makePicture(collection.path() + "/only.png", Qt::darkGreen);
    // With one picture in the directory, the random choice can only be it.
    Result r = run(cli(), {QStringLiteral("random"), QString::fromStdString(collection.path()), QStringLiteral("--no-stretch")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    expectDesktopShows(wallpaperFilePath());
    EXPECT_EQ(settingsFile().currentImage, collection.path() + "/only.png");

    // Without a directory: the collection saved by the tray program.
    TempCollection saved;
    makePicture(saved.path() + "/b.png", Qt::blue);
    // Only the collection directory changes in the file the previous run wrote, so the next run
    // has to find it there.
    ConfigRecord c = settingsFile();
    c.collectionDir = saved.path();
    ASSERT_TRUE(c.saveTo(settingsFilePath()));
    // No directory is given, so the saved one is used; --screen sets the BMP's size.
    r = run(cli(), {QStringLiteral("random"), QStringLiteral("--screen"), QStringLiteral("640x480")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(settingsFile().currentImage, saved.path() + "/b.png");
    EXPECT_EQ(bmpSize(wallpaperFilePath()), QSize(640, 480));
}

TEST_F(EndToEnd, CliInstallDrawsTheSavedCalendarSettingsUnlessFlagsSayOtherwise)
{
    const std::string picture = collection.path() + "/plain.png";
    makePicture(picture, QColor(200, 100, 50));
    // The bounding box of the pixels that have exactly this colour in the installed wallpaper.
    const auto darkened = [] {
        const QImage w(QFile::decodeName(QByteArray::fromStdString(wallpaperFilePath())));
        return pdtest::boxOfColour(w, qRgb(139, 69, 34));
    };
    {
        // The scope ends the QSettings object, so the values are written before the tool reads
        // them.
        QSettings store(QStringLiteral("Brastelmark Group"), QStringLiteral("Pellucarion Diri"));
        store.setValue(QStringLiteral("CalendarCorner"), QStringLiteral("bottom-left"));
        store.setValue(QStringLiteral("CalendarSize"), QStringLiteral("60"));
    }
    // 1024 x 768: 60 % is 276 wide and 39 a cell; the month has 4 or 5 week rows and one more.
    Result r = run(cli(), {QStringLiteral("install"), QString::fromStdString(picture), QStringLiteral("--screen"),
                           QStringLiteral("1024x768")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QRect box = darkened();
    // A 40 px margin from the corner; bottom() is inclusive, so 768 - 40 - 1 = 727.
    EXPECT_EQ(box.left(), 40);
    EXPECT_EQ(box.bottom(), 768 - 40 - 1);
    EXPECT_EQ(box.width(), 276);
    // Seven rows are 273 px and eight are 312 px, depending on how many weeks the current month
    // spans.
    EXPECT_TRUE(box.height() == 7 * 39 || box.height() == 8 * 39) << box.height();

    // Flags win for this installation only.
    r = run(cli(), {QStringLiteral("install"), QString::fromStdString(picture), QStringLiteral("--screen"),
                    QStringLiteral("1024x768"), QStringLiteral("--corner"), QStringLiteral("top-right"),
                    QStringLiteral("--week-numbers")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    box = darkened();
    EXPECT_EQ(box.right(), 1024 - 40 - 1);
    EXPECT_EQ(box.top(), 40);
    // 276 + 19 + 4 = 299 px.
    EXPECT_EQ(box.width(), 276 + 39 / 2 + 39 / 8); // the week numbers and the margin before them
    QSettings store(QStringLiteral("Brastelmark Group"), QStringLiteral("Pellucarion Diri"));
    // The flags change nothing stored: the corner stays, and no week-number key appears.
    EXPECT_EQ(store.value(QStringLiteral("CalendarCorner")).toString(), QStringLiteral("bottom-left"));
    EXPECT_FALSE(store.contains(QStringLiteral("WeekNumbers")));
    // The calendar keys are removed, so they do not draw a calendar in later tests.
    store.remove(QStringLiteral("CalendarCorner"));
    store.remove(QStringLiteral("CalendarSize"));
}

TEST_F(EndToEnd, CliFailuresSayWhyOnOneLineAndChangeNothing)
{
    const std::string good = collection.path() + "/good.png";
    makePicture(good, Qt::red);
    // A good installation first, so the state that the failures must leave alone is known.
    ASSERT_EQ(run(cli(), {QStringLiteral("install"), QString::fromStdString(good)}).exitCode, 0);
    const QString uri = gsettingsGet("picture-uri");
    const QByteArray bmp = digest(wallpaperFilePath());
    const QByteArray settings = pdtest::readFile(QFile::decodeName(QByteArray::fromStdString(settingsFilePath())));

    // A file named like a JPEG whose content is text.
    const std::string bad = collection.file("bad.jpg", "not a picture at all");
    Result r = run(cli(), {QStringLiteral("install"), QString::fromStdString(bad)});
    // Exit code 1 means the work failed, and stderr holds exactly one line that names the file.
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromStdString(bad))) << r.err.toStdString();

    TempCollection empty;
    r = run(cli(), {QStringLiteral("random"), QString::fromStdString(empty.path())});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();

    // Exit code 2 means bad usage: no picture, two pictures, a zero width. --help succeeds with 0.
    EXPECT_EQ(run(cli(), {QStringLiteral("install")}).exitCode, 2);
    EXPECT_EQ(run(cli(), {QStringLiteral("install"), QStringLiteral("a"), QStringLiteral("b")}).exitCode, 2);
    EXPECT_EQ(run(cli(), {QStringLiteral("random"), QStringLiteral("--screen"), QStringLiteral("0x5")}).exitCode, 2);
    EXPECT_EQ(run(cli(), {QStringLiteral("install"), QStringLiteral("--help")}).exitCode, 0);

    // The desktop setting, the BMP and the settings file are all as they were before the failures.
    EXPECT_EQ(gsettingsGet("picture-uri"), uri);
    EXPECT_EQ(digest(wallpaperFilePath()), bmp);
    EXPECT_EQ(pdtest::readFile(QFile::decodeName(QByteArray::fromStdString(settingsFilePath()))), settings);
}

TEST_F(EndToEnd, SchedulerTickAfterMidnightRedrawsOntoTheDesktop)
{
    const std::string picture = collection.path() + "/current.png";
    makePicture(picture, QColor(30, 60, 200));
    ConfigRecord config;
    config.currentImage = picture;
    // An installation dated yesterday makes the date rule due on this tick.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    config.installDay = yesterday.day();
    config.installMonth = yesterday.month();
    config.installYear = yesterday.year();
    config.changePolicy = 0;

    SchedulerInput input;
    input.windowVisible = false;
    input.directoryText = collection.path();
    input.environment = standardInstallEnvironment(
        true, primaryScreenSize(),
        std::shared_ptr<DesktopWallpaper>(createDesktopWallpaper(wallpaperCommandSetting())));
    Scheduler scheduler;
    std::vector<std::string> reports;
    // Each reported error is collected; none is expected.
    const SchedulerRun result = scheduler.tick(config, input, [&](const InstallError &e) { reports.push_back(e.describe()); });

    EXPECT_EQ(result.rule, SchedulerRun::DateRule);
    ASSERT_FALSE(result.error) << result.error->describe();
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(config.installDay, QDate::currentDate().day());
    expectDesktopShows(wallpaperFilePath());
    EXPECT_EQ(bmpSize(wallpaperFilePath()), primaryScreenSize());

    // The next tick the same day leaves the desktop alone.
    const QByteArray before = digest(wallpaperFilePath());
    // The installation date is now today, so the next tick finds nothing to do, and the BMP is
    // unchanged.
    EXPECT_EQ(scheduler.tick(config, input).rule, SchedulerRun::Nothing);
    EXPECT_EQ(digest(wallpaperFilePath()), before);
}

} // namespace

int main(int argc, char **argv)
{
    // Skipped, not passed, when the session lacks what the road needs.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") || qEnvironmentVariableIsEmpty("DISPLAY"))
        return pdtest::exitMissing("no desktop session (run inside tests/support/desktop-session)");
    // Created only after the session check, because a GUI application needs the display. It exists
    // before any test uses screens or images.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Reading the key proves that gsettings and the schema are present; otherwise the run ends as
    // skipped, not as failed.
    if (run(QStringLiteral("gsettings"), {QStringLiteral("get"), QStringLiteral("org.gnome.desktop.background"),
                                          QStringLiteral("picture-uri")})
            .exitCode != 0)
        return pdtest::exitMissing("gsettings or the org.gnome.desktop.background schema is missing "
                                   "(Debian packages libglib2.0-bin, gsettings-desktop-schemas, dconf-gsettings-backend)");
    return RUN_ALL_TESTS();
}
