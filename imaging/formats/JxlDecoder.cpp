// JPEG XL through libjxl, on all cores: the first frame, turned as the codestream's orientation
// says, alpha kept straight (unpremultiplied), as PNG stores it.
#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <jxl/decode.h>
#include <jxl/decode_cxx.h>
#include <jxl/thread_parallel_runner.h>
#include <jxl/thread_parallel_runner_cxx.h>

namespace imaging_formats {

using namespace imaging_detail;

int jxlWorkerThreads = -1;

namespace {

constexpr const char *kFormat = "jxl";

// R, G, B, A from libjxl to B, G, R, A.
inline void toBgra(const std::uint8_t *in, std::uint8_t *out, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i, in += 4, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        out[3] = in[3];
    }
}

constexpr JxlPixelFormat kPixels{4, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};

class JxlState {
public:
    // Reads as far as the basic information: the size, checked against the cap. piece: the file
    // is given to libjxl that many bytes at a time (0: all at once).
    JxlState(const std::uint8_t *data, std::size_t size, std::size_t piece = 0)
        : decoder_(JxlDecoderMake(nullptr)), data_(data), size_(size), piece_(piece ? piece : size)
    {
        if (jxlWorkerThreads != 0)
            runner_ = JxlThreadParallelRunnerMake(nullptr, jxlWorkerThreads < 0
                                                               ? JxlThreadParallelRunnerDefaultNumWorkerThreads()
                                                               : std::size_t(jxlWorkerThreads));
        JxlDecoder *d = decoder_.get();
        if (!d || (jxlWorkerThreads != 0 && !runner_) ||
            (runner_ && JxlDecoderSetParallelRunner(d, JxlThreadParallelRunner, runner_.get()) != JXL_DEC_SUCCESS) ||
            JxlDecoderSubscribeEvents(d, JXL_DEC_BASIC_INFO | JXL_DEC_FULL_IMAGE) != JXL_DEC_SUCCESS ||
            JxlDecoderSetUnpremultiplyAlpha(d, JXL_TRUE) != JXL_DEC_SUCCESS)
            damaged(kFormat, "Cannot initialise libjxl.");
        feed();
        JxlDecoderStatus status;
        while ((status = next()) == JXL_DEC_NEED_MORE_INPUT)
            feed();
        if (status != JXL_DEC_BASIC_INFO)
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
        Picture pic;
        for (;;) {
            const JxlDecoderStatus status = next();
            if (status == JXL_DEC_NEED_MORE_INPUT) {
                feed();
            } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
                pic = allocateChecked(kFormat, width_, height_);
                setOutput(take, &pic);
            } else if (status == JXL_DEC_FULL_IMAGE) {
                if (pic.isNull())
                    damaged(kFormat, "No picture.");
                return pic; // the first frame is enough
            } else if (status == JXL_DEC_SUCCESS) {
                damaged(kFormat, "No picture.");
            }
        }
    }

    // One step of libjxl: the next event, or JXL_DEC_NEED_MORE_INPUT when the bytes given so far
    // are used up (feed gives more). Throws on damage.
    JxlDecoderStatus next()
    {
        const JxlDecoderStatus status = JxlDecoderProcessInput(decoder_.get());
        if (status == JXL_DEC_ERROR)
            damaged(kFormat, "Damaged or unsupported codestream.");
        if (status == JXL_DEC_NEED_MORE_INPUT && given_ == size_)
            truncated(kFormat);
        return status;
    }

    // The next piece of the file, with what libjxl left unread of the last one.
    void feed()
    {
        JxlDecoder *d = decoder_.get();
        const std::size_t unread = given_ ? JxlDecoderReleaseInput(d) : 0;
        const std::size_t from = given_ - unread;
        given_ = std::min(size_, given_ + piece_);
        if (JxlDecoderSetInput(d, data_ + from, given_ - from) != JXL_DEC_SUCCESS)
            damaged(kFormat, "Cannot initialise libjxl.");
        if (given_ == size_)
            JxlDecoderCloseInput(d);
    }

