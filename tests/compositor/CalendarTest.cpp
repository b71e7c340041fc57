#include "compositor/Calendar.h"

#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QLocale english(QLocale::English, QLocale::UnitedStates);

CalendarContext context(QSize screen, QDate today, const QLocale &locale = english)
{
    CalendarContext c;
    c.layout.screen = screen;
    c.layout.today = today;
    c.locale = locale;
    return c;
}

QImage blackCanvas(int width, int height)
{
    QImage canvas(width, height, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

bool isMark(const QImage &image, int x, int y)
{
    return image.pixel(x, y) == qRgb(255, 179, 0);
}

// Bounding box of the pixels in area that pass test.
template <typename Test>
QRect inkBox(const QImage &image, const QRect &area, Test test)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (test(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool dayInk(QRgb p) // cyan, alone or blended over black
{
    return qRed(p) == 0 && qGreen(p) > 40 && qGreen(p) == qBlue(p);
}

bool greyInk(QRgb p)
{
    return qRed(p) > 40 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p);
}

bool headerInk(QRgb p) // orange over black: red ahead of green, no blue
{
    return qRed(p) > 40 && qGreen(p) < qRed(p) && qBlue(p) == 0;
}

QRect toQRect(const TRect &r)
{
    return QRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);
}

} // namespace

TEST(CalendarText, FontHeights)
{
    EXPECT_EQ(headerFontHeight(52), 41);
    EXPECT_EQ(weekdayFontHeight(52), 37);
    EXPECT_EQ(dayFontHeight(52), 41);
    // The 640 x 480 preview of a 1024 x 768 screen.
    EXPECT_EQ(headerFontHeight(32), 25);
    EXPECT_EQ(weekdayFontHeight(32), 23);
    EXPECT_EQ(dayFontHeight(32), 25);
    EXPECT_EQ(headerFontHeight(0), 0);
}

TEST(CalendarText, FontFillsTheCharacterCell)
{
    // The largest pixel size whose height fits, as trying every size from the top finds it.
    for (int h = 1; h <= 160; ++h) {
        QFont probe(QStringLiteral("Arial"));
        probe.setStyleHint(QFont::SansSerif);
        int largest = h;
        for (; largest > 1; --largest) {
            probe.setPixelSize(largest);
            if (QFontMetrics(probe).height() <= h)
                break;
        }
        EXPECT_EQ(calendarFont("Arial", h).pixelSize(), largest) << h;
    }
    // A face the system lacks is matched by another; the height rule still holds.
    EXPECT_LE(QFontMetrics(calendarFont("No Such Face", 41)).height(), 41);
    EXPECT_GE(QFontMetrics(calendarFont("No Such Face", 41)).height(), 38);
    // Arial comes through fontconfig as its metric twin.
    EXPECT_EQ(QFontInfo(calendarFont("Arial", 41)).family(), QStringLiteral("Liberation Sans"));
}

TEST(CalendarText, HeaderHasTwoSpaces)
{
    EXPECT_EQ(calendarHeader(english, QDate(2000, 11, 15)), QStringLiteral("November  2000"));
    EXPECT_EQ(calendarHeader(QLocale(QLocale::German), QDate(2010, 3, 1)), QStringLiteral("März  2010"));
    // Standing alone, the month name is in the nominative.
    EXPECT_EQ(calendarHeader(QLocale(QLocale::Russian), QDate(2000, 11, 15)), QStringLiteral("ноябрь  2000"));
}

TEST(CalendarText, WeekdayNamesCutToTwoCharacters)
{
    const QStringList en{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};
    const QStringList de{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    const int sundayFirst[] = {7, 1, 2, 3, 4, 5, 6};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(calendarWeekdayName(english, sundayFirst[i]), en[i]);
        EXPECT_EQ(calendarWeekdayName(QLocale(QLocale::German), sundayFirst[i]), de[i]);
    }
}

TEST(CalendarLines, SolidLineStopsBeforeItsEndPoint)
{
    QImage canvas = blackCanvas(20, 20);
    {
        QPainter p(&canvas);
        drawLine(p, 2, 3, 8, 3, markColor, false);  // rightwards
        drawLine(p, 15, 5, 10, 5, markColor, false); // leftwards
        drawLine(p, 4, 10, 4, 14, markColor, false); // downwards
        drawLine(p, 6, 6, 6, 6, markColor, false);   // nothing
    }
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(isMark(canvas, x, 3), x >= 2 && x <= 7) << x;
        EXPECT_EQ(isMark(canvas, x, 5), x >= 11 && x <= 15) << x;
    }
    for (int y = 0; y < 20; ++y)
        EXPECT_EQ(isMark(canvas, 4, y), (y >= 10 && y <= 13) || y == 3) << y;
    EXPECT_FALSE(isMark(canvas, 6, 6));
}

