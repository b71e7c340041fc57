/*
 * Checks that with Qt's offscreen platform and DISPLAY unset, primaryScreenSize reports 1920 x
 * 1080, then puts DISPLAY back.
 */
#include "platform/Screen.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(Screen, OffscreenPlatformWithoutDisplayGivesTheCommonSize)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    const QByteArray display = qgetenv("DISPLAY");
    qunsetenv("DISPLAY");
    EXPECT_EQ(primaryScreenSize(), QSize(1920, 1080)); // not the offscreen platform's 800 x 600
    qputenv("DISPLAY", display);
}
