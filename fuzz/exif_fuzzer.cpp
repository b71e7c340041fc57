// Feeds arbitrary bytes to the orientation reader: the first byte picks the container walked
// (JPEG segments, PNG chunks, a TIFF file, WebP chunks, a bare EXIF block), the rest is the file.
// Whatever it finds turns a small picture, whole and row by row.
#include "imaging/Orientation.h"
#include "imaging/RowDecoder.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Rows of a fixed 5 x 3 picture, for orientRows.
class FixedRows final : public RowDecoder {
public:
    FixedRows()
    {
        width_ = 5;
        height_ = 3;
    }
    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        for (std::int32_t i = 0; i < count; ++i)
            for (std::int32_t x = 0; x < width_ * 4; ++x)
                rows[i][x] = std::uint8_t((rowsRead_ + i) * 31 + x);
        rowsRead_ += count;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::uint8_t kind = data[0] % 5;
    ++data;
    --size;
    const ByteSource source = memorySource(data, size);
    int o;
    switch (kind) {
    case 0: o = declaredOrientation(PictureFormat::Jpeg, source, size); break;
    case 1: o = declaredOrientation(PictureFormat::Png, source, size); break;
    case 2: o = declaredOrientation(PictureFormat::Tiff, source, size); break;
    case 3: o = declaredOrientation(PictureFormat::Webp, source, size); break;
    default: o = tiffBlockOrientation(source, 0, size); break;
    }
    if (o < 1 || o > 8)
        std::abort();
    Picture p = Picture::allocate(5, 3);
    std::memset(p.data(), 7, p.byteCount());
    const Picture turned = orientPicture(std::move(p), o);
    const bool swapped = orientationSwapsSides(o);
    if (turned.width != (swapped ? 3 : 5) || turned.height != (swapped ? 5 : 3))
        std::abort();
    auto rows = orientRows(std::make_unique<FixedRows>(), o);
    std::uint8_t buffer[5 * 4];
    std::uint8_t *row = buffer;
    for (std::int32_t r = 0; r < rows->height(); ++r)
        rows->readRows(&row, 1);
    return 0;
}
