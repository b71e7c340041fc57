#pragma once
// Reading and writing file descriptors in full, and opening a file for reading without ever
// blocking on it. Needs no Qt: the command-line tool reads and writes before it loads Qt.

#include "fileio/Limits.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace fileio {

// Reads up to n bytes, retrying after signals. Returns false on an error (errno set); got holds
// what was read, fewer than n only at the end of the file.
bool readFull(int fd, void *buf, std::size_t n, std::size_t &got);
// The same at offset, without moving the file position.
bool preadFull(int fd, void *buf, std::size_t n, std::uint64_t offset, std::size_t &got);
// Writes all n bytes, retrying after signals and short writes. False on an error (errno set; a
// write that makes no progress counts as ENOSPC).
bool writeAll(int fd, const void *data, std::size_t n);
bool pwriteAll(int fd, const void *data, std::size_t n, std::uint64_t offset);

// A file opened for reading, closed when it goes.
class ReadFile {
public:
    enum class Error { None, CannotOpen, NotRegular, TooLarge };

    ReadFile() = default;
    ~ReadFile();
    ReadFile(ReadFile &&other) noexcept;
    ReadFile &operator=(ReadFile &&other) noexcept;

    int fd() const { return fd_; }
    std::int64_t size() const { return size_; }
    Error error() const { return error_; }
    // errno of a failed open (CannotOpen), else 0.
    int systemError() const { return systemError_; }
    explicit operator bool() const { return fd_ >= 0; }

private:
    friend ReadFile openRegularFile(const std::string &path, std::int64_t maxSize);
    int fd_ = -1;
    std::int64_t size_ = 0;
    Error error_ = Error::CannotOpen;
    int systemError_ = 0;
};

// Opens a regular file of at most maxSize bytes for (blocking) reads. A FIFO without a writer or
// a device never makes it wait: those are refused as NotRegular.
ReadFile openRegularFile(const std::string &path, std::int64_t maxSize = limits::kMaxFileSize);

// Whether the file can be opened for reading, without blocking; an empty path cannot.
bool canOpenForReading(const std::string &path);

// The first `limit` bytes of a regular file (all of a smaller one). False when it is missing,
// unreadable or not a regular file.
bool readFileHead(const std::string &path, std::string &out, std::size_t limit);

} // namespace fileio
