// Replacing the wallpaper bitmap and the settings file, seen from outside while the command-line
// tool installs a wallpaper. With strace: the temporary is locked before it is written, every write
// is done before the flush to the disk begins, and the flush has finished before the rename over
// the old file. At start-up the tool removes the temporaries a crash left, never another copy's.
#include "fileio/TempFiles.h"

#include "AsNormalUser.h"
#include "TestSupport.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Call {
    QString name;
    QString fdPath; // the first argument's file, as strace -y shows it
    QString args;
    int start = -1, end = -1; // lines where the call began and returned
};

// Reads a trace of strace -f -y -o: one call per line, or a call cut in two by another thread's.
std::vector<Call> parseTrace(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral(R"(^\d+\s+(\w+)\((.*)$)"));
    static const QRegularExpression resumed(QStringLiteral(R"(^(\d+)\s+<\.\.\. (\w+) resumed>)"));
    static const QRegularExpression fd(QStringLiteral(R"(^\d+<([^>]*)>)"));
    std::vector<Call> calls;
    std::map<QString, std::size_t> pending; // pid -> unfinished call
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        const QString pid = line.section(QLatin1Char(' '), 0, 0);
        if (const auto m = resumed.match(line); m.hasMatch()) {
            if (auto it = pending.find(pid); it != pending.end()) {
                calls[it->second].end = i;
                pending.erase(it);
            }
            continue;
        }
        const auto m = whole.match(line);
        if (!m.hasMatch())
            continue;
        Call c;
        c.name = m.captured(1);
        c.args = m.captured(2);
        c.fdPath = fd.match(c.args).captured(1);
        c.start = i;
        if (line.endsWith(QLatin1String("<unfinished ...>")))
            pending[pid] = calls.size();
        else
            c.end = i;
        calls.push_back(c);
    }
    return calls;
}

bool isFlush(const Call &c)
{
    if (c.name == QLatin1String("fsync") || c.name == QLatin1String("fdatasync"))
        return true;
    // The whole file, waiting until it is written (a bare SYNC_FILE_RANGE_WRITE only starts it).
    return c.name == QLatin1String("sync_file_range") && c.args.contains(QLatin1String(">, 0, 0, "))
        && c.args.contains(QLatin1String("SYNC_FILE_RANGE_WAIT_AFTER"))
        && c.args.contains(QLatin1String("SYNC_FILE_RANGE_WRITE"));
}

// Checks the order for the file `target`; "" when it is right.
std::string checkReplacement(const std::vector<Call> &calls, const QString &target)
{
    const Call *rename = nullptr;
    QString temp;
    static const QRegularExpression renamed(QStringLiteral(R"re("([^"]+)", (?:AT_FDCWD, )?"([^"]+)")re"));
    for (const Call &c : calls) {
        if (!c.name.startsWith(QLatin1String("rename")))
            continue;
        const auto m = renamed.match(c.args);
        if (m.hasMatch() && m.captured(2) == target && m.captured(1).startsWith(target + QLatin1Char('.'))) {
            rename = &c;
            temp = m.captured(1);
        }
    }
    if (!rename)
        return "no rename of a temporary over " + target.toStdString();
    int lockStart = -1, firstWrite = -1, lastWriteEnd = -1, flushStart = -1, flushEnd = -1;
    for (const Call &c : calls) {
        if (c.fdPath != temp || c.start > rename->start)
            continue;
        if (c.name == QLatin1String("flock") && c.args.contains(QLatin1String("LOCK_EX")) && lockStart < 0)
            lockStart = c.start;
        if (c.name == QLatin1String("write") || c.name == QLatin1String("pwrite64")) {
            if (firstWrite < 0)
                firstWrite = c.start;
            lastWriteEnd = std::max(lastWriteEnd, c.end);
        }
    }
    for (const Call &c : calls)
        if (c.fdPath == temp && isFlush(c) && c.start > lastWriteEnd && c.start < rename->start) {
            flushStart = c.start;
            flushEnd = c.end;
        }
    const std::string name = temp.toStdString();
    if (firstWrite < 0)
        return "nothing written to " + name;
    if (lockStart < 0 || lockStart > firstWrite)
        return name + " was written before it was locked";
    if (flushStart < 0)
        return name + " was not flushed to the disk after its last write and before the rename";
    if (flushEnd < 0 || flushEnd > rename->start)
        return name + " was renamed before its flush had finished";
    return "";
}

} // namespace

// A private home whose desktop accepts any wallpaper.
class CliInstall : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        root = tmp.path();
        ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/config/Brastelmark Group")));
        pdtest::writeFile(root + QStringLiteral("/config/Brastelmark Group/Pellucarion Diri.conf"),
                          "[General]\nWallpaperCommand=true %f\n");
        data = root + QStringLiteral("/data/pellucarion-diri");
        ASSERT_TRUE(QDir().mkpath(data));
    }
    // Runs the tool's install, under `wrapper` (a command and its arguments) when given.
    void install(const QStringList &wrapper = {})
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/data"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // LeakSanitizer cannot run under ptrace; the sanitizer build's tool would fail under strace.
        if (!wrapper.isEmpty()) {
            const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       asan.isEmpty() ? QStringLiteral("detect_leaks=0") : asan + QStringLiteral(":detect_leaks=0"));
        }
        p.setProcessEnvironment(env);
        QStringList command = wrapper;
        command << pdtest::binaryDir() + QStringLiteral("/bin/pellucarion-diri-cli") << QStringLiteral("install")
                << pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/png_rgb8.png")
                << QStringLiteral("--screen") << QStringLiteral("64x48");
        p.start(command.takeFirst(), command);
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    }
    std::string path(const char *name) const { return (data + QLatin1Char('/') + QLatin1String(name)).toStdString(); }

    QTemporaryDir tmp;
    QString root, data;
};

