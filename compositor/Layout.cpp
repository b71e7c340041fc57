/*
 * Places the calendar rectangle on a wallpaper from its size and a LayoutContext filled from
 * Config, the screen and today's date. It also darkens a picture's pixels under that rectangle by
 * 0.7 per colour byte, through truncateProduct.
 */
#include "compositor/Layout.h"

#include "compositor/Dates.h"
#include "settings/Config.h"

#include <algorithm>
#include <array>

namespace {

// The calendar is this part of the wallpaper's height wide, before the size factor.
constexpr double widthPerHeight = 0.6;
constexpr int columns = 7;
constexpr int marginDivisor = 16;
constexpr int smallestScreenMargin = 40;
constexpr int rowsBesideSaturdays = 3; // header, weekday names, one more week row
constexpr double dimFactor = 0.7;

// The products are formed in extended precision and truncated, as the layout has always been
// computed: in double, 768 * 0.8f * 0.6 would still give 368, but 100 * 0.7 would give 70, not 69.
std::int32_t truncateProduct(long double a, long double b)
{
    return static_cast<std::int32_t>(a * b);
}

} // namespace

LayoutContext layoutContextFromConfig(const QSize &screen, const QDate &today)
{
    LayoutContext context;
    context.screen = screen;
    context.today = today;
    context.calendarSize = Config.calendarSize;
    context.calendarPosition = Config.calendarPosition;
    return context;
}

TRect calendarRect(int width, int height, const LayoutContext &context)
{
    // Values without a layout of their own fall back to the defaults.
    const int sizeIndex = context.calendarSize >= 0 && context.calendarSize < int(calendarSizeFactors.size())
        ? context.calendarSize
        : 2;
    const int position = context.calendarPosition >= 0 && context.calendarPosition <= 3 ? context.calendarPosition : 0;
    const float f = calendarSizeFactors[sizeIndex];

    // Example with height 768 and f = 0.8f: width 368, cell 368 / 7 = 52. A month with five
    // Saturdays is then (5 + 3) * 52 = 416 high.
    const std::int32_t calendarWidth = truncateProduct(static_cast<long double>(height) * f, widthPerHeight);
    const std::int32_t cell = calendarWidth / columns;
    const std::int32_t calendarHeight = (saturdaysInMonth(context.today) + rowsBesideSaturdays) * cell;

    // The integer division comes first: 368 / 16 = 23, times 0.8 truncates to 18.
    std::int32_t margin = truncateProduct(calendarWidth / marginDivisor, f);
    // On a canvas of exactly the screen's size, the margin is never below 40, so the 18 above
    // becomes 40. Other canvas sizes keep their margin.
    if (width == context.screen.width() && height == context.screen.height() && margin <= smallestScreenMargin)
        margin = smallestScreenMargin;

    const bool left = position == 1 || position == 3;
    const bool bottom = position == 2 || position == 3;
    TRect r;
    // Right-hand positions count from the right edge: width 1366 gives Left 1366 - 368 - 40 = 958.
    r.Left = left ? margin : width - calendarWidth - margin;
    r.Right = r.Left + calendarWidth;
    r.Top = bottom ? height - margin - calendarHeight : margin;
    r.Bottom = r.Top + calendarHeight;
    return r;
}

std::uint8_t dimmedValue(std::uint8_t value)
{
    return static_cast<std::uint8_t>(truncateProduct(value, dimFactor));
}

void dimCalendarArea(Picture &picture, const TRect &rect, int width, int height)
{
    const std::int64_t W = picture.width, H = picture.height;
    if (picture.isNull() || W <= 0 || H <= 0)
        return;
    // Treats the picture as centred on the canvas, with the offset truncating toward zero, and
    // clips rect to where the picture lies.
    const std::int64_t offX = (std::int64_t(width) - W) / 2, offY = (std::int64_t(height) - H) / 2;
    const std::int64_t left = std::max<std::int64_t>(rect.Left, offX), right = std::min<std::int64_t>(rect.Right, offX + W);
    const std::int64_t top = std::max<std::int64_t>(rect.Top, offY), bottom = std::min<std::int64_t>(rect.Bottom, offY + H);
    if (left >= right || top >= bottom)
        return;

    // The table does the long double product once per value instead of once per byte.
    std::array<std::uint8_t, 256> dim;
    for (int v = 0; v < 256; ++v)
        dim[v] = dimmedValue(std::uint8_t(v));
    for (std::int64_t y = top; y < bottom; ++y) {
        // Rows are stored bottom-up. With H = 100 and offY = -10, canvas row 0 is picture row 10
        // from the top, which is buffer row 89.
        std::uint8_t *px = picture.bufferRow(std::int32_t(H - 1 - (y - offY))) + (left - offX) * 4;
        for (std::int64_t x = left; x < right; ++x, px += 4) {
            px[0] = dim[px[0]];
            px[1] = dim[px[1]];
            px[2] = dim[px[2]];
            px[3] = 0;
        }
    }
}
