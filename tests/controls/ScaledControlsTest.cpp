// The shaded controls on a screen of another scale than 1 (CTest runs this with QT_SCALE_FACTOR
// 2 and 1.5): faces, maps and traces made at the device pixels and drawn one to one.

#include "controls/PathPainter.h"
#include "controls/SButton.h"

#include "DeviceFace.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

namespace {

double ratio()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR").toDouble();
}

int deviceSpan(int logical) { return static_cast<int>(std::ceil(logical * ratio() - 1e-6)); }

// A shown black window holding the control at (10, 20), a whole device pixel at 1.5 too.
template <class Control>
struct Host {
    QWidget window;
    Control *control;
    Host(int w, int h)
    {
        window.resize(w + 40, h + 40);
        window.setAutoFillBackground(true);
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, Qt::black);
        window.setPalette(pal);
        control = new Control(&window);
        control->setGeometry(10, 20, w, h);
        window.show();
    }
    QImage shot()
    {
        const QPixmap p = window.grab();
        EXPECT_EQ(p.devicePixelRatio(), ratio());
        return p.toImage().convertToFormat(QImage::Format_RGB32);
    }
    QPoint origin() const { return (QPointF(control->pos()) * ratio()).toPoint(); }
};

class Scaled : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(ratio(), 1.0) << "run through CTest, with QT_SCALE_FACTOR set";
    }
};

// The options window's Install button.
void styleAsInstall(SButton &b)
{
    b.SetBevel(7);
    b.SetSphereHeight(5);
    b.SetColor(12221788);
    b.SetPhong(20);
}

TEST_F(Scaled, ButtonShowsItsFaceShadedAtTheDeviceSize)
{
    Host<SButton> host(124, 24);
    SButton &b = *host.control;
    styleAsInstall(b);
    ASSERT_NE(b.devicePad(), nullptr);
    EXPECT_EQ(b.devicePad()->width, deviceSpan(124));
    EXPECT_EQ(b.devicePad()->height, deviceSpan(24));
    EXPECT_EQ(b.pad()->width, 124); // the designed face is kept
    const QImage face = pdtest::directDeviceFace(b, ratio());
    pdtest::expectFaceShown(host.shot(), host.origin(), face, Qt::black, face.rect(), "Install");
    // A property change makes the device face again.
    b.SetColor(0x00008000);
    const QImage green = pdtest::directDeviceFace(b, ratio());
    EXPECT_NE(green, face);
    pdtest::expectFaceShown(host.shot(), host.origin(), green, Qt::black, green.rect(), "green");
}

TEST_F(Scaled, CheckBoxAndTinyButtonsKeepTheirFace)
{
    Host<SButton> host(375, 23);
    SButton &b = *host.control;
    styleAsInstall(b);
    b.SetIsCheckBox(true);
    const QImage face = pdtest::directDeviceFace(b, ratio());
    const int ends = static_cast<int>(std::lround(7 * ratio()));
    // The left end, clear of the mark at 16.
    pdtest::expectFaceShown(host.shot(), host.origin(), face, Qt::black, QRect(0, 0, ends, face.height()), "mark");
    b.resize(5, 3); // smaller than its four quarters: clipped, not overrun
    (void)host.shot();
    EXPECT_EQ(b.devicePad()->width, deviceSpan(5));
    b.SetBevel(-4); // outside the limits: no sphere, and still no overrun
    (void)host.shot();
    EXPECT_EQ(b.devicePad()->height, deviceSpan(3));
}

// The colour of device pixel (column, row from the bottom) of a map of w × h device pixels.
std::uint32_t directMapColour(std::int32_t map, int column, int row, int w, int h)
{
    return PathPainter::mapColor(map, static_cast<double>(column) / w, static_cast<double>(row) / h);
}

