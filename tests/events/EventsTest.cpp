// Reading and expanding iCalendar files: damaged input keeps what is good, runaway rules stay
// bounded, sources that cannot be read are reported and skipped; and what the calendar draws.
#include "events/Events.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace {

// Times in these tests are UTC unless a case says otherwise.
class Events : public ::testing::Test {
protected:
    // The tz member is built before SetUp runs, so tzset here makes the C time functions pick up
    // TZ=UTC for the whole test.
    void SetUp() override { tzset(); }
    void TearDown() override { tzset(); }
    pdtest::ScopedEnv tz{{"TZ", "UTC"}};
};

// iCalendar lines end in CRLF, so every LF of the wrapped body is turned into CRLF as well; cases
// rely on this when they cut a fixed number of bytes off the end.
QByteArray calendar(const QByteArray &body)
{
    QByteArray text = "BEGIN:VCALENDAR\nVERSION:2.0\nPRODID:-//tests//EN\n" + body + "END:VCALENDAR\n";
    return text.replace("\n", "\r\n");
}

// The summary doubles as the UID, so an override written by hand with UID:Review attaches to the
// event made here with summary Review. Each of lines must end in a newline.
QByteArray event(const QByteArray &summary, const QByteArray &lines)
{
    return "BEGIN:VEVENT\nUID:" + summary + "\nSUMMARY:" + summary + "\n" + lines + "END:VEVENT\n";
}

// Renders each occurrence as start, tab, end, tab, summary; all-day ones show dates only, timed
// ones minute precision, as the expected strings show.
QStringList lines(const std::vector<Occurrence> &occurrences)
{
    QStringList out;
    for (const Occurrence &o : occurrences)
        out << events::occurrenceLine(o);
    return out;
}

// problems must match the report in count, and the i-th report line must contain the i-th word;
// failed is whether the whole source is refused.
struct TextCase {
    const char *name;
    QByteArray text;
    QStringList expected;
    QStringList problems; // a word each problem line holds
    bool failed = false;
};

// Cases whose expected lines may be the first of more.
struct RepeatCase {
    // first holds the lines the result must begin with, total the number of occurrences it must
    // have in all.
    const char *name;
    QByteArray text;
    QStringList first;
    int total;
};

TEST_F(Events, DamagedInputKeepsWhatIsGood)
{
    // The window in this test is 1 March to 1 April 2024. An all-day event without DTEND comes out
    // one day long (6th to 7th), and a timed one without an end ends at its start.
    const QByteArray good = event("Good", "DTSTART:20240305T100000Z\nDTEND:20240305T110000Z\n");
    const QByteArray other = event("Other", "DTSTART;VALUE=DATE:20240306\n");
    const QString goodLine = QStringLiteral("2024-03-05T10:00\t2024-03-05T11:00\tGood");
    const QString otherLine = QStringLiteral("2024-03-06\t2024-03-07\tOther");
    // In every case but the last two, the good events on both sides of the damaged one must
    // survive, and only the damaged one is named in a problem. An unknown TZID is read as local
    // time, which is UTC here, so 12:00 stays 12:00. The cut-off case drops the 15 bytes of the
    // final END:VCALENDAR line (sizeof counts the terminating zero) and ends in a half-written
    // event. The binary case is given an explicit length of 16 so its zero bytes are kept.
    const std::vector<TextCase> cases = {
        {"a start that is no time", calendar(good + event("Bad", "DTSTART:tomorrow\n") + other), {goodLine, otherLine}, {"Bad"}},
        {"no start at all", calendar(good + event("Startless", "DTEND:20240305T110000Z\n") + other),
         {goodLine, otherLine}, {"Startless"}},
        {"an end before the start",
         calendar(good + event("Backwards", "DTSTART:20240305T110000Z\nDTEND:20240305T100000Z\n") + other),
         {goodLine, otherLine}, {"Backwards"}},
        {"a rule that is no rule",
         calendar(good + event("Ruleless", "DTSTART:20240305T100000Z\nRRULE:FREQ=SOMETIMES\n") + other),
         {goodLine, otherLine}, {"Ruleless"}},
        {"a file cut off inside an event",
         calendar(good + other).chopped(int(sizeof("END:VCALENDAR\r\n")) - 1) + "BEGIN:VEVENT\r\nUID:x\r\nDTSTART:2024030",
         {goodLine, otherLine}, {"END:VEVENT"}},
        {"an unknown time zone is local time",
         calendar(good + event("Zoned", "DTSTART;TZID=Mars/Olympus:20240305T120000\n")),
         {goodLine, QStringLiteral("2024-03-05T12:00\t2024-03-05T12:00\tZoned")}, {"Mars/Olympus"}},
        {"not a calendar", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), {}, {"iCalendar"}, true},
        {"nothing at all", QByteArray("\r\n\r\n"), {}, {"empty"}, true},
    };
    // Each case reads its text into a fresh report, so problems of one case never count toward
    // another.
    for (const TextCase &c : cases) {
        SCOPED_TRACE(c.name);
        SourceReport report;
        const auto got = events::readCalendarText(c.text, QDate(2024, 3, 1), QDate(2024, 4, 1), false, report);
        EXPECT_EQ(lines(got), c.expected);
        EXPECT_EQ(report.failed, c.failed);
        // The ASSERT stops the whole test at the first count mismatch and prints every problem
        // line, so a wrong count is seen before the per-line word checks.
        ASSERT_EQ(report.problems.size(), c.problems.size()) << report.problems.join(u'\n').toStdString();
        for (qsizetype i = 0; i < c.problems.size(); ++i)
            EXPECT_TRUE(report.problems[i].contains(c.problems[i])) << report.problems[i].toStdString();
    }
}

