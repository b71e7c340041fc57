// The settings file on file systems that refuse the write: a full disk and a read-only directory.
// Each case mounts a small tmpfs in a private mount namespace, so it needs root; otherwise it skips.
// A write cut short by the file size limit stands in for a full disk without root.
#include "settings/Config.h"

#include "SmallFileSystem.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class SettingsOnSmallFileSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs = std::make_unique<pdtest::SmallFileSystem>("64k");
        if (!fs->skipReason().empty())
            GTEST_SKIP() << fs->skipReason();
        ASSERT_FALSE(fs->path().empty());
        mountPoint = fs->path();
        file = mountPoint + "/pellucarionlite.cfg";

        ConfigRecord old;
        old.collectionDir = "/old/pictures";
        old.changePolicy = 2;
        ASSERT_TRUE(old.saveTo(file));
        oldBytes = pdtest::readFile(QString::fromStdString(file));
        ASSERT_EQ(oldBytes.size(), 536);
    }
    void expectOldFileIntact() const
    {
        EXPECT_EQ(pdtest::readFile(QString::fromStdString(file)), oldBytes);
        const auto entries = std::distance(std::filesystem::directory_iterator(mountPoint),
                                           std::filesystem::directory_iterator());
        EXPECT_EQ(entries, 1) << "a temporary file was left behind";
    }

    static ConfigRecord changed()
    {
        ConfigRecord c;
        c.collectionDir = "/new/pictures";
        c.changePolicy = 4;
        return c;
    }

    std::unique_ptr<pdtest::SmallFileSystem> fs;
    std::string mountPoint;
    std::string file;
    QByteArray oldBytes;
};

} // namespace

TEST_F(SettingsOnSmallFileSystem, FullDiskKeepsTheOldFile)
{
    // Fill every free block.
    const std::string filler = mountPoint + "/filler";
    {
        int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        char block[4096] = {};
        while (::write(fd, block, sizeof block) > 0) {
        }
        ::close(fd);
    }
    EXPECT_FALSE(changed().saveTo(file));
    std::filesystem::remove(filler);
    expectOldFileIntact();

    // With space again the next save goes through.
    EXPECT_TRUE(changed().saveTo(file));
    ConfigRecord r;
    r.loadFrom(file);
    EXPECT_EQ(r.collectionDir, "/new/pictures");
}

TEST_F(SettingsOnSmallFileSystem, ReadOnlyDirectoryKeepsTheOldFile)
{
    ASSERT_EQ(mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
    EXPECT_FALSE(changed().saveTo(file));
    expectOldFileIntact();
    ConfigRecord r;
    r.loadFrom(file); // still readable
    EXPECT_EQ(r.collectionDir, "/old/pictures");
}

// A save that runs out of room half-way (here the file size limit, which binds every user) must
// leave the old file whole: the new bytes go to another file first, never over the old ones.
TEST(SettingsSave, CutShortKeepsTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("pellucarionlite.cfg")).toStdString();
    ConfigRecord old;
    old.collectionDir = "/old/pictures";
    old.changePolicy = 2;
    ASSERT_TRUE(old.saveTo(file));
    const QByteArray oldBytes = pdtest::readFile(QString::fromStdString(file));

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
        const rlimit limit{300, 300};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            _exit(10);
        ConfigRecord c;
        c.collectionDir = "/new/pictures";
        _exit(c.saveTo(file) ? 11 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no limit, 11: the save said it succeeded";
    EXPECT_EQ(pdtest::readFile(QString::fromStdString(file)), oldBytes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1)
        << "a temporary file was left behind";
}
