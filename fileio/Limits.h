#pragma once
// Every cap on what the program reads and makes, in one place, so that the decoder, the streaming
// reader, the command line and the launcher cannot drift apart.

#include <cstdint>

namespace limits {

// A picture's side, and its pixels in all (1 GiB of 32-bit pixels); decoders refuse more before
// allocating anything.
inline constexpr std::int32_t kMaxPictureSide = 65535;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t(1) << 28;

// A size given on a command line: a BMP and QImage side, and no more pixels than a picture holds.
inline constexpr std::int32_t kMaxSizeSide = 32767;
inline constexpr std::int64_t kMaxSizePixels = kMaxPicturePixels;

// Whole picture files are read into memory; the largest picture allowed holds 1 GiB of pixels,
// and no sane file of it is much larger.
inline constexpr std::int64_t kMaxFileSize = std::int64_t(2) << 30;

// A progressive JPEG's scans: each may walk every block of the picture even when its data is a
// few bytes; real files have about ten.
inline constexpr int kMaxJpegScans = 100;

} // namespace limits
