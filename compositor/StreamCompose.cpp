// Composing without holding the decoded picture: rows flow from the decoder (on a second thread
// where there is one) through the two resampling passes into the canvas, where each finished row
// is darkened under the calendar and made opaque as the strip transfer would leave it.
#include "compositor/Compositor.h"

#include "compositor/BmpWriter.h"
#include "compositor/Layout.h"
#include "imaging/Resize.h"
#include "imaging/RowDecoder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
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

// Where the finished wallpaper rows go: the rows of a canvas, or blocks on their way to a file.
class RowTarget {
public:
    virtual ~RowTarget() = default;
    // The pixels of wallpaper row y, valid until done(y).
    virtual std::uint32_t *row(std::int64_t y) = 0;
    // Row y is final. Rows are done top first, each once.
    virtual void done(std::int64_t y) = 0;
};

class CanvasTarget final : public RowTarget {
public:
    explicit CanvasTarget(QImage &canvas) : canvas_(canvas) {}
    std::uint32_t *row(std::int64_t y) override { return reinterpret_cast<std::uint32_t *>(canvas_.scanLine(int(y))); }
    void done(std::int64_t) override {}

private:
    QImage &canvas_;
};

// Where the fitted picture's rows land, and what happens to each once it is complete: black
// around the picture, the picture darkened under the calendar and made opaque, which is what
// darkening the fitted picture and the 8-column strip transfer leave on a black canvas.
class RowSink {
public:
    RowSink(RowTarget &target, int width, int height, const Fit &fit, const TRect &rect)
        : target_(target), width_(width), height_(height), fit_(fit)
    {
        const std::int64_t W = width, H = height;
        left_ = std::clamp<std::int64_t>(fit.x, 0, W);
        right_ = std::clamp<std::int64_t>(std::int64_t(fit.x) + fit.width, left_, W);
        top_ = std::clamp<std::int64_t>(fit.y, 0, H);
        bottom_ = std::clamp<std::int64_t>(std::int64_t(fit.y) + fit.height, top_, H);
        if (left_ >= right_)
            bottom_ = top_; // nothing of the picture shows
        dimLeft_ = std::max<std::int64_t>(rect.Left, left_);
        dimRight_ = std::min<std::int64_t>(rect.Right, right_);
        dimTop_ = std::max<std::int64_t>(rect.Top, top_);
        dimBottom_ = std::min<std::int64_t>(rect.Bottom, bottom_);
        for (int v = 0; v < 256; ++v)
            dim_[std::size_t(v)] = dimmedValue(std::uint8_t(v));
        direct_ = fit.x >= 0 && std::int64_t(fit.x) + fit.width <= W;
        if (!direct_)
            scratch_.resize(std::size_t(fit.width) * 4);
    }

    // The buffer for fitted row j (fit.width * 4 bytes): the wallpaper row itself where the row
    // fits. Rows are asked for top first.
    std::uint8_t *rowBuffer(std::int32_t j)
    {
        const std::int64_t y = std::int64_t(fit_.y) + j;
        if (direct_ && y >= top_ && y < bottom_) {
            blackUpTo(y);
            return reinterpret_cast<std::uint8_t *>(target_.row(y)) + std::size_t(fit_.x) * 4;
        }
        if (scratch_.empty())
            scratch_.resize(std::size_t(fit_.width) * 4);
        return scratch_.data();
    }

    // Fitted row j is in rowBuffer(j): clip it onto the wallpaper, darken it under the calendar,
    // make it opaque.
    void finish(std::int32_t j)
    {
        const std::int64_t y = std::int64_t(fit_.y) + j;
        if (y < top_ || y >= bottom_)
            return;
        blackUpTo(y);
        std::uint32_t *line = target_.row(y);
        if (!direct_)
            std::memcpy(line + left_, scratch_.data() + std::size_t(left_ - fit_.x) * 4,
                        std::size_t(right_ - left_) * 4);
        std::fill(line, line + left_, black);
        std::fill(line + right_, line + width_, black);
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
        target_.done(y);
        next_ = y + 1;
    }

    // Every row is in: the black rows below the picture.
    void complete() { blackUpTo(height_); }

private:
    static constexpr std::uint32_t black = 0xFF000000u;

    // Rows above y that the picture does not reach are black.
    void blackUpTo(std::int64_t y)
    {
        for (; next_ < y; ++next_) {
            std::uint32_t *line = target_.row(next_);
            std::fill(line, line + width_, black);
            target_.done(next_);
        }
    }

