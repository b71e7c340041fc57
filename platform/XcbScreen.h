#pragma once
// The X server that DISPLAY names, for the pieces that talk to it themselves.

#include <QtGlobal>
#include <xcb/xcb.h>

// A connection of its own and the screen DISPLAY names; both null when there is no display or it
// cannot be reached. The caller disconnects.
struct XcbScreen {
    xcb_connection_t *c = nullptr;
    const xcb_screen_t *screen = nullptr;
};

inline XcbScreen connectXcbScreen()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return {};
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return {};
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return {};
    }
    return {c, it.data};
}
