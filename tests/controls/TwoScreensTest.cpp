// A window moved between a screen of scale 1 and one of scale 2 (the offscreen platform with two
// screens, set by CTest): its buttons take the face of the screen they are on.

#include "controls/SButton.h"

#include "DeviceFace.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// Sets the native window's screen first and then moves it 40 pixels inside that screen's geometry,
// so the widget ends up on the wanted screen; the assertion checks the widget reports that screen.
void moveTo(QWidget &window, QScreen *screen)
{
    window.windowHandle()->setScreen(screen);
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    ASSERT_EQ(window.screen(), screen);
}

TEST(TwoScreens, ButtonsTakeTheFaceOfTheScreenTheirWindowIsOn)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    ASSERT_EQ(screens.size(), 2) << "run through CTest, with the two-screen configuration";
    ASSERT_EQ(screens[0]->devicePixelRatio(), 1.0);
    ASSERT_EQ(screens[1]->devicePixelRatio(), 2.0);

    QWidget window;
    window.resize(200, 80);
    window.setAutoFillBackground(true);
    QPalette pal = window.palette();
    pal.setColor(QPalette::Window, Qt::black);
    window.setPalette(pal);
    auto *b = new SButton(&window);
    b->setGeometry(10, 20, 124, 24);
    b->SetBevel(7);
    b->SetSphereHeight(5);
    b->SetColor(12221788);
    b->SetPhong(20);
    window.show();
    moveTo(window, screens[0]);
    // On the scale-1 screen no device face exists, so this grab and mask are the baseline that the
    // return trip must reproduce exactly.
    const QImage atOne = window.grab().toImage();
    const QRegion maskAtOne = b->mask();
    EXPECT_EQ(b->devicePad(), nullptr);

    moveTo(window, screens[1]);
    ASSERT_NE(b->devicePad(), nullptr) << "made when the window changed screens, before any paint";
    const QPixmap atTwo = window.grab();
    ASSERT_EQ(atTwo.devicePixelRatio(), 2.0);
    // The expected face is built at ratio 2, and the button's logical origin (10, 20) becomes
    // device pixel (20, 40), the origin passed below.
    const QImage face = pdtest::directDeviceFace(*b, 2);
    pdtest::expectFaceShown(atTwo.toImage().convertToFormat(QImage::Format_RGB32), QPoint(20, 40), face, Qt::black,
                            face.rect(), "on the screen of scale 2");

    // Moving back must drop the device face and restore mask and pixels, so nothing made for scale
    // 2 stays behind.
    moveTo(window, screens[0]);
    EXPECT_EQ(b->devicePad(), nullptr);
    EXPECT_EQ(b->mask(), maskAtOne);
    EXPECT_EQ(window.grab().toImage(), atOne) << "back on scale 1, exactly as before";
}

} // namespace