    // At JXL_DEC_NEED_IMAGE_OUT_BUFFER: rows go to callback, as B, G, R, A.
    void setOutput(JxlImageOutCallback callback, void *opaque)
    {
        JxlDecoder *d = decoder_.get();
        std::size_t bytes = 0;
        if (JxlDecoderImageOutBufferSize(d, &kPixels, &bytes) != JXL_DEC_SUCCESS ||
            bytes != std::size_t(width_) * std::size_t(height_) * 4 ||
            JxlDecoderSetImageOutCallback(d, &kPixels, callback, opaque) != JXL_DEC_SUCCESS)
            damaged(kFormat, "Unexpected pixel layout.");
    }

private:
    // A stretch of one row, R G B A; called from libjxl's threads, each on its own pixels.
    static void take(void *opaque, std::size_t x, std::size_t y, std::size_t n, const void *pixels)
    {
        auto &pic = *static_cast<Picture *>(opaque);
        if (y >= std::size_t(pic.height) || x >= std::size_t(pic.width) || n > std::size_t(pic.width) - x)
            return;
        toBgra(static_cast<const std::uint8_t *>(pixels), pic.pictureRow(std::int32_t(y)) + x * 4, n);
    }

    JxlDecoderPtr decoder_;
    JxlThreadParallelRunnerPtr runner_;
    const std::uint8_t *data_;
    std::size_t size_, piece_, given_ = 0;
    std::int64_t width_ = 0, height_ = 0;
};

// Rows as libjxl renders them: the file is given in pieces, and after each the rows that are
// whole go out. libjxl renders group by group on several threads, so rows come in stretches and
// out of order; each row counts the pixels it has got, and a row is out when all are in. Only
// the rows between the first unfinished one and the furthest written take memory.
class JxlRows final : public RowDecoder {
public:
    // Half a megabyte is a few groups of a lossy picture: rows come out early, and libjxl is not
    // called so often that its setup per call shows.
    static constexpr std::size_t kPiece = 512u << 10;

    explicit JxlRows(std::vector<std::uint8_t> &&bytes) : bytes_(std::move(bytes)),
        state_(std::make_unique<JxlState>(bytes_.data(), bytes_.size(), rowsInputPiece ? rowsInputPiece : kPiece))
    {
        width_ = state_->width();
        height_ = state_->height();
    }

    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        if (count == 0)
            return;
        while (whole_ < rowsRead_ + count)
            step();
        for (std::int32_t i = 0; i < count; ++i)
            std::memcpy(rows[i], window_->row(rowsRead_ + i), window_->stride());
        rowsRead_ += count;
        window_->releaseAbove(rowsRead_);
        if (rowsRead_ == height_) {
            // Everything is out: libjxl's working set and the file can go.
            state_.reset();
            window_.reset();
            bytes_ = {};
        }
    }

private:
    void step()
    {
        const JxlDecoderStatus status = state_->next();
        if (status == JXL_DEC_NEED_MORE_INPUT) {
            state_->feed();
        } else if (status == JXL_DEC_NEED_IMAGE_OUT_BUFFER) {
            // On the decoding thread, at the first read: opening only reads the header.
            window_ = std::make_unique<RowWindow>(kFormat, width_, height_);
            got_ = std::vector<std::atomic<std::int32_t>>(std::size_t(height_));
            state_->setOutput(take, this);
        } else if (status == JXL_DEC_FULL_IMAGE) {
            if (!window_)
                damaged(kFormat, "No picture.");
            whole_ = height_; // the first frame is enough
        } else if (status == JXL_DEC_SUCCESS) {
            damaged(kFormat, "No picture.");
        }
        while (whole_ < height_ && window_ && got_[std::size_t(whole_)].load(std::memory_order_relaxed) >= width_)
            ++whole_;
    }

    // As JxlState::take; the count lets the reading thread see the row finished once libjxl has
    // returned (its threads are done by then).
    static void take(void *opaque, std::size_t x, std::size_t y, std::size_t n, const void *pixels)
    {
        auto &self = *static_cast<JxlRows *>(opaque);
        if (y >= std::size_t(self.height_) || x >= std::size_t(self.width_) || n > std::size_t(self.width_) - x)
            return;
        toBgra(static_cast<const std::uint8_t *>(pixels), self.window_->row(std::int32_t(y)) + x * 4, n);
        self.got_[y].fetch_add(std::int32_t(n), std::memory_order_relaxed);
    }

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<JxlState> state_;
    std::unique_ptr<RowWindow> window_;
    std::vector<std::atomic<std::int32_t>> got_;
    std::int32_t whole_ = 0; // rows 0 .. whole_ - 1 are finished
};

} // namespace

Picture decodeJxl(const std::uint8_t *data, std::size_t size)
{
    return JxlState(data, size).decode();
}

std::unique_ptr<RowDecoder> openJxlRows(std::vector<std::uint8_t> &&bytes)
{
    return std::make_unique<JxlRows>(std::move(bytes));
}

} // namespace imaging_formats
