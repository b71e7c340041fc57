#include "compositor/RowStream.h"

#include "compositor/BmpFile.h"
#include "imaging/Decoder.h"
#include "imaging/Picture.h"
#include "imaging/Resize.h"
#include "imaging/RowDecoder.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Bands of decoded rows handed from the decoding thread to the composing one, in the order they
// were decoded. The decoder always fills the lowest free slot, so that only as much of the storage
// is ever touched as the queue grows deep: while the composing side keeps up, a few slots serve
// the whole picture, and fresh pages (costly to fault in here) stay untouched.
class BandQueue {
public:
    BandQueue(std::int32_t slotTotal, std::int32_t rowsPerBand, std::size_t rowBytes)
        : rowsPerBand_(rowsPerBand), rowBytes_(rowBytes), slots_(std::size_t(slotTotal)),
          // In huge pages where allowed: a first touch of 4 KiB pages costs more here than decoding.
          storage_(Picture::allocate(std::int32_t(rowBytes / 4), slotTotal * rowsPerBand)),
          batch_(std::size_t(std::max(1, slotTotal / 4)))
    {
    }
    std::uint8_t *row(std::int32_t slot, std::int32_t r)
    {
        return storage_.data() + (std::size_t(slot) * std::size_t(rowsPerBand_) + std::size_t(r)) * rowBytes_;
    }

    // A side that has to sleep waits for several bands (or slots) at once: every wake-up costs the
    // other side a system call and an interrupt between the cores. With one band per wake-up the
    // decoder ran about 5 % slower when the composing side kept up.

    // Producer: the lowest free slot, once there is one; -1 when the consumer gave up.
    std::int32_t acquire()
    {
        std::unique_lock lock(mutex_);
        if (freeCount() == 0 && !cancelled_) {
            producerWants_ = batch_;
            freed_.wait(lock, [&] { return freeCount() >= producerWants_ || cancelled_; });
            producerWants_ = 0;
        }
        if (cancelled_)
            return -1;
        std::size_t slot = 0;
        while (slots_[slot].state != Slot::Free)
            ++slot;
        slots_[slot].state = Slot::Filling;
        return std::int32_t(slot);
    }
    void publish(std::int32_t slot, std::int32_t rows)
    {
        bool wake;
        {
            std::lock_guard lock(mutex_);
            slots_[std::size_t(slot)] = {Slot::Ready, rows};
            ready_.push_back(slot);
            wake = consumerWants_ > 0 && ready_.size() >= consumerWants_;
        }
        if (wake)
            readied_.notify_one();
    }
    // Producer: every band is published.
    void finish()
    {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        readied_.notify_one();
    }
    void fail(std::exception_ptr error)
    {
        {
            std::lock_guard lock(mutex_);
            error_ = std::move(error);
        }
        readied_.notify_one();
    }
    // Consumer: the next slot in decoding order and its number of rows; rethrows the producer's
    // failure once every band published before it is taken.
    std::pair<std::int32_t, std::int32_t> next()
    {
        std::unique_lock lock(mutex_);
        if (ready_.empty() && !error_) {
            consumerWants_ = batch_;
            readied_.wait(lock, [&] { return ready_.size() >= consumerWants_ || finished_ || error_; });
            consumerWants_ = 0;
        }
        if (ready_.empty())
            std::rethrow_exception(error_);
        const std::int32_t slot = ready_.front();
        ready_.pop_front();
        return {slot, slots_[std::size_t(slot)].rows};
    }
    void release(std::int32_t slot)
    {
        bool wake;
        {
            std::lock_guard lock(mutex_);
            slots_[std::size_t(slot)].state = Slot::Free;
            wake = producerWants_ > 0 && freeCount() >= producerWants_;
        }
        if (wake)
            freed_.notify_one();
    }
    void cancel()
    {
        {
            std::lock_guard lock(mutex_);
            cancelled_ = true;
        }
        freed_.notify_one();
    }

private:
    struct Slot {
        enum State { Free, Filling, Ready } state = Free;
        std::int32_t rows = 0;
    };
    std::size_t freeCount() const
    {
        return std::size_t(std::count_if(slots_.begin(), slots_.end(), [](const Slot &s) { return s.state == Slot::Free; }));
    }
    std::int32_t rowsPerBand_;
    std::size_t rowBytes_;
    std::vector<Slot> slots_;
    std::deque<std::int32_t> ready_; // published slots, oldest first
    Picture storage_;
    std::mutex mutex_;
    std::condition_variable readied_, freed_;
    std::exception_ptr error_;
    std::size_t batch_;
    std::size_t consumerWants_ = 0, producerWants_ = 0; // what a sleeping side waits for
    bool finished_ = false, cancelled_ = false;
};

