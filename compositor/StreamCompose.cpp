// Composing without holding the decoded picture: rows flow from the decoder (on a second thread
// where there is one) through the two resampling passes into the canvas, where each finished row
// is darkened under the calendar and made opaque as the strip transfer would leave it.
#include "compositor/Compositor.h"

#include "compositor/Layout.h"
#include "imaging/Resize.h"
#include "imaging/RowDecoder.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

namespace {

void releaseCanvasBuffer(void *info)
{
    delete static_cast<Picture *>(info);
}

// Bands of decoded rows handed from the decoding thread to the composing one.
class BandQueue {
public:
    BandQueue(std::int32_t slotTotal, std::int32_t rowsPerBand, std::size_t rowBytes)
        : rowsPerBand_(rowsPerBand), rowBytes_(rowBytes), slots_(std::size_t(slotTotal)),
          storage_(std::size_t(slotTotal) * std::size_t(rowsPerBand) * rowBytes)
    {
    }
    std::uint8_t *row(std::int32_t slot, std::int32_t r)
    {
        return storage_.data() + (std::size_t(slot) * std::size_t(rowsPerBand_) + std::size_t(r)) * rowBytes_;
    }
    std::int32_t slotCount() const { return std::int32_t(slots_.size()); }

    // Producer: waits for slot to be free; false when the consumer gave up.
    bool waitFree(std::int32_t slot)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !slots_[std::size_t(slot)].full || cancelled_; });
        return !cancelled_;
    }
    void publish(std::int32_t slot, std::int32_t rows)
    {
        {
            std::lock_guard lock(mutex_);
            slots_[std::size_t(slot)] = {true, rows};
        }
        changed_.notify_all();
    }
    void fail(std::exception_ptr error)
    {
        {
            std::lock_guard lock(mutex_);
            error_ = std::move(error);
        }
        changed_.notify_all();
    }
    // Consumer: the number of rows in slot once it is full; rethrows the producer's failure.
    std::int32_t waitFull(std::int32_t slot)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return slots_[std::size_t(slot)].full || error_; });
        if (slots_[std::size_t(slot)].full)
            return slots_[std::size_t(slot)].rows;
        std::rethrow_exception(error_);
    }
    void release(std::int32_t slot)
    {
        {
            std::lock_guard lock(mutex_);
            slots_[std::size_t(slot)].full = false;
        }
        changed_.notify_all();
    }
    void cancel()
    {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        changed_.notify_all();
    }

private:
    struct Slot {
        bool full = false;
        std::int32_t rows = 0;
    };
    std::int32_t rowsPerBand_;
    std::size_t rowBytes_;
    std::vector<Slot> slots_;
    std::vector<std::uint8_t> storage_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::exception_ptr error_;
    bool cancelled_ = false;
};

// Where the fitted picture's rows land, and what happens to each once it is complete.
class RowSink {
public:
    RowSink(QImage &canvas, const Fit &fit, const TRect &rect) : canvas_(canvas), fit_(fit)
    {
        const std::int64_t W = canvas.width(), H = canvas.height();
        left_ = std::clamp<std::int64_t>(fit.x, 0, W);
        right_ = std::clamp<std::int64_t>(std::int64_t(fit.x) + fit.width, left_, W);
        top_ = std::clamp<std::int64_t>(fit.y, 0, H);
        bottom_ = std::clamp<std::int64_t>(std::int64_t(fit.y) + fit.height, top_, H);
        dimLeft_ = std::max<std::int64_t>(rect.Left, left_);
        dimRight_ = std::min<std::int64_t>(rect.Right, right_);
        dimTop_ = std::max<std::int64_t>(rect.Top, top_);
        dimBottom_ = std::min<std::int64_t>(rect.Bottom, bottom_);
        for (int v = 0; v < 256; ++v)
            dim_[std::size_t(v)] = dimmedValue(std::uint8_t(v));
        direct_ = fit.x >= 0 && std::int64_t(fit.x) + fit.width <= W;
        if (!direct_)
            scratch_.resize(std::size_t(fit.width) * 4);
        blackOutside();
    }

    // The buffer for fitted row j (fit.width * 4 bytes): the canvas itself where the row fits.
    std::uint8_t *rowBuffer(std::int32_t j)
    {
        const std::int64_t y = std::int64_t(fit_.y) + j;
        if (direct_ && y >= top_ && y < bottom_)
            return canvas_.scanLine(int(y)) + std::size_t(fit_.x) * 4;
        if (scratch_.empty())
            scratch_.resize(std::size_t(fit_.width) * 4);
        return scratch_.data();
    }

