#pragma once
// A picture's own orientation (EXIF / TIFF tag 274: 1 upright, 2 mirrored, 3 upside down,
// 4 flipped, 5 transposed, 6 turned a quarter clockwise for viewing, 7 transverse, 8 a quarter
// anticlockwise) and turning decoded pictures and rows upright.
//
// The EXIF block is read by a small parser of our own: all we need is one value of IFD0, and a
// parser that never allocates and checks every offset against the block is easier to trust (and
// is fuzzed, fuzz/exif_fuzzer.cpp) than a general EXIF library that walks maker notes.

#include "imaging/Decoder.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class RowDecoder;

// Reads up to n bytes at offset into out; returns how many it read (fewer only at the end).
using ByteSource = std::function<std::size_t(std::uint64_t offset, void *out, std::size_t n)>;
ByteSource memorySource(const std::uint8_t *data, std::size_t size);
ByteSource fileSource(int fd); // pread: the descriptor's offset is left alone

// The orientation tag of the TIFF-structured block of length bytes at base ("II*\0" or "MM\0*",
// then IFD0): 1 to 8, or 1 when there is none or it is not a valid value. Also takes a block that
// starts with the "Exif\0\0" header.
int tiffBlockOrientation(const ByteSource &source, std::uint64_t base, std::uint64_t length);

// The orientation a file of this format declares: JPEG APP1 Exif, TIFF tag 274, PNG eXIf (before
// the image data), the WebP EXIF chunk. 1 for other formats (HEIF and JPEG XL carry theirs in the
// codestream, applied by their libraries) and whenever none is found.
int declaredOrientation(PictureFormat format, const ByteSource &source, std::uint64_t size);

// True for 5 to 8: the upright picture is as wide as the stored one is tall.
inline bool orientationSwapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}

// The picture turned upright (stored as the orientation says). Throws what Picture::allocate
// throws for the turned copy of orientations 5 to 8; 2 to 4 work in place.
Picture orientPicture(Picture picture, int orientation);

// Rows of the upright picture from rows of the stored one. Orientation 2 mirrors each row as it
// comes; the others need the last stored row before the first upright one, so the first read
// decodes the whole picture into the upright buffer. inner must not have been read from.
// another, when given, opens a second decoder of the same file: with skipping cheap and a second
// core, the two decode one half each (nothing else runs while the upright picture is not whole).
std::unique_ptr<RowDecoder> orientRows(std::unique_ptr<RowDecoder> inner, int orientation,
                                       std::function<std::unique_ptr<RowDecoder>()> another = {});

// What is left to do for a TIFF after libtiff's RGBA reader: it mirrors and flips by the tag but
// reads 5 to 8 as if they were 1 to 4, without exchanging rows and columns.
int tiffOrientationLeft(int orientation);
