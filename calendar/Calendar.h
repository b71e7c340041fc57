#pragma once
// Drawing of the month calendar onto the wallpaper canvas.
//
// Text needs a QGuiApplication (fonts); nothing here shows a window.

#include "calendar/Days.h"
#include "calendar/Layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLocale>
#include <QString>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <string>

// Colours of the calendar.
inline const QColor headerColor{255, 179, 0};
inline const QColor weekdayColor{192, 192, 192};
inline const QColor dayColor{0, 255, 255};
inline const QColor markColor{255, 179, 0};
inline const QColor holidayColor{255, 99, 71}; // a warm red, apart from the header's amber
inline const QColor eventMarkColor = dayColor; // the bar under a day with events

// The colours the calendar is drawn in; the defaults are the calendar as designed.
struct CalendarLook {
    QColor title = headerColor;     // the month and year; the agenda's days
    QColor weekday = weekdayColor;  // weekday names, week numbers; the agenda's titles
    QColor digit = dayColor;        // day numbers; the agenda's times
    QColor today = markColor;       // today's frame and guides
    QColor holiday = holidayColor;  // holidays' numbers
    QColor event = eventMarkColor;  // the bar under a day with events
    QColor shadow = QColor(0, 0, 0); // every text's shadow, a pixel up and left
};

struct CalendarContext {
    LayoutContext layout;
    QLocale locale;            // month and weekday names
    std::string font = "Arial"; // face or family name; fontconfig finds the closest face (Liberation
                                // Sans), and faces for the scripts it lacks
    CalendarDays days;          // the user's events and holidays; none by default
    CalendarLook look;
};

// From Config: the layout, the face (calendarFontFromConfig) and the colours (calendarLookFromConfig).
CalendarContext calendarContextFromConfig(const QSize &screen, const QDate &today, const QLocale &locale);
// The colours chosen in the settings, the designed ones where none is.
CalendarLook calendarLookFromConfig();
// The chosen family (CalendarFont) when it is installed, else the designed face; a family that
// is not installed is logged once.
std::string calendarFontFromConfig();
// Whether fontconfig, as Qt sees it, has the family (in any letter case).
bool fontFamilyInstalled(const std::string &family);
// No days yet, with the agenda's mode and lines of the settings.
CalendarDays agendaFromConfig();

// The agenda's box on a width x height wallpaper: as many of the context's agenda entries as
// agendaLines allows and the wallpaper has room for; no lines when the agenda is off.
AgendaBox agendaBox(int width, int height, const CalendarContext &context);
// What a composition darkens: the calendar's rectangle with the agenda's box.
TRect darkenedRect(int width, int height, const CalendarContext &context);

// Draws today's month (and the next ones the layout asks for) into calendarRect(width, height) on
// canvas: header, weekday names, the day grid from the context's first day of the week, today's
// frame with its dotted guides in today's month and, when asked for, the ISO week numbers; from the context's days, a mark under the number of each day
// with events, holidays' numbers in their colour, and the agenda in agendaBox(). canvas is
// Format_RGB32 (or another 32-bit format).
void drawCalendar(QImage &canvas, int width, int height, const CalendarContext &context);
// The same onto part of the wallpaper: band holds its pixels from origin on. What falls inside
// band comes out exactly as on the whole canvas.
void drawCalendar(QImage &band, QPoint origin, int width, int height, const CalendarContext &context);

// The agenda's words for one entry, as drawn: the day ("Today", "Tomorrow", else the weekday and
// the date in the locale's short form), the time (the start in the locale's short form, or the
// start to the end when busy; "All day") and the summary on one line.
struct AgendaLine {
    QString day, time, title;
};
AgendaLine agendaLine(const AgendaEntry &entry, const QDate &today, const QLocale &locale, CalendarDays::Agenda mode);

// A font of the face whose ascent + descent is the largest not above cellHeight pixels: the
// character-cell height that a positive font height meant on the original platform.
QFont calendarFont(const std::string &face, int cellHeight);

// Draws text into rect centred horizontally at its top, broken at word boundaries and clipped to
// rect: first in the shadow's colour into rect moved one pixel up and left, then in colour.
void drawShadowedText(QPainter &painter, const QString &text, const QColor &color, const TRect &rect,
                      const QColor &shadow = QColor(0, 0, 0));
// The number of lines drawShadowedText breaks text into on a rectangle width pixels wide.
int textLines(const QString &text, const QFont &font, int width);

// Font heights of the kinds of text for a cell side.
int headerFontHeight(int cell);  // truncate(cell * 0.8f)
int weekdayFontHeight(int cell); // truncate(cell * 0.8f * 0.9)
int dayFontHeight(int cellHeight); // truncate(cellHeight * 0.8f)
int weekNumberFontHeight(int numbersWidth); // truncate(numbersWidth * 0.9): two digits fit the half cell

// The seven weekday labels, Sunday first: the abbreviated names cut to two characters, as long
// as that keeps the seven apart, cuts no character as the reader sees it in two, and each label
// fits (when fits is given: stays on one line of its cell). Otherwise the narrow names where
// those are seven different ones, else the abbreviated names whole.
QStringList calendarWeekdayLabels(const QLocale &locale, const std::function<bool(const QString &)> &fits = {});
// The label of one day (Sunday = 7 as in Qt), without the fitting test.
QString calendarWeekdayName(const QLocale &locale, int qtDayOfWeek);
// "month name, two spaces, year".
QString calendarHeader(const QLocale &locale, const QDate &date);

// Straight one-pixel lines as the original platform draws them: from (x0, y0) up to, not
// including, (x1, y1). Only horizontal and vertical lines occur. A dotted line sets every other
// pixel, starting with its first; the pixels between are left as they were.
void drawLine(QPainter &painter, int x0, int y0, int x1, int y1, const QColor &color, bool dotted);
