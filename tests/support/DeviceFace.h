#pragma once
// What a shaded button must show on a screen of another scale than 1: its face shaded directly
// at the device size, not its scale-1 face enlarged. For tests that link pd_controls.

#include "controls/Image.h"
#include "controls/SButton.h"
#include "controls/Shading.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace pdtest {

// The face of `button` at `ratio` device pixels per pixel, shaded directly at that size: the
// face covers every device pixel the control touches; the bevel (and the one-pixel inset of the
// rounded outline at the top left) is rounded to whole device pixels. The sphere of that radius
// by the shading rule; its quarters in the corners, the edges repeating the quarter's inner line,
// one colour in the middle; clear outside the rounded outline.
inline QImage directDeviceFace(const SButton &button, double ratio)
{
    const int b = static_cast<int>(std::lround(button.GetBevel() * ratio));
    const int w = static_cast<int>(std::ceil(button.width() * ratio - 1e-6));
    const int h = static_cast<int>(std::ceil(button.height() * ratio - 1e-6));
    const int inset = static_cast<int>(std::lround(ratio));
    Image sphere;
    sphere.resize(2 * b, 2 * b);
    shadeShapeAtRadius(sphere.pixels, 2 * b, 2 * b, button.shadingParams(), b);
    // Which sphere pixel a face pixel shows, along one axis.
    auto source = [b](int i, int n) { return i < b ? i : i >= n - b ? i - (n - 2 * b) : b - 1; };
    QImage face(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double cx = std::clamp(px, double(inset + b), double(w - b));
            const double cy = std::clamp(py, double(inset + b), double(h - b));
            const bool inside = px >= inset && py >= inset && (px - cx) * (px - cx) + (py - cy) * (py - cy) <= b * b;
            face.setPixel(x, y, inside ? 0xFF000000u | sphere.at(source(x, w), source(y, h)) : 0u);
        }
    return face;
}

// Compares the part `part` of `face` with `shot`, where the face's top left is at `origin` (device
// pixels): the face's colour where it is opaque, `background` where it is clear.
inline void expectFaceShown(const QImage &shot, QPoint origin, const QImage &face, const QColor &background,
                            const QRect &part, const char *what)
{
    int wrong = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x) {
            const QRgb f = face.pixel(x, y);
            const QRgb want = qAlpha(f) ? f : background.rgb();
            const QRgb got = shot.pixel(origin.x() + x, origin.y() + y);
            if ((got & 0xFFFFFFu) != (want & 0xFFFFFFu) && wrong++ < 5)
                ADD_FAILURE() << what << ": device pixel " << x << "," << y << " is " << std::hex << (got & 0xFFFFFFu)
                              << ", the face there is " << (want & 0xFFFFFFu);
        }
    EXPECT_EQ(wrong, 0) << what;
}

} // namespace pdtest