    // Fitted row j is in rowBuffer(j): clip it onto the canvas, darken it under the calendar, make
    // it opaque.
    void finish(std::int32_t j)
    {
        const std::int64_t y = std::int64_t(fit_.y) + j;
        if (y < top_ || y >= bottom_ || left_ >= right_)
            return;
        auto *line = reinterpret_cast<std::uint32_t *>(canvas_.scanLine(int(y)));
        if (!direct_)
            std::memcpy(line + left_, scratch_.data() + std::size_t(left_ - fit_.x) * 4,
                        std::size_t(right_ - left_) * 4);
        if (y >= dimTop_ && y < dimBottom_ && dimLeft_ < dimRight_) {
            auto *px = reinterpret_cast<std::uint8_t *>(line + dimLeft_);
            for (std::int64_t x = dimLeft_; x < dimRight_; ++x, px += 4) {
                px[0] = dim_[px[0]];
                px[1] = dim_[px[1]];
                px[2] = dim_[px[2]];
            }
        }
        for (std::int64_t x = left_; x < right_; ++x)
            line[x] |= 0xFF000000u;
    }

private:
    void blackOutside()
    {
        const std::uint32_t black = 0xFF000000u;
        const int W = canvas_.width(), H = canvas_.height();
        for (int y = 0; y < H; ++y) {
            auto *line = reinterpret_cast<std::uint32_t *>(canvas_.scanLine(y));
            if (y < top_ || y >= bottom_) {
                std::fill(line, line + W, black);
            } else {
                std::fill(line, line + left_, black);
                std::fill(line + right_, line + W, black);
            }
        }
    }

    QImage &canvas_;
    Fit fit_;
    std::int64_t left_, right_, top_, bottom_;
    std::int64_t dimLeft_, dimRight_, dimTop_, dimBottom_;
    std::array<std::uint8_t, 256> dim_;
    bool direct_;
    std::vector<std::uint8_t> scratch_;
};

// Feeds every source row, top first, to take(row); decodes on a second thread when allowed.
template <typename Take>
void pumpRows(RowDecoder &decoder, bool threaded, Take &&take)
{
    const std::size_t rowBytes = std::size_t(decoder.width()) * 4;
    // Bands of about 256 KiB, whole decoder bands where it has them.
    const std::int32_t band = std::max(decoder.preferredBand(),
                                       std::clamp<std::int32_t>(std::int32_t((256u << 10) / rowBytes), 1, 64));
    const std::int32_t height = decoder.height();
    if (!threaded) {
        std::vector<std::uint8_t> storage(std::size_t(band) * rowBytes);
        std::vector<std::uint8_t *> rows{std::size_t(band), nullptr};
        for (std::int32_t r = 0; r < band; ++r)
            rows[std::size_t(r)] = storage.data() + std::size_t(r) * rowBytes;
        for (std::int32_t first = 0; first < height; first += band) {
            const std::int32_t n = std::min(band, height - first);
            decoder.readRows(rows.data(), n);
            for (std::int32_t r = 0; r < n; ++r)
                take(rows[std::size_t(r)]);
        }
        return;
    }

    BandQueue queue(4, band, rowBytes);
    std::thread producer([&] {
        try {
            std::vector<std::uint8_t *> rows{std::size_t(band), nullptr};
            std::int32_t slot = 0;
            for (std::int32_t first = 0; first < height; first += band) {
                const std::int32_t n = std::min(band, height - first);
                if (!queue.waitFree(slot))
                    return;
                for (std::int32_t r = 0; r < n; ++r)
                    rows[std::size_t(r)] = queue.row(slot, r);
                decoder.readRows(rows.data(), n);
                queue.publish(slot, n);
                slot = (slot + 1) % queue.slotCount();
            }
        } catch (...) {
            queue.fail(std::current_exception());
        }
    });
    try {
        std::int32_t slot = 0;
        for (std::int32_t first = 0; first < height;) {
            const std::int32_t n = queue.waitFull(slot);
            for (std::int32_t r = 0; r < n; ++r)
                take(queue.row(slot, r));
            queue.release(slot);
            first += n;
            slot = (slot + 1) % queue.slotCount();
        }
    } catch (...) {
        queue.cancel();
        producer.join();
        throw;
    }
    producer.join();
}

} // namespace

QImage makeCanvas(int width, int height)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("makeCanvas: the canvas needs at least one pixel each way");
    // Huge pages where the picture buffers get them: faulting in 4 KiB pages costs more here than
    // filling them.
    if (Picture::sizeAllowed(width, height)) {
        auto *buffer = new Picture(Picture::allocate(width, height));
        QImage canvas(buffer->data(), width, height, qsizetype(width) * 4, QImage::Format_RGB32,
                      releaseCanvasBuffer, buffer);
        if (canvas.isNull()) {
            delete buffer;
            throw std::bad_alloc();
        }
        return canvas;
    }
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull())
        throw std::bad_alloc();
    return canvas;
}

void composeStreamingInto(RowDecoder &decoder, QImage &canvas, const ComposeContext &context, bool threaded)
{
    const int width = canvas.width(), height = canvas.height();
    const Fit fit = fitPicture(decoder.width(), decoder.height(), width, height, context.stretch,
                               context.calendar.layout.screen);
    const TRect rect = calendarRect(width, height, context.calendar.layout);
    RowSink sink(canvas, fit, rect);

    if (fit.width == decoder.width() && fit.height == decoder.height()) {
        std::int32_t j = 0;
        pumpRows(decoder, threaded, [&](const std::uint8_t *row) {
            std::memcpy(sink.rowBuffer(j), row, std::size_t(fit.width) * 4);
            sink.finish(j++);
        });
        return;
    }
    BilinearResizer resizer(decoder.width(), decoder.height(), fit.width, fit.height);
    std::int32_t j = 0;
    pumpRows(decoder, threaded, [&](const std::uint8_t *row) {
        resizer.pushRow(row);
        while (j < fit.height && resizer.takeRow(sink.rowBuffer(j)))
            sink.finish(j++);
    });
}