TEST_F(Events, RepetitionsOfEveryKind)
{
    // The weekly rule gives 4, 11 and 18 March. The cancelled override takes out the 11th, and the
    // 18th moves to 15:00 with a 30-minute length and a new summary, so two remain. In the walk
    // case, EXDATE takes out 2 March and the RDATE adds 10 March at 18:00 with the master's half
    // hour, so three. A daily rule over March's 31 days gives 31. 720 minutes is 12 hours, so 62
    // at 00:00 and 12:00. Only the 2024 trip overlaps the window.
    const std::vector<RepeatCase> cases = {
        {"a cancelled override takes its occurrence out, a moved one moves it",
         calendar(event("Review", "DTSTART:20240304T090000Z\nDTEND:20240304T100000Z\nRRULE:FREQ=WEEKLY;COUNT=3\n")
                  + "BEGIN:VEVENT\nUID:Review\nRECURRENCE-ID:20240311T090000Z\nSTATUS:CANCELLED\n"
                    "DTSTART:20240311T090000Z\nEND:VEVENT\n"
                  + "BEGIN:VEVENT\nUID:Review\nRECURRENCE-ID:20240318T090000Z\nSUMMARY:Review later\n"
                    "DTSTART:20240318T150000Z\nDURATION:PT30M\nEND:VEVENT\n"),
         {QStringLiteral("2024-03-04T09:00\t2024-03-04T10:00\tReview"),
          QStringLiteral("2024-03-18T15:00\t2024-03-18T15:30\tReview later")}, 2},
        {"a cancelled event is not shown",
         calendar(event("Off", "DTSTART:20240304T090000Z\nSTATUS:CANCELLED\n")), {}, 0},
        {"an EXDATE of a day takes out a timed occurrence; an RDATE of a day keeps the time of day",
         calendar(event("Walk", "DTSTART:20240301T180000Z\nDTEND:20240301T183000Z\nRRULE:FREQ=DAILY;COUNT=3\n"
                                "EXDATE;VALUE=DATE:20240302\nRDATE;VALUE=DATE:20240310\n")),
         {QStringLiteral("2024-03-01T18:00\t2024-03-01T18:30\tWalk"), QStringLiteral("2024-03-03T18:00\t2024-03-03T18:30\tWalk"),
          QStringLiteral("2024-03-10T18:00\t2024-03-10T18:30\tWalk")}, 3},
        {"a daily rule from long ago reaches the window",
         calendar(event("Pills", "DTSTART:19900101T080000Z\nRRULE:FREQ=DAILY\n")),
         {QStringLiteral("2024-03-01T08:00\t2024-03-01T08:00\tPills"), QStringLiteral("2024-03-02T08:00\t2024-03-02T08:00\tPills")}, 31},
        {"a rule of minutes from long ago jumps to the window",
         calendar(event("Tick", "DTSTART:20000101T000000Z\nRRULE:FREQ=MINUTELY;INTERVAL=720\n")),
         {QStringLiteral("2024-03-01T00:00\t2024-03-01T00:00\tTick"), QStringLiteral("2024-03-01T12:00\t2024-03-01T12:00\tTick"),
          QStringLiteral("2024-03-02T00:00\t2024-03-02T00:00\tTick"), QStringLiteral("2024-03-02T12:00\t2024-03-02T12:00\tTick")}, 62},
        {"a multi-day event before the window that reaches into it",
         calendar(event("Trip", "DTSTART;VALUE=DATE:20240226\nDTEND;VALUE=DATE:20240302\nRRULE:FREQ=YEARLY\n")),
         {QStringLiteral("2024-02-26\t2024-03-02\tTrip")}, 1},
    };
    for (const RepeatCase &c : cases) {
        SCOPED_TRACE(c.name);
        SourceReport report;
        const QStringList got = lines(events::readCalendarText(c.text, QDate(2024, 3, 1), QDate(2024, 4, 1), false, report));
        EXPECT_EQ(got.size(), c.total);
        // Only the first lines are compared; total alone checks the rest of the expansion.
        EXPECT_EQ(got.mid(0, c.first.size()), c.first);
        EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(u'\n').toStdString();
    }
}

