// The settings file when it is not ours: written by another program, or one this user may not
// read. Loading never fails and never takes a value outside its field; a file that cannot be read
// is never replaced, so whatever it holds survives.
#include "settings/Config.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// As root, a file cannot be unreadable: the check runs as the user "nobody" in a child process.
TEST(UnreadableSettingsFile, IsNeitherReadNorReplaced)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString();
    ASSERT_EQ(chmod(folder.c_str(), 0777), 0); // the folder itself is writable to anyone
    const std::string file = folder + "/pellucarionlite.cfg";
    ConfigRecord mine;
    mine.collectionDir = "/root/secret pictures";
    mine.changePolicy = 3;
    ASSERT_TRUE(mine.saveTo(file));
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    const QByteArray before = pdtest::readFile(QString::fromStdString(file));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 || setresuid(65534, 65534, 65534) != 0)
            _exit(10);
        ConfigRecord c;
        c.loadFrom(file);
        if (c.changePolicy != 0 || c.collectionDir == mine.collectionDir)
            _exit(11); // something was read
        c.collectionDir = "/other";
        if (c.saveTo(file))
            _exit(12); // replaced a file it could not read
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: could not become nobody, 11: read, 12: replaced";
    EXPECT_EQ(pdtest::readFile(QString::fromStdString(file)), before);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(folder))
        ++entries;
    EXPECT_EQ(entries, 1u); // no temporary file left
}

} // namespace
