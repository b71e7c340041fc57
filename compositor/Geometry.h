#pragma once
// Where the picture and the calendar lie on a wallpaper, in plain integers. Nothing here needs Qt,
// so a composition can be planned before Qt is loaded.

#include <cstdint>

// Left, top, right, bottom in canvas pixels; right and bottom are exclusive.
struct TRect {
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(const TRect &, const TRect &) = default;
};

enum class FitMode { Stretched, Centred, Scaled };

// How a picture lies on a canvas.
struct Fit {
    FitMode mode;
    std::int32_t width, height; // the picture as drawn
    std::int32_t x, y;          // its top-left corner on the canvas
    friend bool operator==(const Fit &, const Fit &) = default;
};

// Stretched: resampled to the whole canvas. Centred (stretch off, canvas of the screen's size, or
// no screen known): unscaled, centred. Scaled (every other case, like the preview): the centred
// layout reduced by canvas size : screen size, never below one pixel. Divisions truncate toward
// zero.
Fit fitPictureOn(std::int32_t pictureWidth, std::int32_t pictureHeight, int width, int height, bool stretch,
                 int screenWidth, int screenHeight);

// What places the calendar besides the wallpaper size.
struct CalendarPlacement {
    int screenWidth = 0, screenHeight = 0; // primary screen in device pixels
    int saturdays = 4;                     // Saturdays in today's month: the weeks shown
    std::int32_t size = 2;                 // index into calendarSizeFactors
    std::int32_t position = 0;             // 0 top right, 1 top left, 2 bottom right, 3 bottom left
};

// The calendar rectangle on a wallpaper of width x height. Its width follows the wallpaper's
// height; its height follows the number of weeks of the month.
TRect calendarRectOn(int width, int height, const CalendarPlacement &placement);

// Saturdays (4 or 5) and days in a month of the proleptic Gregorian calendar (month 1..12; the
// year astronomical: 0 is 1 BC).
int saturdaysIn(int year, int month);
int daysIn(int year, int month);

// One colour byte of a darkened pixel: truncate(value * 0.7) with the product in extended
// precision, so 255 -> 178, 100 -> 69, 10 -> 6.
std::uint8_t dimmedValue(std::uint8_t value);

// The pixels the calendar's drawing can touch (its text shadows reach one pixel above and left of
// rect), clipped to a width x height wallpaper.
struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    int bottom() const { return top + height; } // exclusive
};
PixelArea calendarArea(const TRect &rect, int width, int height);