TEST_F(Events, LongEventsFromLongAgoReachTheWindow)
{
    // The window here is just 1 to 3 March. P70D from 1 January 2024 ends on 11 March (31 + 29
    // days reach 1 March, then 10 more). The folded TZID unfolds to Europe/Berlin, where 09:00 in
    // March is 08:00 UTC. The 2020 and 2030 events fall outside the window yet still count toward
    // report.events.
    const QByteArray text = calendar(
        event("Sabbatical", "DTSTART;VALUE=DATE:20230101\nDTEND;VALUE=DATE:20240302\n")
        + event("Long by duration", "DTSTART:20240101T000000Z\nDURATION:P70D\n")
        + event("Folded", "DTSTART;TZID=Europe/\n Berlin:20240301T090000\nDTEND;TZID=Europe/Berlin:20240301T100000\n")
        + event("Quoted zone", "DTSTART;TZID=\"Europe/Berlin\":20240302T090000\n")
        + event("Just before", "DTSTART:20240229T230000Z\nDTEND:20240301T003000Z\n")
        + event("Long ago", "DTSTART:20200229T230000Z\nDTEND:20200301T003000Z\n")
        + event("Far ahead", "DTSTART;VALUE=DATE:20300301\n"));
    SourceReport report;
    // The expected order is by start, from the 2023 sabbatical up to the quoted zone on 2 March,
    // whatever order the events had in the file.
    EXPECT_EQ(lines(events::readCalendarText(text, QDate(2024, 3, 1), QDate(2024, 3, 3), false, report)),
              QStringList({QStringLiteral("2023-01-01\t2024-03-02\tSabbatical"),
                           QStringLiteral("2024-01-01T00:00\t2024-03-11T00:00\tLong by duration"),
                           QStringLiteral("2024-02-29T23:00\t2024-03-01T00:30\tJust before"),
                           QStringLiteral("2024-03-01T08:00\t2024-03-01T09:00\tFolded"),
                           QStringLiteral("2024-03-02T08:00\t2024-03-02T08:00\tQuoted zone")}));
    EXPECT_EQ(report.events, 7);
    EXPECT_TRUE(report.problems.isEmpty()) << report.problems.join(u'\n').toStdString();
}

