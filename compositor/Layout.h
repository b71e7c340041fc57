#pragma once
// Where the calendar lies on a wallpaper, and the darkening of the picture under it.

#include "imaging/Picture.h"

#include <QDate>
#include <QSize>
#include <cstdint>

// Left, top, right, bottom in canvas pixels; right and bottom are exclusive.
struct TRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};

// What the layout reads besides the wallpaper size. The program fills it from the primary
// screen, the local date and Config; tests give their own.
struct LayoutContext {
    QSize screen;               // primary screen in device pixels
    QDate today;                // the local date of this composition
    std::int32_t calendarSize = 2;     // index into calendarSizeFactors
    std::int32_t calendarPosition = 0; // 0 top right, 1 top left, 2 bottom right, 3 bottom left
};

LayoutContext layoutContextFromConfig(const QSize &screen, const QDate &today);

// The calendar rectangle on a wallpaper of width x height. Its width follows the wallpaper's
// height; its height follows the number of weeks of today's month.
TRect calendarRect(int width, int height, const LayoutContext &context);

// One colour byte of a darkened pixel: truncate(value * 0.7) with the product in extended
// precision, so 255 -> 178, 100 -> 69, 10 -> 6.
std::uint8_t dimmedValue(std::uint8_t value);

// Darkens, in picture itself, the pixels that will lie inside rect once the picture is placed
// centred on a width x height canvas (at ((width - W) / 2, (height - H) / 2)): blue, green and
// red each become dimmedValue of themselves, the fourth byte 0. Canvas pixels of rect that the
// picture does not cover are not its business.
void dimCalendarArea(Picture &picture, const TRect &rect, int width, int height);
