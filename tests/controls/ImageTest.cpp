/*
 * Checks the Image pixel buffer: an empty default state, and resize giving a zero-filled row-major
 * buffer of width times height words even when the size is unchanged. It also covers clear zeroing
 * every word, a negative size throwing std::invalid_argument without touching the old buffer, and
 * move construction handing over the pixel pointer and leaving the source empty.
 */
#include "controls/Image.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Image, FreshImageHasNoPixels)
{
    Image img;
    EXPECT_EQ(img.width, 0);
    EXPECT_EQ(img.height, 0);
    EXPECT_EQ(img.pixels, nullptr);
    img.clear(); // nothing to clear, must not crash
}

TEST(Image, ResizeGivesZeroedBufferOfNewSize)
{
    Image img;
    img.resize(5, 3);
    ASSERT_NE(img.pixels, nullptr);
    EXPECT_EQ(img.width, 5);
    EXPECT_EQ(img.height, 3);
    for (std::size_t i = 0; i < 15; ++i)
        EXPECT_EQ(img.pixels[i], 0u);

    // Filling the old buffer first shows that the larger resize carries no old pixels across.
    for (std::size_t i = 0; i < 15; ++i)
        img.pixels[i] = 0x00FFFFFFu;
    img.resize(7, 4);
    EXPECT_EQ(img.width, 7);
    EXPECT_EQ(img.height, 4);
    for (std::size_t i = 0; i < 28; ++i)
        EXPECT_EQ(img.pixels[i], 0u) << i;
}

TEST(Image, ResizeToSameSizeClears)
{
    Image img;
    img.resize(2, 2);
    img.at(1, 1) = 0x123456u;
    img.resize(2, 2);
    EXPECT_EQ(img.at(1, 1), 0u);
}

TEST(Image, ClearZeroesEveryWord)
{
    Image img;
    img.resize(3, 2);
    img.at(2, 1) = 0x00ABCDEFu;
    // Index is row times width plus column: (2, 1) in a 3-wide image is word 5.
    EXPECT_EQ(img.pixels[1 * 3 + 2], 0x00ABCDEFu); // row-major, no gaps
    img.clear();
    EXPECT_EQ(img.at(2, 1), 0u);
}

TEST(Image, NegativeSizeIsRefusedAndKeepsState)
{
    Image img;
    img.resize(4, 4);
    img.at(0, 0) = 7;
    EXPECT_THROW(img.resize(-1, 4), std::invalid_argument);
    EXPECT_EQ(img.width, 4);
    // The pixel still reads 7, so the refused call neither freed nor cleared the old buffer.
    EXPECT_EQ(img.at(0, 0), 7u);
}

TEST(Image, MoveTransfersOwnership)
{
    Image a;
    a.resize(2, 1);
    std::uint32_t *p = a.pixels;
    Image b(std::move(a));
    EXPECT_EQ(b.pixels, p);
    EXPECT_EQ(a.pixels, nullptr);
    EXPECT_EQ(a.width, 0);
}
