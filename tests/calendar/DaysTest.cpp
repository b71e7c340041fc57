// The user's days on the calendar: marks under days with events, holidays in their colour, and the
// agenda's lines beside the calendar.
#include "calendar/Calendar.h"
#include "calendar/Dates.h"
#include "settings/Config.h"
#include "translations/Translations.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QDate today(2026, 12, 17); // a Thursday; December 2026 starts on a Tuesday

CalendarContext context(QSize screen, const QLocale &locale = english)
{
    CalendarContext c;
    c.layout.screen = screen;
    c.layout.today = today;
    c.locale = locale;
    return c;
}

// A mid-grey canvas: the text's black shadows show on it as well as the colours.
QImage drawn(const CalendarContext &c, QSize size = {1024, 768})
{
    // RGB32 keeps every pixel opaque, so pixel() compares as plain QRgb values. The fixed fill
    // lets two drawings of equal contexts compare equal as whole images.
    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(qRgb(90, 90, 90));
    drawCalendar(canvas, size.width(), size.height(), c);
    return canvas;
}

// TRect's Right and Bottom are exclusive edges here, since width is Right - Left. For example {10,
// 20, 110, 70} gives a 100 by 50 QRect at (10, 20).
QRect toQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

// The grid cell of date in today's month.
QRect cellOf(const CalendarContext &c, QSize size, const QDate &date)
{
    const CalendarBox box = calendarBox(size.width(), size.height(), c.layout);
    const int first = int(c.layout.firstDayOfWeek);
    // lead counts the blank cells before day 1, with +7 keeping the left operand of % from going
    // negative. December 2026 starts on a Tuesday (2); with Sunday first (Qt::Sunday is 7), lead =
    // (2 - 7 + 7) % 7 = 2, and with Monday first (1) it is 1.
    const int lead = (QDate(date.year(), date.month(), 1).dayOfWeek() - first + 7) % 7;
    // With Sunday first, the 17th gets index 2 + 16 = 18: column 18 % 7 = 4, and row 18 / 7 = 2,
    // which the next line places 2 + 2 = 4 cells below the box's top.
    const int index = lead + date.day() - 1;
    return QRect(box.gridLeft() + index % 7 * box.cell, box.rect.Top + (2 + index / 7) * box.cell, box.cell, box.cell);
}