// Where the fitted picture's rows land, and what happens to each once it is complete: black
// around the picture, the picture in its style, darkened under the calendar and made opaque, which is what
// darkening the fitted picture and the 8-column strip transfer leave on a black canvas.
class RowSink {
public:
    RowSink(RowTarget &target, int width, int height, const Fit &fit, const TRect &rect, const Shade &shade,
            const Shade &style)
        : target_(target), width_(width), height_(height), fit_(fit), dim_(shadeTable(shade)),
          style_(shadeTable(style)), styled_(!(style == Shade::none()))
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
        if (shade == Shade::none())
            dimBottom_ = dimTop_; // left as it is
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
        if (styled_) {
            auto *px = reinterpret_cast<std::uint8_t *>(line + left_);
            for (std::int64_t x = left_; x < right_; ++x, px += 4) {
                px[0] = style_[px[0]];
                px[1] = style_[px[1]];
                px[2] = style_[px[2]];
            }
        }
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
    std::array<std::uint8_t, 256> style_; // the whole picture's, before the calendar's
    bool styled_;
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

    // Room for a good stretch of decoding (8 MiB, untouched until used), so that the decoder does
    // not wait on the other side's hiccups (a write held up, the calendar taking the core): with
    // 1 MiB it ran a quarter slower than alone, with 4 MiB a tenth, with 8 MiB as fast.
    const std::int32_t slots =
        std::clamp<std::int32_t>(std::int32_t((std::size_t(8) << 20) / (std::size_t(band) * rowBytes)), 2, 32);
    BandQueue queue(slots, band, rowBytes);
    std::thread producer([&] {
        try {
            std::vector<std::uint8_t *> rows{std::size_t(band), nullptr};
            for (std::int32_t first = 0; first < height; first += band) {
                const std::int32_t n = std::min(band, height - first);
                const std::int32_t slot = queue.acquire();
                if (slot < 0)
                    return;
                for (std::int32_t r = 0; r < n; ++r)
                    rows[std::size_t(r)] = queue.row(slot, r);
                decoder.readRows(rows.data(), n);
                queue.publish(slot, n);
            }
            queue.finish();
        } catch (...) {
            queue.fail(std::current_exception());
        }
    });
    try {
        for (std::int32_t first = 0; first < height;) {
            const auto [slot, n] = queue.next();
            for (std::int32_t r = 0; r < n; ++r)
                take(queue.row(slot, r));
            queue.release(slot);
            first += n;
        }
    } catch (...) {
        queue.cancel();
        producer.join();
        throw;
    }
    producer.join();
}

} // namespace

void composeRows(RowDecoder &decoder, RowTarget &target, const StreamLayout &layout, bool threaded)
{
    composeRows(decoder, {RowOutput{&target, layout}}, threaded);
}

void composeRows(RowDecoder &decoder, const std::vector<RowOutput> &outputs, bool threaded)
{
    // One resampling for each size the picture is drawn at: wallpapers of one size share it, and
    // every sink gets a copy of the row before it darkens its own.
    struct Size {
        std::int32_t width, height;
        std::unique_ptr<BilinearResizer> resizer; // none when the picture keeps its size
        std::vector<RowSink *> sinks;
        std::int32_t next = 0;
    };
    std::vector<std::unique_ptr<RowSink>> sinks;
    std::vector<Size> sizes;
    for (const RowOutput &output : outputs) {
        const StreamLayout &layout = output.layout;
        const Fit fit = fitPictureOn(decoder.width(), decoder.height(), layout.width, layout.height, layout.stretch,
                                     layout.screenWidth, layout.screenHeight);
        sinks.push_back(
            std::make_unique<RowSink>(*output.target, layout.width, layout.height, fit, layout.calendar, layout.shade,
                                                 layout.style));
        auto same = std::find_if(sizes.begin(), sizes.end(),
                                 [&](const Size &s) { return s.width == fit.width && s.height == fit.height; });
        if (same == sizes.end()) {
            Size size{fit.width, fit.height, nullptr, {}};
            if (fit.width != decoder.width() || fit.height != decoder.height()) {
                size.resizer = std::make_unique<BilinearResizer>(decoder.width(), decoder.height(), fit.width, fit.height);
                size.resizer->ignoreAlpha(); // the sink makes every row opaque
            }
            sizes.push_back(std::move(size));
            same = sizes.end() - 1;
        }
        same->sinks.push_back(sinks.back().get());
    }

    const auto finishRow = [](Size &size, const std::uint8_t *row) {
        const std::size_t bytes = std::size_t(size.width) * 4;
        for (RowSink *sink : size.sinks)
            if (std::uint8_t *buffer = sink->rowBuffer(size.next); buffer != row)
                std::memcpy(buffer, row, bytes);
        for (RowSink *sink : size.sinks)
            sink->finish(size.next);
        ++size.next;
    };
    pumpRows(decoder, threaded, [&](const std::uint8_t *row) {
        for (Size &size : sizes) {
            if (!size.resizer) {
                finishRow(size, row);
                continue;
            }
            size.resizer->pushRow(row);
            while (size.next < size.height) {
                std::uint8_t *buffer = size.sinks.front()->rowBuffer(size.next);
                if (!size.resizer->takeRow(buffer))
                    break;
                finishRow(size, buffer);
            }
        }
    });
    for (const auto &sink : sinks)
        sink->complete();
}

