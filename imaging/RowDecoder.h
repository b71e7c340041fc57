#pragma once
// Decoding a picture file row by row, top row first, for the formats whose libraries hand out rows
// (JPEG, PNG without interlacing, TIFF): the whole picture is never held, so a resampler or a
// canvas can take the rows as they come. The rows are the bytes decodeFile would give for the same
// picture row (B, G, R, A). A decoder may start part-way down (skipRows), so that two decoders
// on the same file can share the work of one big picture.

#include "imaging/Decoder.h"

#include <cstdint>
#include <memory>
#include <string>

class RowDecoder {
public:
    virtual ~RowDecoder() = default;
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }
    // Rows read or skipped so far: the picture row readRows gives next.
    std::int32_t rowsRead() const { return rowsRead_; }

    // Decodes the next count rows (width * 4 bytes each) into rows[0..count). Throws DecoderError
    // on damaged data; the message may differ from decodeFile's (callers that need the exact
    // message decode the file again with decodeFile).
    virtual void readRows(std::uint8_t *const *rows, std::int32_t count) = 0;

    // The number of rows readRows decodes most cheaply at once (a TIFF strip, else 1).
    virtual std::int32_t preferredBand() const { return 1; }

    // Moves past the next count rows without handing them out; the rows read afterwards are the
    // bytes a decoder that read every row gives. Throws DecoderError on damaged data met on the way
    // (a format that jumps over the rows may not meet damage in them) and std::logic_error for a
    // negative count or one beyond the last row. This default decodes the rows and drops them.
    virtual void skipRows(std::int32_t count);

    // True when skipRows costs clearly less than reading the rows, so that splitting a picture
    // between two decoders pays.
    virtual bool skipIsCheap() const { return false; }

protected:
    // Throws std::logic_error unless count rows are left to read or skip.
    void checkRowsLeft(std::int32_t count) const;

    std::int32_t width_ = 0, height_ = 0, rowsRead_ = 0;
};

// A row decoder for the file at path, or nullptr when the file is not one of the formats above,
// cannot be opened, has a header the streaming reader does not take (interlaced PNG, CMYK JPEG,
// a size beyond the cap) or anything else that decodeFile should judge. Never throws DecoderError.
std::unique_ptr<RowDecoder> openRowDecoder(const std::string &path);
