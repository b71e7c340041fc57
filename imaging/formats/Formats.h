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
// Bytes the WebP and JPEG XL row decoders give their library at a time: 0 (the default) each
// decoder's own; the fuzz targets give a few, so that their small inputs are read in pieces too.
extern std::size_t rowsInputPiece;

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

// A picture-sized buffer that a library writes rows into, top row first, in any order, of which
// only the rows not yet handed out take memory: the pages of the rows above a given one are given
// back to the system. The library's output buffer stays one piece, as its API wants, while the
// composition holds no more than the rows in flight.
class RowWindow {
public:
    // Throws the size-cap message of format beyond the cap, std::bad_alloc without address space.
    RowWindow(const char *format, std::int32_t width, std::int32_t height);
    ~RowWindow();
    RowWindow(const RowWindow &) = delete;
    RowWindow &operator=(const RowWindow &) = delete;

    std::uint8_t *data() { return data_; }
    std::size_t size() const { return stride_ * std::size_t(height_); }
    std::size_t stride() const { return stride_; }
    std::uint8_t *row(std::int32_t y) { return data_ + std::size_t(y) * stride_; }
    // Rows above y are handed out: their pages go back (reading them again gives zeros).
    void releaseAbove(std::int32_t y);

private:
    std::uint8_t *data_ = nullptr;
    void *mapping_ = nullptr;
    std::size_t length_ = 0, released_ = 0, stride_ = 0;
    std::int32_t height_ = 0;
};

// One row of a library's R, G, B(, A) pixels as B, G, R, A.
void rgbRowToBgra(const std::uint8_t *in, std::uint8_t *out, std::int32_t width, int channels);
// Red and blue exchanged, rows turned bottom first: from a library's top-down R, G, B(, A) rows.
void copyRgbRows(Picture &picture, const std::uint8_t *top, std::size_t stride, int channels);

} // namespace imaging_formats
