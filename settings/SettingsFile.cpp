#include "settings/SettingsFile.h"

#include "platform/TempFiles.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace settingsfile {

namespace {

bool makeDirectories(const std::string &dir)
{
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return std::filesystem::is_directory(dir, ec);
}

bool writeAll(int fd, const char *p, std::size_t n)
{
    while (n > 0) {
        ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

std::string trimmed(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

bool readSmallFile(const std::string &path, std::string &out, std::size_t limit)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    out.clear();
    char buf[1024];
    while (out.size() < limit) {
        ssize_t n = ::read(fd, buf, std::min(sizeof buf, limit - out.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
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

bool replaceFile(const std::string &path, const char *data, std::size_t size)
{
    const std::string dir = std::filesystem::path(path).parent_path().string();
    if (!dir.empty() && !makeDirectories(dir))
        return false;
    // Through the links, as editors write: a settings file kept elsewhere stays linked.
    const std::string target = followLinks(path);
    if (target.empty())
        return false;
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return false;
    // A rename needs only a writable directory; the file's own rights decide whether it may be
    // replaced. Nor is anything but a regular file replaced (a device behind a link, a FIFO).
    if (exists && (!S_ISREG(old.st_mode) || ::faccessat(AT_FDCWD, target.c_str(), R_OK | W_OK, AT_EACCESS) != 0))
        return false;

    std::string temp;
    const int fd = createLockedTemporary(target, temp);
    if (fd < 0)
        return false;
    bool ok = true;
    if (exists) {
        if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
            // Only root may give a file away; the mode is what matters.
        }
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    }
    ok = ok && writeAll(fd, data, size) && ::fsync(fd) == 0;
    // Renamed while still locked: under its temporary name it is never free for a sweep.
    ok = ok && ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok)
        ::unlink(temp.c_str());
    ::close(fd);
    return ok;
}

std::optional<std::string> rawIniValue(const std::string &file, const std::string &key)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::optional<std::string> value;
    bool general = true; // lines before any section belong to [General]
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        if (t[0] == '[') {
            general = t == "[General]";
            continue;
        }
        const auto eq = t.find('=');
        if (general && eq != std::string::npos && trimmed(t.substr(0, eq)) == key)
            value = trimmed(t.substr(eq + 1));
    }
    return value;
}

} // namespace settingsfile
