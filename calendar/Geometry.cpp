#include "calendar/Geometry.h"

#include "settings/Config.h"

#include <algorithm>

namespace {

// The calendar is this part of the wallpaper's height wide, before the size factor.
constexpr double widthPerHeight = 0.6;
constexpr int columns = 7;
constexpr int marginDivisor = 16;
constexpr int smallestScreenMargin = 40;
constexpr int rowsBesideWeekEnds = 3; // header, weekday names, one more week row
constexpr double dimFactor = 0.7;

// The products are formed in extended precision and truncated, as the layout has always been
// computed: in double, 768 * 0.8f * 0.6 would still give 368, but 100 * 0.7 would give 70, not 69.
std::int32_t truncateProduct(long double a, long double b)
{
    return static_cast<std::int32_t>(a * b);
}

bool leapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// a / b rounded down, for years before year 1 as well.
int floorDiv(int a, int b)
{
    return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// 0 Sunday .. 6 Saturday (Sakamoto's method).
int weekday(int year, int month, int day)
{
    static const int offsets[12] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    if (month < 3)
        year -= 1;
    const int w = (year + floorDiv(year, 4) - floorDiv(year, 100) + floorDiv(year, 400) + offsets[month - 1] + day) % 7;
    return w < 0 ? w + 7 : w;
}

} // namespace

Fit fitPictureOn(std::int32_t pictureWidth, std::int32_t pictureHeight, int width, int height, bool stretch,
                 int screenWidth, int screenHeight)
{
    if (stretch)
        return {FitMode::Stretched, width, height, 0, 0};
    // Without a known screen the canvas is taken for the screen.
    const bool screenKnown = screenWidth > 0 && screenHeight > 0;
    if (!screenKnown || (width == screenWidth && height == screenHeight))
        return {FitMode::Centred, pictureWidth, pictureHeight, (width - pictureWidth) / 2, (height - pictureHeight) / 2};
    // The product comes before the division; an empty picture is no use to anyone.
    const auto scaled = [](std::int64_t canvasSide, std::int64_t pictureSide, std::int64_t screenSide) {
        return std::int32_t(std::clamp<std::int64_t>(canvasSide * pictureSide / screenSide, 1, INT32_MAX));
    };
    const std::int32_t w = scaled(width, pictureWidth, screenWidth);
    const std::int32_t h = scaled(height, pictureHeight, screenHeight);
    return {FitMode::Scaled, w, h, (width - w) / 2, (height - h) / 2};
}

CalendarBox calendarBoxOn(int width, int height, const CalendarPlacement &placement)
{
    // Values without a layout of their own fall back to the defaults.
    const int sizeIndex = placement.size >= 0 && placement.size < int(calendarSizeFactors.size()) ? placement.size : 2;
    const int position = placement.position >= 0 && placement.position <= 3 ? placement.position : 0;
    const int months = std::clamp(placement.months, 1, 3);
    const float f = calendarSizeFactors[std::size_t(sizeIndex)];

    const std::int32_t designedGrid = truncateProduct(static_cast<long double>(height) * f, widthPerHeight);
    const std::int32_t designedCell = designedGrid / columns;
    // The margin is the grid's own, with or without week numbers.
    std::int32_t margin = truncateProduct(designedGrid / marginDivisor, f);
    if (width == placement.screenWidth && height == placement.screenHeight && margin <= smallestScreenMargin)
        margin = smallestScreenMargin;

    const std::array<int, 3> weekEnds = {placement.weekEnds, placement.laterWeekEnds[0], placement.laterWeekEnds[1]};
    // A month's size for a cell side; the designed cell keeps the designed grid width.
    const auto weekColumnOf = [&](std::int32_t cell) { return placement.weekNumbers ? cell / 2 + cell / 8 : 0; };
    const auto monthWidth = [&](std::int32_t cell) {
        return (cell == designedCell ? designedGrid : cell * columns) + weekColumnOf(cell);
    };
    const auto monthHeight = [&](int month, std::int32_t cell) {
        return (weekEnds[std::size_t(month)] + rowsBesideWeekEnds) * cell;
    };
    const auto gapOf = [](std::int32_t cell) { return cell / 2; };
    const auto blockSize = [&](bool sideBySide, std::int32_t cell, std::int64_t &w, std::int64_t &h) {
        w = h = 0;
        for (int m = 0; m < months; ++m) {
            const std::int64_t gap = m > 0 ? gapOf(cell) : 0;
            if (sideBySide) {
                w += gap + monthWidth(cell);
                h = std::max<std::int64_t>(h, monthHeight(m, cell));
            } else {
                w = monthWidth(cell);
                h += gap + monthHeight(m, cell);
            }
        }
    };

    CalendarBox box;
    box.months = months;
    box.cell = designedCell;
    bool sideBySide = true;
    if (months > 1) {
        // The largest cell, up to the designed one, at which the months fit inside the margins.
        const auto fittingCell = [&](bool side) {
            std::int32_t cell = designedCell;
            std::int64_t w = 0, h = 0;
            for (; cell > 1; --cell) {
                blockSize(side, cell, w, h);
                if (w <= std::int64_t(width) - 2 * margin && h <= std::int64_t(height) - 2 * margin)
                    break;
            }
            return cell;
        };
        // Side by side where the corner is wide enough, as on a landscape screen; stacked where
        // that lets the months be larger, as on a portrait one.
        const std::int32_t sideCell = fittingCell(true), stackedCell = fittingCell(false);
        sideBySide = sideCell >= stackedCell;
        box.cell = sideBySide ? sideCell : stackedCell;
    }
    box.weekColumn = weekColumnOf(box.cell);
    std::int64_t blockWidth = 0, blockHeight = 0;
    blockSize(sideBySide, box.cell, blockWidth, blockHeight);

    const bool left = position == 1 || position == 3;
    const bool bottom = position == 2 || position == 3;
    TRect &r = box.rect;
    r.Left = left ? margin : std::int32_t(width - blockWidth - margin);
    r.Right = std::int32_t(r.Left + blockWidth);
    r.Top = bottom ? std::int32_t(height - margin - blockHeight) : margin;
    r.Bottom = std::int32_t(r.Top + blockHeight);
    std::int32_t x = r.Left, y = r.Top;
    for (int m = 0; m < months; ++m) {
        const std::int32_t w = monthWidth(box.cell), h = monthHeight(m, box.cell);
        box.monthRects[std::size_t(m)] = TRect{x, y, x + w, y + h};
        (sideBySide ? x : y) += (sideBySide ? w : h) + gapOf(box.cell);
    }
    return box;
}

TRect calendarRectOn(int width, int height, const CalendarPlacement &placement)
{
    return calendarBoxOn(width, height, placement).rect;
}

int agendaLineHeight(int cell)
{
    return cell / 2;
}

AgendaBox agendaBoxOn(const CalendarBox &calendar, int lines, int height, std::int32_t position)
{
    const TRect &c = calendar.rect;
    const bool above = position == 2 || position == 3;
    AgendaBox box;
    box.lineHeight = agendaLineHeight(calendar.cell);
    const std::int32_t pad = box.lineHeight / 2;
    // The calendar's margin on its own side is kept on the agenda's side as well.
    const std::int64_t margin = above ? std::int64_t(height) - c.Bottom : c.Top;
    const std::int64_t room = (above ? std::int64_t(c.Top) : std::int64_t(height) - c.Bottom) - std::max<std::int64_t>(margin, 0);
    if (lines > 0 && box.lineHeight > 0 && room > pad)
        box.lines = std::int32_t(std::min<std::int64_t>(lines, (room - pad) / box.lineHeight));
    const std::int32_t boxHeight = box.lines > 0 ? box.lines * box.lineHeight + pad : 0;
    box.rect = TRect{c.Left, above ? c.Top - boxHeight : c.Bottom, c.Right, above ? c.Top : c.Bottom + boxHeight};
    box.firstLineTop = above ? box.rect.Top + pad : box.rect.Top;
    return box;
}

TRect darkenedRectOn(const CalendarBox &calendar, const AgendaBox &agenda)
{
    if (agenda.lines <= 0)
        return calendar.rect;
    TRect r = calendar.rect;
    r.Top = std::min(r.Top, agenda.rect.Top);
    r.Bottom = std::max(r.Bottom, agenda.rect.Bottom);
    return r;
}

int daysIn(int year, int month)
{
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return lengths[month - 1] + (month == 2 && leapYear(year) ? 1 : 0);
}

int weekEndsIn(int year, int month, int firstDay)
{
    const int days = daysIn(year, month);
    const int lastColumnDay = (firstDay + 6) % 7;
    const int firstWeekEnd = 1 + (lastColumnDay - weekday(year, month, 1) + 7) % 7;
    return (days - firstWeekEnd) / 7 + 1;
}

int saturdaysIn(int year, int month)
{
    return weekEndsIn(year, month, 0);
}

std::uint8_t dimmedValue(std::uint8_t value)
{
    return static_cast<std::uint8_t>(truncateProduct(value, dimFactor));
}

std::uint8_t shadedValue(std::uint8_t value, const Shade &shade)
{
    const double keep = std::clamp(shade.keep, 0.0, 1.0);
    if (shade.lighten)
        return static_cast<std::uint8_t>(255 - truncateProduct(255 - value, keep));
    return static_cast<std::uint8_t>(truncateProduct(value, keep));
}

std::array<std::uint8_t, 256> shadeTable(const Shade &shade)
{
    std::array<std::uint8_t, 256> table;
    for (int v = 0; v < 256; ++v)
        table[std::size_t(v)] = shadedValue(std::uint8_t(v), shade);
    return table;
}

PixelArea calendarArea(const TRect &rect, int width, int height)
{
    PixelArea a;
    a.left = std::clamp(rect.Left - 1, 0, width);
    a.top = std::clamp(rect.Top - 1, 0, height);
    a.width = std::clamp(std::max(rect.Right, rect.Left), a.left, width) - a.left;
    a.height = std::clamp(std::max(rect.Bottom, rect.Top), a.top, height) - a.top;
    return a;
}
