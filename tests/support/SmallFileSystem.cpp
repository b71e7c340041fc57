/*
 * Mounts a tmpfs of the given size on a fresh temporary directory, inside a mount namespace
 * private to this process, so the mount is invisible outside the test. path_ is set only after a
 * successful mount, and a non-empty path_ is what tells the destructor to detach it. The detach is
 * lazy (MNT_DETACH), so files still open on the mount do not make the unmount fail.
 */
#include "SmallFileSystem.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace pdtest {

SmallFileSystem::SmallFileSystem(const char *size)
{
    if (geteuid() != 0) {
        skipReason_ = "needs root to mount a test file system";
        return;
    }
    // Once per process: every mount after this stays inside the test.
    static const bool isolated =
        unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!isolated) {
        skipReason_ = "no private mount namespace here";
        return;
    }
    if (!dir_.isValid()) {
        ADD_FAILURE() << "no temporary directory for the mount";
        return;
    }
    const std::string where = dir_.path().toStdString();
    const std::string options = std::string("size=") + size;
    if (mount("tmpfs", where.c_str(), "tmpfs", 0, options.c_str()) != 0) {
        ADD_FAILURE() << "cannot mount a tmpfs on " << where;
        return;
    }
    path_ = where;
}

SmallFileSystem::~SmallFileSystem()
{
    if (!path_.empty())
        umount2(path_.c_str(), MNT_DETACH);
}

} // namespace pdtest
