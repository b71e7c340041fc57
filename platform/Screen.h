#pragma once
#include <QSize>

// Size of the primary screen in device pixels. Uses the QGuiApplication's primary screen (not the
// offscreen platform's); without one, the X display's first screen; without that, 1920 x 1080.
QSize primaryScreenSize();
