// The settings file when it is not ours: written by another program, or one this user may not
// read or write. Loading never fails and never takes a value outside its field; a file that cannot
// be read or written is never replaced, so whatever it holds survives.
#include "settings/Config.h"

#include "AsNormalUser.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray magic("**PELLUC_DIRI**\0", 16);

struct Foreign {
    const char *name;
    QByteArray bytes;
    bool keepsDefaults; // the whole record stays at its defaults
};

class ForeignSettingsFile : public ::testing::TestWithParam<Foreign> {
protected:
    static void SetUpTestSuite() { qputenv("XDG_CONFIG_HOME", QByteArray("/nonexistent/pd-settings-doors")); }
};

TEST_P(ForeignSettingsFile, LoadsWithinItsFields)
{
    QTemporaryDir dir;
    const std::string file = dir.filePath(QStringLiteral("pellucarionlite.cfg")).toStdString();
    pdtest::writeFile(QString::fromStdString(file), GetParam().bytes);
    const QByteArray before = pdtest::readFile(QString::fromStdString(file));

    ConfigRecord c;
    c.loadFrom(file);
    EXPECT_GE(c.changePolicy, 0);
    EXPECT_LT(c.changePolicy, policyCount);
    EXPECT_LE(c.collectionDir.size(), std::size_t(settingsStringField));
    EXPECT_LE(c.currentImage.size(), std::size_t(settingsStringField));
    if (GetParam().keepsDefaults) {
        const ConfigRecord defaults;
        EXPECT_EQ(c.currentImage, defaults.currentImage);
        EXPECT_EQ(c.changePolicy, defaults.changePolicy);
        EXPECT_EQ(c.installYear, defaults.installYear);
        EXPECT_EQ(c.stretch, defaults.stretch);
    }
    EXPECT_EQ(pdtest::readFile(QString::fromStdString(file)), before); // loading writes nothing
}

QByteArray ourLayout(const QByteArray &collection, int policy, const QByteArray &tail = QByteArray())
{
    QByteArray b(536, '\0');
    b.replace(0, 16, magic);
    b.replace(16, collection.size(), collection);
    for (int i = 0; i < 4; ++i)
        b[266 + i] = char(policy >> (8 * i));
    return b + tail;
}

INSTANTIATE_TEST_SUITE_P(
    Doors, ForeignSettingsFile,
    ::testing::Values(
        Foreign{"empty", QByteArray(), true},
        Foreign{"ini_text", QByteArray("[General]\nInstalledDir=/opt/other\ncollection=/tmp\n").repeated(20), true},
        Foreign{"png_picture", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(600, 'x'), true},
        Foreign{"same_size_other_magic", QByteArray(536, '\x7f'), true},
        Foreign{"magic_and_nothing_else", magic, true},
        Foreign{"fields_without_terminators", magic + QByteArray(520, 'A'), false},
        Foreign{"negative_policy", ourLayout("/p", -7), false},
        Foreign{"huge_policy", ourLayout("/p", 0x7fffffff), false},
        Foreign{"ours_followed_by_a_megabyte", ourLayout("/p", 1, QByteArray(1 << 20, '\xff')), false}),
    [](const ::testing::TestParamInfo<Foreign> &info) { return std::string(info.param.name); });

// What the user may do with an existing file decides what a save does to it: only a file the
// user may read and write is replaced, and it keeps its mode. Run as a user whom the rights bind.
struct Rights {
    const char *name;
    unsigned mode;
    bool readable, replaced;
};

class SettingsFileRights : public ::testing::TestWithParam<Rights> {
protected:
    static void SetUpTestSuite() { qputenv("XDG_CONFIG_HOME", QByteArray("/nonexistent/pd-settings-doors")); }
};

TEST_P(SettingsFileRights, DecideWhetherTheSaveReplacesIt)
{
    const Rights &k = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    pdtest::openToEveryone(folder); // the folder itself is writable: a rename would go through
    const std::string file = folder + "/pellucarionlite.cfg";
    ConfigRecord mine;
    mine.collectionDir = "/my pictures";
    mine.changePolicy = 3;

    const std::string failure = pdtest::asNormalUser([&]() -> std::string {
        if (!mine.saveTo(file) || ::chmod(file.c_str(), k.mode) != 0)
            return "could not make the file";
        ConfigRecord c;
        c.loadFrom(file);
        if ((c.collectionDir == mine.collectionDir) != k.readable)
            return k.readable ? "not read" : "read a file it may not read";
        c.collectionDir = "/other";
        c.changePolicy = 1;
        if (c.saveTo(file) != k.replaced)
            return k.replaced ? "not saved" : "replaced a file it may not write";
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0 || (st.st_mode & 07777) != k.mode)
            return "the mode changed";
        std::size_t entries = 0;
        for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(folder))
            ++entries;
        return entries == 1 ? "" : "a temporary file was left behind";
    });
    EXPECT_EQ(failure, "");

    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    ConfigRecord after;
    after.loadFrom(file);
    EXPECT_EQ(after.collectionDir, k.replaced ? "/other" : mine.collectionDir);
    EXPECT_EQ(after.changePolicy, k.replaced ? 1 : 3);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SettingsFileRights,
    ::testing::Values(Rights{"private", 0600, true, true}, Rights{"shared", 0644, true, true},
                      Rights{"group_writable", 0660, true, true}, Rights{"read_only", 0444, true, false},
                      Rights{"read_only_private", 0400, true, false}, Rights{"write_only", 0200, false, false},
                      Rights{"no_rights", 0000, false, false}),
    [](const ::testing::TestParamInfo<Rights> &info) { return std::string(info.param.name); });

} // namespace
