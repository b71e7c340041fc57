// Replacing a file atomically, by the rule of its kind: the mode of a new file and of a replaced
// one, symbolic links written through or replaced, what may not be replaced, no temporary left.
#include "fileio/AtomicFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using fileio::FileKind;

// Reads the whole file in binary through its buffer; a path that cannot be opened reads as an
// empty string, and a symbolic link is followed.
std::string contents(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Creates or truncates the file, then chmod sets its exact mode, so the umask has no say; a failed
// ASSERT here ends only this helper.
void write(const std::string &path, const std::string &text, mode_t mode)
{
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

mode_t modeOf(const std::string &path)
{
    struct stat st {};
    // lstat gives the mode of a symbolic link itself, not of its target; a missing path yields
    // mode_t(-1), which no expected mode equals.
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : mode_t(-1);
}

bool replace(const std::string &path, const std::string &text, FileKind kind)
{
    return fileio::replaceFile(path, text.data(), text.size(), kind);
}

// directory_iterator skips . and .., so this counts only real entries, which the tests compare
// with the files they made to show no temporary stayed.
std::size_t entries(const std::string &dir)
{
    return std::size_t(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// Each test gets its own temporary directory and runs under umask 022; the umask is process-wide,
// so TearDown restores the one SetUp saved.
class AtomicFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp_.isValid());
        dir = QFile::encodeName(tmp_.path()).toStdString();
        oldMask_ = ::umask(022);
    }
    void TearDown() override { ::umask(oldMask_); }
    std::string dir;

private:
    QTemporaryDir tmp_;
    // Stays 022 if the ASSERT in SetUp returns before umask runs, since TearDown still restores
    // it.
    mode_t oldMask_ = 022;
};

// Settings files are 0600 and wallpaper 0644 whatever the umask; user output takes 0666 less the
// umask, e.g. 0666 & ~002 = 0664 and 0666 & ~077 = 0600.
TEST_F(AtomicFile, NewFilesGetTheirKindsMode)
{
    const struct {
        FileKind kind;
        mode_t umask;
        mode_t mode;
    } cases[] = {
        {FileKind::Settings, 022, 0600},   // private, whatever the umask
        {FileKind::Wallpaper, 077, 0644},  // the desktop reads it
        {FileKind::UserOutput, 022, 0644}, // as any tool makes files
        {FileKind::UserOutput, 002, 0664},
        {FileKind::UserOutput, 077, 0600},
    };
    int n = 0;
    for (const auto &c : cases) {
        ::umask(c.umask);
        EXPECT_EQ(fileio::currentUmask(), unsigned(c.umask));
        const std::string path = dir + "/new" + std::to_string(n++);
        ASSERT_TRUE(replace(path, "data", c.kind)) << path;
        EXPECT_EQ(contents(path), "data");
        EXPECT_EQ(modeOf(path), c.mode) << path;
    }
    EXPECT_EQ(entries(dir), std::size_t(n)); // no temporary left
}

// A replaced file keeps the mode it had for settings and user output; the wallpaper always ends as
// 0644, so 0600 becomes 0644.
TEST_F(AtomicFile, ReplacedFilesKeepTheirModeButTheWallpaper)
{
    const struct {
        FileKind kind;
        mode_t old, mode;
    } cases[] = {
        {FileKind::Settings, 0640, 0640},
        {FileKind::UserOutput, 0600, 0600},
        {FileKind::UserOutput, 0664, 0664},
        {FileKind::Wallpaper, 0600, 0644},
    };
    int n = 0;
    for (const auto &c : cases) {
        const std::string path = dir + "/old" + std::to_string(n++);
        write(path, "old", c.old);
        ASSERT_TRUE(replace(path, "new", c.kind)) << path;
        EXPECT_EQ(contents(path), "new");
        EXPECT_EQ(modeOf(path), c.mode) << path;
    }
}

// Settings and user output keep the link and change its target; a wallpaper write replaces the
// link itself with a regular file, leaving the target's old text.
TEST_F(AtomicFile, SymbolicLinksAreWrittenThroughOrReplacedByKind)
{
    const struct {
        FileKind kind;
        bool through;
    } cases[] = {{FileKind::Settings, true}, {FileKind::UserOutput, true}, {FileKind::Wallpaper, false}};
    int n = 0;
    for (const auto &c : cases) {
        const std::string target = dir + "/target" + std::to_string(n), link = dir + "/link" + std::to_string(n);
        ++n;
        write(target, "old", 0644);
        fs::create_symlink(fs::path(target).filename(), link);
        ASSERT_TRUE(replace(link, "new", c.kind)) << link;
        EXPECT_EQ(fs::is_symlink(link), c.through) << link;
        EXPECT_EQ(contents(target), c.through ? "new" : "old") << target;
        EXPECT_EQ(contents(link), "new");
    }
    // A link to a file that is not there yet makes it.
    fs::create_symlink("made", dir + "/dangling");
    // A dangling link is written through as well: its relative target made is created in the same
    // directory.
    ASSERT_TRUE(replace(dir + "/dangling", "new", FileKind::UserOutput));
    EXPECT_TRUE(fs::is_symlink(dir + "/dangling"));
    EXPECT_EQ(contents(dir + "/made"), "new");
}

TEST_F(AtomicFile, WhatMayNotBeReplacedStaysAsItWas)
{
    fs::create_directory(dir + "/folder");
    fs::create_symlink("folder", dir + "/to-folder");
    fs::create_symlink("loop2", dir + "/loop1");
    fs::create_symlink("loop1", dir + "/loop2");
    write(dir + "/read-only", "old", 0400);
    // Five entries: folder, to-folder, loop1, loop2 and read-only.
    const std::size_t before = entries(dir);
    const struct {
        std::string name;
        FileKind kind;
    } cases[] = {
        {"to-folder", FileKind::UserOutput}, // not through a link to anything but a file
        {"to-folder", FileKind::Settings},
        {"loop1", FileKind::Settings},
        {"loop1", FileKind::UserOutput},
        {"missing-dir/file", FileKind::UserOutput},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(replace(dir + "/" + c.name, "new", c.kind)) << c.name;
    if (::geteuid() != 0) { // root may write anything
        EXPECT_FALSE(replace(dir + "/read-only", "new", FileKind::Settings));
    }
    EXPECT_EQ(contents(dir + "/read-only"), "old");
    EXPECT_TRUE(fs::is_directory(dir + "/folder"));
    // The same count after all the failed calls means none of them left a temporary behind.
    EXPECT_EQ(entries(dir), before);
}

// An opened AtomicFile writes into a temporary beside the path; destroyed without a commit, it
// removes the temporary and the old file stays.
TEST_F(AtomicFile, UncommittedWriteLeavesTheOldFile)
{
    const std::string path = dir + "/file";
    write(path, "old", 0644);
    {
        fileio::AtomicFile file(path, FileKind::UserOutput);
        ASSERT_TRUE(file.open());
        ASSERT_EQ(::write(file.fd(), "new", 3), 3);
        // Two entries: the old file and the temporary.
        EXPECT_EQ(entries(dir), 2u);
    }
    EXPECT_EQ(contents(path), "old");
    EXPECT_EQ(entries(dir), 1u);
}

TEST_F(AtomicFile, UserOutputSweepsTheTemporariesAKilledWriterLeft)
{
    const std::string path = dir + "/out.png";
    // The target's name plus a six-character suffix matches the temporary pattern for out.png; the
    // other.png one belongs to another target and must stay.
    write(path + ".Ab12Cd", "partial", 0600); // no writer holds it
    write(dir + "/other.png.Ab12Cd", "partial", 0600);
    ASSERT_TRUE(replace(path, "new", FileKind::UserOutput));
    EXPECT_FALSE(fs::exists(path + ".Ab12Cd"));
    EXPECT_TRUE(fs::exists(dir + "/other.png.Ab12Cd"));
}

} // namespace