    RowTarget &target_;
    std::int64_t width_, height_;
    Fit fit_;
    std::int64_t left_, right_, top_, bottom_;
    std::int64_t dimLeft_, dimRight_, dimTop_, dimBottom_;
    std::int64_t next_ = 0;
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

namespace {

// Pushes every row of the picture through the resampler into target.
void composeRows(RowDecoder &decoder, RowTarget &target, int width, int height, const ComposeContext &context,
                 bool threaded)
{
    const Fit fit = fitPicture(decoder.width(), decoder.height(), width, height, context.stretch,
                               context.calendar.layout.screen);
    const TRect rect = calendarRect(width, height, context.calendar.layout);
    RowSink sink(target, width, height, fit, rect);

    if (fit.width == decoder.width() && fit.height == decoder.height()) {
        std::int32_t j = 0;
        pumpRows(decoder, threaded, [&](const std::uint8_t *row) {
            std::memcpy(sink.rowBuffer(j), row, std::size_t(fit.width) * 4);
            sink.finish(j++);
        });
    } else {
        BilinearResizer resizer(decoder.width(), decoder.height(), fit.width, fit.height);
        std::int32_t j = 0;
        pumpRows(decoder, threaded, [&](const std::uint8_t *row) {
            resizer.pushRow(row);
            while (j < fit.height && resizer.takeRow(sink.rowBuffer(j)))
                sink.finish(j++);
        });
    }
    sink.complete();
}

} // namespace

void composeStreamingInto(RowDecoder &decoder, QImage &canvas, const ComposeContext &context, bool threaded)
{
    CanvasTarget target(canvas);
    composeRows(decoder, target, canvas.width(), canvas.height(), context, threaded);
}

namespace {

// Wallpaper rows on their way to the bitmap file, in blocks as they come. What lies under the
// calendar is kept in band as well, to be drawn on and written over once the calendar is there.
class FileTarget final : public RowTarget {
public:
    FileTarget(BmpFileWriter &writer, QImage &band, const QRect &area)
        : writer_(writer), band_(band), area_(area), width_(writer.width()), height_(writer.height())
    {
        const std::size_t rowBytes = std::size_t(width_) * 4;
        // Small blocks: fresh memory costs more to touch here than a few more system calls.
        blockRows_ = std::clamp<std::int64_t>(std::int64_t((std::size_t(256) << 10) / rowBytes), 1, 64);
        block_.resize(std::size_t(blockRows_) * rowBytes);
    }

    std::uint32_t *row(std::int64_t y) override
    {
        if (blockCount_ == 0)
            blockFirst_ = y;
        return reinterpret_cast<std::uint32_t *>(block_.data()) + std::size_t(y - blockFirst_) * std::size_t(width_);
    }

    void done(std::int64_t y) override
    {
        const bool inBand = !area_.isEmpty() && y >= area_.top() && y <= area_.bottom();
        if (inBand) {
            std::memcpy(band_.scanLine(int(y - area_.top())), row(y) + area_.left(), std::size_t(area_.width()) * 4);
            blockTouchesBand_ = true;
        }
        ++blockCount_;
        // The band's rows are in the file before the calendar is written over them; they go to
        // the disk once it is.
        if (blockCount_ == blockRows_ || y + 1 == height_ || (inBand && y == area_.bottom())) {
            writer_.writeRows(int(blockFirst_), int(blockCount_), block_.data(), std::size_t(width_) * 4, scratch_,
                              !blockTouchesBand_);
            blockCount_ = 0;
            blockTouchesBand_ = false;
        }
    }

private:
    BmpFileWriter &writer_;
    QImage &band_;
    QRect area_;
    std::int64_t width_, height_;
    std::int64_t blockRows_ = 1, blockFirst_ = 0, blockCount_ = 0;
    bool blockTouchesBand_ = false;
    std::vector<std::uint8_t> block_, scratch_;
};

// Tells the waiting thread once the calendar's rows are complete (or the composition ended).
class BandWatch final : public RowTarget {
public:
    BandWatch(RowTarget &inner, std::int64_t bandLast) : inner_(inner), bandLast_(bandLast) {}
    std::uint32_t *row(std::int64_t y) override { return inner_.row(y); }
    void done(std::int64_t y) override
    {
        inner_.done(y);
        if (y + 1 == bandLast_)
            signal();
    }
    void signal()
    {
        {
            std::lock_guard lock(mutex_);
            ready_ = true;
        }
        changed_.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ready_; });
    }
    // The worker is through (or gave up).
    void end()
    {
        {
            std::lock_guard lock(mutex_);
            ready_ = ended_ = true;
        }
        changed_.notify_all();
    }
    // True once the worker ended; false when the time passed first.
    bool waitForEnd(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return ended_; });
    }

