// Paths that are not regular files, at every door that opens a file by name: the picture decoder,
// the command-line tool's decode and compose, the scheduler's test for the current picture, and
// the settings file's load and save. Each refuses at once, without reading, waiting or writing.
#include "imaging/Decoder.h"
#include "settings/Config.h"
#include "wallpaper/Scheduler.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A door made in a scratch directory; undone (a writer stopped) when it goes.
struct Made {
    std::string path;
    pid_t writer = -1;
    ~Made()
    {
        if (writer > 0) {
            ::kill(writer, SIGKILL);
            ::waitpid(writer, nullptr, 0);
        }
    }
};

struct Door {
    const char *name;
    void (*make)(const std::string &dir, Made &made);
    bool exactMessage; // the decoder says "...: not a regular file." (stdin may be anything)
};

void fifo(const std::string &dir, Made &made)
{
    made.path = dir + "/waiting.jpg";
    EXPECT_EQ(::mkfifo(made.path.c_str(), 0600), 0);
}

// A FIFO with a writer that never stops: refused as well, not read for ever.
void fifoWithAnEndlessWriter(const std::string &dir, Made &made)
{
    fifo(dir, made);
    made.writer = ::fork();
    if (made.writer == 0) {
        const int fd = ::open(made.path.c_str(), O_WRONLY);
        static const char junk[4096] = {char(0xFF), char(0xD8), char(0xFF)};
        while (fd >= 0 && ::write(fd, junk, sizeof junk) > 0) {
        }
        _exit(0);
    }
}

const Door doors[] = {
    {"fifo_without_writer", fifo, true},
    {"fifo_with_an_endless_writer", fifoWithAnEndlessWriter, true},
    {"dev_zero", [](const std::string &, Made &m) { m.path = "/dev/zero"; }, true},
    {"dev_urandom", [](const std::string &, Made &m) { m.path = "/dev/urandom"; }, true},
    {"dev_stdin", [](const std::string &, Made &m) { m.path = "/dev/stdin"; }, false},
    {"directory_named_like_a_picture",
     [](const std::string &dir, Made &m) {
         m.path = dir + "/folder.png";
         EXPECT_EQ(::mkdir(m.path.c_str(), 0700), 0);
     },
     true},
    {"symlink_to_dev_zero",
     [](const std::string &dir, Made &m) {
         m.path = dir + "/zero.bmp";
         EXPECT_EQ(::symlink("/dev/zero", m.path.c_str()), 0);
     },
     true},
};

struct CliRun {
    int status = -1;
    std::string err;
};

// The command-line tool, its standard input /dev/null.
CliRun runCli(const std::vector<std::string> &args)
{
    int pipeFd[2];
    if (::pipe2(pipeFd, O_CLOEXEC) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeFd[1], 2);
        const int devNull = ::open("/dev/null", O_RDWR);
        ::dup2(devNull, 0);
        ::dup2(devNull, 1);
        static std::string tool = PD_CLI_PATH;
        std::vector<char *> argv{tool.data()};
        for (const std::string &a : args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::execv(tool.c_str(), argv.data());
        _exit(127);
    }
    ::close(pipeFd[1]);
    CliRun r;
    char buf[4096];
    // Ends when the tool does; a tool that hangs is stopped by the test's time limit.
    for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
        r.err.append(buf, std::size_t(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// What kind of thing the path is, so that a door is seen to stay what it was.
std::string kindOf(const std::string &path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return "missing";
    return S_ISFIFO(st.st_mode) ? "fifo" : S_ISDIR(st.st_mode) ? "directory" : S_ISLNK(st.st_mode) ? "link"
         : S_ISCHR(st.st_mode)  ? "device" : S_ISREG(st.st_mode) ? "file" : "other";
}

class NotARegularFile : public ::testing::TestWithParam<Door> {
protected:
    static void SetUpTestSuite() { qputenv("XDG_CONFIG_HOME", QByteArray("/nonexistent/pd-doors")); }

    // Each door is made anew for each reader: a reader may use up what the last one found.
    template <typename Check>
    void atTheDoor(const char *reader, Check check)
    {
        SCOPED_TRACE(reader);
        QTemporaryDir tmp;
        ASSERT_TRUE(tmp.isValid());
        const std::string dir = tmp.path().toStdString();
        Made made;
        GetParam().make(dir, made);
        const std::string kind = kindOf(made.path);
        check(made.path, dir);
        EXPECT_EQ(kindOf(made.path), kind) << "the door changed";
    }
};

TEST_P(NotARegularFile, IsRefusedAtEveryDoor)
{
    atTheDoor("decoder", [&](const std::string &path, const std::string &) {
        try {
            decodeFile(path);
            ADD_FAILURE() << "decoded";
        } catch (const DecoderError &e) {
            EXPECT_EQ(e.code(), DecoderError::OpenFailed) << e.what();
            if (GetParam().exactMessage)
                EXPECT_EQ(e.message(), "Opening " + path + " failed: not a regular file.");
            else
                EXPECT_EQ(e.message().rfind("Opening " + path + " failed", 0), 0u) << e.message();
        }
    });
    for (const char *command : {"decode", "compose"}) {
        atTheDoor(command, [&](const std::string &path, const std::string &dir) {
            std::vector<std::string> args{command, path, "-o", dir + "/out.png"};
            if (std::string(command) == "compose")
                args.insert(args.end(), {"--size", "64x48"});
            const CliRun r = runCli(args);
            EXPECT_EQ(r.status, 1) << r.err;
            EXPECT_NE(r.err.find("Opening " + path + " failed"), std::string::npos) << r.err;
            EXPECT_FALSE(fs::exists(dir + "/out.png"));
        });
    }
    atTheDoor("current picture", [](const std::string &path, const std::string &) {
        EXPECT_FALSE(currentPictureOpens(path));
    });
    atTheDoor("settings", [](const std::string &path, const std::string &) {
        ConfigRecord c;
        c.loadFrom(path); // as a missing file
        EXPECT_EQ(c.collectionDir, joinPath(c.installDir, "Images"));
        c.collectionDir = "/pictures";
        EXPECT_FALSE(c.saveTo(path));
    });
}

INSTANTIATE_TEST_SUITE_P(Doors, NotARegularFile, ::testing::ValuesIn(doors),
                         [](const ::testing::TestParamInfo<Door> &info) { return std::string(info.param.name); });

} // namespace
