#pragma once
// Date operations of the calendar: the parts of a calendar date as plain integers.

#include <QDate>

#include <vector>

int dayOfDate(const QDate &date);   // 1..31
int monthOfDate(const QDate &date); // 1..12
int yearOfDate(const QDate &date);  // four-digit year

// Number of Saturdays in the month of date (4 or 5).
int saturdaysInMonth(const QDate &date);
// Number of days of the month of date in the grid's last column, weeks starting on firstDay
// (4 or 5; the Saturdays when weeks start on Sunday).
int weekEndsInMonth(const QDate &date, Qt::DayOfWeek firstDay);
// The ISO week number of each row of the month of date, weeks starting on firstDay. A row spans
// at most two ISO weeks; its number is that of the week holding four of its days.
std::vector<int> isoWeeksOfRows(const QDate &date, Qt::DayOfWeek firstDay);
