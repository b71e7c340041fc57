#pragma once
// The user's days on the calendar: which days have events, which are holidays, and the agenda
// lines below it. Plain data: the events library fills it from the user's calendars, the drawing
// reads it. Empty, the calendar is drawn as it always was.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

struct AgendaEntry {
    QDateTime start;     // local time
    QDateTime end;       // local time, exclusive
    bool allDay = false; // start and end are then midnights
    QString summary;
};

struct CalendarDays {
    enum class Agenda { Off, Titles, Busy }; // Busy: the times only, for screens others see

    std::vector<QDate> eventDays; // sorted, each once
    std::vector<QDate> holidays;  // sorted, each once
    std::vector<AgendaEntry> agenda; // the coming events, sorted by start, at most agendaLines
    Agenda agendaMode = Agenda::Off;
    int agendaLines = 6;

    bool empty() const { return eventDays.empty() && holidays.empty() && (agendaMode == Agenda::Off || agenda.empty()); }
};
