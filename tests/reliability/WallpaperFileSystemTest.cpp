// The wallpaper file on file systems that refuse the write: a full disk, a read-only data directory,
// a wallpaper path that is a directory, a data directory that is missing. Each case mounts a small
// tmpfs in a private mount namespace, so it needs root; otherwise it skips.
#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "platform/desktops/DesktopWallpaper.h"
#include "wallpaper/Installer.h"
#include "wallpaper/StandardEnvironment.h"

#include "SmallFileSystem.h"
#include "TestSupport.h"

#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Stands in for the desktop: apply only records each path it is given, so a case can check that a
// failed installation never reaches the desktop and a successful one hands over the wallpaper file
// exactly once.
class RecordingDesktop : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("recorder"); }
    void apply(const std::string &path) override { applied.push_back(path); }
    std::vector<std::string> applied;
};

// One parameter row: make changes the prepared file system before the installation runs, installs
// says whether the installation must succeed, and cause is text the error message must contain
// when it does not.
struct Condition {
    const char *name;
    // The wallpaper path comes by reference so a case can move the target under directories that
    // do not exist yet.
    void (*make)(const std::string &mountPoint, std::string &wallpaperFile);
    bool installs; // the installation succeeds
    const char *cause; // part of the message when it does not
};

class WallpaperOnSmallFileSystem : public ::testing::TestWithParam<Condition> {
protected:
    void SetUp() override
    {
        fs = std::make_unique<pdtest::SmallFileSystem>("128k");
        // Any skip reason ends SetUp here, before any path on the small file system is used.
        if (!fs->skipReason().empty())
            GTEST_SKIP() << fs->skipReason();
        ASSERT_FALSE(fs->path().empty());
        mountPoint = fs->path();
        dataDir = mountPoint + "/pellucarion-diri";
        // The data directory sits on the small file system, so every write the installer makes
        // lands there.
        ASSERT_EQ(mkdir(dataDir.c_str(), 0755), 0);
        wallpaperFile = dataDir + "/Pellucarion.bmp";

        // A red 32 x 16 bitmap is the wallpaper already installed; its bytes, kept in oldBytes,
        // are what a failed installation must leave in place.
        QImage old(32, 16, QImage::Format_RGB32);
        old.fill(Qt::red);
        saveBmp(old, wallpaperFile);
        oldBytes = pdtest::readFile(QString::fromStdString(wallpaperFile));
        ASSERT_FALSE(oldBytes.isEmpty());

        const QString fixtures = pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/");
        picture = (fixtures + QStringLiteral("bmp_24.bmp")).toStdString();
    }
    // Lists every entry of the data directory except the wallpaper and the full-disk filler, so
    // any name returned is a file the installation left behind. The error_code overload turns an
    // unreadable directory into an empty list instead of an exception.
    std::vector<std::string> leftovers() const
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto &e : std::filesystem::directory_iterator(dataDir, ec)) {
            const std::string n = e.path().filename().string();
            if (n != "Pellucarion.bmp" && n != "filler")
                names.push_back(n);
        }
        return names;
    }

    std::unique_ptr<pdtest::SmallFileSystem> fs;
    std::string mountPoint, dataDir, wallpaperFile, picture;
    QByteArray oldBytes;
};

TEST_P(WallpaperOnSmallFileSystem, OldWallpaperStaysAndTheUserLearnsWhy)
{
    const Condition &c = GetParam();
    // make runs after SetUp has saved the old wallpaper, so filling or remounting the disk never
    // hinders that first write.
    c.make(mountPoint, wallpaperFile);

    auto desktop = std::make_shared<RecordingDesktop>();
    // The wallpaper path is pointed into the small file system and the clock is fixed at 2000, so
    // a successful installation can be told from the recorded time of 1000.
    InstallEnvironment env = standardInstallEnvironment(true, QSize(64, 48), desktop);
    env.wallpaperFile = wallpaperFile;
    env.now = [] { return std::int32_t(2000); };
    ConfigRecord config;
    config.lastInstallTime = 1000;

    std::string message;
    // Only an InstallError raised at the Save stage is expected; any other exception fails the
    // case, and message stays empty when nothing is thrown.
    try {
        installWallpaper(config, picture, env);
    } catch (const InstallError &e) {
        EXPECT_EQ(e.stage(), InstallError::Save);
        message = e.describe();
    }
    if (c.installs) {
        EXPECT_EQ(message, "");
        ASSERT_EQ(desktop->applied.size(), 1u);
        EXPECT_EQ(desktop->applied[0], wallpaperFile);
        EXPECT_EQ(config.lastInstallTime, 2000);
        // A bitmap file starts with the two bytes "BM", so a freshly written file is told apart
        // from one left unchanged or empty.
        EXPECT_EQ(pdtest::readFile(QString::fromStdString(wallpaperFile)).left(2), QByteArray("BM"));
        return;
    }
    EXPECT_NE(message.find("Cannot save the wallpaper of " + picture), std::string::npos) << message;
    EXPECT_NE(message.find(wallpaperFile), std::string::npos) << message;
    EXPECT_NE(message.find(c.cause), std::string::npos) << message;
    EXPECT_TRUE(desktop->applied.empty());
    EXPECT_EQ(config.lastInstallTime, 1000);
    EXPECT_EQ(config.currentImage, picture); // the choice is kept, as for any failed installation
    // The old bytes are compared only where a regular file still stands: in the directory case the
    // path is a directory, and in the missing-directory case nothing was ever written there.
    if (std::filesystem::is_regular_file(wallpaperFile)) {
        EXPECT_EQ(pdtest::readFile(QString::fromStdString(wallpaperFile)), oldBytes);
    }
    // The streamed front() runs only when the expectation fails, that is when the list is not
    // empty.
    EXPECT_TRUE(leftovers().empty()) << leftovers().front();
}

