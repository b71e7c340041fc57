// Row-by-row decoding straight from the file: small read buffers instead of the whole file in
// memory, and no picture buffer at all.
#include "imaging/RowDecoder.h"

#include "fileio/Io.h"
#include "imaging/DecoderInternal.h"
#include "imaging/FormatModule.h"
#include "imaging/LibrarySetup.h"
#include "imaging/Orientation.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <jerror.h>
#include <jpeglib.h>
#include <png.h>
#include <sys/stat.h>
#include <tiffio.h>
#include <unistd.h>
#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace imaging_detail;

namespace {

constexpr std::size_t kReadBuffer = 64 * 1024;

struct File {
    fileio::ReadFile opened;
    int fd = -1;
    std::int64_t size = 0;
    // Whole reads; fewer bytes only at the end of the file (or at an error, which the decoder
    // then meets as a cut file).
    std::size_t read(void *buf, std::size_t n)
    {
        std::size_t got = 0;
        fileio::readFull(fd, buf, n, got);
        return got;
    }
};

// The same checks decodeFile makes; any doubt leaves the file to it.
std::unique_ptr<File> openFile(const std::string &path)
{
    auto f = std::make_unique<File>();
    f->opened = fileio::openRegularFile(path);
    if (!f->opened)
        return nullptr;
    f->fd = f->opened.fd();
    f->size = f->opened.size();
    return f;
}

// ---- JPEG ----------------------------------------------------------------------------------

struct JpegSource {
    jpeg_source_mgr pub;
    File *file;
    std::uint8_t *buffer;
};

void jpegInitSource(j_decompress_ptr) {}

boolean jpegFill(j_decompress_ptr cinfo)
{
    auto *src = reinterpret_cast<JpegSource *>(cinfo->src);
    std::size_t n = src->file->read(src->buffer, kReadBuffer);
    if (n == 0) {
        // As libjpeg's own sources do: a fake end marker and a warning, which our handler refuses.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buffer[0] = 0xFF;
        src->buffer[1] = JPEG_EOI;
        n = 2;
    }
    src->pub.next_input_byte = src->buffer;
    src->pub.bytes_in_buffer = n;
    return TRUE;
}

void jpegSkip(j_decompress_ptr cinfo, long count)
{
    auto *src = reinterpret_cast<JpegSource *>(cinfo->src);
    while (count > long(src->pub.bytes_in_buffer)) {
        count -= long(src->pub.bytes_in_buffer);
        jpegFill(cinfo);
    }
    if (count > 0) {
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= std::size_t(count);
    }
}

void jpegTerm(j_decompress_ptr) {}

class JpegRows final : public RowDecoder {
public:
    explicit JpegRows(std::unique_ptr<File> file) : file_(std::move(file)), buffer_(kReadBuffer) {}
    ~JpegRows() override
    {
        if (created_)
            jpeg_destroy_decompress(&cinfo_);
    }

    // False when the header is damaged or not a kind this reader takes.
    bool start()
    {
        useJpegErrorPolicy(cinfo_, err_);
        if (setjmp(err_.jump))
            return false;
        jpeg_create_decompress(&cinfo_);
        created_ = true;
        useJpegScanLimit(cinfo_, progress_);
        source_.pub.init_source = jpegInitSource;
        source_.pub.fill_input_buffer = jpegFill;
        source_.pub.skip_input_data = jpegSkip;
        source_.pub.resync_to_restart = jpeg_resync_to_restart;
        source_.pub.term_source = jpegTerm;
        source_.pub.bytes_in_buffer = 0;
        source_.pub.next_input_byte = nullptr;
        source_.file = file_.get();
        source_.buffer = buffer_.data();
        cinfo_.src = &source_.pub;
        jpeg_read_header(&cinfo_, TRUE);
        const std::int64_t w = cinfo_.image_width, h = cinfo_.image_height;
        if (w <= 0 || h <= 0 || !Picture::sizeAllowed(w, h))
            return false;
        if (cinfo_.jpeg_color_space == JCS_CMYK || cinfo_.jpeg_color_space == JCS_YCCK)
            return false;
        cinfo_.out_color_space = JCS_EXT_BGRA;
        jpeg_start_decompress(&cinfo_);
        if (cinfo_.output_width != JDIMENSION(w) || cinfo_.output_height != JDIMENSION(h) ||
            cinfo_.output_components != 4)
            return false;
        width_ = std::int32_t(w);
        height_ = std::int32_t(h);
        return true;
    }

    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        if (setjmp(err_.jump))
            damaged("jpeg", std::string(err_.message) + ".");
        std::int32_t done = 0;
        while (done < count) {
            JSAMPARRAY list = const_cast<JSAMPARRAY>(rows + done);
            done += std::int32_t(jpeg_read_scanlines(&cinfo_, list, JDIMENSION(count - done)));
        }
        rowsRead_ += count;
    }

