/*
 * Reads day, month and year from a QDate, and counts the Saturdays of a date's month.
 */
#include "compositor/Dates.h"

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
    const int month = monthOfDate(date);
    int saturdays = 0;
    // Walks from the 1st until the month changes; a 28-day February always gives 4.
    for (QDate d(yearOfDate(date), month, 1); d.isValid() && monthOfDate(d) == month; d = d.addDays(1)) {
        if (d.dayOfWeek() == Qt::Saturday)
            ++saturdays;
    }
    return saturdays;
}
