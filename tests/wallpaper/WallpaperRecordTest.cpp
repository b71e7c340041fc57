// The files set again after a new login: handed on as they are while nothing they were made for
// has changed, composed anew otherwise; and the record of each setting.
#include "wallpaper/WallpaperRecord.h"
#include "platform/desktops/DesktopWallpaper.h"
#include "settings/Config.h"
#include "wallpaper/Installer.h"
#include "wallpaper/MonitorFiles.h"
#include "wallpaper/StandardEnvironment.h"

#include <QFile>
#include <QImage>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace {

// Converts a QString path to the file-name byte encoding that QFile uses, matching the std::string
// paths the code under test takes.
std::string bytes(const QString &s) { return QFile::encodeName(s).toStdString(); }

// A desktop with the monitors a test gives it, which keeps what it was handed.
class RecordingDesktop : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("recorder"); }
    // A single-file apply is stored as a one-element list, so both kinds of apply can be compared
    // as vectors.
    void apply(const std::string &path) override { applied.push_back({path}); }
    void applyMonitors(const MonitorWallpapers &w) override { applied.push_back(w.files); }
    // Reports whatever layout the test last assigned.
    MonitorLayout monitors() const override { return layout; }
    MonitorLayout layout;
    std::vector<std::vector<std::string>> applied;
};

// Monitor A is 200×100 at the origin and is primary; monitor B sits at x = 200, is 90 high and
// secondWidth wide, and both pass through tidyMonitors.
MonitorLayout twoMonitors(int secondWidth = 160)
{
    return tidyMonitors({{"A", QRect(0, 0, 200, 100), 1, true}, {"B", QRect(200, 0, secondWidth, 90), 1, false}},
                        QStringLiteral("test"));
}

// Size plus modification time in seconds and nanoseconds; size -1 marks a file that stat could not
// read.
struct FileState {
    std::int64_t size = -1, sec = 0, nsec = 0;
    bool operator==(const FileState &) const = default;
};

// Returns the default state (size -1) when stat fails, so a missing file compares equal only to
// another missing file.
FileState stateOf(const std::string &file)
{
    struct stat st;
    if (::stat(file.c_str(), &st) != 0)
        return {};
    return {st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
}

class SetAgainAfterLogin : public ::testing::Test {
public: // the table's changes reach the fixture
    // Points QSettings' native user scope at the temporary directory, resets the shared Config,
    // writes a 157×111 PNG, and places the wallpaper file under data/ in the same directory.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.filePath(QStringLiteral("config")));
        Config = ConfigRecord{};
        QImage image(157, 111, QImage::Format_RGB32);
        image.fill(QColor(30, 90, 160));
        ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("sky.png")), "PNG"));
        picture = bytes(dir.filePath(QStringLiteral("sky.png")));
        primary = bytes(dir.filePath(QStringLiteral("data/Pellucarion.bmp")));
        desktop = std::make_shared<RecordingDesktop>();
        desktop->layout = twoMonitors();
    }
    // Builds a stretched 320×200 environment with a fixed day, a clock at 5000, a US English
    // locale, the calendar on the primary monitor only and no event sources, so that only the
    // change a case makes differs between logins.
    InstallEnvironment environment() const
    {
        InstallEnvironment env = standardInstallEnvironment(true, QSize(320, 200), desktop);
        env.today = today;
        env.now = [] { return 5000; };
        env.locale = QLocale(QLocale::English, QLocale::UnitedStates);
        env.wallpaperFile = primary;
        env.calendarOnEveryMonitor = false;
        env.eventSources = {};
        return env;
    }
    // Always uses the default two-monitor layout, so the before and after snapshots cover the same
    // files in every case.
    std::vector<std::string> files() const
    {
        std::vector<std::string> all = monitorFilePaths(twoMonitors(), primary);
        return all;
    }

    QTemporaryDir dir;
    std::string picture, primary;
    std::shared_ptr<RecordingDesktop> desktop;
    QDate today{2026, 12, 18};
};