TEST_F(Events, EndlessRulesStayWithinTheWindowAndTheCap)
{
    SourceReport report;
    // A second-by-second rule over one day would give 86400 occurrences. The result holds exactly
    // the cap plus the single yearly all-day one from 2000, so the rule stopped at
    // kMaxOccurrencesPerEvent.
    const auto got = events::readCalendarText(
        calendar(event("Every second", "DTSTART:20240301T000000Z\nRRULE:FREQ=SECONDLY\n")
                 + event("Yearly", "DTSTART;VALUE=DATE:20000301\nRRULE:FREQ=YEARLY\n")),
        QDate(2024, 3, 1), QDate(2024, 3, 2), false, report);
    ASSERT_EQ(got.size(), std::size_t(events::kMaxOccurrencesPerEvent) + 1);
    // The all-day one sorts first at midnight; then second by second.
    EXPECT_EQ(events::occurrenceLine(got[0]), QStringLiteral("2024-03-01T00:00\t2024-03-01T00:00\tEvery second"));
    EXPECT_EQ(events::occurrenceLine(got[2]), QStringLiteral("2024-03-01T00:00\t2024-03-01T00:00\tEvery second"));
    // Entries 0 and 2 are both Every second, one second apart.
    EXPECT_EQ(got[2].start.toSecsSinceEpoch() - got[0].start.toSecsSinceEpoch(), 1);
    EXPECT_EQ(std::count_if(got.begin(), got.end(), [](const Occurrence &o) { return o.allDay; }), 1);
    // Reaching the cap is reported once, as a problem that names the event.
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains(QStringLiteral("Every second"))) << report.problems[0].toStdString();
}

TEST_F(Events, AHundredThousandEventsGiveTheWindowsOnes)
{
    // One a day at noon from 1990 on, and an hour-long one every 7th: 100 000 in all.
    QByteArray body;
    // About 120 bytes per event are reserved up front, so building the large body does not
    // reallocate again and again.
    body.reserve(100000 * 120);
    const QDate first(1990, 1, 1);
    for (int i = 0; i < 100000; ++i) {
        // i / 2 puts two events on each day: odd i at 12:00 UTC, even i at 18:00, each one hour
        // long. The 100000 events cover 50000 days from 1 January 1990.
        const QByteArray day = first.addDays(i / 2).toString(QStringLiteral("yyyyMMdd")).toLatin1();
        body += "BEGIN:VEVENT\nUID:e" + QByteArray::number(i) + "\nSUMMARY:Event " + QByteArray::number(i)
            + "\nDTSTART:" + day + (i % 2 ? "T120000Z" : "T180000Z") + "\nDURATION:PT1H\nEND:VEVENT\n";
    }
    SourceReport report;
    // Day 40000 holds events 80000 and 80001, and the three-day window holds 80000 to 80005, so
    // six. Sorted by start, noon comes first: 80001 then 80000, and the last is 80004 at 18:00 on
    // the third day.
    const QDate from = first.addDays(40000);
    const auto got = events::readCalendarText(calendar(body), from, from.addDays(3), false, report);
    EXPECT_EQ(report.events, 100000);
    EXPECT_TRUE(report.problems.isEmpty());
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].summary, QStringLiteral("Event 80001"));
    EXPECT_EQ(got[1].summary, QStringLiteral("Event 80000"));
    EXPECT_EQ(got[5].summary, QStringLiteral("Event 80004"));
    EXPECT_EQ(got[0].start, from.startOfDay().addSecs(12 * 3600));
}

class Sources : public Events {
protected:
    // Each test gets its own temporary directory, and path and write put files inside it.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
    void write(const QString &name, const QByteArray &text) const { pdtest::writeFile(path(name), text); }
};

