#pragma once
// Where the picture and the calendar lie on a wallpaper, in plain integers. Nothing here needs Qt,
// so a composition can be planned before Qt is loaded.

#include <array>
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
    int weekEnds = 4;                      // days of today's month in the grid's last column
                                           // (its Saturdays when weeks start on Sunday)
    std::int32_t size = 2;                 // index into calendarSizeFactors
    std::int32_t position = 0;             // 0 top right, 1 top left, 2 bottom right, 3 bottom left
    bool weekNumbers = false;              // a narrow column of week numbers left of the grid
    int months = 1;                        // today's month and the next ones, 1 to 3
    std::array<int, 2> laterWeekEnds = {4, 4}; // weekEnds of the months after today's
};

// The calendar rectangle and the grid in it.
struct CalendarBox {
    TRect rect;                  // all the months
    std::int32_t cell = 0;       // side of a day cell; also the height of the header and weekday rows
    std::int32_t weekColumn = 0; // width of the week number column at the rectangle's left (a margin,
                                 // then the numbers' half cell); 0 without
    std::int32_t months = 1;
    std::array<TRect, 3> monthRects{}; // each month's own rectangle, today's first
    std::int32_t weekNumbersWidth() const { return cell / 2; }
    std::int32_t gridLeft(int month = 0) const { return monthRects[std::size_t(month)].Left + weekColumn; }
};

// The calendar on a wallpaper of width x height. Its width follows the wallpaper's height (and
// grows by the week number column); its height follows the number of weeks of the month. More
// months lie side by side or stacked, each laid out the same way, smaller where the corner has
// not the room for them.
CalendarBox calendarBoxOn(int width, int height, const CalendarPlacement &placement);
TRect calendarRectOn(int width, int height, const CalendarPlacement &placement);

// The agenda's lines are this high for a cell side; the box around them adds half a line on its
// far side from the calendar.
int agendaLineHeight(int cell);
// The agenda's box for lines lines: as wide as the calendar, right under it, or right above it
// when the calendar sits at the bottom (position 2 or 3), so that the calendar and its agenda
// form one rectangle. Only as many lines as leave the calendar's margin to the wallpaper's edge
// come in: their number is linesIn(). Empty (zero height, on the calendar's edge) without lines.
struct AgendaBox {
    TRect rect;
    std::int32_t lineHeight = 0;
    std::int32_t firstLineTop = 0; // top of the first line
    std::int32_t lines = 0;
};
AgendaBox agendaBoxOn(const CalendarBox &calendar, int lines, int height, std::int32_t position);
// The calendar's rectangle and the agenda's together: the part of the wallpaper that is darkened.
TRect darkenedRectOn(const CalendarBox &calendar, const AgendaBox &agenda);

// Saturdays (4 or 5) and days in a month of the proleptic Gregorian calendar (month 1..12; the
// year astronomical: 0 is 1 BC).
int saturdaysIn(int year, int month);
int daysIn(int year, int month);
// Days of the month in the grid's last column when weeks start on firstDay (0 Sunday .. 6
// Saturday): the day before firstDay each week.
int weekEndsIn(int year, int month, int firstDay);

// One colour byte of a darkened pixel: truncate(value * 0.7) with the product in extended
// precision, so 255 -> 178, 100 -> 69, 10 -> 6.
std::uint8_t dimmedValue(std::uint8_t value);

// How the box under the calendar changes the picture: each colour byte is drawn toward black
// (value * keep) or toward white (255 - (255 - value) * keep), products truncated as above. The
// default is the designed darkening, dimmedValue.
struct Shade {
    bool lighten = false;
    double keep = 0.7; // 1 leaves the picture as it is
    friend bool operator==(const Shade &, const Shade &) = default;
    // The picture as it is: a box shaded later, once its pixels are all in.
    static constexpr Shade none() { return Shade{false, 1.0}; }
};
std::uint8_t shadedValue(std::uint8_t value, const Shade &shade);
// shadedValue of every byte value, for applying the shade a row at a time.
std::array<std::uint8_t, 256> shadeTable(const Shade &shade);

// The pixels the calendar's drawing can touch (its text shadows reach one pixel above and left of
// rect), clipped to a width x height wallpaper.
struct PixelArea {
    int left = 0, top = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    int bottom() const { return top + height; } // exclusive
};
PixelArea calendarArea(const TRect &rect, int width, int height);
