#include "DeadMount.h"

#include "TestSupport.h"

#include <QFile>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <csignal>
#include <fstream>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace pdtest {

namespace {

bool mounted(const std::string &path)
{
    std::ifstream in("/proc/self/mountinfo");
    std::string line;
    while (std::getline(in, line))
        if (line.find(" " + path + " ") != std::string::npos)
            return true;
    return false;
}

} // namespace

DeadMount::DeadMount(const std::vector<std::string> &files)
{
    const QString bindfs = QStandardPaths::findExecutable(QStringLiteral("bindfs"));
    if (geteuid() != 0) {
        skipReason_ = "needs root to mount a file system";
        return;
    }
    if (bindfs.isEmpty()) {
        skipReason_ = pdtest::missing("needs bindfs (Debian package bindfs)");
        return;
    }
    // A container without FUSE: the machine's, not a missing package.
    if (access("/dev/fuse", R_OK | W_OK) != 0) {
        skipReason_ = "needs /dev/fuse";
        return;
    }
    // Once per process: every mount after this stays inside the test.
    static const bool isolated =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!isolated) {
        skipReason_ = "no private mount namespace here";
        return;
    }
    for (const std::string &name : files) {
        QFile f(source_.filePath(QString::fromStdString(name)));
        if (!f.open(QIODevice::WriteOnly)) {
            ADD_FAILURE() << "cannot make " << name;
            return;
        }
    }
    const std::string source = source_.path().toStdString(), target = mountPoint_.path().toStdString();
    const std::string program = bindfs.toStdString();
    daemon_ = fork();
    if (daemon_ == 0) {
        // -f: stays our child, so that its pid is the daemon's; -s: one thread.
        execl(program.c_str(), "bindfs", "-f", "-s", source.c_str(), target.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    // The mount shows in the mount table once bindfs has set it up.
    for (int i = 0; i < 2000 && !mounted(target); ++i) {
        int status;
        if (waitpid(daemon_, &status, WNOHANG) == daemon_) {
            daemon_ = -1;
            skipReason_ = "bindfs could not mount (no FUSE in this container?)";
            return;
        }
        usleep(5000);
    }
    if (!mounted(target)) {
        ADD_FAILURE() << "bindfs did not mount " << target;
        return;
    }
    path_ = target;
}

void DeadMount::freeze()
{
    if (daemon_ > 0)
        kill(daemon_, SIGSTOP);
}

DeadMount::~DeadMount()
{
    if (daemon_ > 0) {
        // Killing the daemon ends the FUSE connection: the calls still waiting fail and return.
        kill(daemon_, SIGKILL);
        waitpid(daemon_, nullptr, 0);
    }
    if (!path_.empty())
        umount2(path_.c_str(), MNT_DETACH);
}

} // namespace pdtest
