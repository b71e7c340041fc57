#include "calendar/Dates.h"
#include "calendar/Layout.h"

#include <gtest/gtest.h>
#include <ostream>

static std::ostream &operator<<(std::ostream &os, const TRect &r)
{
    return os << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

namespace {

LayoutContext context(QSize screen, QDate today, int size = 2, int position = 0)
{
    LayoutContext c;
    c.screen = screen;
    c.today = today;
    c.calendarSize = size;
    c.calendarPosition = position;
    return c;
}

const QDate november2000(2000, 11, 15); // 4 Saturdays
const QDate december2000(2000, 12, 15); // 5 Saturdays

} // namespace

TEST(Dates, PartsOfADate)
{
    EXPECT_EQ(dayOfDate(QDate(2000, 11, 15)), 15);
    EXPECT_EQ(monthOfDate(QDate(2000, 11, 15)), 11);
    EXPECT_EQ(yearOfDate(QDate(2000, 11, 15)), 2000);
    EXPECT_EQ(dayOfDate(QDate(2016, 2, 29)), 29);
    EXPECT_EQ(monthOfDate(QDate(2016, 1, 1)), 1);
}

struct SaturdayCase {
    QDate date;
    int saturdays;
};

class SaturdaysInMonth : public ::testing::TestWithParam<SaturdayCase> {};

TEST_P(SaturdaysInMonth, Counted)
{
    EXPECT_EQ(saturdaysInMonth(GetParam().date), GetParam().saturdays) << GetParam().date.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Months, SaturdaysInMonth,
                         ::testing::Values(SaturdayCase{QDate(2000, 11, 1), 4}, SaturdayCase{QDate(2000, 12, 31), 5},
                                           SaturdayCase{QDate(2000, 9, 30), 5}, // ends on a Saturday
                                           SaturdayCase{QDate(2010, 5, 20), 5}, // 31 days from a Saturday
                                           SaturdayCase{QDate(2015, 2, 1), 4}, // 28 days from a Sunday
                                           SaturdayCase{QDate(2016, 2, 29), 4}));

struct RectCase {
    const char *name;
    QSize screen;
    QSize wallpaper;
    QDate today;
    int size;
    int position;
    TRect expected;
};

class CalendarRect : public ::testing::TestWithParam<RectCase> {};

// The arithmetic count agrees with walking the month's days in QDate, over four centuries on
// either side of year 1 and the ones this program will see.
TEST(SaturdaysInMonth, ArithmeticAgreesWithWalkingTheDays)
{
    for (int year = -400; year <= 2400; ++year) {
        if (year == 0)
            continue; // QDate has no year 0
        for (int month = 1; month <= 12; ++month) {
            int saturdays = 0, days = 0;
            for (QDate d(year, month, 1); d.isValid() && d.month() == month; d = d.addDays(1), ++days)
                saturdays += d.dayOfWeek() == Qt::Saturday ? 1 : 0;
            ASSERT_EQ(saturdaysInMonth(QDate(year, month, 1)), saturdays) << year << "-" << month;
            ASSERT_EQ(daysIn(year < 0 ? year + 1 : year, month), days) << year << "-" << month;
        }
    }
}

// Days in the last column, for every first day of the week, agree with walking the days.
TEST(WeekEnds, ArithmeticAgreesWithWalkingTheDays)
{
    for (int year = 1990; year <= 2040; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int first = Qt::Monday; first <= Qt::Sunday; ++first) {
                const int last = first == Qt::Monday ? Qt::Sunday : first - 1;
                int count = 0;
                for (QDate d(year, month, 1); d.month() == month; d = d.addDays(1))
                    count += d.dayOfWeek() == last ? 1 : 0;
                ASSERT_EQ(weekEndsInMonth(QDate(year, month, 1), Qt::DayOfWeek(first)), count)
                    << year << "-" << month << " from " << first;
            }
}

TEST(CalendarRect, WeeksFromMondayAndWeekNumbers)
{
    // March 2015 begins on a Sunday: from Monday it has 5 Sundays in the last column, one week
    // row more than the 4 Saturdays it has from Sunday.
    LayoutContext c = context({1024, 768}, QDate(2015, 3, 15));
    EXPECT_EQ(calendarRect(1024, 768, c), (TRect{616, 40, 984, 404}));
    c.firstDayOfWeek = Qt::Monday;
    EXPECT_EQ(calendarRect(1024, 768, c), (TRect{616, 40, 984, 456}));
    // The week numbers add half a cell and an eighth on the left; the margin stays the grid's.
    c.weekNumbers = true;
    const CalendarBox box = calendarBox(1024, 768, c);
    EXPECT_EQ(box.rect, (TRect{584, 40, 984, 456}));
    EXPECT_EQ(box.cell, 52);
    EXPECT_EQ(box.gridLeft(), 616);
    c.calendarPosition = 3;
    EXPECT_EQ(calendarBox(1024, 768, c).rect, (TRect{40, 312, 440, 728}));
    EXPECT_EQ(calendarBox(1024, 768, c).gridLeft(), 72);
}

TEST_P(CalendarRect, MatchesTheLayoutRule)
{
    const RectCase &c = GetParam();
    EXPECT_EQ(calendarRect(c.wallpaper.width(), c.wallpaper.height(), context(c.screen, c.today, c.size, c.position)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CalendarRect,
    ::testing::Values(
        // 768 * 0.8f * 0.6 = 368.64: width 368, cell 52, margin 18 raised to 40, height 7 cells.
        RectCase{"screen1024", {1024, 768}, {1024, 768}, november2000, 2, 0, {616, 40, 984, 404}},
        RectCase{"december", {1024, 768}, {1024, 768}, december2000, 2, 0, {616, 40, 984, 456}},
        // The preview of that screen keeps its own margin of 11.
        RectCase{"preview", {1024, 768}, {640, 480}, november2000, 2, 0, {399, 11, 629, 235}},
        // On a 640 x 480 screen the preview is the screen's size and gets the margin of 40.
        RectCase{"previewOnSmallScreen", {640, 480}, {640, 480}, november2000, 2, 0, {370, 40, 600, 264}},
        RectCase{"screen800", {800, 600}, {800, 600}, november2000, 2, 0, {472, 40, 760, 327}},
        RectCase{"screen1280", {1280, 1024}, {1280, 1024}, november2000, 2, 0, {749, 40, 1240, 530}},
        RectCase{"screen1600", {1600, 1200}, {1600, 1200}, november2000, 2, 0, {984, 40, 1560, 614}},
        // Factor 1.0: the margin of 44 exceeds 40 and stays.
        RectCase{"factor1", {1600, 1200}, {1600, 1200}, november2000, 3, 0, {837, 44, 1556, 758}},
        // May 2010 fills 6 week rows: 8 cells high. February 2015: 7 cells.
        RectCase{"may2010", {1024, 768}, {1024, 768}, QDate(2010, 5, 1), 2, 0, {616, 40, 984, 456}},
        RectCase{"february2015", {1024, 768}, {1024, 768}, QDate(2015, 2, 14), 2, 0, {616, 40, 984, 404}},
        // The other corners.
        RectCase{"topLeft", {1024, 768}, {1024, 768}, november2000, 2, 1, {40, 40, 408, 404}},
        RectCase{"bottomRight", {1024, 768}, {1024, 768}, november2000, 2, 2, {616, 364, 984, 728}},
        RectCase{"bottomLeft", {1024, 768}, {1024, 768}, november2000, 2, 3, {40, 364, 408, 728}},
        // Values without a layout fall back to the defaults.
        RectCase{"sizeOutOfRange", {1024, 768}, {1024, 768}, november2000, 7, 0, {616, 40, 984, 404}},
        RectCase{"positionOutOfRange", {1024, 768}, {1024, 768}, november2000, 2, -1, {616, 40, 984, 404}},
        // Too small for a cell: the rectangle has no height.
        RectCase{"tiny", {1024, 768}, {20, 10}, november2000, 2, 0, {16, 0, 20, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalendarRect, SmallerFactorsOnTheScreen)
{
    // 0.4: width truncate(768 * 0.4f * 0.6) = 184, margin truncate(11 * 0.4f) = 4 raised to 40.
    EXPECT_EQ(calendarRect(1024, 768, context({1024, 768}, november2000, 0)), (TRect{800, 40, 984, 222}));
    // 0.6: width 276, cell 39, margin 40.
    EXPECT_EQ(calendarRect(1024, 768, context({1024, 768}, november2000, 1)), (TRect{708, 40, 984, 313}));
}

TEST(Dimming, DarkeningValues)
{
    EXPECT_EQ(dimmedValue(255), 178);
    EXPECT_EQ(dimmedValue(128), 89);
    EXPECT_EQ(dimmedValue(100), 69);
    EXPECT_EQ(dimmedValue(10), 6);
    EXPECT_EQ(dimmedValue(1), 0);
    EXPECT_EQ(dimmedValue(0), 0);
    // 0.7 lies just below 7/10: every multiple of 10 lands one below 7 * value / 10.
    for (int v = 1; v < 256; ++v) {
        const int expected = v % 10 != 0 ? 7 * v / 10 : 7 * v / 10 - 1;
        EXPECT_EQ(dimmedValue(std::uint8_t(v)), expected) << v;
    }
}

namespace {

bool inside(const TRect &inner, const TRect &outer)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right && inner.Bottom <= outer.Bottom;
}

bool overlap(const TRect &a, const TRect &b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace

// Two and three months on screens of every shape, in every corner and size: inside the wallpaper,
// in the corner's margins, apart from each other, each as high as its own weeks, today's month first.
TEST(SeveralMonths, InsideTheWallpaperInEveryCorner)
{
    const QSize screens[] = {{1920, 1080}, {1024, 768}, {1280, 1024}, {1080, 1920}, {3840, 1080}, {640, 480}};
    for (const QSize screen : screens)
        for (int months = 1; months <= 3; ++months)
            for (int size = 0; size < 4; ++size)
                for (int position = 0; position < 4; ++position) {
                    LayoutContext c = context(screen, QDate(2026, 11, 17), size, position);
                    c.weekNumbers = (size + position) % 2 == 1;
                    const CalendarBox one = calendarBox(screen.width(), screen.height(), c);
                    c.months = months;
                    const CalendarBox box = calendarBox(screen.width(), screen.height(), c);
                    const std::string what = std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " "
                        + std::to_string(months) + " months, size " + std::to_string(size) + ", corner "
                        + std::to_string(position);
                    ASSERT_EQ(box.months, months) << what;
                    // (One month alone keeps its designed size, which a portrait screen at 100 % cannot hold.)
                    if (months > 1)
                        EXPECT_TRUE(inside(box.rect, TRect{0, 0, screen.width(), screen.height()})) << what << box.rect;
                    // The corner's margin is the one month's.
                    const bool left = position == 1 || position == 3, bottom = position >= 2;
                    EXPECT_EQ(left ? box.rect.Left : box.rect.Right, left ? one.rect.Left : one.rect.Right) << what;
                    EXPECT_EQ(bottom ? box.rect.Bottom : box.rect.Top, bottom ? one.rect.Bottom : one.rect.Top) << what;
                    EXPECT_LE(box.cell, one.cell) << what;
                    QDate first(2026, 11, 1);
                    for (int m = 0; m < months; ++m, first = first.addMonths(1)) {
                        const TRect r = box.monthRects[std::size_t(m)];
                        EXPECT_TRUE(inside(r, box.rect)) << what << " month " << m << r;
                        EXPECT_EQ(r.Bottom - r.Top, (weekEndsInMonth(first, Qt::Sunday) + 3) * box.cell) << what << m;
                        EXPECT_EQ(box.gridLeft(m), r.Left + box.weekColumn);
                        for (int k = 0; k < m; ++k)
                            EXPECT_FALSE(overlap(r, box.monthRects[std::size_t(k)])) << what << " months " << k << ", " << m;
                    }
                    if (months == 1) {
                        EXPECT_EQ(box.rect, one.rect) << what;
                        EXPECT_EQ(box.monthRects[0], one.rect) << what;
                    }
                }
}

// Side by side on a landscape screen, at the size of one month where they fit; stacked on a
// portrait one; smaller side by side where even stacked would not give them more room.
TEST(SeveralMonths, SideBySideOrStacked)
{
    LayoutContext c = context({1920, 1080}, QDate(2026, 12, 17));
    c.months = 3;
    const CalendarBox wide = calendarBox(1920, 1080, c);
    EXPECT_EQ(wide.cell, calendarBox(1920, 1080, context({1920, 1080}, c.today)).cell);
    EXPECT_EQ(wide.monthRects[0].Top, wide.monthRects[2].Top);
    EXPECT_LT(wide.monthRects[0].Right, wide.monthRects[1].Left);
    EXPECT_LT(wide.monthRects[1].Right, wide.monthRects[2].Left);

    c.screen = {1080, 1920};
    const CalendarBox tall = calendarBox(1080, 1920, c);
    EXPECT_EQ(tall.monthRects[0].Left, tall.monthRects[2].Left);
    EXPECT_LT(tall.monthRects[0].Bottom, tall.monthRects[1].Top);
    EXPECT_LT(tall.monthRects[1].Bottom, tall.monthRects[2].Top);

    c.screen = {1024, 768};
    const CalendarBox square = calendarBox(1024, 768, c);
    EXPECT_EQ(square.monthRects[0].Top, square.monthRects[1].Top);
    EXPECT_LT(square.cell, 52);
    // Two months fit beside each other at full size there.
    c.months = 2;
    EXPECT_EQ(calendarBox(1024, 768, c).cell, 52);
}

// The one table of the box's shade: the designed one is the darkening above; toward white it is
// the same truncation mirrored; keep 1 leaves every value, keep 0 makes black or white.
TEST(Dimming, ShadeTowardBlackOrWhite)
{
    const auto designed = shadeTable(Shade{});
    for (int v = 0; v < 256; ++v) {
        const auto b = std::uint8_t(v);
        EXPECT_EQ(designed[std::size_t(v)], dimmedValue(b)) << v;
        EXPECT_EQ(shadedValue(b, Shade{true, 0.7}), 255 - dimmedValue(std::uint8_t(255 - v))) << v;
        EXPECT_EQ(shadedValue(b, Shade{false, 1.0}), v) << v;
        EXPECT_EQ(shadedValue(b, Shade{true, 1.0}), v) << v;
        EXPECT_EQ(shadedValue(b, Shade{false, 0.0}), 0) << v;
        EXPECT_EQ(shadedValue(b, Shade{true, 0.0}), 255) << v;
    }
    EXPECT_EQ(shadedValue(0, Shade{true, 0.5}), 128); // 255 - truncate(127.5)
    EXPECT_EQ(shadedValue(200, Shade{false, 0.3}), 59); // 0.3 lies just below 3/10, as 0.7 does
}