TEST_F(Sources, AFolderKeepsItsGoodFiles)
{
    // Of the folder's files, only those ending in .ics, in either case, are read: notes.txt adds
    // nothing, and b.ICS counts. The three events are those of a, b and damaged.
    QDir(dir.path()).mkdir(QStringLiteral("cal"));
    write(QStringLiteral("cal/a.ics"), calendar(event("From a", "DTSTART:20240305T100000Z\n")));
    write(QStringLiteral("cal/b.ICS"), calendar(event("From b", "DTSTART;VALUE=DATE:20240306\n")));
    write(QStringLiteral("cal/damaged.ics"), calendar(event("Broken", "DTSTART:yesterday\n")));
    write(QStringLiteral("cal/garbage.ics"), QByteArray("not a calendar"));
    write(QStringLiteral("cal/notes.txt"), calendar(event("Not read", "DTSTART:20240305T100000Z\n")));
    // mkfifo makes a named pipe. The expected message shows that the reader reports it as not a
    // regular file rather than reading from it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("cal/pipe.ics"))).constData(), 0600), 0);
    const EventsRead read = events::readEvents({path(QStringLiteral("cal"))}, QDate(2024, 3, 1), QDate(2024, 4, 1));
    EXPECT_EQ(lines(read.occurrences), QStringList({QStringLiteral("2024-03-05T10:00\t2024-03-05T10:00\tFrom a"),
                                                    QStringLiteral("2024-03-06\t2024-03-07\tFrom b")}));
    // The folder gives one report. Bad files inside it become its problems, but the folder as a
    // whole does not fail.
    ASSERT_EQ(read.reports.size(), 1u);
    const SourceReport &r = read.reports[0];
    EXPECT_FALSE(r.failed);
    EXPECT_EQ(r.events, 3);
    const QString problems = r.problems.join(u'\n');
    EXPECT_EQ(r.problems.size(), 3) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("damaged.ics: event \"Broken\" skipped"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("garbage.ics: is not an iCalendar file"))) << problems.toStdString();
    EXPECT_TRUE(problems.contains(QStringLiteral("pipe.ics: is not a regular file"))) << problems.toStdString();
}

TEST_F(Sources, WhatCannotBeReadIsReportedAndTheRestKept)
{
    write(QStringLiteral("good.ics"), calendar(event("Good", "DTSTART:20240305T100000Z\n")));
    write(QStringLiteral("holidays.ics"), calendar(event("Holiday", "DTSTART;VALUE=DATE:20240329\n")));
    ASSERT_EQ(mkfifo(QFile::encodeName(path(QStringLiteral("pipe.ics"))).constData(), 0600), 0);
    {
        QFile huge(path(QStringLiteral("huge.ics")));
        // resize to one byte over kMaxCalendarFileSize makes a sparse file, so the size check is
        // reached without writing 64 MiB.
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(events::kMaxCalendarFileSize + 1)); // sparse
    }
    struct Expect {
        QString source;
        bool failed;
        const char *problem;
    };
    const std::vector<Expect> expected = {
        {path(QStringLiteral("missing.ics")), true, "No such file or directory"},
        {path(QStringLiteral("pipe.ics")), true, "is not a regular file"},
        {path(QStringLiteral("huge.ics")), true, "is larger than 64 MiB"},
        // Addresses are read from their fetched copies, and these were never fetched.
        {QStringLiteral("https://example.org/calendar.ics"), true, "not fetched yet"},
        {QStringLiteral("holidays:webcal://example.org/holidays.ics"), true, "not fetched yet"},
        {QStringLiteral("file://") + path(QStringLiteral("good.ics")), false, nullptr},
        {QStringLiteral("holidays: ") + path(QStringLiteral("holidays.ics")), false, nullptr},
    };
    QStringList sources;
    for (const Expect &e : expected)
        sources << e.source;
    const EventsRead read = events::readEvents(sources, QDate(2024, 3, 1), QDate(2024, 4, 1));
    // Reports come one per source and in the order the sources were given, so index i matches
    // expected[i].
    ASSERT_EQ(read.reports.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].source.toStdString());
        EXPECT_EQ(read.reports[i].source, expected[i].source);
        EXPECT_EQ(read.reports[i].failed, expected[i].failed);
        if (expected[i].problem) {
            ASSERT_EQ(read.reports[i].problems.size(), 1);
            EXPECT_TRUE(read.reports[i].problems[0].contains(QLatin1String(expected[i].problem)))
                << read.reports[i].problems[0].toStdString();
        } else {
            EXPECT_TRUE(read.reports[i].problems.isEmpty());
            EXPECT_EQ(read.reports[i].events, 1);
        }
    }
    // Only the two readable sources add occurrences. The holiday flag comes from the source's
    // prefix, not from the event.
    ASSERT_EQ(read.occurrences.size(), 2u);
    EXPECT_EQ(read.occurrences[0].summary, QStringLiteral("Good"));
    EXPECT_FALSE(read.occurrences[0].holiday);
    EXPECT_EQ(read.occurrences[1].summary, QStringLiteral("Holiday"));
    EXPECT_TRUE(read.occurrences[1].holiday);
}

