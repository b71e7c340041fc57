// JPEG XL through libjxl, on all cores: the first frame, turned as the codestream's orientation
// says, alpha kept straight (unpremultiplied), as PNG stores it.
#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

#include <jxl/decode.h>
#include <jxl/decode_cxx.h>
#include <jxl/thread_parallel_runner.h>
#include <jxl/thread_parallel_runner_cxx.h>

namespace imaging_formats {

using namespace imaging_detail;

int jxlWorkerThreads = -1;

namespace {

constexpr const char *kFormat = "jxl";

class JxlState {
public:
    // Reads as far as the basic information: the size, checked against the cap.
    JxlState(const std::uint8_t *data, std::size_t size)
        : decoder_(JxlDecoderMake(nullptr))
    {
        if (jxlWorkerThreads != 0)
            runner_ = JxlThreadParallelRunnerMake(nullptr, jxlWorkerThreads < 0
                                                               ? JxlThreadParallelRunnerDefaultNumWorkerThreads()
                                                               : std::size_t(jxlWorkerThreads));
        JxlDecoder *d = decoder_.get();
        if (!d || (jxlWorkerThreads != 0 && !runner_) ||
            (runner_ && JxlDecoderSetParallelRunner(d, JxlThreadParallelRunner, runner_.get()) != JXL_DEC_SUCCESS) ||
            JxlDecoderSubscribeEvents(d, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS ||
            JxlDecoderSetUnpremultiplyAlpha(d, JXL_TRUE) != JXL_DEC_SUCCESS ||
            JxlDecoderSetInput(d, data, size) != JXL_DEC_SUCCESS)
            damaged(kFormat, "Cannot initialise libjxl.");
        JxlDecoderCloseInput(d);
        if (next() != JXL_DEC_BASIC_INFO)
            damaged(kFormat, "No picture header.");
        JxlBasicInfo info;
        if (JxlDecoderGetBasicInfo(d, &info) != JXL_DEC_SUCCESS)
            damaged(kFormat, "No picture header.");
        // Given upright: libjxl has turned the sides already where the orientation swaps them.
        width_ = info.xsize;
        height_ = info.ysize;
        if (width_ <= 0 || height_ <= 0 || !Picture::sizeAllowed(width_, height_))
            (void)allocateChecked(kFormat, width_, height_);
    }

    std::int32_t width() const { return std::int32_t(width_); }
    std::int32_t height() const { return std::int32_t(height_); }

    Picture decode()
    {
        JxlDecoder *d = decoder_.get();
        const JxlPixelFormat format{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
        Picture pic;
        for (;;) {
            const JxlDecoderStatus status = next();
            if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
                std::size_t bytes = 0;
                if (JxlDecoderImageOutBufferSize(d, &format, &bytes) != JXL_DEC_SUCCESS ||
                    bytes != std::size_t(width_) * std::size_t(height_) * 4)
                    damaged(kFormat, "Unexpected pixel layout.");
                pic = allocateChecked(kFormat, width_, height_);
                if (JxlDecoderSetImageOutCallback(d, &format, take, &pic) != JXL_DEC_SUCCESS)
                    damaged(kFormat, "Unexpected pixel layout.");
            } else if (status == JXL_DEC_FULL_IMAGE) {
                if (pic.isNull())
                    damaged(kFormat, "No picture.");
                return pic; // the first frame is enough
            } else if (status == JXL_DEC_SUCCESS) {
                damaged(kFormat, "No picture.");
            }
        }
    }

private:
    JxlDecoderStatus next()
    {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder_.get());
        if (status == JXL_DEC_ERROR)
            damaged(kFormat, "Damaged or unsupported codestream.");
        if (status == JXL_DEC_NEED_MORE_INPUT)
            truncated(kFormat);
        return status;
    }

    // A stretch of one row, R G B A; called from libjxl's threads, each on its own pixels.
    static void take(void *opaque, std::size_t x, std::size_t y, std::size_t n, const void *pixels)
    {
        auto &pic = *static_cast<Picture *>(opaque);
        if (y >= std::size_t(pic.height) || x >= std::size_t(pic.width) || n > std::size_t(pic.width) - x)
            return;
        const auto *in = static_cast<const std::uint8_t *>(pixels);
        std::uint8_t *out = pic.pictureRow(std::int32_t(y)) + x * 4;
        for (std::size_t i = 0; i < n; ++i, in += 4, out += 4) {
            out[0] = in[2];
            out[1] = in[1];
            out[2] = in[0];
            out[3] = in[3];
        }
    }

    JxlDecoderPtr decoder_;
    JxlThreadParallelRunnerPtr runner_;
    std::int64_t width_ = 0, height_ = 0;
};

} // namespace

Picture decodeJxl(const std::uint8_t *data, std::size_t size)
{
    return JxlState(data, size).decode();
}

std::unique_ptr<RowDecoder> openJxlRows(std::vector<std::uint8_t> &&bytes)
{
    auto file = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
    auto state = std::make_shared<JxlState>(file->data(), file->size());
    return rowsOfWhole(kFormat, state->width(), state->height(), [file, state] { return state->decode(); });
}

} // namespace imaging_formats