namespace {

// Writes blocks of wallpaper rows into a bitmap on a thread of its own, one block while the caller
// fills the next, so that the packing and writing of a further monitor's file leave the composing
// thread (the one that is the limit when the decoder is quick).
class BackgroundWriter {
public:
    explicit BackgroundWriter(BmpFileWriter &writer) : writer_(writer), thread_([this] { run(); }) {}
    ~BackgroundWriter()
    {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    BackgroundWriter(const BackgroundWriter &) = delete;
    BackgroundWriter &operator=(const BackgroundWriter &) = delete;

    // Rows y .. y + count - 1 from block (stride bytes apart), which stays untouched until the next
    // hand() or drain() returns. Waits for the block handed before; rethrows its failure.
    void hand(int y, int count, const std::uint8_t *block, std::size_t stride)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !busy_; });
        if (error_)
            std::rethrow_exception(std::exchange(error_, nullptr));
        job_ = {y, count, block, stride};
        busy_ = true;
        lock.unlock();
        changed_.notify_all();
    }
    // Waits for the last block; rethrows its failure.
    void drain()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !busy_; });
        if (error_)
            std::rethrow_exception(std::exchange(error_, nullptr));
    }

private:
    struct Job {
        int y = 0, count = 0;
        const std::uint8_t *block = nullptr;
        std::size_t stride = 0;
    };
    void run()
    {
        std::vector<std::uint8_t> scratch;
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return busy_ || stopping_; });
            if (!busy_)
                return;
            const Job job = job_;
            lock.unlock();
            std::exception_ptr error;
            try {
                writer_.writeRows(job.y, job.count, job.block, job.stride, scratch);
            } catch (...) {
                error = std::current_exception();
            }
            lock.lock();
            error_ = error;
            busy_ = false;
            changed_.notify_all();
        }
    }

    BmpFileWriter &writer_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Job job_;
    bool busy_ = false, stopping_ = false;
    std::exception_ptr error_;
    std::thread thread_;
};

// Wallpaper rows on their way to the bitmap file, in blocks as they come. What lies under the
// calendar is kept in band as well, to be drawn on and written over once the calendar is there.
// background: a file without a calendar, written by a thread of its own.
class FileTarget final : public RowTarget {
public:
    FileTarget(BmpFileWriter &writer, std::uint8_t *band, const PixelArea &area, bool background = false)
        : writer_(writer), band_(band), area_(area), width_(writer.width()), height_(writer.height())
    {
        const std::size_t rowBytes = std::size_t(width_) * 4;
        // Small blocks: fresh memory costs more to touch here than a few more system calls. Larger
        // ones for a thread of its own, which is woken once a block.
        blockRows_ = std::clamp<std::int64_t>(std::int64_t((std::size_t(background ? 1024 : 256) << 10) / rowBytes), 1, 64);
        block_.resize(std::size_t(blockRows_) * rowBytes);
        if (background && area.empty()) {
            spare_.resize(block_.size());
            background_ = std::make_unique<BackgroundWriter>(writer);
        }
    }

    std::uint32_t *row(std::int64_t y) override
    {
        if (blockCount_ == 0)
            blockFirst_ = y;
        return reinterpret_cast<std::uint32_t *>(block_.data()) + std::size_t(y - blockFirst_) * std::size_t(width_);
    }