    // jpeg_skip_scanlines still decodes the entropy-coded data of the skipped rows (so damage there
    // is met), but leaves out the inverse DCT, upsampling and colour conversion of whole iMCU rows.
    void skipRows(std::int32_t count) override
    {
        checkRowsLeft(count);
        // libjpeg-turbo 2.1 skips wrongly from inside a row group (max_v_samp_factor rows) when the
        // upsampler takes no context rows (greyscale sampled 2x2, 4:1:0, every component sampled 1x2):
        // the next rows come out of place. Decoding up to the group's end first avoids it.
        const std::int32_t group = std::max(1, cinfo_.max_v_samp_factor);
        const std::int32_t toGroupEnd = (group - std::int32_t(cinfo_.output_scanline % JDIMENSION(group))) % group;
        if (toGroupEnd > 0 && count > 0) {
            const std::int32_t n = std::min(count, toGroupEnd);
            scratch_.resize(std::size_t(width_) * 4);
            std::uint8_t *row = scratch_.data();
            for (std::int32_t i = 0; i < n; ++i)
                readRows(&row, 1);
            count -= n;
        }
        if (count > 0)
            librarySkip(count);
    }

    bool skipIsCheap() const override { return true; }

private:
    void librarySkip(std::int32_t count)
    {
        if (setjmp(err_.jump))
            damaged("jpeg", std::string(err_.message) + ".");
        // Counted by output_scanline: older libraries return 0 when skipping to the end.
        const JDIMENSION target = cinfo_.output_scanline + JDIMENSION(count);
        while (cinfo_.output_scanline < target) {
            const JDIMENSION before = cinfo_.output_scanline;
            jpeg_skip_scanlines(&cinfo_, target - before);
            if (cinfo_.output_scanline == before)
                throw std::logic_error("RowDecoder: the JPEG decoder did not skip");
        }
        rowsRead_ += count;
    }

    std::unique_ptr<File> file_;
    std::vector<std::uint8_t> buffer_;
    std::vector<std::uint8_t> scratch_;
    jpeg_decompress_struct cinfo_{};
    JpegErrorManager err_{};
    jpeg_progress_mgr progress_{};
    JpegSource source_{};
    bool created_ = false;
};

// ---- PNG -----------------------------------------------------------------------------------

struct PngSource {
    File *file;
    PngErrorText text;
    // libpng asks for a few kilobytes at a time; one system call each would cost more than the
    // decoding of many files.
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kReadBuffer * 4);
    std::size_t begin = 0, end = 0;

    std::size_t read(std::uint8_t *out, std::size_t length)
    {
        std::size_t got = 0;
        while (got < length) {
            if (begin == end) {
                if (length - got >= buffer.size())
                    return got + file->read(out + got, length - got);
                begin = 0;
                end = file->read(buffer.data(), buffer.size());
                if (end == 0)
                    break;
            }
            const std::size_t n = std::min(length - got, end - begin);
            std::memcpy(out + got, buffer.data() + begin, n);
            begin += n;
            got += n;
        }
        return got;
    }
};

void pngRead(png_structp png, png_bytep out, png_size_t length)
{
    auto *src = static_cast<PngSource *>(png_get_io_ptr(png));
    if (src->read(out, length) != length) {
        src->text.error = "Unexpected end of file.";
        png_error(png, "Unexpected end of file.");
    }
}

class PngRows final : public RowDecoder {
public:
    explicit PngRows(std::unique_ptr<File> file) : file_(std::move(file)) { source_.file = file_.get(); }
    ~PngRows() override
    {
        if (png_)
            png_destroy_read_struct(&png_, info_ ? &info_ : nullptr, nullptr);
    }

