// The temporaries a writer makes beside the file it replaces, and the start-up sweep of those a
// crash left behind: only names of the exact pattern, only files no writer holds.
#include "fileio/TempFiles.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void touch(const std::string &path) { std::ofstream(path) << "partial"; }

// Another copy of the program, writing: a child process that holds a temporary of `target` until
// it is killed. Returns its process id once the temporary exists, and its name.
pid_t writerInAnotherProcess(const std::string &target, std::string &temp)
{
    int ready[2];
    if (::pipe(ready) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        std::string name;
        if (createLockedTemporary(target, name) < 0)
            _exit(1);
        if (::write(ready[1], name.data(), name.size()) < 0)
            _exit(1);
        ::close(ready[1]);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char buf[4096];
    const ssize_t n = ::read(ready[0], buf, sizeof buf);
    ::close(ready[0]);
    temp.assign(buf, n > 0 ? std::size_t(n) : 0);
    return child;
}

} // namespace

TEST(TempFiles, NamePattern)
{
    const std::pair<const char *, bool> cases[] = {
        {"Pellucarion.bmp.a1B2c3", true}, {"Pellucarion.bmp.XXXXXX", true},
        {"Pellucarion.bmp", false},       {"Pellucarion.bmp.", false},
        {"Pellucarion.bmp.abcde", false}, {"Pellucarion.bmp.abcdefg", false},
        {"Pellucarion.bmp.ab-de_", false}, {"Pellucarion.bmp.ab.def", false},
        {"Pellucarion.bmpXabcdef", false}, {"pellucarion.bmp.abcdef", false},
        {"xPellucarion.bmp.abcdef", false}, {"Pellucarion.bmp.abcdef.png", false},
    };
    for (const auto &[name, matches] : cases)
        EXPECT_EQ(isTemporaryOf(name, "Pellucarion.bmp"), matches) << name;
}

TEST(TempFiles, CreatedPrivateAndLockedBesideTheTarget)
{
    QTemporaryDir dir;
    const std::string target = dir.path().toStdString() + "/pellucarionlite.cfg";
    std::string temp;
    const int fd = createLockedTemporary(target, temp);
    ASSERT_GE(fd, 0);
    EXPECT_TRUE(isTemporaryOf(std::filesystem::path(temp).filename().string(), "pellucarionlite.cfg")) << temp;
    struct stat st {};
    ASSERT_EQ(::stat(temp.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    // Held: a sweep leaves it; closed without a rename, it is stale and goes.
    EXPECT_EQ(removeStaleTemporaries(dir.path().toStdString(), "pellucarionlite.cfg"), 0);
    EXPECT_TRUE(std::filesystem::exists(temp));
    ::close(fd);
    EXPECT_EQ(removeStaleTemporaries(dir.path().toStdString(), "pellucarionlite.cfg"), 1);
    EXPECT_FALSE(std::filesystem::exists(temp));
}

// What a killed writer leaves goes; what another copy is writing, and whatever is not ours by
// name or kind, stays.
TEST(TempFiles, SweepRemovesOnlyStaleTemporaries)
{
    QTemporaryDir tmp;
    const std::string dir = tmp.path().toStdString();
    const std::string target = dir + "/Pellucarion.bmp";
    touch(target);
    touch(dir + "/Pellucarion.bmp.Ab12Cd"); // left by a crash
    touch(dir + "/Pellucarion.bmp.zzzzzz");
    touch(dir + "/Pellucarion.bmp.abcde");   // not the pattern
    touch(dir + "/Pellucarion.bmp.abcdefg");
    touch(dir + "/Pellucarion.bmp.old");
    touch(dir + "/holiday.png.abcdef");      // not our name
    touch(dir + "/pellucarionlite.cfg.abcdef"); // ours, but not what was asked for
    ASSERT_EQ(::mkdir((dir + "/Pellucarion.bmp.dirdir").c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir + "/Pellucarion.bmp.fififo").c_str(), 0600), 0);
    QTemporaryDir elsewhere;
    const std::string precious = elsewhere.path().toStdString() + "/precious";
    touch(precious);
    std::filesystem::create_symlink(precious, dir + "/Pellucarion.bmp.linkln");

    std::string live;
    const pid_t writer = writerInAnotherProcess(target, live);
    ASSERT_GT(writer, 0);
    ASSERT_FALSE(live.empty());

    EXPECT_EQ(removeStaleTemporaries(dir, "Pellucarion.bmp"), 2);
    const std::string liveName = std::filesystem::path(live).filename().string();
    std::vector<std::string> expected = {"Pellucarion.bmp", "Pellucarion.bmp.abcde", "Pellucarion.bmp.abcdefg",
                                         "Pellucarion.bmp.dirdir", "Pellucarion.bmp.fififo", "Pellucarion.bmp.linkln",
                                         "Pellucarion.bmp.old", "holiday.png.abcdef", "pellucarionlite.cfg.abcdef",
                                         liveName};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(pdtest::namesIn(dir), expected);
    EXPECT_TRUE(std::filesystem::exists(precious));

    // The other copy is killed in the middle of its write: now its temporary is stale.
    ::kill(writer, SIGKILL);
    int status = 0;
    ::waitpid(writer, &status, 0);
    EXPECT_EQ(removeStaleTemporaries(dir, "Pellucarion.bmp"), 1);
    EXPECT_FALSE(std::filesystem::exists(live));
    EXPECT_EQ(removeStaleTemporaries(dir, "pellucarionlite.cfg"), 1);
    EXPECT_EQ(removeStaleTemporaries(dir + "/missing", "Pellucarion.bmp"), 0);
}
