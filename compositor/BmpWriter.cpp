#include "compositor/BmpWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    throw std::runtime_error(message);
}

bool writeAll(int fd, const std::uint8_t *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= std::size_t(n);
    }
    return true;
}

std::string directoryOf(const std::string &path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Removes the temporary file unless the rename took it.
struct TempFile {
    std::string path;
    int fd = -1;
    bool keep = false;
    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!keep && !path.empty())
            ::unlink(path.c_str());
    }
};

} // namespace

void saveBmp(const QImage &image, const std::string &path)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        fail(path, "the image is empty", 0);
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);

    const std::uint64_t width = std::uint64_t(rgb.width()), height = std::uint64_t(rgb.height());
    const std::uint64_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint64_t imageBytes = rowBytes * height;
    const std::uint64_t fileBytes = fileHeaderSize + infoHeaderSize + imageBytes;
    if (fileBytes > 0xFFFFFFFFu || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        fail(path, "the image is too large for a bitmap file", 0);

    std::uint8_t header[fileHeaderSize + infoHeaderSize] = {};
    header[0] = 'B';
    header[1] = 'M';
    put32(header + 2, std::uint32_t(fileBytes));
    put32(header + 10, fileHeaderSize + infoHeaderSize);
    std::uint8_t *info = header + fileHeaderSize;
    put32(info + 0, infoHeaderSize);
    put32(info + 4, std::uint32_t(width));
    put32(info + 8, std::uint32_t(height)); // positive: bottom row first
    put16(info + 12, 1);                    // planes
    put16(info + 14, 24);                   // bits per pixel
    put32(info + 16, 0);                    // BI_RGB
    put32(info + 20, std::uint32_t(imageBytes));
    put32(info + 24, std::uint32_t(pixelsPerMetre));
    put32(info + 28, std::uint32_t(pixelsPerMetre));

    TempFile temp;
    std::string pattern = path + ".XXXXXX";
    temp.fd = ::mkstemp(pattern.data());
    if (temp.fd < 0)
        fail(path, "cannot create a temporary file", errno);
    temp.path = pattern;
    // mkstemp makes the file private; a wallpaper is read by the desktop as any picture is.
    ::fchmod(temp.fd, 0644);

    bool ok = writeAll(temp.fd, header, sizeof header);
    // Rows go out in blocks of about 1 MiB: one system call per row costs more than converting it.
    const std::uint64_t rowsPerBlock = std::max<std::uint64_t>(1, (std::uint64_t(1) << 20) / rowBytes);
    std::vector<std::uint8_t> block(std::size_t(std::min(rowsPerBlock, height) * rowBytes), 0);
    for (std::uint64_t y = 0; ok && y < height;) {
        const std::uint64_t n = std::min(rowsPerBlock, height - y);
        for (std::uint64_t i = 0; i < n; ++i, ++y) {
            const auto *src = reinterpret_cast<const QRgb *>(rgb.constScanLine(int(height - 1 - y)));
            std::uint8_t *dst = block.data() + i * rowBytes;
            for (std::uint64_t x = 0; x < width; ++x) {
                *dst++ = std::uint8_t(qBlue(src[x]));
                *dst++ = std::uint8_t(qGreen(src[x]));
                *dst++ = std::uint8_t(qRed(src[x]));
            }
        }
        ok = writeAll(temp.fd, block.data(), std::size_t(n * rowBytes));
    }
    if (!ok)
        fail(path, "writing failed", errno);
    if (::fsync(temp.fd) != 0)
        fail(path, "flushing to disk failed", errno);
    const int fd = temp.fd;
    temp.fd = -1;
    if (::close(fd) != 0)
        fail(path, "closing failed", errno);
    if (::rename(temp.path.c_str(), path.c_str()) != 0)
        fail(path, "replacing the file failed", errno);
    temp.keep = true;

    // Make the rename itself durable.
    const int dir = ::open(directoryOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}
