#include "fileio/TempFiles.h"

#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

int createLockedTemporary(const std::string &path, std::string &tempPath)
{
    // A sweep may take the lock between creation and our flock and remove the file; it is then
    // gone from the directory, and we start again with a new name.
    for (int attempt = 0; attempt < 10; ++attempt) {
        std::string name = path + ".XXXXXX";
        const int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        struct stat st {};
        int err = 0;
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno != EINTR) {
                err = errno;
                break;
            }
        }
        if (err == 0 && ::fstat(fd, &st) == 0 && st.st_nlink > 0) {
            tempPath = std::move(name);
            return fd;
        }
        ::close(fd);
        if (err != 0) {
            ::unlink(name.c_str());
            errno = err;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
}

bool isTemporaryOf(const std::string &name, const std::string &base)
{
    if (name.size() != base.size() + 7 || name.compare(0, base.size(), base) != 0 || name[base.size()] != '.')
        return false;
    for (std::size_t i = base.size() + 1; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

int removeStaleTemporaries(const std::string &dir, const std::string &base)
{
    DIR *d = ::opendir(dir.c_str());
    if (!d)
        return 0;
    const int dirFd = ::dirfd(d);
    int removed = 0;
    while (const dirent *e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (!isTemporaryOf(name, base))
            continue;
        // Not through a link, and without waiting on a FIFO someone put there.
        const int fd = ::openat(dirFd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat held {}, named {};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            // Still the same file under that name (not renamed into place meanwhile).
            && ::fstatat(dirFd, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev
            && named.st_ino == held.st_ino && ::unlinkat(dirFd, name.c_str(), 0) == 0)
            ++removed;
        ::close(fd);
    }
    ::closedir(d);
    return removed;
}
