#include "controls/Image.h"
#include "controls/Shading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb &) const = default;
};

Rgb rgb(std::uint32_t word)
{
    return {int((word >> 16) & 0xFF), int((word >> 8) & 0xFF), int(word & 0xFF)};
}

void PrintTo(const Rgb &c, std::ostream *os)
{
    *os << "R" << c.r << " G" << c.g << " B" << c.b;
}

// The button's initial shading on its 18 × 18 sphere buffer.
Image shadedSphere(ShadingParams params = {})
{
    Image img;
    img.resize(18, 18);
    shadeShape(img.pixels, img.width, img.height, params);
    return img;
}

std::vector<std::uint32_t> pattern(std::size_t n)
{
    std::vector<std::uint32_t> v(n);
    for (std::size_t i = 0; i < n; ++i)
        v[i] = 0x00A0B0C0u + static_cast<std::uint32_t>(i);
    return v;
}

} // namespace

TEST(SafeSqrt, RootAboveThresholdElseZero)
{
    EXPECT_DOUBLE_EQ(safeSqrt(4.0), 2.0);
    EXPECT_DOUBLE_EQ(safeSqrt(0.0), 0.0);
    EXPECT_DOUBLE_EQ(safeSqrt(-1e-20), 0.0);
    EXPECT_DOUBLE_EQ(safeSqrt(1e-30), 0.0);
    EXPECT_GT(safeSqrt(1e-29), 0.0);
}

struct SpherePixel {
    int row, col;
    Rgb expected;
};

class SphereExample : public ::testing::TestWithParam<SpherePixel> {};

TEST_P(SphereExample, PixelHasWorkedValue)
{
    const Image img = shadedSphere();
    const SpherePixel &p = GetParam();
    EXPECT_EQ(rgb(img.at(p.col, p.row)), p.expected);
}

INSTANTIATE_TEST_SUITE_P(InitialButtonSettings, SphereExample,
                         ::testing::Values(SpherePixel{9, 9, {78, 78, 173}},   // centre
                                           SpherePixel{8, 8, {85, 85, 187}},   // the pad's flat middle
                                           SpherePixel{9, 17, {37, 37, 82}},   // right rim
                                           SpherePixel{17, 9, {37, 37, 82}})); // bottom rim

TEST(ShadeSphere, RowZeroAndColumnZeroStayUntouched)
{
    const Image img = shadedSphere();
    for (int k = 0; k < 18; ++k) {
        EXPECT_EQ(img.at(k, 0), 0u) << "row 0, column " << k;
        EXPECT_EQ(img.at(0, k), 0u) << "column 0, row " << k;
    }
}

TEST(ShadeSphere, HighlightLiesUpperLeftOfCentre)
{
    const Image img = shadedSphere();
    int bestRow = -1, bestCol = -1, best = -1;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 18; ++c) {
            const Rgb px = rgb(img.at(c, r));
            if (px.r + px.g + px.b > best) {
                best = px.r + px.g + px.b;
                bestRow = r;
                bestCol = c;
            }
        }
    EXPECT_LT(bestRow, 9);
    EXPECT_LT(bestCol, 9);
}

TEST(ShadeSphere, ChannelAtOrBelowZeroIsStoredAsOne)
{
    // Black body, black highlight: every channel computes to 0 and must come out as 1.
    ShadingParams params;
    params.color = 0;
    params.lightColor = 0;
    const Image img = shadedSphere(params);
    EXPECT_EQ(img.at(9, 9), 0x00010101u);
    // Light from behind with no ambient: negative intensity everywhere, still 1, never 0.
    params.color = 0x00FFFFFF;
    params.lightZ = 1.0f;
    params.ambient = 0.0f;
    const Image back = shadedSphere(params);
    EXPECT_EQ(back.at(9, 9), 0x00010101u);
    for (int r = 1; r < 18; ++r)
        for (int c = 1; c < 18; ++c)
            if (img.at(c, r) != 0) {
                EXPECT_NE(back.at(c, r), 0u);
            }
}

