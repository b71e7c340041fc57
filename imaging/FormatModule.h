#pragma once
// WebP, HEIF (HEIC and AVIF) and JPEG XL are decoded by libwebp, libheif and libjxl in a module of
// their own (imaging/formats/), loaded the first time such a file is met: linking those libraries
// (and the codecs libheif pulls in) costs every start of the program tens of milliseconds, which a
// collection of JPEGs should not pay.

#include "imaging/Decoder.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class RowDecoder;

// WebP ("RIFF" ... "WEBP"), HEIF and AVIF (an ISO "ftyp" box with one of their brands), JPEG XL
// (a bare codestream or its container); Unknown otherwise.
PictureFormat detectNewerFormat(const std::uint8_t *data, std::size_t size);

// What the module offers. Both functions throw DecoderError as the other decoders do; the picture
// is as the library gives it (libheif and libjxl turn it upright, WebP's EXIF is left to us).
struct FormatModuleApi {
    int abi; // kFormatModuleAbi of the build that made the module
    Picture (*decode)(PictureFormat format, const std::uint8_t *data, std::size_t size);
    // Rows of the picture in bytes (the whole file); nullptr when the header is not one the module
    // streams. Never throws DecoderError.
    std::unique_ptr<RowDecoder> (*openRows)(PictureFormat format, std::vector<std::uint8_t> &&bytes);
};
constexpr int kFormatModuleAbi = 1;

// Loads the module on first use. Throws "Decoding <format>: Cannot load the decoder (...)." when
// it is missing.
Picture decodeWithModule(PictureFormat format, const std::uint8_t *data, std::size_t size);
// nullptr when the module is missing or does not stream this file.
std::unique_ptr<RowDecoder> openModuleRows(PictureFormat format, std::vector<std::uint8_t> &&bytes);

extern "C" const FormatModuleApi *pellucarionDiriFormats();
