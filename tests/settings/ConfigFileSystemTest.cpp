// The settings file on file systems that refuse the write: a full disk and a read-only directory.
// Each case mounts a small tmpfs in a private mount namespace, so it needs root; otherwise it skips.
#include "settings/Config.h"

#include "SmallFileSystem.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/mount.h>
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