    void done(std::int64_t y) override
    {
        const bool inBand = !area_.empty() && y >= area_.top && y < area_.bottom();
        if (inBand) {
            std::memcpy(band_ + std::size_t(y - area_.top) * std::size_t(area_.width) * 4, row(y) + area_.left,
                        std::size_t(area_.width) * 4);
            blockTouchesBand_ = true;
        }
        ++blockCount_;
        // The band's rows are in the file before the calendar is written over them; they go to
        // the disk once it is.
        if (blockCount_ == blockRows_ || y + 1 == height_ || (inBand && y + 1 == area_.bottom())) {
            if (background_) {
                background_->hand(int(blockFirst_), int(blockCount_), block_.data(), std::size_t(width_) * 4);
                block_.swap(spare_);
                if (y + 1 == height_)
                    background_->drain();
            } else {
                writer_.writeRows(int(blockFirst_), int(blockCount_), block_.data(), std::size_t(width_) * 4,
                                  scratch_, !blockTouchesBand_);
            }
            blockCount_ = 0;
            blockTouchesBand_ = false;
        }
    }

private:
    BmpFileWriter &writer_;
    std::uint8_t *band_;
    PixelArea area_;
    std::int64_t width_, height_;
    std::int64_t blockRows_ = 1, blockFirst_ = 0, blockCount_ = 0;
    bool blockTouchesBand_ = false;
    std::vector<std::uint8_t> block_, spare_, scratch_;
    std::unique_ptr<BackgroundWriter> background_;
};

// Tells the waiting thread when the pipeline is set up, when the calendar's rows are complete,
// and when the worker is through (or gave up).
class BandWatch final : public RowTarget {
public:
    BandWatch(RowTarget &inner, std::int64_t bandLast) : inner_(inner), bandLast_(bandLast) {}
    std::uint32_t *row(std::int64_t y) override { return inner_.row(y); }
    void done(std::int64_t y) override
    {
        inner_.done(y);
        if (y + 1 == bandLast_)
            signal();
        // After a few rows every buffer and thread of the pipeline is in place.
        if (++rowsDone_ == primingRows)
            raise(primed_);
    }
    void signal() { raise(ready_); }
    void end() { raise(ended_); }
    void waitPrimed() { waitFor([&] { return primed_ || ended_; }); }
    // True once the band's rows are in; false when the worker ended first (it failed).
    bool wait()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return ready_ || ended_; });
        return ready_;
    }
    // True once the worker ended; false when the time passed first.
    bool waitForEnd(std::chrono::milliseconds timeout)
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return ended_; });
    }

private:
    void raise(bool &flag)
    {
        {
            std::lock_guard lock(mutex_);
            flag = true;
        }
        changed_.notify_all();
    }
    template <typename Done>
    void waitFor(Done done)
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, done);
    }

    static constexpr std::int64_t primingRows = 80;
    RowTarget &inner_;
    std::int64_t bandLast_;
    std::int64_t rowsDone_ = 0;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool ready_ = false, ended_ = false, primed_ = false;
};

} // namespace

struct BitmapComposer::Output {
    std::string bmpPath;
    fileio::FileKind kind;
    StreamLayout layout;
    PixelArea area;
    std::unique_ptr<BmpFileWriter> writer;
    Picture band;
    std::unique_ptr<FileTarget> file;
    std::unique_ptr<BandWatch> watch;
};

struct BitmapComposer::State {
    std::string picture;
    std::vector<Output> outputs;
    std::unique_ptr<RowDecoder> decoder;
    std::thread worker;
    std::exception_ptr error; // what stopped the worker (or the start), read after join
};

BitmapComposer::BitmapComposer(const std::string &picture, const StreamLayout &layout, const std::string &bmpPath,
                               fileio::FileKind kind)
    : BitmapComposer(picture, std::vector<BitmapOutput>{{layout, bmpPath, kind}})
{
}

