#pragma once
// Writing the wallpaper as a standard uncompressed Windows bitmap.

#include "compositor/BmpFile.h"

#include <QImage>
#include <string>

// Saves image as a 24-bit bottom-up BMP (BITMAPFILEHEADER + BITMAPINFOHEADER, no compression).
// The file is replaced atomically: the bytes go to a temporary file in the same directory,
// which is written out to the disk and renamed over path, so a reader (or a restart after a
// crash) sees the old file or the whole new one. Throws BmpWriteError naming the path and the
// cause; nothing is left behind.
void saveBmp(const QImage &image, const std::string &path,
             fileio::FileKind kind = fileio::FileKind::Wallpaper);
