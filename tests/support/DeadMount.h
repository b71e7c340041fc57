#pragma once
// A network mount that is gone, as the program meets it: a FUSE file system (bindfs) whose
// daemon is stopped, so that every look at the mount (listing, statfs) waits in the kernel.
// Mounted in the test's private mount namespace; the daemon is killed at the end, which wakes
// every waiting call with an error. Needs root, /dev/fuse and bindfs.

#include <QTemporaryDir>
#include <string>
#include <sys/types.h>

namespace pdtest {

class DeadMount {
public:
    // Mounts a directory holding the given file names, alive until freeze().
    explicit DeadMount(const std::vector<std::string> &files);
    ~DeadMount();
    DeadMount(const DeadMount &) = delete;
    DeadMount &operator=(const DeadMount &) = delete;

    // The mount point; empty when the machine cannot do it (see skipReason()).
    const std::string &path() const { return path_; }
    const std::string &skipReason() const { return skipReason_; }
    // From now on every access to the mount hangs.
    void freeze();

private:
    QTemporaryDir source_, mountPoint_;
    std::string path_, skipReason_;
    pid_t daemon_ = -1;
};

} // namespace pdtest
