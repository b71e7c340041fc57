/*
 * Shared helpers for the format decoders. WholeRows turns a decode-everything function into a
 * RowDecoder: it decodes on the first read or skip, checks the result against the header's size,
 * then hands out rows by copying. RowWindow is one picture-sized output buffer that a library
 * writes into. On the mmap path, the pages of rows already handed out can be given back. The last
 * two functions convert a library's R, G, B(, A) rows into B, G, R, A.
 */
#include "imaging/formats/Formats.h"

#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"

#include <cstring>
#include <new>
#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds take the new[] path in RowWindow instead of mmap.
#define PD_PLAIN_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer)
#define PD_PLAIN_HEAP 1
#endif
#endif

namespace imaging_formats {

std::size_t rowsInputPiece = 0;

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
        // Skipping still runs the decode, so a picture of the wrong size fails here too.
        fill();
        rowsRead_ += count;
    }

private:
    void fill()
    {
        // Once decoded, the picture is reused by every later read or skip.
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

RowWindow::RowWindow(const char *format, std::int32_t width, std::int32_t height)
    : stride_(std::size_t(width) * 4), height_(height)
{
    // allocateChecked is called only to throw its size message; valid sizes go on to allocate
    // below.
    if (width <= 0 || height <= 0 || !Picture::sizeAllowed(width, height))
        (void)imaging_detail::allocateChecked(format, width, height); // throws the size message
#ifdef PD_PLAIN_HEAP
    // Sanitizer builds keep the heap, whose bounds they check, and give nothing back early.
    data_ = new std::uint8_t[size()];
#else
    // Address space only: a page takes memory when the library first writes to it. Huge pages
    // where the system allows them, as for pictures; they go back whole.
    constexpr std::size_t huge = std::size_t(2) << 20;
    // Rounded up to whole huge pages, plus one spare page so that data_ can be moved up to a 2 MiB
    // boundary. For example, 1000 x 1000 gives 4,000,000 bytes, which rounds to 4,194,304, plus
    // 2,097,152 makes 6,291,456.
    length_ = (size() + huge - 1) / huge * huge + huge;
    mapping_ = ::mmap(nullptr, length_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (mapping_ == MAP_FAILED) {
        mapping_ = nullptr;
        throw std::bad_alloc();
    }
    // Rounds mapping_ up to the next multiple of 2 MiB; at most huge - 1 bytes are skipped, and
    // the spare page covers them.
    data_ = reinterpret_cast<std::uint8_t *>((reinterpret_cast<std::uintptr_t>(mapping_) + huge - 1) & ~(huge - 1));
    ::madvise(data_, length_ - std::size_t(data_ - static_cast<std::uint8_t *>(mapping_)), MADV_HUGEPAGE);
#endif
}

RowWindow::~RowWindow()
{
    // A null mapping_ means the heap path, since a failed mmap has already thrown.
    if (mapping_)
        ::munmap(mapping_, length_);
    else
        delete[] data_;
}

void RowWindow::releaseAbove(std::int32_t y)
{
    // A heap buffer cannot give pages back.
    if (!mapping_)
        return;
    // Whole huge pages only, so that a huge page is never split.
    constexpr std::size_t huge = std::size_t(2) << 20;
    // Rounded down: with stride 4000, y = 600 gives 2,400,000 bytes, so end is 2,097,152, and
    // nothing is released until a whole huge page lies above y.
    const std::size_t end = std::size_t(y) * stride_ / huge * huge;
    // released_ only grows, so a repeated or smaller y does nothing.
    if (end > released_) {
        ::madvise(data_ + released_, end - released_, MADV_DONTNEED);
        released_ = end;
    }
}

void rgbRowToBgra(const std::uint8_t *in, std::uint8_t *out, std::int32_t width, int channels)
{
    for (std::int32_t x = 0; x < width; ++x, in += channels, out += 4) {
        out[0] = in[2];
        out[1] = in[1];
        out[2] = in[0];
        // Any channel count other than 4 gets opaque alpha.
        out[3] = channels == 4 ? in[3] : 255;
    }
}

void copyRgbRows(Picture &picture, const std::uint8_t *top, std::size_t stride, int channels)
{
    for (std::int32_t r = 0; r < picture.height; ++r)
        rgbRowToBgra(top + std::size_t(r) * stride, picture.pictureRow(r), picture.width, channels);
}

} // namespace imaging_formats