INSTANTIATE_TEST_SUITE_P(
    Files, WallpaperOnSmallFileSystem,
    ::testing::Values(
        Condition{"full_disk",
                  [](const std::string &mp, std::string &) {
                      // Writes zeroed 4096-byte blocks into a filler file until write returns zero
                      // or fails, leaving no free block. If open fails, fd is negative and the
                      // loop never runs.
                      const std::string filler = mp + "/pellucarion-diri/filler";
                      const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT, 0600);
                      static const char block[4096] = {};
                      while (fd >= 0 && ::write(fd, block, sizeof block) > 0) {
                      }
                      ::close(fd);
                  },
                  false, "No space left on device"},
        Condition{"read_only_data_directory",
                  [](const std::string &mp, std::string &) {
                      // Remounting the whole mount read-only also refuses creating a temporary
                      // file beside the wallpaper.
                      ASSERT_EQ(mount(nullptr, mp.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
                  },
                  false, "Read-only file system"},
        Condition{"wallpaper_path_is_a_directory",
                  [](const std::string &, std::string &file) {
                      // The wallpaper is replaced by a directory holding another one; a non-empty
                      // directory cannot be removed with rmdir, so the installer cannot simply
                      // clear it away.
                      ASSERT_EQ(::unlink(file.c_str()), 0);
                      ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
                      ASSERT_EQ(mkdir((file + "/inside").c_str(), 0755), 0);
                  },
                  false, "Cannot write bitmap"},
        Condition{"missing_data_directory_on_a_read_only_disk",
                  [](const std::string &mp, std::string &file) {
                      // The target lies under two missing directories and the disk is then made
                      // read-only, so the directories cannot be made and writing the bitmap itself
                      // fails.
                      file = mp + "/gone/pellucarion-diri/Pellucarion.bmp";
                      ASSERT_EQ(mount(nullptr, mp.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
                  },
                  false, "Cannot write bitmap"},
        Condition{"missing_data_directory_is_made",
                  [](const std::string &mp, std::string &file) { file = mp + "/new/pellucarion-diri/Pellucarion.bmp"; },
                  true, ""}),
    [](const ::testing::TestParamInfo<Condition> &info) { return std::string(info.param.name); });

// Several monitors' files from one picture when the disk fills while a further monitor's file is
// written by its own thread: the failure reaches the caller, every old file stays, nothing is left.
TEST(WallpaperFilesOnSmallFileSystem, FullDiskWhileSeveralMonitorsAreWritten)
{
    // A one-megabyte file system: the 64 x 48 primary file fits, and the existing comment below
    // gives the size of the other.
    pdtest::SmallFileSystem fs("1m");
    if (!fs.skipReason().empty())
        GTEST_SKIP() << fs.skipReason();
    ASSERT_FALSE(fs.path().empty());
    // A pattern of pixel coordinates, saved as a quality-90 JPEG in a temporary directory
    // elsewhere, so the picture itself takes no room on the small disk.
    QImage picture(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
    QTemporaryDir pictures;
    const QString jpeg = pictures.filePath("picture.jpg");
    ASSERT_TRUE(picture.save(jpeg, "JPG", 90));
    const std::string primary = fs.path() + "/Pellucarion.bmp", other = fs.path() + "/Pellucarion-B.bmp";
    pdtest::writeFile(QString::fromStdString(primary), "old primary");
    pdtest::writeFile(QString::fromStdString(other), "old B");

    ComposeContext context;
    context.calendar.layout.today = QDate(2000, 11, 15);
    // 64 x 48 fits; 700 x 500 (a megabyte) does not.
    const std::vector<WallpaperFile> files = {{64, 48, true, primary}, {700, 500, false, other}};
    // The call must throw a BmpWriteError; returning normally means the full disk went unreported.
    try {
        composeWallpaperFiles(QFile::encodeName(jpeg).toStdString(), files, context);
        FAIL() << "a full disk was not reported";
    } catch (const BmpWriteError &e) {
        EXPECT_NE(std::string(e.what()).find("No space left on device"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find(other), std::string::npos) << e.what();
    }
    // The primary keeps its old bytes although its own file would fit, so neither file is replaced
    // when another one fails.
    EXPECT_EQ(pdtest::readFile(QString::fromStdString(primary)), QByteArray("old primary"));
    EXPECT_EQ(pdtest::readFile(QString::fromStdString(other)), QByteArray("old B"));
    std::vector<std::string> names;
    for (const auto &e : std::filesystem::directory_iterator(fs.path()))
        names.push_back(e.path().filename().string());
    // Sorted so the comparison does not rest on directory order; exactly the two old names means
    // no temporary or partial file remains.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Pellucarion-B.bmp", "Pellucarion.bmp"}));
}

} // namespace