    bool start()
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source_.text, pngOnError, pngOnWarning);
        if (!png_)
            return false;
        info_ = png_create_info_struct(png_);
        if (!info_)
            return false;
        if (setjmp(png_jmpbuf(png_)))
            return false;
        png_set_read_fn(png_, &source_, pngRead);
        usePngLimits(png_);
        png_read_info(png_, info_);
        const png_uint_32 w = png_get_image_width(png_, info_), h = png_get_image_height(png_, info_);
        // Interlaced rows come in passes; the whole-file decoder takes those.
        if (!Picture::sizeAllowed(w, h) || w == 0 || h == 0 || png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE)
            return false;
        if (!pngDataCanHold(png_, info_, std::uint64_t(file_->size)))
            return false;
        pngExpandToBgra(png_, info_);
        if (png_get_rowbytes(png_, info_) != std::size_t(w) * 4)
            return false;
        width_ = std::int32_t(w);
        height_ = std::int32_t(h);
        return true;
    }

    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        if (setjmp(png_jmpbuf(png_)))
            damaged("png", source_.text.sentence());
        for (std::int32_t i = 0; i < count; ++i)
            png_read_row(png_, rows[i], nullptr);
        rowsRead_ += count;
    }

private:
    std::unique_ptr<File> file_;
    PngSource source_{};
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

// ---- TIFF ----------------------------------------------------------------------------------

struct TiffSource {
    File *file;
    std::uint64_t pos = 0;
    TiffErrorText text;
};

tmsize_t tiffRead(thandle_t h, void *buf, tmsize_t n)
{
    auto *s = static_cast<TiffSource *>(h);
    if (n <= 0)
        return 0;
    std::size_t got = 0;
    fileio::preadFull(s->file->fd, buf, std::size_t(n), s->pos, got);
    if (got < std::size_t(n))
        s->text.pastEnd = true;
    s->pos += got;
    return tmsize_t(got);
}

toff_t tiffSeek(thandle_t h, toff_t off, int whence)
{
    auto *s = static_cast<TiffSource *>(h);
    std::uint64_t target = 0;
    if (!tiffSeekTarget(s->text, s->pos, std::uint64_t(s->file->size), off, whence, target))
        return toff_t(-1);
    s->pos = target;
    return target;
}

toff_t tiffSize(thandle_t h)
{
    return toff_t(static_cast<TiffSource *>(h)->file->size);
}

int tiffMap(thandle_t, void **, toff_t *)
{
    return 0;
}

void tiffUnmap(thandle_t, void *, toff_t) {}

class TiffRows final : public RowDecoder {
public:
    explicit TiffRows(std::unique_ptr<File> file) : file_(std::move(file)) { source_.file = file_.get(); }
    ~TiffRows() override
    {
        if (begun_)
            TIFFRGBAImageEnd(&image_);
        if (tif_)
            TIFFClose(tif_);
    }

    bool start()
    {
        tif_ = openTiff("file", &source_, source_.text, tiffRead, tiffSeek, tiffSize, tiffMap, tiffUnmap);
        if (!tif_ || source_.text.pastEnd || !source_.text.error.empty())
            return false;
        std::uint32_t w = 0, h = 0;
        if (!TIFFGetField(tif_, TIFFTAG_IMAGEWIDTH, &w) || !TIFFGetField(tif_, TIFFTAG_IMAGELENGTH, &h))
            return false;
        if (!Picture::sizeAllowed(w, h) || w == 0 || h == 0)
            return false;
        // Bands of whole strips, so each strip is decoded once; tiled files and huge strips are
        // left to the whole-file decoder.
        std::uint32_t rowsPerStrip = 0;
        if (TIFFIsTiled(tif_) || !TIFFGetFieldDefaulted(tif_, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip))
            return false;
        rowsPerStrip = std::min(rowsPerStrip, h);
        if (rowsPerStrip == 0 || std::uint64_t(rowsPerStrip) * w > (std::uint64_t(1) << 22))
            return false;
        char why[1024] = "";
        if (!TIFFRGBAImageOK(tif_, why) || source_.text.pastEnd)
            return false;
        tiffKeepStoredColours(tif_);
        if (!TIFFRGBAImageBegin(&image_, tif_, 1, why))
            return false;
        begun_ = true;
        // Strips are read top down in file order: a file stored in another orientation would come
        // out with each band flipped on its own, so the whole-file decoder takes it.
        if (image_.orientation != ORIENTATION_TOPLEFT)
            return false;
        image_.req_orientation = ORIENTATION_TOPLEFT;
        if (image_.width != w || image_.height != h)
            return false;
        band_ = std::int32_t(rowsPerStrip);
        width_ = std::int32_t(w);
        height_ = std::int32_t(h);
        raster_.resize(std::size_t(band_) * w);
        return true;
    }

    std::int32_t preferredBand() const override { return band_; }

