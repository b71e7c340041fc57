#pragma once
// Where the calendar lies on a wallpaper, and the darkening of the picture under it.

#include "calendar/Geometry.h"
#include "imaging/Picture.h"

#include <QDate>
#include <QLocale>
#include <QSize>
#include <cstdint>

// What the layout reads besides the wallpaper size. The program fills it from the primary
// screen, the local date and Config; tests give their own.
struct LayoutContext {
    QSize screen;               // primary screen in device pixels
    QDate today;                // the local date of this composition
    std::int32_t calendarSize = 2;     // index into calendarSizeFactors
    std::int32_t calendarPosition = 0; // 0 top right, 1 top left, 2 bottom right, 3 bottom left
    Qt::DayOfWeek firstDayOfWeek = Qt::Sunday; // the grid's first column
    bool weekNumbers = false;          // ISO week numbers left of the grid
    int months = 1;                    // today's month and the next ones, 1 to 3
};

// locale: whose first day of the week Config.weekStart may ask for.
LayoutContext layoutContextFromConfig(const QSize &screen, const QDate &today, const QLocale &locale);

// The first column for a WeekStart value (0 Sunday, 1 Monday, 2 the locale's own first day;
// anything else Sunday).
Qt::DayOfWeek firstDayOfWeek(std::int32_t weekStart, const QLocale &locale);

// The calendar rectangle on a wallpaper of width x height. Its width follows the wallpaper's
// height; its height follows the number of weeks of today's month (of each month shown).
TRect calendarRect(int width, int height, const LayoutContext &context);
// The same with the grid's cell and the week number column.
CalendarBox calendarBox(int width, int height, const LayoutContext &context);

// Darkens, in picture itself, the pixels that will lie inside rect once the picture is placed
// centred on a width x height canvas (at ((width - W) / 2, (height - H) / 2)): blue, green and
// red each become dimmedValue of themselves, the fourth byte 0. Canvas pixels of rect that the
// picture does not cover are not its business.
void dimCalendarArea(Picture &picture, const TRect &rect, int width, int height);