// The pixels of area where a and b differ.
QRect differences(const QImage &a, const QImage &b, const QRect &area)
{
    // A default QRect is null, and uniting it with a 1x1 rect gives that rect, so the box grows
    // from the first differing pixel. It stays invalid when nothing differs, which the tests check
    // with isValid().
    QRect box;
    // The bounds are inclusive because QRect's right() and bottom() are the last pixel inside.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

int count(const QImage &image, const QRect &area, QRgb colour)
{
    // Only exact matches count, so pixels blended with the grey at glyph edges are left out; the
    // tests only ask for more than zero or for equal counts.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

AgendaEntry entry(QDate day, QTime start, int minutes, const QString &summary)
{
    AgendaEntry e;
    e.start = QDateTime(day, start);
    // The minutes are widened to qint64 before multiplying into seconds; for example 9:30 plus 45
    // minutes ends at 10:15.
    e.end = e.start.addSecs(qint64(minutes) * 60);
    e.summary = summary;
    return e;
}

AgendaEntry allDay(QDate day, const QString &summary)
{
    AgendaEntry e;
    e.start = QDateTime(day, QTime(0, 0));
    // The end is the next midnight, so a one-day entry spans [day, day + 1).
    e.end = QDateTime(day.addDays(1), QTime(0, 0));
    e.allDay = true;
    e.summary = summary;
    return e;
}

std::vector<AgendaEntry> sampleAgenda(int n, const QString &prefix = QStringLiteral("Meeting"))
{
    std::vector<AgendaEntry> agenda;
    for (int i = 0; i < n; ++i)
        agenda.push_back(entry(today.addDays(i / 2), QTime(9 + i % 2 * 5, 30), 45, prefix + QString::number(i)));
    return agenda;
}

struct GridCase {
    const char *name;
    // Tested as 1 for Monday and anything else for Sunday.
    int weekStart; // 0 Sunday, 1 Monday
    // The tests read position 2 and 3 as the bottom corners (calendarPosition >= 2); size goes to
    // calendarSize unchanged.
    int position, size;
    bool weekNumbers;
};

// Both week starts, all four positions, and week numbers on and off; the name becomes each
// instance's suffix through the lambda in INSTANTIATE_TEST_SUITE_P.
const GridCase gridCases[] = {
    {"sunday_top_right", 0, 0, 2, false},
    {"monday_top_left_week_numbers", 1, 1, 3, true},
    {"sunday_bottom_right_smallest", 0, 2, 0, false},
    {"monday_bottom_left_week_numbers", 1, 3, 1, true},
};

class DaysOnTheGrid : public ::testing::TestWithParam<GridCase> {
protected:
    CalendarContext plainContext() const
    {
        // Each test copies this context and changes only its days, so any change in the drawing
        // comes from the days alone.
        const GridCase &g = GetParam();
        CalendarContext c = context({1024, 768});
        c.layout.firstDayOfWeek = g.weekStart == 1 ? Qt::Monday : Qt::Sunday;
        c.layout.calendarPosition = g.position;
        c.layout.calendarSize = g.size;
        c.layout.weekNumbers = g.weekNumbers;
        return c;
    }
};

TEST_P(DaysOnTheGrid, MarkedCellsAloneChange)
{
    const QSize size(1024, 768);
    const CalendarContext plain = plainContext();
    CalendarContext days = plain;
    // Today among both; a day of the month before is not drawn at all.
    days.days.eventDays = {QDate(2026, 11, 30), QDate(2026, 12, 1), QDate(2026, 12, 17), QDate(2026, 12, 31)};
    days.days.holidays = {QDate(2026, 12, 17), QDate(2026, 12, 25), QDate(2026, 12, 26)};
    const QImage before = drawn(plain, size), after = drawn(days, size);

    // The one-pixel widening to the left and above allows ink on the rect's top and left border
    // lines.
    const QRect calendar = toQRect(calendarRect(size.width(), size.height(), plain.layout)).adjusted(-1, -1, 0, 0);
    // a | calendar equals calendar only when the changed box lies inside it; an invalid, empty
    // difference passes too.
    EXPECT_EQ(differences(before, after, before.rect()) | calendar, calendar) << "changed outside the calendar";
    for (QDate d(2026, 12, 1); d.month() == 12; d = d.addDays(1)) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        const QRect cell = cellOf(plain, size, d);
        // binary_search needs ascending vectors; both lists above are written in date order.
        const bool event = std::binary_search(days.days.eventDays.begin(), days.days.eventDays.end(), d);
        const bool holiday = std::binary_search(days.days.holidays.begin(), days.days.holidays.end(), d);
        // Cells with neither an event nor a holiday must stay identical pixel for pixel.
        EXPECT_EQ(differences(before, after, cell).isValid(), event || holiday);
        if (holiday) {
            EXPECT_GT(count(after, cell, holidayColor.rgb()), 0);
            // Moving the bottom by dayFontHeight - height keeps only the cell's top dayFontHeight
            // rows. For example, a 40-pixel cell with a 24-pixel font keeps rows 0 to 23, where
            // the number is checked for the day colour.
            const QRect number = cell.adjusted(0, 0, 0, dayFontHeight(cell.height()) - cell.height());
            EXPECT_EQ(count(after, number, dayColor.rgb()), 0) << "the number in the day colour";
        }
        if (event) {
            // A bar below the number's ink, in the digit colour.
            const QRect bar = differences(before, after, cell.adjusted(0, cell.height() * 3 / 4, 0, 0));
            EXPECT_TRUE(bar.isValid());
            EXPECT_GT(count(after, bar, eventMarkColor.rgb()), 0);
        }
    }
    // Today's frame stays, holiday and events or not.
    const QRect todayCell = cellOf(plain, size, today);
    // Equal counts show the marks neither cover nor remove today's frame, and the next check
    // proves the frame is there at all.
    EXPECT_EQ(count(after, todayCell, markColor.rgb()), count(before, todayCell, markColor.rgb()));
    EXPECT_GT(count(after, todayCell, markColor.rgb()), 0);
}

TEST_P(DaysOnTheGrid, AgendaOffChangesNothing)
{
    const QSize size(1024, 768);
    const CalendarContext plain = plainContext();
    CalendarContext off = plain;
    // Entries are present but the mode keeps the context's default. The picture must match the
    // plain one, and the darkened area must be exactly the calendar.
    off.days.agenda = sampleAgenda(4);
    EXPECT_EQ(drawn(off, size), drawn(plain, size));
    EXPECT_EQ(darkenedRect(size.width(), size.height(), off), calendarRect(size.width(), size.height(), off.layout));
    // On, without anything coming: nothing either.
    off.days.agenda.clear();
    off.days.agendaMode = CalendarDays::Agenda::Titles;
    EXPECT_EQ(drawn(off, size), drawn(plain, size));
}

TEST_P(DaysOnTheGrid, AgendaBesideTheCalendarInsideTheWallpaper)
{
    const QSize size(1024, 768);
    const CalendarContext plain = plainContext();
    // Both modes must produce the same box around the same three entries.
    for (auto mode : {CalendarDays::Agenda::Titles, CalendarDays::Agenda::Busy}) {
        CalendarContext c = plain;
        c.days.agendaMode = mode;
        c.days.agenda = sampleAgenda(3);
        const TRect cal = calendarRect(size.width(), size.height(), c.layout);
        const AgendaBox agenda = agendaBox(size.width(), size.height(), c);
        // ASSERT ends the test here, since every later check uses agenda.rect.
        ASSERT_EQ(agenda.lines, 3);
        EXPECT_EQ(agenda.rect.Left, cal.Left);
        EXPECT_EQ(agenda.rect.Right, cal.Right);
        const bool bottom = plain.layout.calendarPosition >= 2;
        // At the bottom positions the agenda's bottom edge meets the calendar's top; otherwise its
        // top meets the calendar's bottom.
        EXPECT_EQ(bottom ? agenda.rect.Bottom : agenda.rect.Top, bottom ? cal.Top : cal.Bottom) << "above at the bottom";
        const TRect dark = darkenedRect(size.width(), size.height(), c);
        // The darkened area is the calendar's width over the vertical span of calendar and agenda
        // together.
        EXPECT_EQ(dark, (TRect{cal.Left, std::min(cal.Top, agenda.rect.Top), cal.Right, std::max(cal.Bottom, agenda.rect.Bottom)}));
        EXPECT_GE(dark.Top, 0);
        EXPECT_LE(dark.Bottom, size.height());

        // The calendar itself as it was; the lines' ink inside the agenda's box.
        const QImage before = drawn(plain, size), after = drawn(c, size);
        // The same one-pixel allowance as for the calendar: only the agenda's box may change.
        const QRect agendaArea = toQRect(agenda.rect).adjusted(-1, -1, 0, 0);
        const QRect changed = differences(before, after, after.rect());
        ASSERT_TRUE(changed.isValid());
        EXPECT_EQ(changed | agendaArea, agendaArea);
    }
}

// For example, Layouts/DaysOnTheGrid.MarkedCellsAloneChange/sunday_top_right.
INSTANTIATE_TEST_SUITE_P(Layouts, DaysOnTheGrid, ::testing::ValuesIn(gridCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Agenda, BusyShowsNoTitles)
{
    CalendarContext a = context({1024, 768});
    // The two agendas differ only in their summaries, at the same days and times.
    a.days.agenda = sampleAgenda(4, QStringLiteral("Dentist "));
    CalendarContext b = a;
    b.days.agenda = sampleAgenda(4, QStringLiteral("Interview with "));
    a.days.agendaMode = b.days.agendaMode = CalendarDays::Agenda::Titles;
    EXPECT_NE(drawn(a), drawn(b));
    a.days.agendaMode = b.days.agendaMode = CalendarDays::Agenda::Busy;
    // In Busy mode the two pictures must be identical, so no part of a summary reaches the
    // wallpaper.
    EXPECT_EQ(drawn(a), drawn(b));
    EXPECT_EQ(agendaLine(a.days.agenda[0], today, english, CalendarDays::Agenda::Busy).title, QString());
}

TEST(Agenda, AtMostItsLines)
{
    CalendarContext c = context({1024, 768});
    c.days.agendaMode = CalendarDays::Agenda::Titles;
    c.days.agenda = sampleAgenda(10);
    c.days.agendaLines = 3;
    EXPECT_EQ(agendaBox(1024, 768, c).lines, 3);
    CalendarContext other = c;
    // Entries from index 3 onward change, and with agendaLines at 3 the picture must not.
    for (std::size_t i = 3; i < other.days.agenda.size(); ++i)
        other.days.agenda[i].summary = QStringLiteral("Something else entirely");
    EXPECT_EQ(drawn(c), drawn(other)) << "a line beyond the third drawn";
    // Changing the third entry (index 2) must show, so exactly the first three are drawn.
    other.days.agenda[2].summary = QStringLiteral("Something else entirely");
    EXPECT_NE(drawn(c), drawn(other));
    c.days.agendaLines = 0;
    EXPECT_EQ(agendaBox(1024, 768, c).lines, 0);
}

TEST(Agenda, NoMoreLinesThanTheWallpaperHasRoomFor)
{
    // December 2026 has six week rows; on a wide, low wallpaper the calendar leaves little room.
    for (int position = 0; position < 4; ++position) {
        CalendarContext c = context({1600, 500});
        c.layout.calendarPosition = position;
        c.layout.calendarSize = 3;
        c.days.agendaMode = CalendarDays::Agenda::Titles;
        c.days.agenda = sampleAgenda(12);
        c.days.agendaLines = 12;
        const TRect cal = calendarRect(1600, 500, c.layout);
        // margin is the calendar's gap to the wallpaper edge it sits against: measured from the
        // bottom (500 - Bottom) at positions 2 and 3, from the top otherwise.
        const int margin = position >= 2 ? 500 - cal.Bottom : cal.Top;
        const AgendaBox box = agendaBox(1600, 500, c);
        SCOPED_TRACE(position);
        EXPECT_LT(box.lines, 12);
        // The agenda must keep that same margin from the opposite edge of the wallpaper.
        EXPECT_GE(box.rect.Top, position >= 2 ? margin : 0);
        EXPECT_LE(box.rect.Bottom, position >= 2 ? 500 : 500 - margin);
        // One line more would not have fitted.
        EXPECT_LT(position >= 2 ? box.rect.Top - margin : 500 - margin - box.rect.Bottom, box.lineHeight);
    }
}

TEST(Agenda, LongTitlesCutAtTheCalendarsWidth)
{
    CalendarContext c = context({1024, 768});
    c.days.agendaMode = CalendarDays::Agenda::Titles;
    const QString words = QStringLiteral("A very long summary of an event that goes on and on well past any calendar ");
    // The summary is doubled so it is far wider than the calendar.
    c.days.agenda = {entry(today, QTime(10, 0), 60, words + words)};
    const QImage image = drawn(c);
    CalendarContext longer = c;
    longer.days.agenda[0].summary += QStringLiteral("and then some more");
    // Text appended after the cut must not change a single pixel.
    EXPECT_EQ(drawn(longer), image) << "the end of the summary drawn";
    // The ink stays inside the box, off its sides by the padding.
    const AgendaBox box = agendaBox(1024, 768, c);
    // The tests take the padding to be half a line height on each side.
    const int pad = box.lineHeight / 2;
    CalendarContext none = c;
    none.days.agenda[0].summary = QString();
    // Against an empty summary, only the title's pixels differ, since the day and time are drawn
    // in both.
    const QRect ink = differences(image, drawn(none), image.rect());
    ASSERT_TRUE(ink.isValid());
    // One pixel of slack on the left for antialiasing.
    EXPECT_GE(ink.left(), box.rect.Left + pad - 1);
    EXPECT_LT(ink.right(), box.rect.Right - pad);
    // It ends in an ellipsis: the cut title is what the font's eliding gives.
    const QFontMetrics metrics(calendarFont(c.font, dayFontHeight(box.lineHeight)));
    EXPECT_LT(ink.width(), metrics.horizontalAdvance(words + words));
    // The cut text must end within two wide glyphs of the inner edge, so eliding fills the width
    // rather than stopping early.
    EXPECT_GT(ink.right(), box.rect.Right - pad - metrics.horizontalAdvance(QStringLiteral("MM")));
}

TEST(Agenda, LineWords)
{
    const QLocale british(QLocale::English, QLocale::UnitedKingdom);
    struct Case {
        AgendaEntry entry;
        CalendarDays::Agenda mode;
        AgendaLine line;
    };
    // Four days after today, so the line names it by weekday and date instead of Today or
    // Tomorrow.
    const QDate monday(2026, 12, 21);
    const Case cases[] = {
        {entry(today, QTime(9, 30), 45, QStringLiteral("Stand-up")), CalendarDays::Agenda::Titles,
         {"Today", "09:30", "Stand-up"}},
        {entry(today.addDays(1), QTime(14, 0), 90, QStringLiteral("Two\nlines")), CalendarDays::Agenda::Titles,
         {"Tomorrow", "14:00", "Two lines"}},
        {entry(today.addDays(1), QTime(14, 0), 90, QStringLiteral("Private")), CalendarDays::Agenda::Busy,
         {"Tomorrow", QStringLiteral("14:00\u201315:30"), ""}},
        {allDay(monday, QStringLiteral("Holiday trip")), CalendarDays::Agenda::Titles, {"Mon 21/12", "All day", "Holiday trip"}},
        {allDay(monday, QStringLiteral("Holiday trip")), CalendarDays::Agenda::Busy, {"Mon 21/12", "All day", ""}},
        // Under way since yesterday: today's.
        {allDay(today.addDays(-1), QStringLiteral("Conference")), CalendarDays::Agenda::Titles,
         {"Today", "All day", "Conference"}},
    };
    for (const Case &c : cases) {
        // British forms give a 24-hour clock and day-first dates, such as 21/12. Titles shows the
        // start time and Busy the start-to-end range. A newline in a summary becomes a space.
        const AgendaLine line = agendaLine(c.entry, today, british, c.mode);
        SCOPED_TRACE(c.entry.summary.toStdString());
        EXPECT_EQ(line.day, c.line.day);
        EXPECT_EQ(line.time, c.line.time);
        EXPECT_EQ(line.title, c.line.title);
    }
    // The locale's own forms: a twelve-hour clock, month first, no year.
    const AgendaLine us = agendaLine(entry(monday, QTime(15, 5), 30, {}), today, english, CalendarDays::Agenda::Titles);
    EXPECT_EQ(us.day, QStringLiteral("Mon 12/21"));
    // The expected time comes from QLocale's own short format, not a literal, so the test follows
    // Qt's locale data.
    EXPECT_EQ(us.time, english.toString(QTime(15, 5), QLocale::ShortFormat));
    EXPECT_TRUE(us.time.contains(QStringLiteral("PM"))) << us.time.toStdString();
    const AgendaLine ja = agendaLine(entry(monday, QTime(15, 5), 30, {}), today, QLocale(QLocale::Japanese),
                                     CalendarDays::Agenda::Titles);
    // A Japanese date must drop the year but keep month and day.
    EXPECT_FALSE(ja.day.contains(QStringLiteral("2026"))) << ja.day.toStdString();
    EXPECT_TRUE(ja.day.contains(QStringLiteral("12/21"))) << ja.day.toStdString();
    // A short time form with seconds (the C locale's, where LANG is unset) loses them.
    EXPECT_EQ(agendaLine(entry(monday, QTime(9, 30), 30, {}), today, QLocale::c(), CalendarDays::Agenda::Titles).time,
              QStringLiteral("09:30"));
}

TEST(Agenda, WordsFollowTheCalendarsLanguageNotTheWindows)
{
    // The windows in German, as the user's interface language may be: the wallpaper's words still
    // come in the calendar's language, the one of its month names.
    translations::install(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char *locale;
        QString today, tomorrow, allDay;
    };
    const Case cases[] = {
        {"ar_EG", QStringLiteral("\u0627\u0644\u064a\u0648\u0645"), QStringLiteral("\u063a\u062f\u064b\u0627"),
         QStringLiteral("\u0637\u0648\u0627\u0644 \u0627\u0644\u064a\u0648\u0645")},
        {"he_IL", QStringLiteral("\u05d4\u05d9\u05d5\u05dd"), QStringLiteral("\u05de\u05d7\u05e8"),
         QStringLiteral("\u05db\u05dc \u05d4\u05d9\u05d5\u05dd")},
        {"ja_JP", QStringLiteral("\u4eca\u65e5"), QStringLiteral("\u660e\u65e5"), QStringLiteral("\u7d42\u65e5")},
        {"de_AT", QStringLiteral("Heute"), QStringLiteral("Morgen"), QStringLiteral("Ganzt\u00e4gig")},
        {"zh_TW", QStringLiteral("\u4eca\u5929"), QStringLiteral("\u660e\u5929"), QStringLiteral("\u5168\u5929")},
        {"en_GB", QStringLiteral("Today"), QStringLiteral("Tomorrow"), QStringLiteral("All day")},
        // No words in Swahili: English, not the windows' German.
        {"sw_KE", QStringLiteral("Today"), QStringLiteral("Tomorrow"), QStringLiteral("All day")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.locale);
        // Locales are built from names such as de_AT.
        const QLocale locale(QString::fromLatin1(c.locale));
        const AgendaLine first = agendaLine(allDay(today, QStringLiteral("x")), today, locale, CalendarDays::Agenda::Titles);
        EXPECT_EQ(first.day, c.today);
        EXPECT_EQ(first.time, c.allDay);
        // An all-day entry tomorrow must use the tomorrow word.
        EXPECT_EQ(agendaLine(allDay(today.addDays(1), {}), today, locale, CalendarDays::Agenda::Titles).day, c.tomorrow);
    }
    translations::install(QLocale::c());
}

TEST(Agenda, RightToLeftLinesStartAtTheRight)
{
    // The day's names (in the header's colour) at the reading side's edge of the box.
    for (const char *name : {"ar_EG", "en_US"}) {
        // The entry is three days ahead, so the day is written in the header's colour. The summary
        // is the same in both locales, so only the locale decides the side.
        CalendarContext c = context({1024, 768}, QLocale(QString::fromLatin1(name)));
        c.days.agendaMode = CalendarDays::Agenda::Titles;
        c.days.agenda = {entry(today.addDays(3), QTime(10, 0), 60, QStringLiteral("\u0627\u062c\u062a\u0645\u0627\u0639"))};
        const QImage image = drawn(c);
        const AgendaBox box = agendaBox(1024, 768, c);
        QRect day;
        // The loops use half-open bounds, matching TRect's exclusive Right and Bottom.
        for (int y = box.rect.Top; y < box.rect.Bottom; ++y)
            for (int x = box.rect.Left; x < box.rect.Right; ++x)
                if (image.pixel(x, y) == headerColor.rgb())
                    day |= QRect(x, y, 1, 1);
        ASSERT_TRUE(day.isValid()) << name;
        const int middle = (box.rect.Left + box.rect.Right) / 2;
        const bool rtl = std::string(name) == "ar_EG";
        // Under ar_EG the header-coloured pixels must lie wholly right of the middle, and under
        // en_US wholly left of it.
        EXPECT_EQ(day.left() > middle, rtl) << name;
        EXPECT_EQ(day.right() < middle, !rtl) << name;
    }
}

TEST(Agenda, SettingsReachTheContext)
{
    // Config is global, so it is copied and restored at the end to keep other tests unaffected.
    const ConfigRecord saved = Config;
    // Setting 0, 1 and 2 map to Off, Titles and Busy, and agendaLines 3, 4 and 5 must pass through
    // unchanged.
    for (auto [agenda, mode] : {std::pair{0, CalendarDays::Agenda::Off}, std::pair{1, CalendarDays::Agenda::Titles},
                                std::pair{2, CalendarDays::Agenda::Busy}}) {
        Config.agenda = agenda;
        Config.agendaLines = 3 + agenda;
        const CalendarContext c = calendarContextFromConfig({1024, 768}, today, english);
        EXPECT_EQ(c.days.agendaMode, mode);
        EXPECT_EQ(c.days.agendaLines, 3 + agenda);
        // A context built from the settings carries no entries.
        EXPECT_TRUE(c.days.agenda.empty());
    }
    Config = saved;
}

} // namespace
