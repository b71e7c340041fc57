#include "imaging/Resize.h"

#include "ImagingTestSupport.h"

#include <gtest/gtest.h>
#include <cmath>
#include <random>
#include <stdexcept>

using namespace imagingtest;

namespace {

// The rule written out plainly, one target byte at a time, with nothing precomputed: rows first,
// then columns; picture rows count from the top.
std::vector<std::uint8_t> referencePass(const std::vector<std::uint8_t> &src, int n, int m, int lines,
                                        bool alongRows)
{
    // src holds `lines` lines of n pixels (alongRows) or n lines of `lines` pixels (columns).
    std::vector<std::uint8_t> out(std::size_t(m) * lines * 4);
    const double s = double(m) / double(n);
    const double R = s >= 1.0 ? 1.0 : 1.0 / s;
    const double f = s >= 1.0 ? 1.0 : s;
    for (int line = 0; line < lines; ++line) {
        for (int i = 0; i < m; ++i) {
            const double c = i / s;
            double sum = 0.0;
            for (int k = 0; k < n; ++k)
                if (std::fabs(c - k) < R)
                    sum += f * (1.0 - f * std::fabs(c - k));
            for (int byte = 0; byte < 4; ++byte) {
                double v = 0.0;
                for (int k = 0; k < n; ++k) {
                    if (!(std::fabs(c - k) < R))
                        continue;
                    double w = f * (1.0 - f * std::fabs(c - k));
                    if (sum > 0.0)
                        w = w / sum;
                    const std::size_t at = alongRows ? (std::size_t(line) * n + k) * 4 : (std::size_t(k) * lines + line) * 4;
                    v += w * src[at + byte];
                }
                const std::size_t to = alongRows ? (std::size_t(line) * m + i) * 4 : (std::size_t(i) * lines + line) * 4;
                out[to + byte] = std::uint8_t(std::trunc(v));
            }
        }
    }
    return out;
}

Picture referenceResize(const Picture &src, int w, int h)
{
    std::vector<std::uint8_t> top(src.byteCount());
    for (int r = 0; r < src.height; ++r)
        std::copy(src.pictureRow(r), src.pictureRow(r) + src.stride(), top.begin() + std::ptrdiff_t(r * src.stride()));
    const auto rows = referencePass(top, src.width, w, src.height, true);
    const auto both = referencePass(rows, src.height, h, w, false);
    Picture out = Picture::allocate(w, h);
    for (int r = 0; r < h; ++r)
        std::copy(both.begin() + std::ptrdiff_t(std::size_t(r) * w * 4), both.begin() + std::ptrdiff_t(std::size_t(r + 1) * w * 4),
                  out.pictureRow(r));
    return out;
}

Picture randomPicture(std::mt19937 &rng, int w, int h)
{
    Picture p = Picture::allocate(w, h);
    std::uniform_int_distribution<int> byte(0, 255), smooth(0, 3);
    // Half noise, half a few flat runs: both exercise the sums.
    for (std::size_t i = 0; i < p.byteCount(); ++i)
        p.data()[i] = std::uint8_t(smooth(rng) == 0 && i >= 4 ? p.data()[i - 4] : byte(rng));
    return p;
}

} // namespace

// Runs with each kind of loops the processor has.
class ResizeExact : public testing::TestWithParam<ResizeLoops> {
protected:
    void SetUp() override
    {
        if (setResizeLoops(GetParam()) != GetParam())
            GTEST_SKIP() << "this processor lacks these vector instructions";
    }
    void TearDown() override { setResizeLoops(ResizeLoops::Avx512); }
};

struct ResizeCase {
    int sw, sh, tw, th;
};

// Corners of the rule, rows wide enough for whole vectors with tails and windows of unequal length,
// groups at a row's end and windows too wide to pick from at once, every window length the vector
// loops fix at compile time and longer ones, and random sizes.
std::vector<ResizeCase> resizeCases(std::mt19937 &rng)
{
    std::vector<ResizeCase> cases = {
        {1, 1, 1, 1},     {1, 1, 7, 5},     {7, 5, 1, 1},     {9, 9, 9, 9},     {10, 6, 23, 17},  {37, 29, 8, 5},
        {40, 3, 9, 11},   {3, 40, 11, 9},   {64, 48, 1, 48},  {64, 48, 64, 1},  {2, 2, 3, 3},     {100, 1, 33, 1},
        {1, 100, 1, 33},  {17, 13, 16, 12}, {16, 12, 17, 13}, {301, 4, 191, 3}, {97, 3, 250, 4},  {600, 2, 61, 2},
        {200, 3, 60, 2},  {40, 3, 16, 2},   {33, 2, 40, 2},   {1000, 2, 640, 2}};
    for (int tw : {13, 22, 25, 30, 35, 40, 50, 70})
        cases.push_back({97, 2, tw, 2});
    std::uniform_int_distribution<int> size(1, 60);
    for (int i = 0; i < 40; ++i)
        cases.push_back({size(rng), size(rng), size(rng), size(rng)});
    return cases;
}

