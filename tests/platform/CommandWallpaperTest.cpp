/*
 * Tests the WallpaperCommand backend through DesktopFactory. The suite shares one temporary
 * directory, made in SetUpTestSuite, which holds a recorder script that writes each argument it
 * receives on its own line to the file named by PD_RECORD. Each test builds a WallpaperCommand
 * from a setting string, checks that chooseDesktopBackend picks Command or a desktop, applies a
 * path, and reads the record back to see exactly which arguments arrived. Reported failures are
 * checked through the text of DesktopError.
 */
#include "platform/desktops/DesktopFactory.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The user's WallpaperCommand: chosen before any desktop, run without a shell, failures told.
// The caller hands the command in; the settings store is never read here, which a store holding
// another command shows. QSettings keeps the first configuration directory it sees, so this file
// has its own binary and sets XDG_CONFIG_HOME before anything writes a setting.

namespace {

class CommandWallpaperTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The directory lives on the heap so that it lasts from SetUpTestSuite to
        // TearDownTestSuite. Deleting it removes the directory.
        s_dir = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(s_dir->path() + "/config"));
        // With GNOME named, a desktop backend would otherwise be chosen, so a result of Command
        // shows that the command takes precedence.
        qputenv("XDG_CURRENT_DESKTOP", "GNOME");
        s_recorder = s_dir->path() + "/record.sh";
        // The redirect covers the whole loop, so each run replaces the record. For example, the
        // arguments "--file=/a b" and "/a b" give "--file=/a b\n/a b\n".
        pdtestWrite(s_recorder, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$PD_RECORD\"\n");
        QFile::setPermissions(s_recorder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PD_RECORD", QFile::encodeName(s_dir->path() + "/record.txt"));
    }
    static void TearDownTestSuite() { delete s_dir; }

    static void pdtestWrite(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        // Truncate keeps a shorter rewrite from leaving the tail of an older file behind.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }
    static WallpaperCommand command(const QString &setting) { return WallpaperCommand::fromSetting(setting, {}); }
    static void storeCommand(const QString &setting)
    {
        QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
        // The setting is written under the same organisation and name the program uses. Syncing
        // and checking the status make a failed write stop the test, instead of letting the later
        // checks pass without a stored command.
        settings.setValue(QLatin1String(settingskeys::wallpaperCommand), setting);
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    static QString recorded()
    {
        QFile f(s_dir->path() + "/record.txt");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    static QTemporaryDir *s_dir;
    static QString s_recorder;
};

QTemporaryDir *CommandWallpaperTest::s_dir = nullptr;
QString CommandWallpaperTest::s_recorder;

TEST_F(CommandWallpaperTest, SettingComesFirstAndGetsThePathAsOneArgument)
{
    const WallpaperCommand given = command(s_recorder + " --file=%f %f");
    EXPECT_EQ(chooseDesktopBackend(DesktopProbe::current(given)), DesktopBackend::Command);
    auto wallpaper = createDesktopWallpaper(given);
    EXPECT_EQ(wallpaper->name(), QStringLiteral("WallpaperCommand"));
    const std::string dir = QFile::encodeName(s_dir->path()).toStdString();
    // The path holds an apostrophe, double quotes, $( ), backticks and a semicolon, which a shell
    // would act on. The record holding the exact path, and the two touch targets not existing,
    // show that the arguments reach the program without a shell.
    const std::string path = dir + "/it's a \"path\" $(touch " + dir + "/pwned) `touch " + dir + "/pwned2`; x/wall.bmp";
    wallpaper->apply(path);
    const QString p = QString::fromStdString(path);
    EXPECT_EQ(recorded(), "--file=" + p + "\n" + p + "\n");
    EXPECT_FALSE(QFileInfo::exists(s_dir->path() + "/pwned"));
    EXPECT_FALSE(QFileInfo::exists(s_dir->path() + "/pwned2"));
}

TEST_F(CommandWallpaperTest, FailureIsReportedWithTheCommandsOutput)
{
    try {
        // The setting's double quotes keep the script together as one argument to sh -c. Both the
        // stderr text and exit status 3 must appear in the DesktopError message.
        createDesktopWallpaper(command(QStringLiteral("sh -c \"echo no such desktop >&2; exit 3\"")))
            ->apply("/tmp/wall.bmp");
        FAIL() << "expected DesktopError";
    } catch (const DesktopError &e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("exit status 3"), std::string::npos) << message;
        EXPECT_NE(message.find("no such desktop"), std::string::npos) << message;
    }
}

TEST_F(CommandWallpaperTest, MissingProgramIsReported)
{
    try {
        createDesktopWallpaper(command(QStringLiteral("/nonexistent/setter %f")))->apply("/tmp/wall.bmp");
        FAIL() << "expected DesktopError";
    } catch (const DesktopError &e) {
        EXPECT_NE(std::string(e.what()).find("Could not start the wallpaper command /nonexistent/setter"), std::string::npos)
            << e.what();
    }
}

TEST_F(CommandWallpaperTest, EmptySettingLeavesTheChoiceToTheDesktop)
{
    // A setting of only spaces counts as no command at all.
    DesktopProbe probe = DesktopProbe::current(command(QStringLiteral("   ")));
    EXPECT_FALSE(probe.userCommand);
    // gnomeSchema is set by hand so that the expected backend does not depend on the schemas
    // installed on this machine.
    probe.gnomeSchema = true;
    EXPECT_EQ(chooseDesktopBackend(probe), DesktopBackend::Gnome);
}

TEST_F(CommandWallpaperTest, TheGivenCommandRunsNeverTheStoredOne)
{
    storeCommand(s_recorder + " stored %f");
    // Removing the record means a later read can only see what this call wrote.
    QFile::remove(s_dir->path() + "/record.txt");

    const WallpaperCommand given = command(s_recorder + " given %f");
    EXPECT_EQ(chooseDesktopBackend(DesktopProbe::current(given)), DesktopBackend::Command);
    createDesktopWallpaper(given)->apply("/tmp/wall.bmp");
    EXPECT_EQ(recorded(), QStringLiteral("given\n/tmp/wall.bmp\n"));

    // None given: the stored one counts for nothing, in the choice and in the backend alike.
    QFile::remove(s_dir->path() + "/record.txt");
    DesktopProbe probe = DesktopProbe::current({});
    EXPECT_FALSE(probe.userCommand);
    probe.gnomeSchema = true;
    EXPECT_EQ(chooseDesktopBackend(probe), DesktopBackend::Gnome);
    // Forcing the Command backend with an empty command must throw without running anything, so
    // the record stays absent.
    EXPECT_THROW(createDesktopWallpaper(DesktopBackend::Command, {})->apply("/tmp/wall.bmp"), DesktopError);
    EXPECT_EQ(recorded(), QString());
}

} // namespace
