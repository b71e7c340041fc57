#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>
#include <xcb/xcb.h>

static QSize x11ScreenSize()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    QSize size;
    if (!xcb_connection_has_error(c)) {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
        for (int i = 0; i < screenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        if (it.rem)
            size = QSize(it.data->width_in_pixels, it.data->height_in_pixels);
    }
    xcb_disconnect(c);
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