TEST_F(Sources, DamageFarFromTheWindowIsFoundWhenEverythingIsChecked)
{
    write(QStringLiteral("old.ics"),
          calendar(event("Backwards in 2010", "DTSTART:20100305T110000Z\nDTEND:20100305T100000Z\n")
                   + event("Now", "DTSTART:20240305T100000Z\n")));
    // Window checks only what could reach the window. Everything also checks the 2010 event whose
    // end is before its start. Both modes count both events and show only Now.
    for (const events::Check check : {events::Check::Window, events::Check::Everything}) {
        const EventsRead read = events::readEvents({path(QStringLiteral("old.ics"))}, QDate(2024, 3, 1), QDate(2024, 4, 1), check);
        EXPECT_EQ(lines(read.occurrences), QStringList{QStringLiteral("2024-03-05T10:00\t2024-03-05T10:00\tNow")});
        ASSERT_EQ(read.reports.size(), 1u);
        EXPECT_EQ(read.reports[0].events, 2);
        EXPECT_EQ(read.reports[0].problems.size(), check == events::Check::Everything ? 1 : 0);
    }
}

TEST(EventSource, ParsedFromItsText)
{
    const struct {
        const char *text;
        EventSource::Kind kind;
        QString location;
        bool holiday;
    } cases[] = {
        {"/home/u/cal.ics", EventSource::Kind::File, QStringLiteral("/home/u/cal.ics"), false},
        {"holidays:/usr/share/h.ics", EventSource::Kind::File, QStringLiteral("/usr/share/h.ics"), true},
        {"file:///home/u/my%20cal.ics", EventSource::Kind::File, QStringLiteral("/home/u/my cal.ics"), false},
        {"~/cal", EventSource::Kind::File, QDir::homePath() + QStringLiteral("/cal"), false},
        {"relative/cal.ics", EventSource::Kind::File, QStringLiteral("relative/cal.ics"), false},
        {"HOLIDAYS:https://example.org/h.ics", EventSource::Kind::Url, QStringLiteral("https://example.org/h.ics"), true},
        {"webcal://example.org/c", EventSource::Kind::Url, QStringLiteral("webcal://example.org/c"), false},
        {"eds:", EventSource::Kind::Eds, QString(), false},
        {"EDS: Work calendar ", EventSource::Kind::Eds, QStringLiteral("Work calendar"), false},
        {"holidays:eds:system-calendar", EventSource::Kind::Eds, QStringLiteral("system-calendar"), true},
        {"./eds:x.ics", EventSource::Kind::File, QStringLiteral("./eds:x.ics"), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const EventSource s = EventSource::parse(QString::fromUtf8(c.text));
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.location, c.location);
        EXPECT_EQ(s.holiday, c.holiday);
    }
}

// ---- what the calendar draws --------------------------------------------------------------

Occurrence timed(const char *start, const char *end, const char *summary, bool holiday = false)
{
    // The fields are in order start, end, allDay, summary, holiday. An ISO time without an offset
    // is read as local time, which is UTC in these tests.
    return {QDateTime::fromString(QLatin1String(start), Qt::ISODate), QDateTime::fromString(QLatin1String(end), Qt::ISODate),
            false, QString::fromUtf8(summary), holiday};
}

Occurrence allDay(QDate start, QDate end, const char *summary, bool holiday = false)
{
    // An all-day occurrence runs from the start of its first day to the start of its end date,
    // which is not one of its days.
    return {start.startOfDay(), end.startOfDay(), true, QString::fromUtf8(summary), holiday};
}

std::vector<int> daysOf(const std::vector<QDate> &dates)
{
    std::vector<int> days;
    for (const QDate &d : dates)
        days.push_back(d.day());
    return days;
}

