// WebP and JPEG XL pictures large enough that their libraries hand out rows in many pieces (many
// macroblock rows and input pieces for libwebp, several groups on several threads for libjxl):
// the row decoder gives exactly decodeFile's rows however it is read, and a cut file fails with
// a DecoderError, never with made-up rows. The pictures are made here by the libraries' own
// encoders.
#include "imaging/Decoder.h"
#include "imaging/RowDecoder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <jxl/encode.h>
#include <webp/encode.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// R, G, B, A: smooth gradients with noise (so the files are large and every row differs), and
// alpha that varies when asked for.
std::vector<std::uint8_t> sourcePixels(int w, int h, bool alpha)
{
    std::vector<std::uint8_t> p(std::size_t(w) * h * 4);
    std::mt19937 random(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t *q = &p[(std::size_t(y) * w + x) * 4];
            const int noise = int(random() % 64);
            q[0] = std::uint8_t((x * 255 / w + noise) & 255);
            q[1] = std::uint8_t((y * 255 / h + noise / 2) & 255);
            q[2] = std::uint8_t(((x + y) * 3 + noise) & 255);
            q[3] = alpha ? std::uint8_t(128 + (x * 127 / w)) : 255;
        }
    return p;
}

std::vector<std::uint8_t> encodeWebp(int w, int h, bool lossless, bool alpha)
{
    const std::vector<std::uint8_t> pixels = sourcePixels(w, h, alpha);
    std::uint8_t *out = nullptr;
    const std::size_t n = lossless ? WebPEncodeLosslessRGBA(pixels.data(), w, h, w * 4, &out)
                                   : WebPEncodeRGBA(pixels.data(), w, h, w * 4, 90, &out);
    std::vector<std::uint8_t> file(out, out + n);
    WebPFree(out);
    return file;
}

struct JxlOptions {
    bool lossless = false, alpha = false, progressive = false;
    JxlOrientation orientation = JXL_ORIENT_IDENTITY;
};

std::vector<std::uint8_t> encodeJxl(int w, int h, const JxlOptions &o)
{
    std::vector<std::uint8_t> pixels = sourcePixels(w, h, o.alpha);
    if (!o.alpha) { // R, G, B only: four channels would need an alpha channel in the file
        for (std::size_t i = 0; i < std::size_t(w) * h; ++i)
            std::memmove(&pixels[i * 3], &pixels[i * 4], 3);
        pixels.resize(std::size_t(w) * h * 3);
    }
    JxlEncoder *enc = JxlEncoderCreate(nullptr);
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = std::uint32_t(w);
    info.ysize = std::uint32_t(h);
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    info.uses_original_profile = o.lossless;
    info.orientation = o.orientation;
    if (o.alpha) {
        info.alpha_bits = 8;
        info.num_extra_channels = 1;
    }
    std::vector<std::uint8_t> file;
    bool ok = JxlEncoderSetBasicInfo(enc, &info) == JXL_ENC_SUCCESS;
    if (o.alpha) {
        JxlExtraChannelInfo extra;
        JxlEncoderInitExtraChannelInfo(JXL_CHANNEL_ALPHA, &extra);
        extra.bits_per_sample = 8;
        ok = ok && JxlEncoderSetExtraChannelInfo(enc, 0, &extra) == JXL_ENC_SUCCESS;
    }
    JxlColorEncoding colour;
    JxlColorEncodingSetToSRGB(&colour, JXL_FALSE);
    ok = ok && JxlEncoderSetColorEncoding(enc, &colour) == JXL_ENC_SUCCESS;
    JxlEncoderFrameSettings *frame = JxlEncoderFrameSettingsCreate(enc, nullptr);
    ok = ok && JxlEncoderSetFrameLossless(frame, o.lossless) == JXL_ENC_SUCCESS;
    ok = ok && JxlEncoderFrameSettingsSetOption(frame, JXL_ENC_FRAME_SETTING_EFFORT, 3) == JXL_ENC_SUCCESS;
    if (o.progressive)
        ok = ok && JxlEncoderFrameSettingsSetOption(frame, JXL_ENC_FRAME_SETTING_PROGRESSIVE_AC, 1) == JXL_ENC_SUCCESS &&
             JxlEncoderFrameSettingsSetOption(frame, JXL_ENC_FRAME_SETTING_PROGRESSIVE_DC, 1) == JXL_ENC_SUCCESS;
    const JxlPixelFormat format{o.alpha ? 4u : 3u, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, 0};
    ok = ok && JxlEncoderAddImageFrame(frame, &format, pixels.data(), pixels.size()) == JXL_ENC_SUCCESS;
    JxlEncoderCloseInput(enc);
    JxlEncoderStatus status = JXL_ENC_NEED_MORE_OUTPUT;
    while (ok && status == JXL_ENC_NEED_MORE_OUTPUT) {
        const std::size_t used = file.size();
        file.resize(used + (1 << 20));
        std::uint8_t *next = file.data() + used;
        std::size_t avail = file.size() - used;
        status = JxlEncoderProcessOutput(enc, &next, &avail);
        file.resize(file.size() - avail);
    }
    JxlEncoderDestroy(enc);
    EXPECT_TRUE(ok && status == JXL_ENC_SUCCESS) << "libjxl did not encode the picture";
    return file;
}

