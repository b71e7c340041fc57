/*
 * Finds the screen size by scaling Qt's logical geometry with the device pixel ratio when a GUI
 * application exists. Otherwise it falls back to the pixel size of the X screen, and then to a
 * fixed default.
 */
#include "platform/Screen.h"

#include "platform/XcbScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <xcb/xcb.h>

// Opens its own xcb connection only to read the screen's pixel size, and disconnects before
// returning; with no display it returns an empty size.
static QSize x11ScreenSize()
{
    const XcbScreen x = connectXcbScreen();
    if (!x.c)
        return {};
    const QSize size(x.screen->width_in_pixels, x.screen->height_in_pixels);
    xcb_disconnect(x.c);
    return size;
}

QSize primaryScreenSize()
{
    // The offscreen platform's 800 x 600 is no real screen (a CLI run from cron has no display).
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
        QGuiApplication::platformName() != QLatin1String("offscreen")) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const qreal ratio = screen->devicePixelRatio();
            const QSize logical = screen->geometry().size();
            // Rounds the logical size times the ratio: 1280 x 720 at ratio 1.5 gives 1920 x 1080.
            const QSize device(int(std::lround(logical.width() * ratio)), int(std::lround(logical.height() * ratio)));
            if (!device.isEmpty())
                return device;
        }
    }
    const QSize x11 = x11ScreenSize();
    if (!x11.isEmpty())
        return x11;
    return {1920, 1080};
}
