// Inputs the fuzzers found, each with the answer it must now get. The sanitizer build of the test
// suite is what proves that no byte outside the input is read.
#include "imaging/DecoderInternal.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Finding {
    const char *file;
    Picture (*decode)(const std::uint8_t *, std::size_t);
    int code;
    const char *message;
};

class FuzzFinding : public ::testing::TestWithParam<Finding> {};

TEST_P(FuzzFinding, EndsInAnError)
{
    const Finding &f = GetParam();
    const QByteArray bytes = pdtest::readFile(pdtest::sourceDir() + QStringLiteral("/tests/reliability/fixtures/regress/") +
                                              QLatin1String(f.file));
    ASSERT_FALSE(bytes.isEmpty());
    try {
        (void)f.decode(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        ADD_FAILURE() << "decoded";
    } catch (const DecoderError &e) {
        EXPECT_EQ(e.code(), f.code) << e.what();
        EXPECT_EQ(e.message(), f.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fuzzers, FuzzFinding,
    ::testing::Values(
        // 522 bytes: the file ends where the version opcode would start; it was read past the end.
        Finding{"pict_ends_inside_version_opcode.pict", imaging_detail::decodePict, DecoderError::Damaged,
                "Decoding pict: Unexpected end of file."},
        // 95 bytes: picture type 231 and 0 bits a pixel; each pixel was read from 0 bytes taken.
        Finding{"tga_type_231_depth_0.tga", imaging_detail::decodeTga, DecoderError::Unsupported,
                "Decoding tga: Unknown picture type."}),
    [](const ::testing::TestParamInfo<Finding> &info) {
        std::string name = info.param.file;
        for (char &ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

} // namespace