TEST_F(Events, CalendarDaysOfTheMonthShown)
{
    const std::vector<Occurrence> occurrences = {
        allDay(QDate(2024, 2, 28), QDate(2024, 3, 3), "Across the month's start"),  // Mar 1, 2
        allDay(QDate(2024, 3, 8), QDate(2024, 3, 9), "One day, end exclusive"),     // Mar 8
        timed("2024-03-12T22:00", "2024-03-14T00:00", "Ends at midnight"),          // Mar 12, 13
        timed("2024-03-15T23:00", "2024-03-16T01:00", "Past midnight"),             // Mar 15, 16
        timed("2024-03-20T10:00", "2024-03-20T10:00", "No length"),                 // Mar 20
        allDay(QDate(2024, 3, 29), QDate(2024, 4, 2), "Easter", true),              // holidays Mar 29-31
        allDay(QDate(2024, 3, 8), QDate(2024, 3, 9), "Holiday and event", true),    // holiday Mar 8 too
        timed("2024-04-10T10:00", "2024-04-10T11:00", "Next month"),
    };
    // The month shown is March 2024, seen on the 17th at noon, with an agenda of 7 days and 6
    // lines. Only days of March are marked; the April event marks none. A timed event ending
    // exactly at midnight leaves out the day it ends on.
    const CalendarDays days = calendarDaysFor(occurrences, QDate(2024, 3, 17), QDateTime(QDate(2024, 3, 17), QTime(12, 0)),
                                              CalendarDays::Agenda::Titles, 7, 6);
    EXPECT_EQ(daysOf(days.eventDays), (std::vector<int>{1, 2, 8, 12, 13, 15, 16, 20}));
    // Holiday occurrences mark holidays and not event days: Easter is missing from eventDays, and
    // 8 is in it because of the other event that day.
    EXPECT_EQ(daysOf(days.holidays), (std::vector<int>{8, 29, 30, 31}));
    EXPECT_EQ(days.agendaMode, CalendarDays::Agenda::Titles);
    EXPECT_EQ(days.agendaLines, 6);
    // From the 17th at noon, 7 days: up to the 24th's start.
    ASSERT_EQ(days.agenda.size(), 1u);
    EXPECT_EQ(days.agenda[0].summary, QStringLiteral("No length"));
}

