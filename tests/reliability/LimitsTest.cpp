// Hostile pictures: sizes beyond the cap, decompression bombs and streams that never end. Each
// must end with a clear DecoderError, never hang or exhaust memory (peak memory is measured by
// bench/limits_memory.sh, not here). Paths that are not regular files: NotARegularFileTest.cpp.
#include "imaging/Decoder.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cstdint>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <cctype>
#include <unistd.h>
#include <vector>

namespace {

std::string limitsFixture(const char *name)
{
    return (pdtest::sourceDir() + QStringLiteral("/tests/reliability/fixtures/limits/") + QLatin1String(name))
        .toStdString();
}

struct Expect {
    int code;
    std::string message; // part of what()
};

Expect decodeFailure(const std::vector<std::uint8_t> &bytes)
{
    try {
        const Picture p = decodeMemory(bytes.data(), bytes.size());
        return {0, "decoded " + std::to_string(p.width) + " x " + std::to_string(p.height)};
    } catch (const DecoderError &e) {
        return {e.code(), e.what()};
    }
}

Expect decodeFailure(const std::string &path)
{
    try {
        const Picture p = decodeFile(path);
        return {0, "decoded " + std::to_string(p.width) + " x " + std::to_string(p.height)};
    } catch (const DecoderError &e) {
        return {e.code(), e.what()};
    }
}

struct FixtureCase {
    const char *file;
    int code;
    const char *message;
};

class HostileFixture : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(HostileFixture, EndsWithAClearMessage)
{
    const FixtureCase &c = GetParam();
    const Expect got = decodeFailure(limitsFixture(c.file));
    EXPECT_EQ(got.code, c.code) << got.message;
    EXPECT_NE(got.message.find(c.message), std::string::npos) << got.message;
}

INSTANTIATE_TEST_SUITE_P(
    Limits, HostileFixture,
    ::testing::Values(
        FixtureCase{"png_65535x65535_beyond_cap.png", DecoderError::TooLarge,
                    "Decoding png: The picture is too large (65535 x 65535 pixels"},
        FixtureCase{"tiff_65535x65535_beyond_cap.tif", DecoderError::TooLarge,
                    "Decoding tiff: The picture is too large (65535 x 65535 pixels"},
        FixtureCase{"bmp_40000x40000_beyond_cap.bmp", DecoderError::TooLarge,
                    "Decoding bmp: The picture is too large (40000 x 40000 pixels"},
        // Tiny files claiming the largest allowed picture: the data runs out, and that is said.
        FixtureCase{"png_16384x16384_few_rows.png", DecoderError::Damaged, "Decoding png: "},
        FixtureCase{"tiff_16384x16384_few_bytes.tif", DecoderError::Damaged, "Decoding tiff: "}),
    [](const ::testing::TestParamInfo<FixtureCase> &info) {
        std::string name = info.param.file;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

std::vector<std::uint8_t> readBytes(const std::string &path)
{
    const QByteArray b = pdtest::readFile(QString::fromStdString(path));
    return std::vector<std::uint8_t>(b.begin(), b.end());
}

std::vector<std::uint8_t> imagingFixture(const char *name)
{
    return readBytes((pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/") + QLatin1String(name)).toStdString());
}

// A JPEG whose frame claims w x h, its scan followed by `tail` bytes of restart markers and noise
// and no end marker.
std::vector<std::uint8_t> endlessJpeg(int w, int h, std::size_t tail)
{
    std::vector<std::uint8_t> jpeg = imagingFixture("jpeg_restart.jpg");
    jpeg.resize(jpeg.size() - 2); // no EOI
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) { // SOF0: length, precision, height, width
            jpeg[i + 5] = std::uint8_t(h >> 8);
            jpeg[i + 6] = std::uint8_t(h);
            jpeg[i + 7] = std::uint8_t(w >> 8);
            jpeg[i + 8] = std::uint8_t(w);
            break;
        }
    }
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < tail; ++i) {
        x = x * 1103515245u + 12345u;
        jpeg.push_back(i % 64 < 2 ? std::uint8_t(i % 64 == 0 ? 0xFF : 0xD0 + (i / 64) % 8) : std::uint8_t(x >> 24));
    }
    return jpeg;
}

TEST(Limits, JpegThatNeverEndsWithinASmallFrame)
{
    const Expect got = decodeFailure(endlessJpeg(64, 64, std::size_t(64) << 20));
    // Noise after the scan: either the picture or a damage report, but an end.
    if (got.code != 0) {
        EXPECT_NE(got.message.find("Decoding jpeg: "), std::string::npos) << got.message;
    }
}

TEST(Limits, JpegClaimingTheLargestPictureOverNoise)
{
    const Expect got = decodeFailure(endlessJpeg(16384, 16384, std::size_t(64) << 20));
    EXPECT_EQ(got.code, DecoderError::Damaged) << got.message;
    EXPECT_NE(got.message.find("Decoding jpeg: "), std::string::npos) << got.message;
}

TEST(Limits, JpegBeyondTheCap)
{
    const Expect got = decodeFailure(endlessJpeg(65000, 65000, 1024));
    EXPECT_EQ(got.code, DecoderError::TooLarge) << got.message;
    EXPECT_NE(got.message.find("too large (65000 x 65000 pixels"), std::string::npos) << got.message;
}

// A version 2 PICT of 100 x 100 whose opcodes are no-ops for 64 MB, with no end-of-picture.
TEST(Limits, PictOpcodeStreamThatNeverEnds)
{
    std::vector<std::uint8_t> pict(512, 0);
    const std::uint8_t head[] = {0, 0, 0, 0, 0, 0, 0, 100, 0, 100, 0x00, 0x11, 0x02, 0xFF, 0x0C, 0x00};
    pict.insert(pict.end(), std::begin(head), std::end(head));
    pict.resize(pict.size() + 24, 0);
    pict.resize(pict.size() + (std::size_t(64) << 20), 0);
    const Expect got = decodeFailure(pict);
    EXPECT_NE(got.code, 0) << got.message;
    EXPECT_NE(got.message.find("Decoding pict: "), std::string::npos) << got.message;
}

} // namespace
