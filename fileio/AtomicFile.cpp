#include "fileio/AtomicFile.h"

#include "fileio/Io.h"
#include "fileio/TempFiles.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fileio {

namespace {

using Rule = ReplaceRule;

// The settings file is written through its links as editors do (a settings file kept elsewhere
// stays linked), keeps its mode, and is private when new. Bitmaps replace whatever is at their
// name and are readable by the desktop; each can be made again, so only its own data is flushed.
// A user's output behaves like any file a tool writes.
const Rule settingsRule{Rule::Mode::KeepOrPrivate, Rule::Links::WriteThrough, Rule::Flush::Full, true, true, false};
const Rule wallpaperRule{Rule::Mode::Readable, Rule::Links::Replace, Rule::Flush::DataOnly, false, false, false};
const Rule userOutputRule{Rule::Mode::KeepOrUmask, Rule::Links::WriteThrough, Rule::Flush::Full, false, false, true};

bool makeDirectories(const std::string &dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

// Only this file's data: an fsync would also wait for the journal, which on ext4 holds every
// other file's unwritten data (hundreds of milliseconds on a busy disk).
bool writeOutData(int fd)
{
    if (::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER) == 0)
        return true;
    // File systems without it: the full flush.
    return (errno == EINVAL || errno == ESPIPE || errno == ENOSYS) && ::fdatasync(fd) == 0;
}

} // namespace

const ReplaceRule &ruleFor(FileKind kind)
{
    switch (kind) {
    case FileKind::Settings:
        return settingsRule;
    case FileKind::Wallpaper:
        return wallpaperRule;
    case FileKind::UserOutput:
        break;
    }
    return userOutputRule;
}

std::string followLinks(const std::string &path)
{
    std::filesystem::path p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return p.string();
        std::error_code ec;
        const std::filesystem::path target = std::filesystem::read_symlink(p, ec);
        if (ec)
            return {};
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    return {};
}

unsigned currentUmask()
{
    // Linux 4.7 and later tell it; elsewhere the set-and-restore, which is racy only there.
    if (std::FILE *f = std::fopen("/proc/self/status", "re")) {
        char line[256];
        unsigned mask = 0;
        bool found = false;
        while (!found && std::fgets(line, sizeof line, f))
            found = std::sscanf(line, "Umask: %o", &mask) == 1;
        std::fclose(f);
        if (found)
            return mask & 0777;
    }
    const mode_t mask = ::umask(022);
    ::umask(mask);
    return unsigned(mask) & 0777;
}

AtomicFile::AtomicFile(std::string path, FileKind kind) : path_(std::move(path)), rule_(ruleFor(kind)) {}

AtomicFile::~AtomicFile()
{
    if (!committed_ && !temp_.empty())
        ::unlink(temp_.c_str());
    if (fd_ >= 0)
        ::close(fd_);
}

bool AtomicFile::open()
{
    if (fd_ >= 0 || committed_) {
        errno = EBUSY;
        return false;
    }
    const std::filesystem::path given(path_);
    if (rule_.makeDirectory && given.has_parent_path() && !makeDirectories(given.parent_path().string())) {
        if (errno == 0)
            errno = ENOTDIR;
        return false;
    }
    target_ = rule_.links == Rule::Links::WriteThrough ? followLinks(path_) : path_;
    if (target_.empty()) {
        errno = ELOOP;
        return false;
    }
    struct stat old {};
    const bool exists = (rule_.links == Rule::Links::WriteThrough ? ::stat(target_.c_str(), &old)
                                                                  : ::lstat(target_.c_str(), &old)) == 0;
    if (!exists && errno != ENOENT)
        return false;
    if (exists && rule_.links == Rule::Links::WriteThrough && !S_ISREG(old.st_mode)) {
        // Nothing but a regular file is replaced through a link (a device, a FIFO, a directory).
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    if (exists && rule_.needsAccess && ::faccessat(AT_FDCWD, target_.c_str(), R_OK | W_OK, AT_EACCESS) != 0)
        return false;
    if (rule_.sweepFirst) {
        const std::filesystem::path t(target_);
        removeStaleTemporaries(t.has_parent_path() ? t.parent_path().string() : std::string("."),
                               t.filename().string());
    }

    fd_ = createLockedTemporary(target_, temp_);
    if (fd_ < 0)
        return false;
    bool keep = exists && S_ISREG(old.st_mode);
    mode_t mode = 0600; // as mkstemp made it
    switch (rule_.mode) {
    case Rule::Mode::KeepOrPrivate:
        break;
    case Rule::Mode::Readable:
        keep = false;
        mode = 0644;
        break;
    case Rule::Mode::KeepOrUmask:
        mode = mode_t(0666 & ~currentUmask());
        break;
    }
    if (keep) {
        if (rule_.mode == Rule::Mode::KeepOrPrivate && ::fchown(fd_, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the mode is what matters.
        }
        mode = old.st_mode & 07777;
    }
    if (mode != 0600 && ::fchmod(fd_, mode) != 0)
        return abandon();
    return true;
}

bool AtomicFile::abandon()
{
    const int err = errno;
    ::unlink(temp_.c_str());
    temp_.clear();
    ::close(fd_);
    fd_ = -1;
    errno = err;
    return false;
}

void AtomicFile::flushWritten() const
{
    if (fd_ >= 0)
        writeOutData(fd_);
}

bool AtomicFile::commit()
{
    if (fd_ < 0 || committed_) {
        errno = EBADF;
        return false;
    }
    const bool flushed = rule_.flush == Rule::Flush::Full ? ::fsync(fd_) == 0 : writeOutData(fd_);
    flushFailed_ = !flushed;
    // Renamed while still locked: under its temporary name it is never free for a sweep.
    if (!flushed || ::rename(temp_.c_str(), target_.c_str()) != 0)
        return abandon();
    committed_ = true;
    const int fd = fd_;
    fd_ = -1;
    ::close(fd); // the data is on the disk already; a late error could not undo the rename
    return true;
}

bool AtomicFile::commitNew()
{
    if (fd_ < 0 || committed_) {
        errno = EBADF;
        return false;
    }
    const bool flushed = rule_.flush == Rule::Flush::Full ? ::fsync(fd_) == 0 : writeOutData(fd_);
    flushFailed_ = !flushed;
    if (!flushed)
        return abandon();
    if (::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) != 0) {
        // File systems without it: a hard link is made only where no name is, as well.
        if ((errno != EINVAL && errno != ENOSYS) || ::link(temp_.c_str(), target_.c_str()) != 0)
            return abandon();
        ::unlink(temp_.c_str());
    }
    committed_ = true;
    const int fd = fd_;
    fd_ = -1;
    ::close(fd);
    return true;
}

bool replaceFile(const std::string &path, const void *data, std::size_t size, FileKind kind)
{
    AtomicFile file(path, kind);
    return file.open() && writeAll(file.fd(), data, size) && file.commit();
}

} // namespace fileio
