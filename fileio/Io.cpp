#include "fileio/Io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fileio {

namespace {

// Calls readSome(to, count, done) until n bytes are in, the end comes or an error other than an
// interruption; got is how many came.
template <class ReadSome>
bool readLoop(void *buf, std::size_t n, std::size_t &got, ReadSome readSome)
{
    got = 0;
    while (got < n) {
        const ssize_t r = readSome(static_cast<char *>(buf) + got, n - got, got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            return false;
        if (r == 0)
            break;
        got += std::size_t(r);
    }
    return true;
}

} // namespace

bool readFull(int fd, void *buf, std::size_t n, std::size_t &got)
{
    return readLoop(buf, n, got, [fd](char *to, std::size_t count, std::size_t) { return ::read(fd, to, count); });
}

bool preadFull(int fd, void *buf, std::size_t n, std::uint64_t offset, std::size_t &got)
{
    return readLoop(buf, n, got, [fd, offset](char *to, std::size_t count, std::size_t done) {
        return ::pread(fd, to, count, off_t(offset + done));
    });
}

namespace {

// Calls writeSome(from, count, done) until all n bytes are out or an error other than an
// interruption; a write of nothing is a full disk.
template <class WriteSome>
bool writeLoop(const void *data, std::size_t n, WriteSome writeSome)
{
    const char *p = static_cast<const char *>(data);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = writeSome(p + done, n - done, done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w < 0)
            return false;
        if (w == 0) {
            errno = ENOSPC;
            return false;
        }
        done += std::size_t(w);
    }
    return true;
}

} // namespace

bool writeAll(int fd, const void *data, std::size_t n)
{
    return writeLoop(data, n, [fd](const char *from, std::size_t count, std::size_t) { return ::write(fd, from, count); });
}

bool pwriteAll(int fd, const void *data, std::size_t n, std::uint64_t offset)
{
    return writeLoop(data, n, [fd, offset](const char *from, std::size_t count, std::size_t done) {
        return ::pwrite(fd, from, count, off_t(offset + done));
    });
}

ReadFile::~ReadFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

ReadFile::ReadFile(ReadFile &&other) noexcept
    : fd_(std::exchange(other.fd_, -1)), size_(other.size_), error_(other.error_)
{
}

ReadFile &ReadFile::operator=(ReadFile &&other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        size_ = other.size_;
        error_ = other.error_;
    }
    return *this;
}

ReadFile openRegularFile(const std::string &path, std::int64_t maxSize)
{
    ReadFile f;
    // O_NONBLOCK: opening a FIFO for reading must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        f.systemError_ = errno;
        return f;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        f.systemError_ = errno;
        ::close(fd);
        return f;
    }
    if (!S_ISREG(st.st_mode) || st.st_size > maxSize) {
        f.error_ = S_ISREG(st.st_mode) ? ReadFile::Error::TooLarge : ReadFile::Error::NotRegular;
        ::close(fd);
        return f;
    }
    // Back to blocking reads for a regular file.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    f.fd_ = fd;
    f.size_ = st.st_size;
    f.error_ = ReadFile::Error::None;
    return f;
}

bool canOpenForReading(const std::string &path)
{
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool readFileHead(const std::string &path, std::string &out, std::size_t limit)
{
    const ReadFile f = openRegularFile(path, INT64_MAX);
    if (!f)
        return false;
    // Up to the limit whatever the size said: the file may grow while it is read.
    out.assign(limit, '\0');
    std::size_t got = 0;
    readFull(f.fd(), out.data(), out.size(), got);
    out.resize(got);
    return true;
}

} // namespace fileio
