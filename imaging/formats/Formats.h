#pragma once
// The decoders of the formats module, each like the kit's own: a Picture of B, G, R, A bytes,
// bottom row first, or a DecoderError whose message begins "Decoding <format>: ".

#include "imaging/Decoder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class RowDecoder;

namespace imaging_formats {

// Worker threads of libjxl: -1 (the default) as many as it suggests for the machine, 0 none (the
// fuzz targets: for their tiny pictures, starting threads costs more than decoding).
extern int jxlWorkerThreads;

Picture decodeWebp(const std::uint8_t *data, std::size_t size);
Picture decodeHeif(const char *format, const std::uint8_t *data, std::size_t size);
Picture decodeJxl(const std::uint8_t *data, std::size_t size);

std::unique_ptr<RowDecoder> openWebpRows(std::vector<std::uint8_t> &&bytes);
std::unique_ptr<RowDecoder> openHeifRows(const char *format, std::vector<std::uint8_t> &&bytes);
std::unique_ptr<RowDecoder> openJxlRows(std::vector<std::uint8_t> &&bytes);

// Rows of a picture that is decoded whole by the first read (on the decoding thread); the size
// comes from the header. A picture of another size than the header said fails the read.
std::unique_ptr<RowDecoder> rowsOfWhole(const char *format, std::int32_t width, std::int32_t height,
                                        std::function<Picture()> decode);

// Red and blue exchanged, rows turned bottom first: from a library's top-down R, G, B(, A) rows.
void copyRgbRows(Picture &picture, const std::uint8_t *top, std::size_t stride, int channels);

} // namespace imaging_formats