TEST(ShadeSphere, LowPhongUsesFirstPowerOfReflection)
{
    // At the centre N = (0, 0, 1): dot = rz = 1/sqrt(3), I = 0.5 + 0.5 dot, spec = 0.25 rz.
    // R = trunc(100 I + 255 spec) = 115, B = trunc(220 I + 255 spec) = 210.
    for (int phong : {0, 1}) {
        ShadingParams params;
        params.phong = phong;
        const Image img = shadedSphere(params);
        EXPECT_EQ(rgb(img.at(9, 9)), (Rgb{115, 115, 210})) << "phong " << phong;
    }
    ShadingParams squared;
    squared.phong = 2; // rz cubed: spec = 0.25 / (3 sqrt 3)
    EXPECT_EQ(rgb(shadedSphere(squared).at(9, 9)), (Rgb{91, 91, 185}));
}

TEST(ShadeShape, UnknownKindLeavesBufferExactly)
{
    for (int kind : {3, -1}) {
        std::vector<std::uint32_t> buf = pattern(18 * 18);
        const std::vector<std::uint32_t> before = buf;
        ShadingParams params;
        params.kind = kind;
        shadeShape(buf.data(), 18, 18, params);
        EXPECT_EQ(buf, before) << "kind " << kind;
    }
}

TEST(ShadeShape, DispatchesByKind)
{
    for (int kind : {0, 1, 2}) {
        ShadingParams params;
        params.kind = kind;
        params.sphereHeight = 4;
        std::vector<std::uint32_t> viaShape(18 * 18), direct(18 * 18);
        shadeShape(viaShape.data(), 18, 18, params);
        if (kind == 0) {
            shadeSphere(direct.data(), 18, 18, params);
        } else if (kind == 1) {
            shadeCone(direct.data(), 18, 18, params);
        } else {
            shadeRing(direct.data(), 18, 18, params);
        }
        EXPECT_EQ(viaShape, direct) << "kind " << kind;
        EXPECT_NE(direct, std::vector<std::uint32_t>(18 * 18)) << "kind " << kind << " drew nothing";
    }
}

TEST(ShadeRing, NothingWhenHoleCoversDisc)
{
    for (int height : {8, 9, 20}) {
        std::vector<std::uint32_t> buf = pattern(18 * 18);
        const std::vector<std::uint32_t> before = buf;
        ShadingParams params;
        params.kind = 2;
        params.sphereHeight = height; // bevelMinusOne is 8
        shadeShape(buf.data(), 18, 18, params);
        EXPECT_EQ(buf, before) << "sphereHeight " << height;
    }
}

TEST(ShadeRing, LeavesHoleAndOutsideUntouched)
{
    ShadingParams params;
    params.kind = 2;
    params.sphereHeight = 4; // a = 5/9, b = 4/9: the hole reaches d <= 1/9 + 1/9
    Image img;
    img.resize(18, 18);
    shadeRing(img.pixels, 18, 18, params);
    EXPECT_EQ(img.at(9, 9), 0u);  // centre: the hole
    EXPECT_EQ(img.at(10, 9), 0u); // d = 1/9, still the hole
    EXPECT_EQ(img.at(0, 0), 0u);  // outside the disc
    EXPECT_NE(img.at(9, 4), 0u);  // on the tube, d = 5/9 ~ a
    EXPECT_NE(img.at(14, 9), 0u);
}

TEST(ShadeCone, ApexGetsAShadeAndOutsideStays)
{
    ShadingParams params;
    params.kind = 1;
    Image img;
    img.resize(18, 18);
    shadeCone(img.pixels, 18, 18, params);
    EXPECT_NE(img.at(9, 9), 0u); // the apex, where the normal is undefined, faces the viewer
    EXPECT_EQ(img.at(0, 0), 0u);
    for (int k = 0; k < 18; ++k)
        EXPECT_EQ(img.at(k, 0), 0u);
}

TEST(ShadeCone, CentreUsesIntegerHalves)
{
    // Odd width: the cone's centre is column 4 (9 / 2), the sphere's 4.5.
    ShadingParams params;
    params.kind = 1;
    params.bevelMinusOne = 3;
    params.sphereHeight = 3;
    std::vector<std::uint32_t> buf(9 * 9);
    shadeCone(buf.data(), 9, 9, params);
    // Around column 4 both column 0 and column 8 lie on the outline; around 4.5 column 8 would be inside.
    EXPECT_EQ(buf[4 * 9 + 0], 0u);
    EXPECT_EQ(buf[4 * 9 + 8], 0u);
    EXPECT_NE(buf[4 * 9 + 1], 0u);
    EXPECT_NE(buf[4 * 9 + 7], 0u);
}