TEST_F(SetAgainAfterLogin, FilesMadeForTheSameDayMonitorsAndSettingsAreHandedOnElseComposedAnew)
{
    struct Case {
        const char *what;
        std::function<void(SetAgainAfterLogin &, InstallEnvironment &)> change;
        bool reused;
    };
    const Case cases[] = {
        {"nothing changed", [](SetAgainAfterLogin &, InstallEnvironment &) {}, true},
        {"another day",
         [](SetAgainAfterLogin &t, InstallEnvironment &e) {
             e.today = t.today.addDays(1);
             // Config is moved to the new day as well, yet reuse is still not expected: the files
             // were composed for the earlier day.
             Config.installDay = e.today.day();
         },
         false},
        {"the settings say another day", [](SetAgainAfterLogin &, InstallEnvironment &) { Config.installDay = 17; },
         false},
        {"the week starts on another day", [](SetAgainAfterLogin &, InstallEnvironment &) { Config.weekStart = 1; },
         false},
        {"week numbers", [](SetAgainAfterLogin &, InstallEnvironment &) { Config.weekNumbers = true; }, false},
        {"another corner", [](SetAgainAfterLogin &, InstallEnvironment &) { Config.calendarPosition = 3; }, false},
        {"the calendar on every monitor",
         [](SetAgainAfterLogin &, InstallEnvironment &e) { e.calendarOnEveryMonitor = true; }, false},
        {"not stretched", [](SetAgainAfterLogin &, InstallEnvironment &e) { e.stretch = false; }, false},
        {"an event source",
         [](SetAgainAfterLogin &t, InstallEnvironment &e) {
             e.eventSources = {t.dir.filePath(QStringLiteral("x.ics"))};
         },
         false},
        {"a setting of the store",
         [](SetAgainAfterLogin &, InstallEnvironment &) {
             // Writes a key nothing else uses; reuse is not expected, so any stored setting takes
             // part in the check.
             QSettings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name))
                 .setValue(QStringLiteral("SomeNewDrawingSetting"), 2);
         },
         false},
        {"a monitor of another size",
         [](SetAgainAfterLogin &t, InstallEnvironment &) { t.desktop->layout = twoMonitors(150); }, false},
        {"another primary monitor",
         [](SetAgainAfterLogin &t, InstallEnvironment &) {
             // Swaps which monitor is marked primary while keeping the same sizes.
             std::swap(t.desktop->layout.monitors[0].primary, t.desktop->layout.monitors[1].primary);
         },
         false},
        {"a monitor's file written by someone else",
         [](SetAgainAfterLogin &t, InstallEnvironment &) {
             // Appending one byte changes the file's size and modification time.
             std::ofstream(t.files()[1], std::ios::binary | std::ios::app) << "x";
         },
         false},
        {"the wallpaper file gone",
         [](SetAgainAfterLogin &t, InstallEnvironment &) { std::filesystem::remove(t.primary); }, false},
        {"the picture changed",
         [](SetAgainAfterLogin &t, InstallEnvironment &) {
             QImage image(157, 111, QImage::Format_RGB32);
             image.fill(Qt::red);
             image.save(QString::fromStdString(t.picture), "PNG");
         },
         false},
        {"no record",
         [](SetAgainAfterLogin &t, InstallEnvironment &) { std::filesystem::remove(wallpaperRecordPath(t.primary)); },
         false},
        {"a record that is not one",
         [](SetAgainAfterLogin &t, InstallEnvironment &) {
             // Overwrites the record with text that does not parse as a record.
             std::ofstream(wallpaperRecordPath(t.primary), std::ios::binary | std::ios::trunc) << "set soon\n";
         },
         false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The store is cleared each round because one case writes into it.
        QSettings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name)).clear();
        Config = ConfigRecord{};
        desktop->layout = twoMonitors();
        // Each round starts from a fresh install, whose record must say the files were composed
        // rather than reused.
        installWallpaper(Config, picture, environment());
        const std::optional<WallpaperRecord> composed = readWallpaperRecord(wallpaperRecordPath(primary));
        ASSERT_TRUE(composed);
        EXPECT_FALSE(composed->reused);
        EXPECT_EQ(composed->desktop, "recorder");
        const ConfigRecord installed = Config;

        // A new login.
        desktop->applied.clear();
        InstallEnvironment env = environment();
        // The case alters the fixture or env before the simulated login.
        k.change(*this, env);
        std::vector<FileState> before;
        for (const std::string &f : files())
            before.push_back(stateOf(f));
        EXPECT_EQ(setAgainAfterLogin(Config, bytes(dir.path()), env), k.reused);

        // Whether reused or composed, the desktop is handed exactly once the per-monitor files of
        // the layout in force at login.
        ASSERT_EQ(desktop->applied.size(), 1u);
        EXPECT_EQ(desktop->applied[0], monitorFilePaths(desktop->layout, primary));
        std::vector<FileState> after;
        for (const std::string &f : files())
            after.push_back(stateOf(f));
        EXPECT_EQ(after == before, k.reused) << "the files are rewritten exactly when they are composed";
        const std::optional<WallpaperRecord> set = readWallpaperRecord(wallpaperRecordPath(primary));
        ASSERT_TRUE(set);
        EXPECT_EQ(set->reused, k.reused);
        if (k.reused) {
            EXPECT_EQ(set->fingerprint, composed->fingerprint);
            EXPECT_EQ(Config.lastInstallTime, installed.lastInstallTime);
        }
        // The record's date must equal the login day on both paths.
        EXPECT_EQ(QDate(Config.installYear, Config.installMonth, Config.installDay), env.today);

        // Once composed anew, the next login hands these on.
        if (!k.reused) {
            desktop->applied.clear();
            EXPECT_TRUE(setAgainAfterLogin(Config, bytes(dir.path()), env));
            EXPECT_EQ(desktop->applied.size(), 1u);
        }
    }
}