private:
    RowTarget &inner_;
    std::int64_t bandLast_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ready_ = false, ended_ = false;
};

} // namespace

struct WallpaperFileComposer::State {
    std::string picture, bmpPath;
    int width, height;
    ComposeContext context;
    std::unique_ptr<RowDecoder> decoder;
    std::unique_ptr<BmpFileWriter> writer;
    QImage band;
    QRect area;
    std::unique_ptr<FileTarget> file;
    std::unique_ptr<BandWatch> watch;
    std::thread worker;
    std::exception_ptr error; // what stopped the worker, read after join
    bool finished = false;
};

WallpaperFileComposer::WallpaperFileComposer(const std::string &picture, int width, int height,
                                             const ComposeContext &context, const std::string &bmpPath)
    : state_(std::make_unique<State>())
{
    State &s = *state_;
    s.picture = picture;
    s.bmpPath = bmpPath;
    s.width = width;
    s.height = height;
    s.context = context;
    if (width < 1 || height < 1)
        return; // finish() reports it
    s.decoder = openRowDecoder(picture);
    if (!s.decoder)
        return; // the whole-picture route, in finish()
    try {
        s.writer = std::make_unique<BmpFileWriter>(bmpPath, width, height);
        s.area = calendarArea(width, height, context.calendar);
        if (!s.area.isEmpty())
            s.band = makeCanvas(s.area.width(), s.area.height());
        s.file = std::make_unique<FileTarget>(*s.writer, s.band, s.area);
        s.watch = std::make_unique<BandWatch>(*s.file, s.area.isEmpty() ? -1 : s.area.bottom() + 1);
        if (s.area.isEmpty())
            s.watch->signal();
    } catch (...) {
        s.error = std::current_exception();
        s.decoder.reset();
        s.writer.reset();
        return;
    }
    s.worker = std::thread([&s] {
        try {
            composeRows(*s.decoder, *s.watch, s.width, s.height, s.context, std::thread::hardware_concurrency() >= 2);
        } catch (...) {
            s.error = std::current_exception();
        }
        s.watch->end();
    });
}

WallpaperFileComposer::~WallpaperFileComposer()
{
    // Unfinished: the worker runs to the end (or the first error) and the temporary file goes.
    if (state_->worker.joinable())
        state_->worker.join();
}

void WallpaperFileComposer::finish()
{
    State &s = *state_;
    if (s.finished)
        throw std::logic_error("WallpaperFileComposer: finished already");
    s.finished = true;
    if (s.width < 1 || s.height < 1)
        throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
    if (s.worker.joinable()) {
        s.watch->wait();
        // The calendar goes onto its rows while the rows below are still being made.
        std::exception_ptr bandError;
        if (!s.band.isNull()) {
            try {
                drawCalendar(s.band, s.area.topLeft(), s.width, s.height, s.context.calendar);
                std::vector<std::uint8_t> scratch;
                for (int r = 0; r < s.band.height(); ++r)
                    s.writer->writeSpan(s.area.top() + r, s.area.left(), s.area.width(), s.band.constScanLine(r),
                                        scratch);
                s.writer->startWriteback(s.area.top(), s.area.height());
            } catch (...) {
                bandError = std::current_exception();
            }
        }
        // Meanwhile, what is written goes to the disk bit by bit, so that the flush before the
        // rename finds little left (it costs about as much as the data since the last one).
        if (!bandError) {
            while (!s.watch->waitForEnd(std::chrono::milliseconds(25)))
                s.writer->flushWritten();
        }
        s.worker.join();
        s.band = QImage();
        if (s.error) {
            try {
                std::rethrow_exception(s.error);
            } catch (const DecoderError &) {
                // Damaged data: the whole-file decoder below says what is wrong, as it always has.
                s.writer.reset();
                s.error = nullptr;
            }
        } else if (bandError) {
            std::rethrow_exception(bandError);
        } else {
            s.writer->commit();
            return;
        }
    }
    if (s.error)
        std::rethrow_exception(s.error);
    const QImage canvas = composeWallpaperWhole(s.picture, s.width, s.height, s.context);
    saveBmp(canvas, s.bmpPath);
}

void composeWallpaperFile(const std::string &picture, int width, int height, const ComposeContext &context,
                          const std::string &bmpPath)
{
    WallpaperFileComposer(picture, width, height, context, bmpPath).finish();
}
