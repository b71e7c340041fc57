#include "imaging/formats/Formats.h"

#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"

#include <cstring>

namespace imaging_formats {

namespace {

class WholeRows final : public RowDecoder {
public:
    WholeRows(const char *format, std::int32_t width, std::int32_t height, std::function<Picture()> decode)
        : format_(format), decode_(std::move(decode))
    {
        width_ = width;
        height_ = height;
    }
    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        fill();
        for (std::int32_t i = 0; i < count; ++i)
            std::memcpy(rows[i], picture_.pictureRow(rowsRead_ + i), std::size_t(width_) * 4);
        rowsRead_ += count;
    }
    void skipRows(std::int32_t count) override
    {
        checkRowsLeft(count);
        fill();
        rowsRead_ += count;
    }

private:
    void fill()
    {
        if (!picture_.isNull())
            return;
        Picture p = decode_();
        if (p.width != width_ || p.height != height_)
            imaging_detail::damaged(format_, "The picture is not of the size its header gives.");
        picture_ = std::move(p);
        decode_ = nullptr; // lets go of the file's bytes
    }

    const char *format_;
    std::function<Picture()> decode_;
    Picture picture_;
};

} // namespace

std::unique_ptr<RowDecoder> rowsOfWhole(const char *format, std::int32_t width, std::int32_t height,
                                        std::function<Picture()> decode)
{
    return std::make_unique<WholeRows>(format, width, height, std::move(decode));
}

void copyRgbRows(Picture &picture, const std::uint8_t *top, std::size_t stride, int channels)
{
    for (std::int32_t r = 0; r < picture.height; ++r) {
        const std::uint8_t *in = top + std::size_t(r) * stride;
        std::uint8_t *out = picture.pictureRow(r);
        for (std::int32_t x = 0; x < picture.width; ++x, in += channels, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = channels == 4 ? in[3] : 255;
        }
    }
}

} // namespace imaging_formats
