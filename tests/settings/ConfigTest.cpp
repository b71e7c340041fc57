#include "settings/Config.h"

#include <gtest/gtest.h>

TEST(Config, DefaultsAndConstants)
{
    ConfigRecord c;
    EXPECT_EQ(c.calendarSize, 2);
    EXPECT_EQ(c.calendarPosition, 0);
    EXPECT_EQ(c.calendarFont, "Arial");
    EXPECT_TRUE(c.stretch);
    EXPECT_EQ(productTitle, "Pellucarion Diri 1.0");
    EXPECT_STREQ(policyCaptions[4], "Change Every 6 hours");
}
