// Inputs the fuzzers found, each with the answer it must now get. The sanitizer build of the test
// suite is what proves that no byte outside the input is read.
#include "imaging/DecoderInternal.h"

#include "TestSupport.h"

#include <QDir>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

QString regressDir()
{
    return pdtest::sourceDir() + QStringLiteral("/tests/reliability/fixtures/regress");
}

struct Finding {
    const char *file;
    // What the fuzzer fed: the entry point, or one decoder past the signature test.
    Picture (*decode)(const std::uint8_t *, std::size_t);
    int code;
    const char *message;
};

const std::vector<Finding> &findings()
{
    static const std::vector<Finding> table = {
        // 1698 bytes: an RLE8 bitmap claiming 4109 x 56071 pixels; its canvas was made before the
        // data ran out.
        {"bmp_rle8_4109x56071_in_1698_bytes.bmp", decodeMemory, DecoderError::Damaged,
         "Decoding bmp: The compressed data is far too short for the picture size."},
        // 441 bytes: a progressive JPEG of 65320 x 255 with broken scans, which took seconds.
        {"jpeg_progressive_65320x255_corrupt_scans.jpg", decodeMemory, DecoderError::Damaged,
         "Decoding jpeg: Corrupt JPEG data: premature end of data segment."},
        // 756 bytes: a PICT frame of 21312 x 5228 pixels; its canvas was made before any bitmap.
        {"pict_21312x5228_frame_in_756_bytes.pict", decodeMemory, DecoderError::Damaged,
         "Decoding pict: Unexpected end of file."},
        // 522 bytes: the file ends where the version opcode would start; it was read past the end.
        {"pict_ends_inside_version_opcode.pict", imaging_detail::decodePict, DecoderError::Damaged,
         "Decoding pict: Unexpected end of file."},
        // 95 bytes: picture type 231 and 0 bits a pixel; each pixel was read from 0 bytes taken.
        {"tga_type_231_depth_0.tga", imaging_detail::decodeTga, DecoderError::Unsupported,
         "Decoding tga: Unknown picture type."},
    };
    return table;
}

class FuzzFinding : public ::testing::TestWithParam<Finding> {};

TEST_P(FuzzFinding, EndsInAnError)
{
    const Finding &f = GetParam();
    const QByteArray bytes = pdtest::readFile(regressDir() + QLatin1Char('/') + QLatin1String(f.file));
    ASSERT_FALSE(bytes.isEmpty());
    try {
        (void)f.decode(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        ADD_FAILURE() << "decoded";
    } catch (const DecoderError &e) {
        EXPECT_EQ(e.code(), f.code) << e.what();
        EXPECT_EQ(e.message(), f.message);
    }
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, FuzzFinding, ::testing::ValuesIn(findings()),
                         [](const ::testing::TestParamInfo<Finding> &info) {
                             std::string name = info.param.file;
                             for (char &ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// A finding dropped into the folder without its line in the table would go unchecked.
TEST(FuzzFindings, EveryFileIsInTheTable)
{
    std::set<std::string> listed;
    for (const Finding &f : findings())
        listed.insert(f.file);
    const QStringList files = QDir(regressDir()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(std::size_t(files.size()), listed.size());
    for (const QString &file : files)
        EXPECT_TRUE(listed.count(file.toStdString())) << file.toStdString();
}

} // namespace
