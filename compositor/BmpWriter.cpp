/*
 * Saves a QImage as a 24-bit bitmap by feeding its 32-bit rows in blocks to a BmpFileWriter, then
 * committing the file.
 */
#include "compositor/BmpWriter.h"

#include <algorithm>
#include <vector>

void saveBmp(const QImage &image, const std::string &path, fileio::FileKind kind)
{
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        throw BmpWriteError("Cannot write bitmap " + path + ": the image is empty");
    // ARGB32 passes unconverted, because packing keeps only three bytes of each pixel.
    const QImage rgb = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        ? image
        : image.convertToFormat(QImage::Format_RGB32);
    BmpFileWriter writer(path, rgb.width(), rgb.height(), kind);
    // Blocks of about 1 MiB: one system call per row costs more than converting it.
    const int rowsPerBlock = std::max(1, int((std::size_t(1) << 20) / (std::size_t(rgb.width()) * 3 + 3)));
    std::vector<std::uint8_t> scratch;
    for (int y = 0; y < rgb.height(); y += rowsPerBlock) {
        const int n = std::min(rowsPerBlock, rgb.height() - y);
        writer.writeRows(y, n, rgb.constScanLine(y), std::size_t(rgb.bytesPerLine()), scratch);
    }
    writer.commit();
}
