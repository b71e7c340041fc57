// events_bench [EVENTS] [REPEATING] [ROUNDS] [read|text]: reads and expands a generated calendar (10 000 events,
// 500 of them repeating, in Europe/Berlin and UTC) for a 60-day window, beside libical's own parse
// of the same text (icalparser_parse_string alone), and prints both times and their ratio; with
// "read", only reads (for measuring its memory); with "text", prints the calendar instead.
#include "events/Events.h"

#include <QCoreApplication>
#include <libical/ical.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Writes a calendar with the Europe/Berlin zone and its two yearly rules first, then count events;
// the first repeating of them carry one of five rules in turn.
QByteArray generate(int count, int repeating)
{
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n"
                      "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\n"
                      "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\n"
                      "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
                      "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\n"
                      "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\n"
                      "END:VTIMEZONE\r\n";
    const char *rules[] = {"FREQ=WEEKLY;BYDAY=MO,WE", "FREQ=DAILY;INTERVAL=2", "FREQ=MONTHLY;BYDAY=-1FR",
                           "FREQ=YEARLY", "FREQ=WEEKLY;COUNT=40"};
    const QDate first(2022, 1, 1);
    for (int i = 0; i < count; ++i) {
        // Event 1 lands 1459 days in, and event 2 at 15838 mod 1460 = 1238.
        const QDate day = first.addDays((i * 7919) % 1460); // spread over four years
        const QByteArray date = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        // Hours run from 08 to 17; the padding turns 8 into "08".
        const QByteArray hour = QByteArray::number(8 + i % 10).rightJustified(2, '0');
        text += "BEGIN:VEVENT\r\nUID:event-" + QByteArray::number(i) + "@bench\r\nDTSTAMP:20240101T000000Z\r\n";
        // Every fifth event is in UTC with a 45-minute span; of the rest, every thirteenth is a
        // whole day with no end, and the others are in Berlin time from 30 to 55 past the hour.
        // Event 26 is thus a whole day and event 65 is in UTC.
        if (i % 5 == 0)
            text += "DTSTART:" + date + "T" + hour + "0000Z\r\nDTEND:" + date + "T" + hour + "4500Z\r\n";
        else if (i % 13 == 0)
            text += "DTSTART;VALUE=DATE:" + date + "\r\n";
        else
            text += "DTSTART;TZID=Europe/Berlin:" + date + "T" + hour + "3000\r\nDTEND;TZID=Europe/Berlin:" + date + "T"
                + hour + "5500\r\n";
        // With the default 500, events 0 to 499 repeat, and each rule falls on every fifth of
        // them.
        if (i < repeating)
            text += QByteArray("RRULE:") + rules[i % 5] + "\r\n";
        // The backslashes are iCalendar's escapes for the comma and the line break.
        text += "SUMMARY:Meeting number " + QByteArray::number(i) + " about the quarterly plan\r\n"
                "LOCATION:Room " + QByteArray::number(i % 40) + "\r\n"
                "DESCRIPTION:Agenda: figures\\, plans and questions.\\nBring the notes.\r\n"
                "END:VEVENT\r\n";
    }
    return text + "END:VCALENDAR\r\n";
}

template <typename F>
double seconds(F f)
{
    // Wall time of one call, on the steady clock, which changes to the system clock do not move.
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int repeating = argc > 2 ? std::atoi(argv[2]) : 500;
    const int rounds = argc > 3 ? std::atoi(argv[3]) : 7;
    const QByteArray text = generate(count, repeating);
    // The window runs from 1 March to 30 April 2024.
    const QDate from(2024, 3, 1), to = from.addDays(60);
    if (argc > 4 && qstrcmp(argv[4], "text") == 0) {
        std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
        return 0;
    }
    // Errors that libical meets then do not abort the process, so one bad line cannot end the run.
    icalerror_set_errors_are_fatal(0);

    std::size_t occurrences = 0;
    // The count printed at the end comes from this lambda's last call.
    const auto read = [&] {
        SourceReport report;
        occurrences = events::readCalendarText(text, from, to, false, report).size();
    };
    if (argc > 4 && qstrcmp(argv[4], "read") == 0) {
        read();
        std::printf("%zu occurrences\n", occurrences);
        return 0;
    }
    const auto readAll = [&] {
        SourceReport report;
        events::readCalendarText(text, from, to, false, report, events::Check::Everything);
    };
    // Freeing each parsed tree keeps the parse from piling up memory across rounds, and the
    // freeing is timed with it.
    const auto parse = [&] { icalcomponent_free(icalparser_parse_string(text.constData())); };
    // Round by round, each first in turn: none gets a heap another warmed up.
    double ours = 1e9, everything = 1e9, libical = 1e9;
    // With 7 rounds, libical goes first in rounds 0, 2, 4 and 6 and ours goes first in rounds 1, 3
    // and 5; the time kept for each is its best.
    for (int r = 0; r < rounds; ++r) {
        if (r % 2) {
            ours = std::min(ours, seconds(read));
            everything = std::min(everything, seconds(readAll));
            libical = std::min(libical, seconds(parse));
        } else {
            libical = std::min(libical, seconds(parse));
            everything = std::min(everything, seconds(readAll));
            ours = std::min(ours, seconds(read));
        }
    }
    std::printf("calendar: %d events (%d repeating), %.1f MiB; window %s + 60 days: %zu occurrences\n", count, repeating,
                text.size() / 1048576.0, qPrintable(from.toString(Qt::ISODate)), occurrences);
    std::printf("read and expand:             %8.1f ms (best of %d)\n", ours * 1000, rounds);
    std::printf("the same, every event read:  %8.1f ms (as doctor reads)\n", everything * 1000);
    std::printf("icalparser_parse_string:     %8.1f ms (best of %d)\n", libical * 1000, rounds);
    // Below 1, the reader with its expansion is faster than libical's parse alone.
    std::printf("ratio: %.2f (every event read: %.2f)\n", ours / libical, everything / libical);
    return 0;
}
