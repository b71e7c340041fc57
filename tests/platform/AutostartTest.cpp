// The autostart entry of an older version (pellucarion-diri.desktop) moves to the application id's
// name, so that a session never starts two copies.
#include "platform/Autostart.h"
#include "AsNormalUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct AutostartDir {
    QTemporaryDir root;
    QString dir = root.path() + QStringLiteral("/autostart");
    // The members are built in the order they are declared, so root exists before dir is built
    // from its path; putting dir first would build it from a root that is not there yet.
    AutostartDir()
    {
        // The variable is set here, before any test asks for an entry path, so both entry paths
        // fall inside this instance's temporary root. It is not put back afterwards; each test
        // builds its own AutostartDir.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path()));
        QDir().mkpath(dir);
    }
    static void write(const QString &path, const QByteArray &text)
    {
        QFile f(path);
        // A failed ASSERT in this void helper returns only from write, not from the calling test,
        // which then goes on and fails at its own checks.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        // A missing file reads as a marker text rather than as empty bytes, so an absent entry
        // never equals an expected entry.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
    }
};

// The Hidden=true line is the user's own setting and must survive. The quoted absolute Exec path
// is the one the migration must extend with --autostart. The Icon line holds the old icon name
// that gets replaced.
const QByteArray oldEntry = "[Desktop Entry]\nType=Application\nExec=\"/opt/pd/bin/pellucarion-diri\"\n"
                            "Icon=pellucarion-diri\nHidden=true\n";

} // namespace

TEST(Autostart, NamesFollowTheApplicationId)
{
    AutostartDir d;
    EXPECT_EQ(autostartEntryPath(), d.dir + QStringLiteral("/net.brastelmark.PellucarionDiri.desktop"));
    EXPECT_EQ(legacyAutostartEntryPath(), d.dir + QStringLiteral("/pellucarion-diri.desktop"));
}

TEST(Autostart, OldEntryIsRenamedWithTheNewIconNameAndTheLoginStart)
{
    AutostartDir d;
    AutostartDir::write(legacyAutostartEntryPath(), oldEntry);
    QString error;
    // On failure, migrateAutostartEntry returns false and fills error, which is printed here.
    ASSERT_TRUE(migrateAutostartEntry(&error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(legacyAutostartEntryPath()));
    // The user's own lines (here: turned off in the desktop's settings) stay as they were.
    EXPECT_EQ(AutostartDir::read(autostartEntryPath()),
              "[Desktop Entry]\nType=Application\nExec=\"/opt/pd/bin/pellucarion-diri\" --autostart\n"
              "Icon=net.brastelmark.PellucarionDiri\nHidden=true\n");
}

// Only an Exec line that starts this program gets --autostart, and only once.
TEST(Autostart, OldEntryOfAnotherCommandKeepsItsExecLine)
{
    // Each pair is a legacy Exec line and the line expected after migration. The program's bare or
    // quoted path gets the flag. A line that already has the flag is left as it was. A shell
    // wrapper or a program whose name only begins the same stays untouched.
    const QByteArray cases[][2] = {
        {"Exec=pellucarion-diri\n", "Exec=pellucarion-diri --autostart\n"},
        {"Exec=\"/my programs/pellucarion-diri\" --autostart\n", "Exec=\"/my programs/pellucarion-diri\" --autostart\n"},
        {"Exec=sh -c \"sleep 5; pellucarion-diri\"\n", "Exec=sh -c \"sleep 5; pellucarion-diri\"\n"},
        {"Exec=/usr/bin/pellucarion-diri-cli random\n", "Exec=/usr/bin/pellucarion-diri-cli random\n"},
    };
    for (const auto &c : cases) {
        // Each case gets a fresh directory, so the new entry left by the previous case cannot turn
        // this migration into a plain removal of the old one.
        AutostartDir d;
        AutostartDir::write(legacyAutostartEntryPath(), "[Desktop Entry]\n" + c[0]);
        ASSERT_TRUE(migrateAutostartEntry());
        EXPECT_EQ(AutostartDir::read(autostartEntryPath()), "[Desktop Entry]\n" + c[1]) << c[0].toStdString();
    }
}

TEST(Autostart, OldEntryBesideANewOneIsRemoved)
{
    AutostartDir d;
    AutostartDir::write(legacyAutostartEntryPath(), oldEntry);
    AutostartDir::write(autostartEntryPath(), "new\n");
    ASSERT_TRUE(migrateAutostartEntry());
    EXPECT_FALSE(QFile::exists(legacyAutostartEntryPath()));
    EXPECT_EQ(AutostartDir::read(autostartEntryPath()), "new\n");
    // Exactly one file is left, so the old entry was deleted rather than kept under another name.
    EXPECT_EQ(QDir(d.dir).entryList(QDir::Files).size(), 1);
}

TEST(Autostart, NothingToMove)
{
    AutostartDir d;
    ASSERT_TRUE(migrateAutostartEntry());
    // QDir::Hidden also lists dot files, so a run with nothing to move leaves no temporary file
    // behind either.
    EXPECT_TRUE(QDir(d.dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
    AutostartDir::write(autostartEntryPath(), "new\n");
    ASSERT_TRUE(migrateAutostartEntry());
    EXPECT_EQ(AutostartDir::read(autostartEntryPath()), "new\n");
}

TEST(Autostart, ADirectoryThatCannotBeWrittenKeepsTheOldEntryAndSaysSo)
{
    AutostartDir d;
    AutostartDir::write(legacyAutostartEntryPath(), oldEntry);
    // The root is handed to pdtest::openToEveryone, then the autostart directory is made
    // read-and-enter only (0555). Creating the new entry there must fail.
    pdtest::openToEveryone(QFile::encodeName(d.root.path()).toStdString());
    ASSERT_EQ(chmod(QFile::encodeName(d.dir).constData(), 0555), 0);
    const std::string result = pdtest::asNormalUser([] {
        QString error;
        if (migrateAutostartEntry(&error))
            return std::string("moved without the right to write");
        if (!error.contains(autostartEntryPath()))
            return "the reason does not name the entry: " + error.toStdString();
        return std::string();
    });
    EXPECT_EQ(result, "");
    EXPECT_EQ(AutostartDir::read(legacyAutostartEntryPath()), oldEntry);
    EXPECT_FALSE(QFile::exists(autostartEntryPath()));
}
