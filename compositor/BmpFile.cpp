#include "compositor/BmpFile.h"

#include "fileio/AtomicFile.h"
#include "fileio/Io.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::uint32_t fileHeaderSize = 14;
constexpr std::uint32_t infoHeaderSize = 40;
constexpr std::int32_t pixelsPerMetre = 3780; // 96 dots per inch

void put16(std::uint8_t *p, std::uint16_t v)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}

void put32(std::uint8_t *p, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

[[noreturn]] void fail(const std::string &path, const std::string &what, int err)
{
    std::string message = "Cannot write bitmap " + path + ": " + what;
    if (err != 0)
        message += std::string(" (") + std::strerror(err) + ")";
    throw BmpWriteError(message);
}

constexpr std::uint32_t headerBytes = fileHeaderSize + infoHeaderSize;

// One row of 32-bit pixels as blue, green, red: four bytes stored per pixel, three kept (the
// fourth is overwritten by the next pixel), the last pixel byte by byte.
void packPixels(const std::uint8_t *src, std::uint8_t *dst, std::size_t width)
{
    if (width == 0)
        return;
    for (std::size_t x = 0; x + 1 < width; ++x, src += 4, dst += 3)
        std::memcpy(dst, src, 4);
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Four pixels a step: sixteen bytes stored, twelve kept. A store never reaches past the row, so
// that rows can lie next to each other in any order.
__attribute__((target("ssse3"))) void packRowSsse3(const std::uint8_t *src, std::uint8_t *dst, std::size_t width)
{
    const __m128i order = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    std::size_t x = 0;
    for (; x + 6 <= width; x += 4, src += 16, dst += 12)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst),
                         _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(src)), order));
    packPixels(src, dst, width - x);
}

void packRow(const std::uint8_t *src, std::uint8_t *dst, std::size_t width)
{
    static const bool ssse3 = __builtin_cpu_supports("ssse3");
    if (ssse3)
        packRowSsse3(src, dst, width);
    else
        packPixels(src, dst, width);
}
#else
void packRow(const std::uint8_t *src, std::uint8_t *dst, std::size_t width)
{
    packPixels(src, dst, width);
}
#endif

} // namespace

BmpFileWriter::BmpFileWriter(const std::string &path, int width, int height, fileio::FileKind kind)
    : path_(path), width_(width), height_(height)
{
    if (width <= 0 || height <= 0)
        fail(path, "the image is empty", 0);
    const std::uint64_t w = std::uint64_t(width), h = std::uint64_t(height);
    const std::uint64_t rowBytes = (w * 3 + 3) / 4 * 4;
    const std::uint64_t imageBytes = rowBytes * h;
    const std::uint64_t fileBytes = headerBytes + imageBytes;
    if (fileBytes > 0xFFFFFFFFu)
        fail(path, "the image is too large for a bitmap file", 0);
    rowBytes_ = std::size_t(rowBytes);

    std::uint8_t header[headerBytes] = {};
    header[0] = 'B';
    header[1] = 'M';
    put32(header + 2, std::uint32_t(fileBytes));
    put32(header + 10, headerBytes);
    std::uint8_t *info = header + fileHeaderSize;
    put32(info + 0, infoHeaderSize);
    put32(info + 4, std::uint32_t(w));
    put32(info + 8, std::uint32_t(h)); // positive: bottom row first
    put16(info + 12, 1);               // planes
    put16(info + 14, 24);              // bits per pixel
    put32(info + 16, 0);               // BI_RGB
    put32(info + 20, std::uint32_t(imageBytes));
    put32(info + 24, std::uint32_t(pixelsPerMetre));
    put32(info + 28, std::uint32_t(pixelsPerMetre));

    // Locked while it is written, so that a start-up sweep leaves it alone.
    file_ = std::make_unique<fileio::AtomicFile>(path, kind);
    if (!file_->open())
        fail(path, "cannot create a temporary file", errno);
    fd_ = file_->fd();
    // Rows arrive out of order; the headers go first so that every later write fills a hole.
    if (!fileio::pwriteAll(fd_, header, sizeof header, 0))
        fail(path, "writing failed", errno);
}

// An uncommitted temporary goes with file_, removed while still locked: a sweep never sees it free.
BmpFileWriter::~BmpFileWriter() = default;

void BmpFileWriter::writeRows(int y, int count, const std::uint8_t *first, std::size_t stride,
                              std::vector<std::uint8_t> &scratch, bool startWriting)
{
    if (count <= 0)
        return;
    if (y < 0 || count > height_ - y || fd_ < 0)
        throw std::logic_error("BmpFileWriter: rows outside the bitmap");
    // Rows y .. y + count - 1 are one stretch of the file, bottom row first.
    const std::size_t bytes = std::size_t(count) * rowBytes_;
    if (scratch.size() < bytes)
        scratch.resize(bytes);
    const std::size_t pixelBytes = std::size_t(width_) * 3;
    for (int i = 0; i < count; ++i) {
        std::uint8_t *dst = scratch.data() + std::size_t(count - 1 - i) * rowBytes_;
        packRow(first + std::size_t(i) * stride, dst, std::size_t(width_));
        std::memset(dst + pixelBytes, 0, rowBytes_ - pixelBytes);
    }
    const std::uint64_t offset = headerBytes + std::uint64_t(height_ - y - count) * rowBytes_;
    if (!fileio::pwriteAll(fd_, scratch.data(), bytes, offset))
        fail(path_, "writing failed", errno);
    if (startWriting)
        startWriteback(y, count);
    rowsWritten_ += count;
}

void BmpFileWriter::startWriteback(int y, int count)
{
    if (count <= 0 || y < 0 || count > height_ - y || fd_ < 0)
        return;
    // Where the file system cannot, the flush before the rename does it all.
    const std::uint64_t offset = headerBytes + std::uint64_t(height_ - y - count) * rowBytes_;
    ::sync_file_range(fd_, off_t(offset), off_t(std::uint64_t(count) * rowBytes_), SYNC_FILE_RANGE_WRITE);
}

void BmpFileWriter::writeSpan(int y, int x, int count, const std::uint8_t *pixels, std::vector<std::uint8_t> &scratch)
{
    if (count <= 0)
        return;
    if (y < 0 || y >= height_ || x < 0 || count > width_ - x || fd_ < 0)
        throw std::logic_error("BmpFileWriter: pixels outside the bitmap");
    const std::size_t bytes = std::size_t(count) * 3;
    if (scratch.size() < bytes)
        scratch.resize(bytes);
    packRow(pixels, scratch.data(), std::size_t(count));
    const std::uint64_t offset = headerBytes + std::uint64_t(height_ - 1 - y) * rowBytes_ + std::uint64_t(x) * 3;
    if (!fileio::pwriteAll(fd_, scratch.data(), bytes, offset))
        fail(path_, "writing failed", errno);
}

void BmpFileWriter::flushWritten()
{
    if (fd_ >= 0)
        file_->flushWritten();
}

void BmpFileWriter::releaseReplacedFile() const
{
    // Not through a symbolic link: the rename replaces the link, not what it points to.
    const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

void BmpFileWriter::commit()
{
    if (fd_ < 0 || committed_)
        throw std::logic_error("BmpFileWriter: nothing to commit");
    if (rowsWritten_ != height_)
        throw std::logic_error("BmpFileWriter: rows missing");
    fd_ = -1; // closed by the commit, whatever it gives
    if (!file_->commit())
        fail(path_, file_->flushFailed() ? "flushing to disk failed" : "replacing the file failed", errno);
    committed_ = true;
}
