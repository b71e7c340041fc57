#pragma once
// The few words the calendar draws on the wallpaper ("Today", "Tomorrow", "All day"), in the
// language of the calendar's locale, the one its month and weekday names come from. They have a
// catalogue of their own (calendar/words), in more languages than the windows: a wallpaper in
// Arabic or Korean reads as one language even where the program's windows stay English.

#include <QLocale>
#include <QString>

enum class CalendarWord { Today, Tomorrow, AllDay };

// The word in locale's language, or in English where there is no translation of it.
QString calendarWord(CalendarWord word, const QLocale &locale);
