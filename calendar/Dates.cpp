/*
 * Turns a QDate into the plain integers the grid needs, and counts its weeks through Geometry's
 * integer calendar after mapping Qt's year and weekday numbering onto it.
 */
#include "calendar/Dates.h"

#include "calendar/Geometry.h"

int dayOfDate(const QDate &date)
{
    return date.day();
}

int monthOfDate(const QDate &date)
{
    return date.month();
}

int yearOfDate(const QDate &date)
{
    return date.year();
}

int saturdaysInMonth(const QDate &date)
{
    return weekEndsInMonth(date, Qt::Sunday);
}

int weekEndsInMonth(const QDate &date, Qt::DayOfWeek firstDay)
{
    if (!date.isValid())
        return 0;
    // QDate has no year 0: its year -1 is 1 BC.
    const int year = yearOfDate(date);
    // Qt::Sunday is 7, so % 7 gives Geometry's 0 for Sunday.
    return weekEndsIn(year < 0 ? year + 1 : year, monthOfDate(date), int(firstDay) % 7);
}

std::vector<int> isoWeeksOfRows(const QDate &date, Qt::DayOfWeek firstDay)
{
    const QDate first(date.year(), date.month(), 1);
    // Days before day 1 in the first row; e.g. day 1 on a Wednesday (3) with weeks from Monday (1)
    // gives lead 2.
    const int lead = (first.dayOfWeek() - int(firstDay) + 7) % 7;
    const QDate start = first.addDays(-lead);
    // With lead 2 and 31 days, (2 + 31 + 6) / 7 = 5 rows.
    const int rows = (lead + first.daysInMonth() + 6) / 7;
    std::vector<int> weeks;
    for (int r = 0; r < rows; ++r)
        weeks.push_back(start.addDays(qint64(r) * 7 + 3).weekNumber()); // the row's middle day
    return weeks;
}
