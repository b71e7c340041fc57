#pragma once
// The user's events: iCalendar files read with libical, their repetitions expanded within a window
// of days, every time shown in the local time zone. No widgets; the calendar drawing gets what it
// needs through calendarDaysFor().

#include "calendar/Days.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

struct Occurrence {
    QDateTime start;     // local time
    QDateTime end;       // local time, exclusive
    bool allDay = false; // start and end are then local midnights
    QString summary;     // one line
    bool holiday = false;
};

// One entry of EventSources or --events: "[holidays:]LOCATION". A location is a local .ics file
// or a folder of them (one event a file, as calendar sync tools keep them), an http(s) or webcal
// address, or "eds:[NAME-OR-UID]": the desktop's own calendars (Evolution Data Server), all the
// enabled ones or the one of that display name or UID.
struct EventSource {
    enum class Kind { File, Url, Eds };
    Kind kind = Kind::File;
    QString location; // the path (file:// and ~/ resolved), the address, or the calendar's name or UID
    bool holiday = false; // its days are drawn as holidays instead of marked

    static EventSource parse(const QString &text);
};

struct SourceReport {
    QString source;       // as the user wrote it
    int events = 0;       // events read (a repeating one counts once)
    bool failed = false;  // nothing could be read from it
    QStringList problems; // one line each: what was skipped and why
};

struct EventsRead {
    std::vector<Occurrence> occurrences; // sorted by start, then end, then summary
    std::vector<SourceReport> reports;   // one per source, in the order given
};

namespace events {

// A calendar file larger than this is refused rather than read.
inline constexpr std::int64_t kMaxCalendarFileSize = std::int64_t(64) << 20;
// Occurrences of one event within a window, and steps of its rule to reach them: a rule that
// repeats every second for years cannot run away.
inline constexpr int kMaxOccurrencesPerEvent = 10000;
inline constexpr int kMaxRuleSteps = 200000;

// Window: single events days off the window are passed over unread (most of a large calendar is
// past, and libical's parse is what costs); Everything: every event is read, so that damage is
// found wherever it is.
enum class Check { Window, Everything };

// The occurrences of every source that overlap the days [from, to) of the local calendar.
EventsRead readEvents(const QStringList &sources, QDate from, QDate to, Check check = Check::Window);

// The occurrences in one iCalendar text; what was skipped goes to report (events counted there).
std::vector<Occurrence> readCalendarText(const QByteArray &text, QDate from, QDate to, bool holiday,
                                         SourceReport &report, Check check = Check::Window);

// EventSources of the settings store: the saved list, empty when none is set.
QStringList savedEventSources();

// "START<TAB>END<TAB>SUMMARY": local ISO 8601, YYYY-MM-DD for all-day ones.
QString occurrenceLine(const Occurrence &o);

} // namespace events

// What the calendar of monthShown (and the months - 1 after it) draws from these occurrences: the
// shown months' days that events and holidays touch (an all-day event's exclusive end day is not
// touched), and the agenda, the occurrences not yet over at now that start before agendaDays days
// from today, at most agendaLines of them.
CalendarDays calendarDaysFor(const std::vector<Occurrence> &occurrences, QDate monthShown, const QDateTime &now,
                             CalendarDays::Agenda mode, int agendaDays, int agendaLines, int months = 1);

// The same read from sources: today's month and the months - 1 after it, and the agenda's days
// from now. No sources give no days (the calendar as it always was), whatever the agenda's setting.
CalendarDays calendarDaysOf(const QStringList &sources, const QDateTime &now, CalendarDays::Agenda mode, int agendaDays,
                            int agendaLines, int months = 1);