TEST(ShadeShape, ParametersOutsideLimitsDrawNothing)
{
    auto drawsNothing = [](ShadingParams params) {
        std::vector<std::uint32_t> buf(18 * 18);
        shadeShape(buf.data(), 18, 18, params);
        return buf == std::vector<std::uint32_t>(18 * 18);
    };
    ShadingParams flat;
    flat.sphereHeight = 0;
    EXPECT_TRUE(drawsNothing(flat));
    ShadingParams tiny;
    tiny.bevelMinusOne = 0;
    EXPECT_TRUE(drawsNothing(tiny));
    ShadingParams dark;
    dark.lightX = dark.lightY = dark.lightZ = 0.0f;
    EXPECT_TRUE(drawsNothing(dark));
    ShadingParams ring;
    ring.kind = 2;
    ring.bevelMinusOne = -1;
    EXPECT_TRUE(drawsNothing(ring));
    shadeShape(nullptr, 18, 18, ShadingParams{}); // no buffer: no write
}

TEST(ShadeSphere, OffsetMovesTheShape)
{
    ShadingParams params;
    params.offsetX = 2;
    params.offsetY = -1;
    const Image moved = shadedSphere(params);
    const Image base = shadedSphere();
    EXPECT_EQ(moved.at(11, 8), base.at(9, 9));
}

// A face for a screen of scale 2: the same surface at twice the radius. Every second pixel is a
// pixel of the designed shading (the same point of the unit disc), and those between are shaded
// there, not copied from a neighbour.
struct TwiceCase {
    const char *name;
    std::int32_t kind;
    std::int32_t offsetX;
    std::int32_t offsetY;
};

class ShadeAtTwiceTheRadius : public ::testing::TestWithParam<TwiceCase> {};

TEST_P(ShadeAtTwiceTheRadius, EverySecondPixelIsTheDesignedOne)
{
    const TwiceCase &c = GetParam();
    ShadingParams params; // the options window's buttons
    params.color = 12221788;
    params.bevelMinusOne = 6;
    params.sphereHeight = c.kind == 2 ? 2 : 5;
    params.phong = 20;
    params.kind = c.kind;
    params.offsetX = c.offsetX;
    params.offsetY = c.offsetY;
    constexpr std::uint32_t untouched = 0xFF000000u; // the shading never writes a top byte
    Image one;
    one.resize(14, 14);
    std::fill_n(one.pixels, one.pixelCount(), untouched);
    shadeShape(one.pixels, 14, 14, params);
    Image two;
    two.resize(28, 28);
    std::fill_n(two.pixels, two.pixelCount(), untouched);
    shadeShapeAtRadius(two.pixels, 28, 28, params, 14);

    int drawn = 0;
    int between = 0;
    for (int r = 0; r < 14; ++r)
        for (int col = 0; col < 14; ++col) {
            const std::uint32_t designed = one.at(col, r);
            if (designed != untouched) {
                ++drawn;
                ASSERT_EQ(two.at(2 * col, 2 * r), designed) << "row " << r << ", column " << col;
            } else if (c.kind != 2) {
                // The ring's hole keeps a margin of one pixel, so a finer pixel draws closer to it.
                ASSERT_EQ(two.at(2 * col, 2 * r), untouched) << "row " << r << ", column " << col;
            }
            const std::uint32_t next = two.at(2 * col + 1, 2 * r + 1);
            if (designed != untouched && next != untouched && next != designed)
                ++between;
        }
    EXPECT_GT(drawn, 50);
    EXPECT_GT(between, drawn / 2);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShadeAtTwiceTheRadius,
                         ::testing::Values(TwiceCase{"Sphere", 0, 0, 0}, TwiceCase{"Cone", 1, 0, 0},
                                           TwiceCase{"Ring", 2, 0, 0}, TwiceCase{"MovedSphere", 0, 1, -2},
                                           TwiceCase{"MovedCone", 1, -1, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ShadeShapeAtRadius, NoRadiusDrawsNothing)
{
    Image img;
    img.resize(4, 4);
    shadeShapeAtRadius(img.pixels, 4, 4, ShadingParams{}, 0);
    for (std::size_t i = 0; i < img.pixelCount(); ++i)
        ASSERT_EQ(img.pixels[i], 0u);
}
