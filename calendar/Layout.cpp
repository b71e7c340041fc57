/*
 * Works out where the calendar box lies on a wallpaper and darkens the picture pixels under it.
 * layoutContextFromConfig copies the saved settings into a LayoutContext. calendarBox turns that
 * context into a CalendarPlacement, counting the weeks of today's month and of each later month
 * shown, and passes it to calendarBoxOn. dimCalendarArea takes the rectangle that produces and
 * changes only the picture pixels that fall inside it.
 */
#include "calendar/Layout.h"

#include "calendar/Dates.h"
#include "settings/Config.h"

#include <algorithm>
#include <array>


LayoutContext layoutContextFromConfig(const QSize &screen, const QDate &today, const QLocale &locale)
{
    LayoutContext context;
    context.screen = screen;
    context.today = today;
    context.calendarSize = Config.calendarSize;
    context.calendarPosition = Config.calendarPosition;
    context.firstDayOfWeek = firstDayOfWeek(Config.weekStart, locale);
    context.weekNumbers = Config.weekNumbers;
    context.months = Config.months;
    return context;
}

Qt::DayOfWeek firstDayOfWeek(std::int32_t weekStart, const QLocale &locale)
{
    switch (weekStart) {
    case 1:
        return Qt::Monday;
    case 2:
        return locale.firstDayOfWeek();
    default:
        return Qt::Sunday;
    }
}

CalendarBox calendarBox(int width, int height, const LayoutContext &context)
{
    CalendarPlacement placement;
    placement.screenWidth = context.screen.width();
    placement.screenHeight = context.screen.height();
    placement.weekEnds = weekEndsInMonth(context.today, context.firstDayOfWeek);
    placement.size = context.calendarSize;
    placement.position = context.calendarPosition;
    placement.weekNumbers = context.weekNumbers;
    placement.months = context.months;
    // The later months are counted from the first of today's month. The clamp keeps the months
    // from 1 to 3: months 3 fills laterWeekEnds[0] and [1], months 1 or less fills none, and
    // months 5 counts as 3.
    const QDate first(yearOfDate(context.today), monthOfDate(context.today), 1);
    for (int m = 1; m < std::clamp(context.months, 1, 3); ++m)
        placement.laterWeekEnds[std::size_t(m - 1)] = weekEndsInMonth(first.addMonths(m), context.firstDayOfWeek);
    return calendarBoxOn(width, height, placement);
}

TRect calendarRect(int width, int height, const LayoutContext &context)
{
    return calendarBox(width, height, context).rect;
}

void dimCalendarArea(Picture &picture, const TRect &rect, int width, int height)
{
    const std::int64_t W = picture.width, H = picture.height;
    // A null or empty picture has no pixels to darken, so the function returns at once.
    if (picture.isNull() || W <= 0 || H <= 0)
        return;
    // The picture is centred on the canvas. For example, width 1920 and W 1600 give offX 160, so a
    // rect.Left of 100 is clamped to 160, which is picture column 0. The same holds for a picture
    // larger than the canvas, whose offset is then negative.
    const std::int64_t offX = (std::int64_t(width) - W) / 2, offY = (std::int64_t(height) - H) / 2;
    const std::int64_t left = std::max<std::int64_t>(rect.Left, offX), right = std::min<std::int64_t>(rect.Right, offX + W);
    const std::int64_t top = std::max<std::int64_t>(rect.Top, offY), bottom = std::min<std::int64_t>(rect.Bottom, offY + H);
    // The rectangle misses the picture entirely.
    if (left >= right || top >= bottom)
        return;

    // The 256 possible byte values are dimmed once up front, so dimmedValue is not called three
    // times for every pixel.
    std::array<std::uint8_t, 256> dim;
    for (int v = 0; v < 256; ++v)
        dim[v] = dimmedValue(std::uint8_t(v));
    for (std::int64_t y = top; y < bottom; ++y) {
        // The row index is flipped, H - 1 - (y - offY), so canvas row offY reaches buffer row H -
        // 1. Each pixel is 4 bytes, so the column offset is scaled by 4.
        std::uint8_t *px = picture.bufferRow(std::int32_t(H - 1 - (y - offY))) + (left - offX) * 4;
        for (std::int64_t x = left; x < right; ++x, px += 4) {
            px[0] = dim[px[0]];
            px[1] = dim[px[1]];
            px[2] = dim[px[2]];
            px[3] = 0;
        }
    }
}
