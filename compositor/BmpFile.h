#pragma once
// The wallpaper bitmap file, written a few rows at a time: a standard uncompressed Windows
// bitmap, 24 bits, bottom row first. Needs no Qt.

#include "fileio/AtomicFile.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace fileio {
class AtomicFile;
}

// A bitmap could not be written: the message names the path and the cause.
class BmpWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The same file written a few rows at a time, in any order, so that a composition never holds
// the whole wallpaper. Rows go to a temporary file beside path; commit() replaces path with it,
// and a writer destroyed without commit() removes it.
class BmpFileWriter {
public:
    // Creates the temporary file and writes the headers. kind: the wallpaper's own rule, or a
    // file the user named (its mode from the umask, a link written through). Throws BmpWriteError.
    BmpFileWriter(const std::string &path, int width, int height,
                  fileio::FileKind kind = fileio::FileKind::Wallpaper);
    ~BmpFileWriter();
    BmpFileWriter(const BmpFileWriter &) = delete;
    BmpFileWriter &operator=(const BmpFileWriter &) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // Writes wallpaper rows y .. y + count - 1, given as 32-bit pixels (QRgb: blue, green, red,
    // unused), row i at first + i * stride bytes. scratch is the caller's conversion buffer.
    // Several threads may write rows that do not overlap at once. Throws BmpWriteError.
    // startWriting: put the rows on their way to the disk at once, so that commit() has little
    // left to wait for; not for rows that will be written over soon.
    void writeRows(int y, int count, const std::uint8_t *first, std::size_t stride,
                   std::vector<std::uint8_t> &scratch, bool startWriting = true);
    // Puts rows y .. y + count - 1 on their way to the disk.
    void startWriteback(int y, int count);
    // Waits until what is written so far is on the disk (errors are left to commit()).
    void flushWritten();

    // Writes count pixels of row y from column x on, over what was written there before.
    // Throws BmpWriteError.
    void writeSpan(int y, int x, int count, const std::uint8_t *pixels, std::vector<std::uint8_t> &scratch);

    // The file this one will replace leaves the page cache now, while there is time: dropping a
    // wallpaper's worth of cached pages in the rename itself costs a few milliseconds at the end.
    // Its data stays on the disk until the rename. Harmless when there is no such file.
    void releaseReplacedFile() const;

    // Once every row is written: writes the file out to the disk, then renames it over path.
    // Throws BmpWriteError.
    void commit();

private:
    std::string path_;
    std::unique_ptr<fileio::AtomicFile> file_;
    int fd_ = -1;
    int width_, height_;
    std::size_t rowBytes_;
    bool committed_ = false;
    std::atomic<std::int64_t> rowsWritten_{0};
};