TEST_P(ResizeExact, MatchesThePlainRuleByteForByte)
{
    std::mt19937 rng(20261216);
    for (const ResizeCase &c : resizeCases(rng)) {
        const Picture src = randomPicture(rng, c.sw, c.sh);
        const Picture copy = src;
        const Picture fast = resizeBilinear(src, c.tw, c.th);
        const Picture slow = referenceResize(src, c.tw, c.th);
        ASSERT_TRUE(samePixels(fast, slow)) << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th;
        EXPECT_TRUE(samePixels(src, copy)) << "the source changed";
    }
}

// With the fourth byte left to the caller, blue, green and red are still exactly the rule's, whatever
// the source's alpha.
TEST_P(ResizeExact, IgnoringAlphaKeepsTheColoursExact)
{
    std::mt19937 rng(20261217);
    for (const ResizeCase &c : resizeCases(rng)) {
        const Picture src = randomPicture(rng, c.sw, c.sh);
        const Picture slow = referenceResize(src, c.tw, c.th);
        const Picture fast = resizeBilinear(src, c.tw, c.th, ResizeAlpha::Ignore);
        for (int y = 0; y < c.th; ++y)
            for (int x = 0; x < c.tw; ++x)
                for (int b = 0; b < 3; ++b)
                    ASSERT_EQ(fast.pictureRow(y)[x * 4 + b], slow.pictureRow(y)[x * 4 + b])
                        << c.sw << "x" << c.sh << " -> " << c.tw << "x" << c.th << " at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Loops, ResizeExact, testing::Values(ResizeLoops::Plain, ResizeLoops::Avx2, ResizeLoops::Avx512),
                         [](const testing::TestParamInfo<ResizeLoops> &i) {
                             return i.param == ResizeLoops::Plain ? "plain" : i.param == ResizeLoops::Avx2 ? "avx2" : "avx512";
                         });

TEST(Resize, WorkedExample)
{
    // One row 0, 90 enlarged to 3: s = 1.5, c = 0, 2/3, 4/3. Pixel 1 weighs 1/3 and 2/3 -> 60
    // (in double, 2/3 rounds up and 90 * 2/3 lands just above 60); pixel 2 has only source 1 inside
    // the picture (weight 2/3, normalised to 1) -> 90.
    Picture src = Picture::allocate(2, 1);
    const std::uint8_t bytes[8] = {0, 0, 0, 255, 90, 90, 90, 255};
    std::copy(bytes, bytes + 8, src.data());
    const Picture out = resizeBilinear(src, 3, 1);
    EXPECT_EQ(out.data()[0], 0);
    EXPECT_EQ(out.data()[4], 60);
    EXPECT_EQ(out.data()[8], 90);
    EXPECT_EQ(out.data()[7], 255);
}

TEST(Resize, SameSizeChangesNoPixel)
{
    std::mt19937 rng(5);
    const Picture src = randomPicture(rng, 31, 17);
    EXPECT_TRUE(samePixels(resizeBilinear(src, 31, 17), src));
}

TEST(Resize, RefusesEmptyTargets)
{
    std::mt19937 rng(6);
    const Picture src = randomPicture(rng, 4, 4);
    EXPECT_THROW(resizeBilinear(src, 0, 4), std::invalid_argument);
    EXPECT_THROW(resizeBilinear(src, 4, 0), std::invalid_argument);
    EXPECT_THROW(resizeBilinear(Picture(), 4, 4), std::invalid_argument);
}

TEST(Resize, StreamingGivesTheSameRows)
{
    std::mt19937 rng(7);
    const Picture src = randomPicture(rng, 50, 41);
    for (const auto &[w, h] : std::vector<std::pair<int, int>>{{20, 13}, {75, 90}, {50, 1}}) {
        const Picture whole = resizeBilinear(src, w, h);
        BilinearResizer resizer(src.width, src.height, w, h);
        std::vector<std::uint8_t> row(std::size_t(w) * 4);
        int taken = 0;
        for (int r = 0; r < src.height; ++r) {
            const int ready = resizer.pushRow(src.pictureRow(r));
            for (int k = 0; k < ready; ++k, ++taken) {
                ASSERT_TRUE(resizer.takeRow(row.data()));
                ASSERT_TRUE(std::equal(row.begin(), row.end(), whole.pictureRow(taken)));
            }
            EXPECT_FALSE(resizer.takeRow(row.data()));
        }
        EXPECT_EQ(taken, h);
    }
}

TEST(Resize, StreamingInsistsOnTakingReadyRows)
{
    // Same height: target row 0 is source row 0 alone, ready at once; pushing on without taking
    // it would overwrite rows it may still need.
    BilinearResizer resizer(4, 8, 4, 8);
    std::vector<std::uint8_t> row(16, 0);
    EXPECT_EQ(resizer.pushRow(row.data()), 1);
    EXPECT_THROW(resizer.pushRow(row.data()), std::logic_error);
}