TEST(CalendarLines, DottedLineStartsAtItsFirstPixel)
{
    QImage canvas = blackCanvas(20, 4);
    canvas.setPixel(3, 1, qRgb(9, 9, 9)); // a gap keeps what lies below
    {
        QPainter p(&canvas);
        drawLine(p, 10, 1, 2, 1, markColor, true);
    }
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(isMark(canvas, x, 1), x <= 10 && x >= 3 && x % 2 == 0) << x;
    EXPECT_EQ(canvas.pixel(3, 1), qRgb(9, 9, 9));
}

TEST(CalendarLines, ClippedToTheCanvas)
{
    QImage canvas = blackCanvas(4, 4);
    QPainter p(&canvas);
    drawLine(p, -10, 1, 10, 1, markColor, false);
    drawLine(p, 2, -5, 2, 50, markColor, true);
    p.end();
    EXPECT_TRUE(isMark(canvas, 0, 1));
    EXPECT_TRUE(isMark(canvas, 3, 1));
}

// The worked example: a 1024 x 768 screen on Wednesday 15 November 2000. Rectangle
// (616, 40, 984, 404), cell 52; today's cell (772, 248, 824, 300).
class WorkedExample : public ::testing::Test {
protected:
    void SetUp() override
    {
        canvas = blackCanvas(1024, 768);
        drawCalendar(canvas, 1024, 768, context({1024, 768}, QDate(2000, 11, 15)));
    }
    QImage canvas;
};

TEST_F(WorkedExample, FrameLinesCloseTheCorners)
{
    for (int x = 760; x < 840; ++x) {
        EXPECT_EQ(isMark(canvas, x, 249), (x >= 773 && x <= 823) || ((x <= 769 || x >= 827) && x % 2 == 1)) << x;
        EXPECT_EQ(isMark(canvas, x, 299), (x >= 773 && x <= 823) || ((x <= 769 || x >= 827) && x % 2 == 1)) << x;
    }
    for (int y = 240; y < 310; ++y) {
        EXPECT_EQ(isMark(canvas, 773, y), y >= 249 && y <= 299) << y;
        EXPECT_EQ(isMark(canvas, 823, y), y >= 249 && y <= 299) << y;
        EXPECT_FALSE(isMark(canvas, 824, y)) << y; // end point of the bottom line
        EXPECT_FALSE(isMark(canvas, 772, y)) << y;
    }
}

TEST_F(WorkedExample, DottedGuidesEndWhereTheLinesEnd)
{
    for (int y : {249, 299}) {
        // Left guides from (769, y) towards (620, y), right ones from (827, y) towards (980, y).
        EXPECT_TRUE(isMark(canvas, 769, y));
        EXPECT_FALSE(isMark(canvas, 768, y));
        EXPECT_TRUE(isMark(canvas, 621, y));
        EXPECT_FALSE(isMark(canvas, 620, y));
        EXPECT_TRUE(isMark(canvas, 827, y));
        EXPECT_TRUE(isMark(canvas, 979, y));
        EXPECT_FALSE(isMark(canvas, 980, y));
        for (int x = 770; x <= 772; ++x)
            EXPECT_FALSE(isMark(canvas, x, y)) << x; // the gap of three beside the cell
        for (int x = 824; x <= 826; ++x)
            EXPECT_FALSE(isMark(canvas, x, y)) << x;
        int marks = 0;
        for (int x = 0; x < 1024; ++x)
            marks += isMark(canvas, x, y);
        EXPECT_EQ(marks, 75 + 51 + 77) << y; // left guide, frame line, right guide
    }
    // Nothing orange on other rows outside the frame.
    EXPECT_FALSE(inkBox(canvas, QRect(0, 0, 1024, 40), [](QRgb p) { return p != qRgb(0, 0, 0); }).isValid());
}

