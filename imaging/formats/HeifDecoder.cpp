// HEIC and AVIF through libheif (libde265 for HEVC, dav1d or libaom for AV1): the primary image,
// turned and mirrored as its irot and imir boxes say, alpha kept as stored.
#include "imaging/DecoderInternal.h"
#include "imaging/RowDecoder.h"
#include "imaging/formats/Formats.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <libheif/heif.h>
#include <memory>
#include <string>

namespace imaging_formats {

using namespace imaging_detail;

namespace {

// libheif's limit is set per side, and it checks the sizes a file declares anywhere (a grid or an
// overlay may claim a canvas far larger than its primary image says) before allocating for them.
// 16384 a side bounds every such canvas to the picture cap of 2^28 pixels; at 65535, a file of
// 3 KB made libheif allocate 2 GB (found by fuzz_heif).
constexpr int kMaxHeifSide = 16384;

// libheif 1.15 ends the process (a failed assertion) when an identity-derived image ('iden')
// refers to an item that is no image (found by fuzz_heif; its own heif-info dies the same way).
// Cameras and phones write grids, not 'iden': files with one are refused before libheif sees them.
bool hasIdentityItem(const std::uint8_t *data, std::size_t size)
{
    auto be32 = [&](std::size_t at) {
        return (std::uint32_t(data[at]) << 24) | (std::uint32_t(data[at + 1]) << 16) |
               (std::uint32_t(data[at + 2]) << 8) | data[at + 3];
    };
    // The top-level 'meta' box, then every 'infe' entry inside it (versions 2 and 3 carry a type).
    std::size_t at = 0;
    while (at + 8 <= size) {
        std::uint64_t length = be32(at);
        std::size_t header = 8;
        if (length == 1 && at + 16 <= size) {
            length = (std::uint64_t(be32(at + 8)) << 32) | be32(at + 12);
            header = 16;
        } else if (length == 0) {
            length = size - at;
        }
        if (length < header || length > size - at)
            return false;
        if (std::memcmp(data + at + 4, "meta", 4) == 0) {
            const std::size_t end = at + std::size_t(length);
            for (std::size_t i = at + header; i + 20 <= end; ++i) {
                if (std::memcmp(data + i, "infe", 4) != 0 || i < 4)
                    continue;
                const int version = data[i + 4];
                const std::size_t type = i + 8 + (version == 2 ? 2 : 4) + 2;
                if ((version == 2 || version == 3) && type + 4 <= end && std::memcmp(data + type, "iden", 4) == 0)
                    return true;
            }
            return false;
        }
        at += std::size_t(length);
    }
    return false;
}

// One line, like the other decoders' messages.
[[noreturn]] void failWith(const char *format, const heif_error &err)
{
    std::string message = err.message && *err.message ? err.message : "Cannot decode the picture";
    for (char &c : message)
        if (c == '\n' || c == '\r')
            c = ' ';
    if (err.subcode == heif_suberror_Security_limit_exceeded) {
        int w = 0, h = 0;
        const auto at = message.find("Image size ");
        if (at != std::string::npos && std::sscanf(message.c_str() + at, "Image size %dx%d", &w, &h) == 2)
            fail(DecoderError::TooLarge, std::string("Decoding ") + format + ": The picture is too large (" +
                                             std::to_string(w) + " x " + std::to_string(h) + " pixels; at most " +
                                             std::to_string(kMaxHeifSide) + " pixels a side for HEIF and AVIF).");
    }
    if (err.code == heif_error_Memory_allocation_error || err.subcode == heif_suberror_Security_limit_exceeded)
        fail(DecoderError::TooLarge, std::string("Decoding ") + format + ": " + asSentence(message));
    if (err.code == heif_error_Unsupported_feature || err.code == heif_error_Unsupported_filetype)
        unsupported(format, asSentence(message));
    damaged(format, asSentence(message));
}

// Straight alpha, as PNG stores it.
void unpremultiply(std::uint8_t *p, std::size_t bytes)
{
    for (std::size_t i = 0; i < bytes; i += 4) {
        const unsigned a = p[i + 3];
        if (a == 0 || a == 255)
            continue;
        for (int c = 0; c < 3; ++c)
            p[i + c] = std::uint8_t(std::min(255u, (p[i + c] * 255u + a / 2) / a));
    }
}

// The parsed file and its primary image, with the size checked against the cap.
class Primary {
public:
    // Members free what they hold also when the constructor fails half-way.
    Primary(const char *format, const std::uint8_t *data, std::size_t size)
        : format_(format), ctx_(heif_context_alloc())
    {
        if (!ctx_)
            damaged(format, "Cannot initialise libheif.");
        if (hasIdentityItem(data, size))
            unsupported(format, "Identity-derived images (iden) are not read.");
        heif_context_set_maximum_image_size_limit(ctx_.get(), kMaxHeifSide);
        check(heif_context_read_from_memory_without_copy(ctx_.get(), data, size, nullptr));
        heif_image_handle *handle = nullptr;
        const heif_error err = heif_context_get_primary_image_handle(ctx_.get(), &handle);
        handle_.reset(handle);
        check(err);
        width_ = heif_image_handle_get_width(handle_.get());
        height_ = heif_image_handle_get_height(handle_.get());
        if (width_ <= 0 || height_ <= 0 || !Picture::sizeAllowed(width_, height_))
            (void)allocateChecked(format, width_, height_);
    }