TEST_F(Scaled, PathPainterShowsTheMapAtEveryDevicePixel)
{
    Host<PathPainter> host(40, 30);
    PathPainter &p = *host.control;
    while (PathPainter::currentPaletteIndex() != 1) // rows and columns both vary
        p.nextPalette();
    const QImage shot = host.shot();
    const int w = deviceSpan(40);
    const int h = deviceSpan(30);
    ASSERT_NE(p.deviceMapImage(), nullptr);
    ASSERT_EQ(p.deviceMapImage()->width, w);
    const QPoint o = host.origin();
    // Whole device rows only: at 1.5 the last one is cut by the control's edge.
    const int shown = static_cast<int>(std::floor(30 * ratio()));
    int wrong = 0;
    for (int y = 0; y < shown; ++y)
        for (int x = 0; x < static_cast<int>(std::floor(40 * ratio())); ++x)
            if ((shot.pixel(o.x() + x, o.y() + y) & 0xFFFFFFu) != directMapColour(1, x, h - 1 - y, w, h))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    // Finer than the map at pixels: more changes down a column than it has pixel rows.
    int split = 0;
    for (int y = 0; y + 1 < shown; ++y)
        if (shot.pixel(o.x() + 20, o.y() + y) != shot.pixel(o.x() + 20, o.y() + y + 1))
            ++split;
    EXPECT_GT(split, 30);
    EXPECT_EQ(p.map()->width, 40); // the designed map is kept
}

void sendMouse(QWidget *w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

TEST_F(Scaled, PathPainterDrawsThePathAtDevicePixels)
{
    Host<PathPainter> host(60, 40);
    PathPainter &p = *host.control;
    sendMouse(&p, QEvent::MouseButtonPress, {5, 30});
    for (QPoint at : {QPoint(5, 30), QPoint(30, 10), QPoint(55, 12)})
        sendMouse(&p, QEvent::MouseMove, at);
    sendMouse(&p, QEvent::MouseButtonRelease, {55, 12});
    const QImage shot = host.shot();
    const Image &map = *p.deviceMapImage();
    const Image &display = *p.deviceDisplayImage();
    // Shown one to one, row 0 at the bottom (whole device pixels only).
    const QPoint o = host.origin();
    int wrong = 0;
    for (int y = 0; y < static_cast<int>(std::floor(40 * ratio())); ++y)
        for (int x = 0; x < static_cast<int>(std::floor(60 * ratio())); ++x)
            if ((shot.pixel(o.x() + x, o.y() + y) & 0xFFFFFFu) != display.at(x, display.height - 1 - y))
                ++wrong;
    EXPECT_EQ(wrong, 0);
    std::set<std::pair<int, int>> coarse; // the trace at pixels
    p.build();
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            if (p.display()->at(x, y) != p.map()->at(x, y))
                coarse.insert({x, y});
    ASSERT_FALSE(coarse.empty());
    int traced = 0;
    for (int y = 0; y < display.height; ++y)
        for (int x = 0; x < display.width; ++x) {
            if (display.at(x, y) == map.at(x, y))
                continue;
            ++traced;
            // Recoloured from the device map beneath, as the trace at pixels is from its map.
            const std::uint32_t m = map.at(x, y);
            const int r = m >> 16 & 0xFF, g = m >> 8 & 0xFF, b = m & 0xFF;
            const std::uint32_t want = static_cast<std::uint32_t>(std::min(g + 30, 255) << 16 |
                                                                  std::min(b + 30, 255) << 8 |
                                                                  (255 - std::min(r + 30, 255)));
            ASSERT_EQ(display.at(x, y), want) << x << "," << y;
            // Where the trace at pixels lies: within a pixel of it. Rows count from the bottom, the
            // device image's top row is the control's top row.
            const int px = static_cast<int>(x / ratio());
            const int py = 40 - 1 - static_cast<int>((display.height - 1 - y) / ratio());
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = coarse.count({px + dx, py + dy}) > 0;
            ASSERT_TRUE(near) << "device pixel " << x << "," << y;
        }
    // As wide as the trace at pixels, in device pixels: not one device pixel thin.
    const double area = ratio() * ratio() * static_cast<double>(coarse.size());
    EXPECT_GT(traced, 0.5 * area);
    EXPECT_LT(traced, 2.0 * area);
}

} // namespace
