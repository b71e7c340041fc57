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
    return weekEndsIn(year < 0 ? year + 1 : year, monthOfDate(date), int(firstDay) % 7);
}
