// WebP through libwebp: lossy and lossless, alpha kept as stored (not premultiplied), the first
// frame of an animation as the animation shows it.
#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

#include <algorithm>
#include <cstring>
#include <webp/decode.h>
#include <webp/demux.h>

namespace imaging_formats {

using namespace imaging_detail;

namespace {

constexpr const char *kFormat = "webp";

[[noreturn]] void failWith(VP8StatusCode status)
{
    switch (status) {
    case VP8_STATUS_NOT_ENOUGH_DATA:
    case VP8_STATUS_SUSPENDED: truncated(kFormat);
    case VP8_STATUS_UNSUPPORTED_FEATURE: unsupported(kFormat, "Unsupported feature.");
    case VP8_STATUS_OUT_OF_MEMORY: fail(DecoderError::TooLarge, "Decoding webp: Out of memory.");
    default: damaged(kFormat, "Damaged bitstream.");
    }
}

// The header's size, checked against the cap before libwebp allocates anything.
WebPBitstreamFeatures features(const std::uint8_t *data, std::size_t size)
{
    WebPBitstreamFeatures f;
    const VP8StatusCode status = WebPGetFeatures(data, size, &f);
    if (status != VP8_STATUS_OK)
        failWith(status);
    if (f.width <= 0 || f.height <= 0 || !Picture::sizeAllowed(f.width, f.height))
        (void)allocateChecked(kFormat, f.width, f.height); // throws the size message
    return f;
}

struct AnimDecoder {
    WebPAnimDecoder *d;
    ~AnimDecoder() { WebPAnimDecoderDelete(d); }
};

Picture firstFrame(const std::uint8_t *data, std::size_t size)
{
    WebPAnimDecoderOptions options;
    if (!WebPAnimDecoderOptionsInit(&options))
        damaged(kFormat, "Cannot initialise libwebp.");
    options.color_mode = MODE_BGRA;
    options.use_threads = 0;
    const WebPData webp{data, size};
    AnimDecoder anim{WebPAnimDecoderNew(&webp, &options)};
    if (!anim.d)
        damaged(kFormat, "Damaged animation.");
    WebPAnimInfo info;
    if (!WebPAnimDecoderGetInfo(anim.d, &info) || info.frame_count < 1)
        damaged(kFormat, "Damaged animation.");
    Picture pic = allocateChecked(kFormat, info.canvas_width, info.canvas_height);
    std::uint8_t *frame = nullptr;
    int timestamp = 0;
    if (!WebPAnimDecoderGetNext(anim.d, &frame, &timestamp) || !frame)
        damaged(kFormat, "Damaged bitstream.");
    for (std::int32_t r = 0; r < pic.height; ++r)
        std::memcpy(pic.pictureRow(r), frame + std::size_t(r) * pic.stride(), pic.stride());
    return pic;
}

// Rows as libwebp's incremental decoder finishes them: the file is fed in pieces until the rows
// asked for are done, so composing starts while the rest is still being decoded, and the rows
// handed out give their memory back (libwebp wants one output buffer for the whole picture).
class WebpRows final : public RowDecoder {
public:
    WebpRows(std::vector<std::uint8_t> &&bytes, std::int32_t w, std::int32_t h) : bytes_(std::move(bytes))
    {
        width_ = w;
        height_ = h;
    }
    ~WebpRows() override
    {
        if (decoder_)
            WebPIDelete(decoder_);
    }
    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        if (!decoder_) {
            // On the decoding thread, at the first read: opening only reads the header.
            window_ = std::make_unique<RowWindow>(kFormat, width_, height_);
            decoder_ = WebPINewRGB(MODE_BGRA, window_->data(), window_->size(), int(window_->stride()));
            if (!decoder_)
                damaged(kFormat, "Cannot initialise libwebp.");
        }
        while (done_ < rowsRead_ + count)
            feed();
        for (std::int32_t i = 0; i < count; ++i)
            std::memcpy(rows[i], window_->row(rowsRead_ + i), window_->stride());
        rowsRead_ += count;
        window_->releaseAbove(rowsRead_);
    }

private:
    void feed()
    {
        if (fed_ >= bytes_.size())
            truncated(kFormat);
        // Small pieces: the rows one piece finishes are in memory at once (libwebp resumes where it
        // stopped, so a call costs little).
        const std::size_t piece = std::min<std::size_t>(bytes_.size() - fed_, rowsInputPiece ? rowsInputPiece : 32u << 10);
        fed_ += piece;
        const VP8StatusCode status = WebPIUpdate(decoder_, bytes_.data(), fed_);
        if (status != VP8_STATUS_OK && status != VP8_STATUS_SUSPENDED)
            failWith(status);
        int lastY = 0;
        if (WebPIDecGetRGB(decoder_, &lastY, nullptr, nullptr, nullptr))
            done_ = std::max(done_, lastY);
        if (status == VP8_STATUS_OK)
            done_ = height_;
    }

    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<RowWindow> window_;
    WebPIDecoder *decoder_ = nullptr;
    std::size_t fed_ = 0;
    std::int32_t done_ = 0;
};

} // namespace

Picture decodeWebp(const std::uint8_t *data, std::size_t size)
{
    const WebPBitstreamFeatures f = features(data, size);
    if (f.has_animation)
        return firstFrame(data, size);
    Picture pic = allocateChecked(kFormat, f.width, f.height);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config))
        damaged(kFormat, "Cannot initialise libwebp.");
    config.options.flip = 1; // bottom row first, as a Picture holds it
    config.output.colorspace = MODE_BGRA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = pic.data();
    config.output.u.RGBA.stride = int(pic.stride());
    config.output.u.RGBA.size = pic.byteCount();
    const VP8StatusCode status = WebPDecode(data, size, &config);
    WebPFreeDecBuffer(&config.output);
    if (status != VP8_STATUS_OK)
        failWith(status);
    return pic;
}

std::unique_ptr<RowDecoder> openWebpRows(std::vector<std::uint8_t> &&bytes)
{
    const WebPBitstreamFeatures f = features(bytes.data(), bytes.size());
    if (f.has_animation) {
        auto shared = std::make_shared<std::vector<std::uint8_t>>(std::move(bytes));
        return rowsOfWhole(kFormat, f.width, f.height,
                           [shared] { return firstFrame(shared->data(), shared->size()); });
    }
    return std::make_unique<WebpRows>(std::move(bytes), f.width, f.height);
}

} // namespace imaging_formats