// The event source's file keeps the same path throughout; adding an event to it is enough to make
// the next login compose anew.
TEST_F(SetAgainAfterLogin, AnEventAddedToACalendarSinceMakesThemComposedAnew)
{
    const QString ics = dir.filePath(QStringLiteral("team.ics"));
    const auto writeCalendar = [&](const char *events) {
        QFile f(ics);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // iCalendar lines end in CRLF.
        f.write(QByteArray("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n") + events + "END:VCALENDAR\r\n");
    };
    writeCalendar("");
    InstallEnvironment env = environment();
    env.eventSources = {ics};
    installWallpaper(Config, picture, env);
    // environment() clears eventSources, so the source is added again before each login.
    env = environment();
    env.eventSources = {ics};
    EXPECT_TRUE(setAgainAfterLogin(Config, bytes(dir.path()), env)) << "nothing changed";

    writeCalendar("BEGIN:VEVENT\r\nUID:a@test\r\nDTSTAMP:20261201T000000Z\r\nDTSTART;VALUE=DATE:20261221\r\n"
                  "SUMMARY:Meeting\r\nEND:VEVENT\r\n");
    env = environment();
    env.eventSources = {ics};
    EXPECT_FALSE(setAgainAfterLogin(Config, bytes(dir.path()), env)) << "an event on the 21st";
}

// The record sits beside the wallpaper file, named after its base name plus "-made.txt". Writing
// and reading back must keep every field for both values of reused, including a fingerprint that
// holds a backslash-n sequence and real line breaks.
TEST(WallpaperRecord, ReadsBackWhatWasWrittenAndRefusesWhatIsNotOne)
{
    QTemporaryDir dir;
    const std::string path = bytes(dir.filePath(QStringLiteral("Pellucarion-made.txt")));
    EXPECT_EQ(wallpaperRecordPath(bytes(dir.filePath(QStringLiteral("Pellucarion.bmp")))), path);
    for (const bool reused : {false, true}) {
        const WallpaperRecord written{"picture a\\nb\nday 2026-12-18\n", 1797585240, reused, "X11 root window"};
        ASSERT_TRUE(writeWallpaperRecord(path, written));
        const std::optional<WallpaperRecord> read = readWallpaperRecord(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->fingerprint, written.fingerprint);
        EXPECT_EQ(read->setAt, written.setAt);
        EXPECT_EQ(read->reused, reused);
        EXPECT_EQ(read->desktop, written.desktop);
    }
    // Each refused text is empty, cut short, or has a non-number or a wrong word in the place of a
    // valid one.
    for (const char *text :
         {"", "set 12 composed", "set x composed sway\n", "set 12 made sway\n", "made 12 composed sway\n"}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        EXPECT_FALSE(readWallpaperRecord(path)) << text;
    }
    // A line break in a field cannot pass for the next item.
    EXPECT_NE(fingerprintField("a\nday 2026-12-18"), fingerprintField("a") + "\nday 2026-12-18");
    EXPECT_EQ(fingerprintField("a\\nb\nc"), "a\\\\nb\\nc");
}

} // namespace