BitmapComposer::BitmapComposer(const std::string &picture, const std::vector<BitmapOutput> &outputs)
    : state_(std::make_unique<State>())
{
    State &s = *state_;
    s.picture = picture;
    for (const BitmapOutput &o : outputs)
        s.outputs.push_back(Output{o.bmpPath, o.kind, o.layout, {}, nullptr, {}, nullptr, nullptr});
    if (s.outputs.empty())
        return;
    for (const Output &o : s.outputs)
        if (o.layout.width < 1 || o.layout.height < 1)
            return;
    s.decoder = openRowDecoder(picture);
    if (!s.decoder)
        return;
    std::vector<RowOutput> rows;
    try {
        for (Output &o : s.outputs) {
            o.area = calendarArea(o.layout.calendar, o.layout.width, o.layout.height);
            o.writer = std::make_unique<BmpFileWriter>(o.bmpPath, o.layout.width, o.layout.height, o.kind);
            // Huge pages where allowed: faulting in 4 KiB pages costs more here than filling them.
            // Left unset: every row of the band is copied in before anything reads it, and the
            // first touch then falls to the worker rather than to this thread before it starts.
            if (!o.area.empty())
                o.band = Picture::allocate(o.area.width, o.area.height);
            // The files after the first that have no calendar are written by threads of their
            // own, beside the one that resamples.
            const bool background = &o != &s.outputs.front() && o.area.empty();
            o.file = std::make_unique<FileTarget>(*o.writer, o.band.data(), o.area, background);
            o.watch = std::make_unique<BandWatch>(*o.file, o.area.empty() ? -1 : o.area.bottom());
            if (o.area.empty())
                o.watch->signal();
            rows.push_back({o.watch.get(), o.layout});
        }
    } catch (...) {
        s.error = std::current_exception();
        for (Output &o : s.outputs)
            o.writer.reset();
        return;
    }
    s.worker = std::thread([&s, rows = std::move(rows)] {
        try {
            composeRows(*s.decoder, rows, std::thread::hardware_concurrency() >= 2);
        } catch (...) {
            s.error = std::current_exception();
        }
        for (Output &o : s.outputs)
            o.watch->end();
    });
    // Back to the caller once the pipeline has allocated what it needs: the caller may go on to
    // map a few dozen libraries, and every new mapping would hold up the threads' page faults.
    s.outputs.front().watch->waitPrimed();
}

BitmapComposer::~BitmapComposer()
{
    // Unfinished: the worker runs to the end (or the first error) and the temporary files go.
    if (state_->worker.joinable())
        state_->worker.join();
}

const std::string &BitmapComposer::picture() const
{
    return state_->picture;
}

std::size_t BitmapComposer::outputCount() const
{
    return state_->outputs.size();
}

const std::string &BitmapComposer::bmpPath(std::size_t output) const
{
    return state_->outputs.at(output).bmpPath;
}

fileio::FileKind BitmapComposer::kind(std::size_t output) const { return state_->outputs.at(output).kind; }

const StreamLayout &BitmapComposer::layout(std::size_t output) const
{
    return state_->outputs.at(output).layout;
}

bool BitmapComposer::streaming() const
{
    return state_->decoder != nullptr;
}

PixelArea BitmapComposer::area(std::size_t output) const
{
    return state_->outputs.at(output).area;
}

std::uint8_t *BitmapComposer::waitForBand(std::size_t output)
{
    State &s = *state_;
    Output &o = s.outputs.at(output);
    if (!s.worker.joinable() || o.area.empty())
        return nullptr;
    // A failed composition may not have filled the band: nothing to draw on.
    return o.watch->wait() ? o.band.data() : nullptr;
}

void BitmapComposer::bandDrawn(std::size_t output)
{
    State &s = *state_;
    Output &o = s.outputs.at(output);
    if (!s.worker.joinable() || o.area.empty())
        return;
    std::vector<std::uint8_t> scratch;
    for (int r = 0; r < o.area.height; ++r)
        o.writer->writeSpan(o.area.top + r, o.area.left, o.area.width,
                            o.band.data() + std::size_t(r) * std::size_t(o.area.width) * 4, scratch);
    o.writer->startWriteback(o.area.top, o.area.height);
}

bool BitmapComposer::complete()
{
    State &s = *state_;
    if (s.worker.joinable()) {
        for (Output &o : s.outputs)
            if (o.writer)
                o.writer->releaseReplacedFile();
        // Meanwhile, what is written goes to the disk bit by bit, so that the flush before the
        // rename finds little left (it costs about as much as the data since the last one).
        while (!s.outputs.front().watch->waitForEnd(std::chrono::milliseconds(25)))
            for (Output &o : s.outputs)
                o.writer->flushWritten();
        s.worker.join();
        for (Output &o : s.outputs)
            o.band = Picture();
    }
    if (s.error) {
        try {
            std::rethrow_exception(s.error);
        } catch (const DecoderError &) {
            // Damaged data: the whole-file decoder says what is wrong, as it always has.
            for (Output &o : s.outputs)
                o.writer.reset();
            return false;
        }
    }
    for (const Output &o : s.outputs)
        if (!o.writer)
            return false;
    for (Output &o : s.outputs)
        o.writer->commit();
    return true;
}