TEST_F(CliInstall, FlushComesBeforeTheRename)
{
    const QString strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
    ASSERT_FALSE(strace.isEmpty()) << "strace is needed (scripts/deps/base.txt)";
    const QString trace = root + QStringLiteral("/trace");
    install({strace, QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-y"), QStringLiteral("-s"),
             QStringLiteral("4096"), QStringLiteral("-o"), trace, QStringLiteral("-e"),
             QStringLiteral("trace=flock,write,pwrite64,fsync,fdatasync,sync_file_range,rename,renameat,renameat2")});

    const std::vector<Call> calls = parseTrace(QString::fromLocal8Bit(pdtest::readFile(trace)));
    EXPECT_EQ(checkReplacement(calls, data + QStringLiteral("/Pellucarion.bmp")), "");
    EXPECT_EQ(checkReplacement(calls, data + QStringLiteral("/pellucarionlite.cfg")), "");
}

TEST_F(CliInstall, StartUpRemovesStaleTemporariesButNotAnotherCopysWrite)
{
    for (const char *stale : {"Pellucarion.bmp.Ab12Cd", "pellucarionlite.cfg.zzzzzz"})
        pdtest::writeFile(QString::fromStdString(path(stale)), QByteArray(4096, 'x'));
    pdtest::writeFile(QString::fromStdString(path("Pellucarion.bmp.mine")), "not ours to remove");
    // Another running copy in the middle of writing the wallpaper.
    std::string live;
    const int held = createLockedTemporary(path("Pellucarion.bmp"), live);
    ASSERT_GE(held, 0);
    // The settings file linked elsewhere: a crash there left a temporary beside the real file.
    const std::string dotfiles = (root + QStringLiteral("/dotfiles")).toStdString();
    std::filesystem::create_directories(dotfiles);
    std::filesystem::create_symlink(dotfiles + "/real.cfg", path("pellucarionlite.cfg"));
    pdtest::writeFile(QString::fromStdString(dotfiles + "/real.cfg.q1w2e3"), "partial");

    install();

    EXPECT_FALSE(std::filesystem::exists(path("Pellucarion.bmp.Ab12Cd")));
    EXPECT_FALSE(std::filesystem::exists(path("pellucarionlite.cfg.zzzzzz")));
    EXPECT_FALSE(std::filesystem::exists(dotfiles + "/real.cfg.q1w2e3"));
    EXPECT_TRUE(std::filesystem::exists(path("Pellucarion.bmp.mine")));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::is_regular_file(path("Pellucarion.bmp")));
    // The settings went through the link.
    EXPECT_TRUE(std::filesystem::is_symlink(path("pellucarionlite.cfg")));
    EXPECT_EQ(std::filesystem::file_size(dotfiles + "/real.cfg"), 536u);
    ::close(held);
}

// Run by a user whom the file's rights bind: a settings file made read-only is not replaced, and
// the tool says that it could not be written (the wallpaper itself is set).
TEST_F(CliInstall, ReadOnlySettingsFileIsKeptAndReported)
{
    for (const QString &dir : {root, root + QStringLiteral("/data"), data})
        pdtest::openToEveryone(dir.toStdString());
    const std::string settings = path("pellucarionlite.cfg");
    const std::string tool = (pdtest::binaryDir() + QStringLiteral("/bin/pellucarion-diri-cli")).toStdString();
    const std::string picture = (pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/png_rgb8.png")).toStdString();
    const std::string configHome = (root + QStringLiteral("/config")).toStdString();
    const std::string dataHome = (root + QStringLiteral("/data")).toStdString();

    const std::string failure = pdtest::asNormalUser([&]() -> std::string {
        // The tool once to make the file, then again with the file read-only.
        auto install = [&](std::string &err) {
            int pipeFd[2];
            if (::pipe(pipeFd) != 0)
                return -1;
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::dup2(pipeFd[1], 2);
                ::close(pipeFd[0]);
                ::setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
                ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
                ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
                ::execl(tool.c_str(), tool.c_str(), "install", picture.c_str(), "--screen", "64x48", nullptr);
                _exit(127);
            }
            ::close(pipeFd[1]);
            char buf[4096];
            for (ssize_t n; (n = ::read(pipeFd[0], buf, sizeof buf)) > 0;)
                err.append(buf, std::size_t(n));
            ::close(pipeFd[0]);
            int status = 0;
            ::waitpid(pid, &status, 0);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        };
        std::string err;
        if (install(err) != 0)
            return "the first installation failed: " + err;
        if (::chmod(settings.c_str(), 0444) != 0)
            return "no chmod";
        const QByteArray before = pdtest::readFile(QString::fromStdString(settings));
        err.clear();
        const int status = install(err);
        if (status != 1 || err.find("could not be written") == std::string::npos)
            return "status " + std::to_string(status) + ": " + err;
        if (pdtest::readFile(QString::fromStdString(settings)) != before)
            return "the read-only file was replaced";
        struct stat st {};
        if (::stat(settings.c_str(), &st) != 0 || (st.st_mode & 07777) != 0444)
            return "the mode changed";
        return "";
    });
    EXPECT_EQ(failure, "");
}