    // Each strip is decoded whole, whatever rows are asked for, so the rows do not depend on how
    // the reads and skips fall, and a strip is decoded once however small the reads.
    void readRows(std::uint8_t *const *rows, std::int32_t count) override
    {
        checkRowsLeft(count);
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t row = rowsRead_ + i;
            const std::int32_t strip = row / band_;
            if (strip != stripInRaster_)
                decodeStrip(strip);
            tiffRasterToBgra(raster_.data() + std::size_t(row - strip * band_) * std::size_t(width_), rows[i],
                             std::size_t(width_));
        }
        rowsRead_ += count;
    }

    // Strips are coded on their own: the next read starts at the strip holding its row, and the
    // strips passed over are not even read (damage in them goes unnoticed).
    void skipRows(std::int32_t count) override
    {
        checkRowsLeft(count);
        rowsRead_ += count;
    }

    bool skipIsCheap() const override { return true; }

private:
    void decodeStrip(std::int32_t strip)
    {
        stripInRaster_ = -1;
        const std::int32_t first = strip * band_;
        const std::int32_t n = std::min(band_, height_ - first);
        image_.row_offset = first;
        image_.col_offset = 0;
        if (!TIFFRGBAImageGet(&image_, raster_.data(), std::uint32_t(width_), std::uint32_t(n)) ||
            !source_.text.error.empty() || source_.text.pastEnd)
            tiffFailed(source_.text, "Cannot read the image data.");
        stripInRaster_ = strip;
    }

    std::unique_ptr<File> file_;
    TiffSource source_{};
    TIFF *tif_ = nullptr;
    TIFFRGBAImage image_{};
    bool begun_ = false;
    std::int32_t band_ = 1;
    std::int32_t stripInRaster_ = -1;
    std::vector<std::uint32_t> raster_;
};

// A JPEG decoder of an open file, started; nullptr when there is no file or it does not stream.
std::unique_ptr<RowDecoder> startedJpegRows(std::unique_ptr<File> file)
{
    if (!file)
        return nullptr;
    auto d = std::make_unique<JpegRows>(std::move(file));
    return d->start() ? std::move(d) : nullptr;
}

} // namespace

void RowDecoder::checkRowsLeft(std::int32_t count) const
{
    if (count < 0)
        throw std::logic_error("RowDecoder: negative row count");
    if (count > height_ - rowsRead_)
        throw std::logic_error("RowDecoder: reading past the last row");
}

void RowDecoder::skipRows(std::int32_t count)
{
    checkRowsLeft(count);
    std::vector<std::uint8_t> scratch(std::size_t(width_) * 4);
    std::uint8_t *row = scratch.data();
    for (std::int32_t i = 0; i < count; ++i)
        readRows(&row, 1);
}

std::unique_ptr<RowDecoder> openRowDecoder(const std::string &path)
{
    try {
        auto file = openFile(path);
        if (!file)
            return nullptr;
        std::uint8_t head[600];
        const std::size_t n = file->read(head, sizeof head);
        if (::lseek(file->fd, 0, SEEK_SET) != 0)
            return nullptr;
        const PictureFormat format = detectFormat(head, n);
        // A picture stored on its side comes out upright; an upright one streams as it is.
        const int orientation = format == PictureFormat::Jpeg || format == PictureFormat::Png
                                    ? declaredOrientation(format, fileSource(file->fd), std::uint64_t(file->size))
                                    : 1;
        switch (format) {
        case PictureFormat::Jpeg:
            // A turned JPEG is decoded whole before its first upright row: two decoders share it.
            return orientRows(startedJpegRows(std::move(file)), orientation,
                              [path] { return startedJpegRows(openFile(path)); });
        case PictureFormat::Png: {
            auto d = std::make_unique<PngRows>(std::move(file));
            return d->start() ? orientRows(std::move(d), orientation) : nullptr;
        }
        case PictureFormat::Webp:
        case PictureFormat::Heif:
        case PictureFormat::Avif:
        case PictureFormat::Jxl: {
            // Their libraries read from memory, as decodeFile would.
            std::vector<std::uint8_t> bytes(std::size_t(file->size));
            bytes.resize(file->read(bytes.data(), bytes.size()));
            const int turn = declaredOrientation(format, memorySource(bytes.data(), bytes.size()), bytes.size());
            return orientRows(openModuleRows(format, std::move(bytes)), turn);
        }
        case PictureFormat::Tiff: {
            auto d = std::make_unique<TiffRows>(std::move(file));
            return d->start() ? std::move(d) : nullptr;
        }
        default:
            return nullptr;
        }
    } catch (const std::exception &) {
        return nullptr;
    }
}