    const char *format() const { return format_; }
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    // libheif's decoding of the primary image: interleaved 8-bit R, G, B(, A), top row first.
    struct Decoded {
        struct Release {
            void operator()(heif_image *image) const { heif_image_release(image); }
        };
        std::unique_ptr<heif_image, Release> image;
        const std::uint8_t *plane = nullptr;
        std::size_t stride = 0;
        std::int32_t width = 0, height = 0;
        int channels = 3;
        bool premultiplied = false;

        // Picture row y (as B, G, R, A, straight alpha) into out.
        void row(std::int32_t y, std::uint8_t *out) const
        {
            rgbRowToBgra(plane + std::size_t(y) * stride, out, width, channels);
            if (premultiplied)
                unpremultiply(out, std::size_t(width) * 4);
        }
    };

    Decoded decodeImage()
    {
        const bool alpha = heif_image_handle_has_alpha_channel(handle_.get());
        heif_decoding_options *options = heif_decoding_options_alloc();
        options->convert_hdr_to_8bit = 1;
        heif_image *image = nullptr;
        const heif_error err = heif_decode_image(handle_.get(), &image, heif_colorspace_RGB,
                                                 alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB,
                                                 options);
        heif_decoding_options_free(options);
        Decoded d;
        d.image.reset(image);
        if (err.code != heif_error_Ok)
            failWith(format_, err);
        const int w = heif_image_get_width(image, heif_channel_interleaved);
        const int h = heif_image_get_height(image, heif_channel_interleaved);
        int stride = 0;
        d.plane = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
        d.channels = alpha ? 4 : 3;
        if (!d.plane || w <= 0 || h <= 0 || stride < w * d.channels ||
            heif_image_get_bits_per_pixel_range(image, heif_channel_interleaved) != 8)
            damaged(format_, "Unexpected pixel layout.");
        d.width = w;
        d.height = h;
        d.stride = std::size_t(stride);
        d.premultiplied = alpha && heif_image_handle_is_premultiplied_alpha(handle_.get());
        return d;
    }

    Picture decode()
    {
        const Decoded d = decodeImage();
        Picture pic = allocateChecked(format_, d.width, d.height);
        for (std::int32_t y = 0; y < d.height; ++y)
            d.row(y, pic.pictureRow(y));
        return pic;
    }

private:
    void check(const heif_error &err)
    {
        if (err.code != heif_error_Ok)
            failWith(format_, err);
    }
    struct FreeContext {
        void operator()(heif_context *c) const { heif_context_free(c); }
    };
    struct ReleaseHandle {
        void operator()(heif_image_handle *h) const { heif_image_handle_release(h); }
    };
    const char *format_;
    std::unique_ptr<heif_context, FreeContext> ctx_;
    std::unique_ptr<heif_image_handle, ReleaseHandle> handle_;
    std::int32_t width_ = 0, height_ = 0;
};

// libheif 1.15 decodes an image only whole (a grid's tiles are pasted into one image), so the
// rows come from its decoded image, converted as they are read rather than copied whole first.
class HeifRows final : public RowDecoder {
public:
    HeifRows(const char *format, std::vector<std::uint8_t> &&bytes)
        : bytes_(std::move(bytes)), primary_(std::make_unique<Primary>(format, bytes_.data(), bytes_.size()))
    {
        // The header is read now for the size; the pixels on the first read.
        width_ = primary_->width();
        height_ = primary_->height();
    }

    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        if (count == 0)
            return;
        if (!decoded_.image) {
            Primary::Decoded d = primary_->decodeImage();
            if (d.width != width_ || d.height != height_)
                damaged(primary_->format(), "The picture is not of the size its header gives.");
            decoded_ = std::move(d);
        }
        for (std::int32_t i = 0; i < count; ++i)
            decoded_.row(rowsRead_ + i, rows[i]);
        rowsRead_ += count;
        if (rowsRead_ == height_) {
            decoded_ = {};
            primary_.reset();
            bytes_ = {};
        }
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<Primary> primary_;
    Primary::Decoded decoded_;
};

} // namespace

Picture decodeHeif(const char *format, const std::uint8_t *data, std::size_t size)
{
    return Primary(format, data, size).decode();
}

std::unique_ptr<RowDecoder> openHeifRows(const char *format, std::vector<std::uint8_t> &&bytes)
{
    return std::make_unique<HeifRows>(format, std::move(bytes));
}

} // namespace imaging_formats