struct StreamCase {
    const char *name;
    std::vector<std::uint8_t> (*make)();
};

class StreamedRows : public ::testing::TestWithParam<StreamCase> {
protected:
    std::string write(const std::vector<std::uint8_t> &bytes, const char *name)
    {
        EXPECT_TRUE(dir_.isValid());
        const QString path = dir_.filePath(QString::fromLatin1(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(reinterpret_cast<const char *>(bytes.data()), qint64(bytes.size()));
        return QFile::encodeName(path).toStdString();
    }
    QTemporaryDir dir_;
};

// Reads uneven bands (a single row, a few, a long run, nothing at all) and compares each row to
// the whole picture's.
TEST_P(StreamedRows, AreTheWholePicturesRowsReadInAnyBands)
{
    const std::string path = write(GetParam().make(), "picture");
    const Picture whole = decodeFile(path);
    ASSERT_GT(whole.height, 300);
    auto rows = openRowDecoder(path);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->width(), whole.width);
    ASSERT_EQ(rows->height(), whole.height);
    const std::size_t stride = std::size_t(whole.width) * 4;
    const std::int32_t bands[] = {1, 7, 0, 300, 2, 64};
    std::vector<std::uint8_t> buffer(stride * 300);
    for (std::size_t b = 0; rows->rowsRead() < rows->height(); ++b) {
        const std::int32_t first = rows->rowsRead();
        const std::int32_t n = std::min(bands[b % std::size(bands)], rows->height() - first);
        std::vector<std::uint8_t *> pointers;
        for (std::int32_t i = 0; i < n; ++i)
            pointers.push_back(buffer.data() + std::size_t(i) * stride);
        rows->readRows(pointers.data(), n);
        for (std::int32_t i = 0; i < n; ++i)
            ASSERT_EQ(std::memcmp(pointers[std::size_t(i)], whole.pictureRow(first + i), stride), 0)
                << "row " << first + i;
    }
}

// Cut in the middle of the pixel data: the rows end in a DecoderError, and whatever came before it
// is the whole picture's rows.
TEST_P(StreamedRows, CutShortEndInADecoderError)
{
    std::vector<std::uint8_t> bytes = GetParam().make();
    const Picture whole = decodeFile(write(bytes, "whole"));
    bytes.resize(bytes.size() * 2 / 3);
    auto rows = openRowDecoder(write(bytes, "cut"));
    ASSERT_NE(rows, nullptr);
    const std::size_t stride = std::size_t(rows->width()) * 4;
    std::vector<std::uint8_t> row(stride);
    std::uint8_t *p = row.data();
    try {
        while (rows->rowsRead() < rows->height()) {
            const std::int32_t r = rows->rowsRead();
            rows->readRows(&p, 1);
            ASSERT_EQ(std::memcmp(p, whole.pictureRow(r), stride), 0) << "row " << r;
        }
        ADD_FAILURE() << "read every row of a cut file";
    } catch (const DecoderError &) {
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generated, StreamedRows,
    ::testing::Values(
        StreamCase{"webp_lossy", [] { return encodeWebp(900, 700, false, false); }},
        StreamCase{"webp_lossy_alpha", [] { return encodeWebp(900, 700, false, true); }},
        StreamCase{"webp_lossless_alpha", [] { return encodeWebp(700, 500, true, true); }},
        StreamCase{"jxl_lossy", [] { return encodeJxl(1500, 1100, {}); }},
        StreamCase{"jxl_progressive", [] { return encodeJxl(1500, 1100, {false, false, true}); }},
        StreamCase{"jxl_lossless_alpha", [] { return encodeJxl(900, 700, {true, true, false}); }},
        // Turned a quarter by libjxl: the stored columns become the upright rows.
        StreamCase{"jxl_orient_6", [] { return encodeJxl(700, 900, {false, false, false, JXL_ORIENT_ROTATE_90_CW}); }}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