// With more months on the wallpaper, their days are marked too; the agenda does not change.
TEST_F(Sources, CalendarDaysOfSeveralMonths)
{
    const std::vector<Occurrence> occurrences = {
        allDay(QDate(2024, 3, 29), QDate(2024, 4, 2), "Easter", true), // holidays Mar 29 - Apr 1
        timed("2024-04-10T10:00", "2024-04-10T11:00", "April"),
        timed("2024-05-31T23:00", "2024-06-01T01:00", "Into June"), // May 31 with three months
        timed("2024-06-05T10:00", "2024-06-05T11:00", "June"),
    };
    const QDateTime now(QDate(2024, 3, 17), QTime(12, 0));
    const auto dates = [](const std::vector<QDate> &list) {
        std::vector<QString> out;
        for (const QDate &d : list)
            out.push_back(d.toString(Qt::ISODate));
        return out;
    };
    struct Case {
        int months;
        std::vector<QString> events, holidays;
    };
    const Case cases[] = {
        {1, {}, {"2024-03-29", "2024-03-30", "2024-03-31"}},
        {2, {"2024-04-10"}, {"2024-03-29", "2024-03-30", "2024-03-31", "2024-04-01"}},
        {3, {"2024-04-10", "2024-05-31"}, {"2024-03-29", "2024-03-30", "2024-03-31", "2024-04-01"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.months);
        // The last argument is the number of months shown. With two, April's event and 1 April's
        // holiday appear. With three, the event crossing into June marks 31 May only, and June's
        // event marks nothing. The agenda is empty every time, since nothing falls in the 7 days
        // from the 17th.
        const CalendarDays days = calendarDaysFor(occurrences, now.date(), now, CalendarDays::Agenda::Titles, 7, 6, c.months);
        EXPECT_EQ(dates(days.eventDays), c.events);
        EXPECT_EQ(dates(days.holidays), c.holidays);
        EXPECT_TRUE(days.agenda.empty());
    }

    // Read from a file: the window reaches the last month shown.
    const QString file = path(QStringLiteral("spring.ics"));
    write(QStringLiteral("spring.ics"), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                    "BEGIN:VEVENT\r\nUID:may@example.org\r\nDTSTAMP:20240101T000000Z\r\n"
                    "DTSTART;VALUE=DATE:20240515\r\nSUMMARY:May\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    // calendarDaysOf reads the files itself, and its window reaches the last month shown. The 15
    // May event appears only once three months are shown.
    EXPECT_TRUE(calendarDaysOf({file}, now, CalendarDays::Agenda::Off, 7, 6, 2).eventDays.empty());
    EXPECT_EQ(dates(calendarDaysOf({file}, now, CalendarDays::Agenda::Off, 7, 6, 3).eventDays),
              (std::vector<QString>{"2024-05-15"}));
}

TEST_F(Events, TheAgendaIsTheNextOnesInOrderAndNoMore)
{
    // Now is 10 March at noon. An agenda of n days runs up to the start of the day n days ahead,
    // so with 3 days it stops before 13 March 00:00.
    const QDateTime now(QDate(2024, 3, 10), QTime(12, 0));
    const std::vector<Occurrence> occurrences = {
        timed("2024-03-12T09:00", "2024-03-12T10:00", "Later"),
        timed("2024-03-10T11:00", "2024-03-10T13:00", "Ongoing"),
        timed("2024-03-10T08:00", "2024-03-10T09:00", "Over"),
        allDay(QDate(2024, 3, 10), QDate(2024, 3, 11), "Today all day"),
        allDay(QDate(2024, 3, 11), QDate(2024, 3, 12), "Holiday", true),
        timed("2024-03-10T12:00", "2024-03-10T12:00", "Right now, no length"),
        timed("2024-03-13T00:00", "2024-03-13T01:00", "Past the horizon"),
        timed("2024-03-12T08:00", "2024-03-12T08:30", "Earlier the same day"),
    };
    // Each case is days, lines, then expected summaries. Entries come all-day first on each day,
    // then by start. Over is left out because it has ended, Ongoing is kept, and an entry starting
    // exactly now is kept. The holiday appears in the agenda too. Past the horizon enters only
    // with 4 days. lines cuts the list short, and 0 lines gives none.
    const struct {
        int days, lines;
        QStringList summaries;
    } cases[] = {
        {3, 10,
         {QStringLiteral("Today all day"), QStringLiteral("Ongoing"), QStringLiteral("Right now, no length"),
          QStringLiteral("Holiday"), QStringLiteral("Earlier the same day"), QStringLiteral("Later")}},
        {3, 2, {QStringLiteral("Today all day"), QStringLiteral("Ongoing")}},
        {1, 10, {QStringLiteral("Today all day"), QStringLiteral("Ongoing"), QStringLiteral("Right now, no length")}},
        {4, 10,
         {QStringLiteral("Today all day"), QStringLiteral("Ongoing"), QStringLiteral("Right now, no length"),
          QStringLiteral("Holiday"), QStringLiteral("Earlier the same day"), QStringLiteral("Later"),
          QStringLiteral("Past the horizon")}},
        {3, 0, {}},
    };
    for (const auto &c : cases) {
        // days * 100 + lines puts both numbers into one trace, for example 310 for 3 days and 10
        // lines.
        SCOPED_TRACE(c.days * 100 + c.lines);
        const CalendarDays days = calendarDaysFor(occurrences, now.date(), now, CalendarDays::Agenda::Busy, c.days, c.lines);
        QStringList got;
        for (const AgendaEntry &e : days.agenda)
            got << e.summary;
        EXPECT_EQ(got, c.summaries);
    }
    // In Titles mode the entries also carry allDay and exact start and end times, checked here on
    // the all-day entry and the ongoing one.
    const CalendarDays days = calendarDaysFor(occurrences, now.date(), now, CalendarDays::Agenda::Titles, 3, 10);
    EXPECT_TRUE(days.agenda[0].allDay);
    EXPECT_EQ(days.agenda[1].start, QDateTime(QDate(2024, 3, 10), QTime(11, 0)));
    EXPECT_EQ(days.agenda[1].end, QDateTime(QDate(2024, 3, 10), QTime(13, 0)));
}

} // namespace