TEST_F(WorkedExample, TextsStayInsideTheirCells)
{
    const TRect rect{616, 40, 984, 404};
    const int cell = 52;
    // Nothing outside the rectangle but the shadows one pixel up and left.
    const QRect allowed = toQRect(rect).adjusted(-1, -1, 0, 0);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            if (!allowed.contains(x, y)) {
                ASSERT_EQ(canvas.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
            }

    const QRect header(616, 40, 368, cell);
    const QRect headerInkBox = inkBox(canvas, header, headerInk);
    ASSERT_TRUE(headerInkBox.isValid());
    // Centred, not cut: clear of the sides and of the bottom edge, and tall.
    EXPECT_GT(headerInkBox.left(), header.left());
    EXPECT_LT(headerInkBox.right(), header.right());
    EXPECT_LT(headerInkBox.bottom(), header.bottom());
    EXPECT_NEAR((headerInkBox.left() - header.left()) - (header.right() - headerInkBox.right()), 0, 3);
    EXPECT_GE(headerInkBox.height(), 26);

    for (int col = 0; col < 7; ++col) {
        const QRect name(616 + col * cell, 92, cell, cell);
        const QRect ink = inkBox(canvas, name, greyInk);
        ASSERT_TRUE(ink.isValid()) << col;
        EXPECT_GT(ink.left(), name.left()) << col;
        EXPECT_LT(ink.right(), name.right()) << col;
        EXPECT_LT(ink.bottom(), name.bottom()) << col;
        EXPECT_GE(ink.height(), 20) << col;
    }

    // Days 1..30 from Wednesday, row by row.
    for (int day = 1; day <= 30; ++day) {
        const int index = day + 2; // Sunday-first position of the day in the month's grid
        const QRect box(616 + (index % 7) * cell, 144 + (index / 7) * cell, cell, cell);
        const QRect ink = inkBox(canvas, box, dayInk);
        ASSERT_TRUE(ink.isValid()) << day;
        EXPECT_GT(ink.left(), box.left() + 1) << day;
        EXPECT_LT(ink.right(), box.right() - 1) << day;
        EXPECT_LT(ink.bottom(), box.bottom() - 1) << day;
        EXPECT_GE(ink.height(), 25) << day; // the digits fill half the cell
    }
    // The weekday row before the 1st and the week row after the 30th stay dark.
    EXPECT_FALSE(inkBox(canvas, QRect(616, 144, 3 * cell, cell), dayInk).isValid());
    EXPECT_FALSE(inkBox(canvas, QRect(876, 352, 2 * cell, cell), dayInk).isValid());
}

TEST(CalendarDrawing, PreviewDrawsSmallerTexts)
{
    // Preview of a 1024 x 768 screen: rectangle (399, 11, 629, 235), cell 32.
    QImage canvas = blackCanvas(640, 480);
    drawCalendar(canvas, 640, 480, context({1024, 768}, QDate(2000, 11, 15)));
    const QRect fifteenth(399 + 3 * 32, 11 + 4 * 32, 32, 32);
    EXPECT_TRUE(isMark(canvas, fifteenth.left() + 1, fifteenth.top() + 1));
    EXPECT_TRUE(isMark(canvas, fifteenth.right(), fifteenth.bottom()));
    const QRect ink = inkBox(canvas, fifteenth, dayInk);
    ASSERT_TRUE(ink.isValid());
    EXPECT_LT(ink.bottom(), fifteenth.bottom() - 1);
    EXPECT_GE(ink.height(), 15);
    EXPECT_FALSE(inkBox(canvas, QRect(0, 0, 398, 480), [](QRgb p) { return p != qRgb(0, 0, 0); }).isValid());
}

struct TodayCase {
    QDate today;
    int column, row;
};

class TodaysCell : public ::testing::TestWithParam<TodayCase> {};

// On a 1024 x 768 screen the grid starts at (616, 144) with cells of 52.
TEST_P(TodaysCell, FramedAtItsGridPlace)
{
    const TodayCase &c = GetParam();
    QImage canvas = blackCanvas(1024, 768);
    drawCalendar(canvas, 1024, 768, context({1024, 768}, c.today));
    const int L = 616 + c.column * 52, T = 144 + c.row * 52, R = L + 52, B = T + 52;
    EXPECT_TRUE(isMark(canvas, L + 1, T + 1));
    EXPECT_TRUE(isMark(canvas, R - 1, B - 1));
    EXPECT_FALSE(isMark(canvas, L, T + 1));
    EXPECT_FALSE(isMark(canvas, R, B - 1));
    // Guides: none left of a Sunday, none right of a Saturday.
    // (A Sunday's guides would run from L - 3 rightwards, a Saturday's from R + 3 leftwards.)
    for (int y : {T + 1, B - 1}) {
        EXPECT_EQ(isMark(canvas, L - 3, y), c.column != 0);
        EXPECT_FALSE(isMark(canvas, L - 1, y));
        EXPECT_EQ(isMark(canvas, R + 3, y), c.column != 6);
        EXPECT_FALSE(isMark(canvas, R + 1, y));
        if (c.column != 0) {
            EXPECT_TRUE(isMark(canvas, 621, y) || isMark(canvas, 622, y));
        }
        if (c.column != 6) {
            EXPECT_TRUE(isMark(canvas, 979, y) || isMark(canvas, 978, y));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Days, TodaysCell,
                         ::testing::Values(TodayCase{QDate(2000, 11, 1), 3, 0}, TodayCase{QDate(2000, 11, 4), 6, 0},
                                           TodayCase{QDate(2000, 11, 5), 0, 1}, TodayCase{QDate(2000, 11, 15), 3, 2},
                                           TodayCase{QDate(2000, 11, 30), 4, 4},
                                           TodayCase{QDate(2000, 4, 1), 6, 0}, // a month from a Saturday
                                           TodayCase{QDate(2000, 4, 2), 0, 1},
                                           TodayCase{QDate(2010, 5, 31), 1, 5}, // sixth week row
                                           TodayCase{QDate(2015, 2, 1), 0, 0},
                                           TodayCase{QDate(2015, 2, 28), 6, 3}));

TEST(ShadowedText, ShadowOnePixelUpAndLeft)
{
    QImage canvas(60, 40, QImage::Format_RGB32);
    canvas.fill(qRgb(128, 128, 128));
    {
        QPainter p(&canvas);
        p.setFont(calendarFont("Arial", 30));
        drawShadowedText(p, QStringLiteral("I"), dayColor, TRect{10, 5, 50, 40});
    }
    const QRect colour = inkBox(canvas, canvas.rect(), [](QRgb p) { return p == qRgb(0, 255, 255); });
    const QRect shadow = inkBox(canvas, canvas.rect(), [](QRgb p) { return p == qRgb(0, 0, 0); });
    ASSERT_TRUE(colour.isValid());
    ASSERT_TRUE(shadow.isValid());
    EXPECT_EQ(shadow.topLeft(), colour.topLeft() - QPoint(1, 1));
}

TEST(ShadowedText, WrapsAtWordsAndClipsToItsRectangle)
{
    QImage canvas = blackCanvas(300, 200);
    const TRect narrow{100, 50, 220, 150};
    {
        QPainter p(&canvas);
        p.setFont(calendarFont("Arial", 25));
        drawShadowedText(p, QStringLiteral("November  2000"), headerColor, narrow);
    }
    const QRect ink = inkBox(canvas, canvas.rect(), headerInk);
    ASSERT_TRUE(ink.isValid());
    EXPECT_GT(ink.height(), 25 + 10); // two lines
    EXPECT_TRUE(toQRect(narrow).contains(ink));

    QImage small = blackCanvas(300, 200);
    const TRect tooSmall{100, 50, 130, 60};
    {
        QPainter p(&small);
        p.setFont(calendarFont("Arial", 25));
        drawShadowedText(p, QStringLiteral("November"), headerColor, tooSmall);
    }
    const QRect clipped = inkBox(small, small.rect(), [](QRgb p) { return p != qRgb(0, 0, 0); });
    ASSERT_TRUE(clipped.isValid());
    EXPECT_TRUE(toQRect(tooSmall).contains(clipped));
}

TEST(CalendarDrawing, TinyWallpaperDrawsNoText)
{
    QImage canvas = blackCanvas(20, 10);
    drawCalendar(canvas, 20, 10, context({1024, 768}, QDate(2000, 11, 15)));
    // Cell 0: every text rectangle is empty.
    EXPECT_FALSE(inkBox(canvas, canvas.rect(), [](QRgb p) { return dayInk(p) || greyInk(p); }).isValid());
}
