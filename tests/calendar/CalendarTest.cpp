#include "calendar/Calendar.h"
#include "calendar/Dates.h"
#include "settings/Config.h"

#include <QCryptographicHash>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextLayout>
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
    // Where the year comes first, the locale's own order and marks.
    EXPECT_EQ(calendarHeader(QLocale(QLocale::Japanese), QDate(2026, 12, 17)), QStringLiteral("2026年12月"));
    EXPECT_EQ(calendarHeader(QLocale(QLocale::Chinese, QLocale::China), QDate(2026, 12, 17)), QStringLiteral("2026年12月"));
    EXPECT_EQ(calendarHeader(QLocale(QLocale::Korean), QDate(2026, 12, 17)), QStringLiteral("2026년 12월"));
    EXPECT_EQ(calendarHeader(QLocale(QLocale::Hungarian), QDate(2026, 12, 17)), QStringLiteral("2026. december"));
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

namespace {

QImage drawn(const CalendarContext &c, QSize size = {1024, 768})
{
    QImage canvas = blackCanvas(size.width(), size.height());
    drawCalendar(canvas, size.width(), size.height(), c);
    return canvas;
}

QByteArray digest(const QImage &image)
{
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Sha256)
        .toHex();
}

} // namespace

// Every pixel of these calendars as the program drew them before the labels could change, weeks
// start on another day, or week numbers be shown (Liberation Sans 2.1 of Debian 12).
struct UnchangedCase {
    const char *locale;
    QDate today;
    QSize wallpaper, screen;
    int size, position;
    const char *sha256;
};

class UnchangedCalendar : public ::testing::TestWithParam<UnchangedCase> {};

TEST_P(UnchangedCalendar, EveryPixelAsBefore)
{
    const UnchangedCase &c = GetParam();
    CalendarContext ctx = context(c.screen, c.today, QLocale(QString::fromLatin1(c.locale)));
    ctx.layout.calendarSize = c.size;
    ctx.layout.calendarPosition = c.position;
    EXPECT_EQ(digest(drawn(ctx, c.wallpaper)), QByteArray(c.sha256));
}

INSTANTIATE_TEST_SUITE_P(
    Locales, UnchangedCalendar,
    ::testing::Values(
        UnchangedCase{"en_US", QDate(2000, 11, 15), {1024, 768}, {1024, 768}, 2, 0,
                      "4db7e2b5edc3725c2ee1ce3491c19868ccd92a2daaba89f64dbeccf9af1dbc28"},
        UnchangedCase{"de_DE", QDate(2015, 2, 1), {1024, 768}, {1024, 768}, 2, 0,
                      "cdf2dccad348a7ec90eb09bfe1396bd4f567a590f2639058b2e443f5dc29efcd"},
        UnchangedCase{"fr_FR", QDate(2010, 5, 31), {1280, 1024}, {1280, 1024}, 2, 0,
                      "7e6c9c84b9aeea519d120f9cf6213f0c8afd80329960f8ada229522ea66e56a7"},
        UnchangedCase{"en_US", QDate(2000, 11, 15), {640, 480}, {1024, 768}, 2, 0,
                      "5892d36d16f15d255efad6e8b195971c3805cc563737e0f6d3960baa043f1180"},
        UnchangedCase{"de_DE", QDate(2000, 9, 30), {1920, 1080}, {1920, 1080}, 3, 3,
                      "41be6dcc932069fcb7718b049a337ccade6d10cd009f90d5e4653058712aeb5e"},
        UnchangedCase{"fr_FR", QDate(2024, 3, 9), {1600, 900}, {1600, 900}, 0, 1,
                      "185a8b80dc7df58b6ec366829e3e79eb32ec4ce8f1a7ca8b230cfa2936ecb586"}),
    [](const auto &info) { return std::string(info.param.locale) + "_" + std::to_string(info.index); });

TEST(CalendarText, UnchangedLabelsWhereTheCutKeepsTheDaysApart)
{
    const QStringList fr{"di", "lu", "ma", "me", "je", "ve", "sa"};
    EXPECT_EQ(calendarWeekdayLabels(QLocale("fr_FR")), fr);
    EXPECT_EQ(calendarWeekdayLabels(QLocale("en_US")), (QStringList{"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"}));
    EXPECT_EQ(calendarWeekdayLabels(QLocale("de_DE")), (QStringList{"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"}));
}

TEST(CalendarText, LabelsOfEveryLocaleTellTheDaysApart)
{
    // Where the two-character cut makes two days alike (Arabic "ال", Hebrew "יו", Vietnamese "Th"),
    // the narrow names, else the abbreviated ones.
    EXPECT_EQ(calendarWeekdayLabels(QLocale("ar_EG")).join(' '), QStringLiteral("ح ن ث ر خ ج س"));
    EXPECT_EQ(calendarWeekdayLabels(QLocale("vi_VN")).join(' '), QStringLiteral("CN T2 T3 T4 T5 T6 T7"));
    // A cut through a character (the vowel sign of "रवि") is no label.
    EXPECT_EQ(calendarWeekdayLabels(QLocale("hi_IN")).first(), QStringLiteral("र"));
    const auto locales = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale &locale : locales) {
        const QStringList labels = calendarWeekdayLabels(locale);
        ASSERT_EQ(labels.size(), 7);
        EXPECT_EQ(QSet<QString>(labels.begin(), labels.end()).size(), 7)
            << locale.name().toStdString() << ": " << labels.join('|').toStdString();
    }
}

// Seven weekday cells of the drawn calendar, pairwise different as pictures: same-looking labels
// and glyphs missing from every font (seven empty boxes) both fail.
class DrawnLabels : public ::testing::TestWithParam<const char *> {};

TEST_P(DrawnLabels, PairwiseDifferent)
{
    const QImage canvas = drawn(context({1024, 768}, QDate(2000, 11, 15), QLocale(QString::fromLatin1(GetParam()))));
    std::vector<QImage> cells;
    for (int col = 0; col < 7; ++col) {
        const QImage cell = canvas.copy(616 + col * 52, 92, 52, 52);
        EXPECT_TRUE(inkBox(cell, cell.rect(), greyInk).isValid()) << col;
        cells.push_back(cell);
    }
    for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b)
            EXPECT_NE(cells[a], cells[b]) << "columns " << a << " and " << b;
}

INSTANTIATE_TEST_SUITE_P(Locales, DrawnLabels,
                         ::testing::Values("en_US", "de_DE", "fr_FR", "ar_EG", "he_IL", "vi_VN", "ja_JP", "zh_CN",
                                           "ko_KR", "hi_IN", "th_TH", "ru_RU", "el_GR"));

TEST(CalendarText, WideLabelsGiveWayToNarrowOnes)
{
    // "周日" is two full-width characters: too wide for its cell, it would break onto a second line.
    const QFont font = calendarFont("Arial", weekdayFontHeight(52));
    EXPECT_EQ(textLines(QStringLiteral("周日"), font, 52), 2);
    const QStringList labels = calendarWeekdayLabels(
        QLocale("zh_CN"), [&](const QString &label) { return textLines(label, font, 52) <= 1; });
    EXPECT_EQ(labels.join(' '), QStringLiteral("日 一 二 三 四 五 六"));
    // "We" overhangs nothing: a word is never broken, so the two-character labels stay.
    EXPECT_EQ(textLines(QStringLiteral("We"), font, 20), 1);
}

// Every character of the month names and weekday labels of these locales has a glyph in some
// installed font, and the text laid out in the calendar's font uses glyphs, not the missing-glyph
// box: where Liberation Sans has none, another font's is drawn.
class GlyphFallback : public ::testing::TestWithParam<const char *> {
protected:
    static void SetUpTestSuite()
    {
        fonts_ = new std::vector<QRawFont>;
        for (const QString &family : QFontDatabase::families()) {
            QFont font(family);
            font.setPixelSize(20);
            if (QRawFont raw = QRawFont::fromFont(font); raw.isValid())
                fonts_->push_back(raw);
        }
    }
    static void TearDownTestSuite()
    {
        delete fonts_;
        fonts_ = nullptr;
    }
    static bool drawable(char32_t c)
    {
        return std::any_of(fonts_->begin(), fonts_->end(), [c](const QRawFont &f) { return f.supportsCharacter(c); });
    }
    static std::vector<QRawFont> *fonts_;
};

std::vector<QRawFont> *GlyphFallback::fonts_ = nullptr;

TEST_P(GlyphFallback, NoMissingGlyphs)
{
    const QLocale locale(QString::fromLatin1(GetParam()));
    QStringList texts = calendarWeekdayLabels(locale);
    for (int month = 1; month <= 12; ++month)
        texts << calendarHeader(locale, QDate(2000, month, 1));
    const QFont font = calendarFont("Arial", 41);
    for (const QString &text : texts) {
        for (char32_t c : text.toUcs4())
            if (!QChar::isSpace(c) && QChar::category(c) != QChar::Other_Format) {
                EXPECT_TRUE(drawable(c)) << text.toStdString() << ": no font has U+" << std::hex << unsigned(c);
            }
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            glyphs += run.glyphIndexes().size();
            for (quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << text.toStdString();
        }
        EXPECT_GT(glyphs, 0) << text.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, GlyphFallback,
                         ::testing::Values("ja_JP", "zh_CN", "ko_KR", "ar_EG", "he_IL", "hi_IN", "th_TH"));

TEST(CalendarDrawing, RightToLeftHeaderWhateverTheApplicationsDirection)
{
    // The month name reads from the right, the year on its left, in a program laid out either way.
    for (const char *name : {"ar_EG", "he_IL", "en_US"}) {
        const CalendarContext c = context({1024, 768}, QDate(2000, 11, 15), QLocale(QString::fromLatin1(name)));
        const Qt::LayoutDirection was = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const QImage ltr = drawn(c);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const QImage rtl = drawn(c);
        QGuiApplication::setLayoutDirection(was);
        EXPECT_EQ(ltr, rtl) << name;
    }
    // ... with the year on the left: the pixels that change with the year lie left of the middle.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    for (const char *name : {"ar_EG", "he_IL", "en_US"}) {
        const QLocale locale(QString::fromLatin1(name));
        QImage headers[2];
        for (int i = 0; i < 2; ++i) {
            headers[i] = blackCanvas(368, 52);
            QPainter p(&headers[i]);
            p.setFont(calendarFont("Arial", headerFontHeight(52)));
            drawShadowedText(p, calendarHeader(locale, QDate(i == 0 ? 2000 : 2999, 11, 15)), headerColor,
                             TRect{0, 0, 368, 52});
        }
        QRect year;
        for (int y = 0; y < 52; ++y)
            for (int x = 0; x < 368; ++x)
                if (headers[0].pixel(x, y) != headers[1].pixel(x, y))
                    year |= QRect(x, y, 1, 1);
        const QRect all = inkBox(headers[0], headers[0].rect(), headerInk);
        ASSERT_TRUE(year.isValid() && all.isValid()) << name;
        const bool rightToLeft = std::string(name) != "en_US";
        EXPECT_EQ(year.right() < all.center().x(), rightToLeft) << name;
        EXPECT_EQ(year.left() > all.center().x(), !rightToLeft) << name;
    }
    QGuiApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
}

// Another first day of the week: the columns, the number of week rows, and the frame's guides
// (none beyond the first and the last column) follow it.
struct WeekStartCase {
    const char *name;
    int weekStart; // as the setting: 0 Sunday, 1 Monday, 2 the locale's
    QDate today;
    int bottom;    // of the rectangle, which starts at (616, 40) on 1024 x 768
    int column, row;
    QString firstLabel;
};

class WeekStart : public ::testing::TestWithParam<WeekStartCase> {};

TEST_P(WeekStart, GridRectangleFrameAndGuides)
{
    const WeekStartCase &c = GetParam();
    CalendarContext ctx = context({1024, 768}, c.today, QLocale("de_DE"));
    ctx.layout.firstDayOfWeek = firstDayOfWeek(c.weekStart, ctx.locale);
    EXPECT_EQ(calendarRect(1024, 768, ctx.layout), (TRect{616, 40, 984, c.bottom}));
    const QImage canvas = drawn(ctx);

    const int L = 616 + c.column * 52, T = 144 + c.row * 52, R = L + 52, B = T + 52;
    EXPECT_TRUE(isMark(canvas, L + 1, T + 1));
    EXPECT_TRUE(isMark(canvas, R - 1, B - 1));
    for (int y : {T + 1, B - 1}) {
        EXPECT_EQ(isMark(canvas, L - 3, y), c.column != 0) << y;
        EXPECT_EQ(isMark(canvas, R + 3, y), c.column != 6) << y;
        if (c.column != 0) {
            EXPECT_TRUE(isMark(canvas, 621, y) || isMark(canvas, 622, y)) << y;
        }
        if (c.column != 6) {
            EXPECT_TRUE(isMark(canvas, 979, y) || isMark(canvas, 978, y)) << y;
        }
    }
    // The first column's label is the first day's.
    QImage expected = blackCanvas(52, 52);
    {
        QPainter p(&expected);
        p.setFont(calendarFont("Arial", weekdayFontHeight(52)));
        drawShadowedText(p, c.firstLabel, weekdayColor, TRect{1, 1, 53, 53});
    }
    EXPECT_EQ(canvas.copy(615, 91, 52, 52), expected);
}

INSTANTIATE_TEST_SUITE_P(
    March2015, WeekStart,
    ::testing::Values(
        // March 2015 starts on a Sunday and has 31 days: 5 week rows from Sunday, 6 from Monday.
        WeekStartCase{"sundayFirst", 0, QDate(2015, 3, 1), 404, 0, 0, "So"},
        WeekStartCase{"mondayFirst", 1, QDate(2015, 3, 1), 456, 6, 0, "Mo"},
        WeekStartCase{"localeFirst", 2, QDate(2015, 3, 1), 456, 6, 0, "Mo"},
        WeekStartCase{"sundayLastDay", 0, QDate(2015, 3, 31), 404, 2, 4, "So"},
        WeekStartCase{"mondayLastDay", 1, QDate(2015, 3, 31), 456, 1, 5, "Mo"},
        // February 2015 (28 days from a Sunday) also grows a row on Monday.
        WeekStartCase{"mondayFebruary", 1, QDate(2015, 2, 28), 404, 5, 4, "Mo"},
        WeekStartCase{"sundayFebruary", 0, QDate(2015, 2, 28), 404, 6, 3, "So"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WeekStart, LocalesOwnFirstDay)
{
    EXPECT_EQ(firstDayOfWeek(2, QLocale("de_DE")), Qt::Monday);
    EXPECT_EQ(firstDayOfWeek(2, QLocale("en_US")), Qt::Sunday);
    EXPECT_EQ(firstDayOfWeek(2, QLocale("ar_EG")), Qt::Saturday);
    EXPECT_EQ(firstDayOfWeek(0, QLocale("de_DE")), Qt::Sunday);
    EXPECT_EQ(firstDayOfWeek(7, QLocale("de_DE")), Qt::Sunday); // no such setting: the default
}

// ISO 8601 week numbers in a narrow column left of the grid. A row's number is that of the week
// holding most of its days, so the row of 27 December 2015 to 2 January 2016 is week 53 whether
// weeks start on Sunday, Monday or Saturday, in December or in January.
TEST(WeekNumbers, ColumnLeftOfTheGrid)
{
    // Today a Sunday: no guide runs out to the left edge, which has moved.
    CalendarContext ctx = context({1024, 768}, QDate(2000, 11, 5));
    ctx.layout.weekNumbers = true;
    // The grid keeps its place; the rectangle grows by half a cell and an eighth to its left,
    // the numbers in the half cell beside the grid.
    EXPECT_EQ(calendarRect(1024, 768, ctx.layout), (TRect{584, 40, 984, 404}));
    const QImage canvas = drawn(ctx);
    const QImage plain = drawn(context({1024, 768}, QDate(2000, 11, 5)));
    EXPECT_EQ(canvas.copy(616, 92, 368, 312), plain.copy(616, 92, 368, 312)); // names and days
    for (int row = 0; row < 5; ++row) {
        const QRect number(590, 144 + row * 52, 26, 52);
        const QRect ink = inkBox(canvas, number, greyInk);
        ASSERT_TRUE(ink.isValid()) << row;
        EXPECT_GE(ink.height(), 10) << row;
        EXPECT_GT(ink.left(), number.left()) << row;
        EXPECT_LT(ink.right(), number.right()) << row;
        // In the lower part of the row, beside the day numbers.
        const QRect days = inkBox(canvas, QRect(616, number.top(), 364, 52), dayInk);
        EXPECT_LE(ink.bottom(), days.bottom() + 1) << row;
        EXPECT_GT(ink.top(), days.top()) << row;
    }
    // Nothing in the weekday row of the column.
    EXPECT_FALSE(inkBox(canvas, QRect(590, 92, 26, 52), greyInk).isValid());
}

TEST(WeekNumbers, NoNumberInTheRowKeptEmpty)
{
    // September 2000 ends on a Saturday: its rectangle keeps an empty sixth row.
    CalendarContext ctx = context({1024, 768}, QDate(2000, 9, 1));
    ctx.layout.weekNumbers = true;
    EXPECT_EQ(calendarRect(1024, 768, ctx.layout), (TRect{584, 40, 984, 456}));
    const QImage canvas = drawn(ctx);
    EXPECT_TRUE(inkBox(canvas, QRect(590, 144 + 4 * 52, 26, 52), greyInk).isValid());
    EXPECT_FALSE(inkBox(canvas, QRect(590, 144 + 5 * 52, 26, 52), greyInk).isValid());
}

TEST(WeekNumbers, EachRowHasItsIsoWeek)
{
    struct Case {
        QDate month;
        Qt::DayOfWeek first;
        std::vector<int> weeks;
    };
    const Case cases[] = {
        // 1 January 2027 is a Friday of 2026's week 53; Monday the 4th starts week 1.
        {QDate(2027, 1, 1), Qt::Monday, {53, 1, 2, 3, 4}},
        {QDate(2027, 1, 31), Qt::Sunday, {53, 1, 2, 3, 4, 5}},
        {QDate(2026, 12, 17), Qt::Monday, {49, 50, 51, 52, 53}},
        // 2021 began in 2020's week 53; from Saturday, the first row ends on the 1st.
        {QDate(2021, 1, 1), Qt::Saturday, {53, 1, 2, 3, 4, 5}},
        // February 2021 starts on a Monday: four whole rows.
        {QDate(2021, 2, 14), Qt::Monday, {5, 6, 7, 8}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isoWeeksOfRows(c.month, c.first), c.weeks) << c.month.toString(Qt::ISODate).toStdString() << " " << c.first;
}

TEST(WeekNumbers, IsoWeeksOfTheRows)
{
    // The number of row r, clear of today's guides.
    const auto numberOf = [](QDate today, Qt::DayOfWeek first, int row) {
        CalendarContext ctx = context({1024, 768}, today);
        ctx.layout.weekNumbers = true;
        ctx.layout.firstDayOfWeek = first;
        return drawn(ctx).copy(590, 144 + row * 52 + 2, 26, 48);
    };
    const QDate january(2016, 1, 20), december(2015, 12, 9);
    // Week 53: the last row of December from Sunday, the first of January from any day.
    const QImage week53 = numberOf(december, Qt::Sunday, 4);
    EXPECT_EQ(numberOf(january, Qt::Sunday, 0), week53);
    EXPECT_EQ(numberOf(january, Qt::Monday, 0), week53);
    EXPECT_EQ(numberOf(january, Qt::Saturday, 0), week53);
    // Weeks 1 to 4 follow in the next rows, whichever day starts them.
    for (int row = 1; row <= 4; ++row) {
        const QImage week = numberOf(january, Qt::Sunday, row);
        EXPECT_EQ(numberOf(january, Qt::Monday, row), week) << row;
        EXPECT_EQ(numberOf(january, Qt::Saturday, row), week) << row;
        EXPECT_NE(numberOf(january, Qt::Sunday, row - 1), week) << row;
    }
    // 4 January 2016 (Monday) is in week 1: the Sunday row of 3 to 9 January shows 1, not 53.
    EXPECT_NE(numberOf(january, Qt::Sunday, 1), week53);
}

namespace {

// The worked example with a holiday (Thursday 23rd) and a day with events (Wednesday 8th).
CalendarContext workedExampleWithDays()
{
    CalendarContext c = context({1024, 768}, QDate(2000, 11, 15));
    c.days.holidays = {QDate(2000, 11, 23)};
    c.days.eventDays = {QDate(2000, 11, 8)};
    return c;
}

QRect changedBox(const QImage &a, const QImage &b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

struct ColourCase {
    const char *name;
    QColor CalendarLook::*colour;
    QRect where; // what the colour paints: rectangle (616, 40, 984, 404), cell 52
};

class ChosenColour : public ::testing::TestWithParam<ColourCase> {};

// A chosen colour takes the designed one's place, and only there: where the drawing shows the
// chosen colour it showed the designed one, and nothing outside that part of the calendar changes.
TEST_P(ChosenColour, TakesTheDesignedOnesPlaceOnly)
{
    const ColourCase &c = GetParam();
    const CalendarContext plain = workedExampleWithDays();
    CalendarContext chosen = plain;
    const QRgb colour = qRgb(0x12, 0x34, 0x56); // of no colour of the design, nor a blend of one
    chosen.look.*c.colour = QColor(colour);
    const QImage before = drawn(plain), after = drawn(chosen);
    const QRect changed = changedBox(before, after);
    ASSERT_TRUE(changed.isValid());
    EXPECT_TRUE(c.where.contains(changed)) << changed.x() << "," << changed.y() << " " << changed.width() << "x"
                                           << changed.height();
    const QRgb designed = (plain.look.*c.colour).rgb();
    int pixels = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) == colour) {
                // Fully covered, or so nearly that the chosen colour rounds to itself.
                ++pixels;
                const QRgb was = before.pixel(x, y);
                ASSERT_LE(std::max({std::abs(qRed(was) - qRed(designed)), std::abs(qGreen(was) - qGreen(designed)),
                                    std::abs(qBlue(was) - qBlue(designed))}),
                          6)
                    << x << "," << y;
            }
    EXPECT_GT(pixels, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Look, ChosenColour,
    ::testing::Values(ColourCase{"title", &CalendarLook::title, QRect(616, 40, 368, 52)},
                      ColourCase{"weekday", &CalendarLook::weekday, QRect(616, 92, 368, 52)},
                      ColourCase{"digit", &CalendarLook::digit, QRect(616, 144, 368, 260)},
                      ColourCase{"today", &CalendarLook::today, QRect(616, 248, 368, 52)},
                      ColourCase{"holiday", &CalendarLook::holiday, QRect(824, 300, 52, 52)},
                      ColourCase{"event", &CalendarLook::event, QRect(772, 196, 52, 52)}),
    [](const auto &info) { return std::string(info.param.name); });

// The settings' colours fill the look; unset or not a colour, the designed one stays.
TEST(ChosenColours, FromTheSettings)
{
    const ConfigRecord saved = Config;
    Config.titleColour = "#123456";
    Config.holidayColour = "#abcdef";
    Config.digitColour = "#12345"; // read as unset
    const CalendarLook look = calendarLookFromConfig();
    Config = saved;
    EXPECT_EQ(look.title, QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(look.holiday, QColor(0xab, 0xcd, 0xef));
    const CalendarLook designed;
    EXPECT_EQ(look.digit, designed.digit);
    EXPECT_EQ(look.weekday, designed.weekday);
    EXPECT_EQ(look.today, designed.today);
    EXPECT_EQ(look.event, designed.event);
    EXPECT_EQ(look.shadow, designed.shadow);
}

// Another family changes the glyphs, not where the calendar lies.
TEST(ChosenFont, ChangesTheGlyphsInsideTheCalendar)
{
    const CalendarContext plain = context({1024, 768}, QDate(2000, 11, 15));
    CalendarContext serif = plain;
    serif.font = "Liberation Serif";
    const QImage before = drawn(plain), after = drawn(serif);
    const QRect changed = changedBox(before, after);
    EXPECT_TRUE(QRect(615, 39, 369, 365).contains(changed));
    for (const QRect part : {QRect(616, 40, 368, 52), QRect(616, 92, 368, 52), QRect(616, 144, 368, 260)})
        EXPECT_NE(before.copy(part), after.copy(part)) << part.y();
    EXPECT_EQ(QFontInfo(calendarFont("Liberation Serif", 41)).family(), QStringLiteral("Liberation Serif"));
}

// A family that is not installed leaves the calendar in its designed face.
TEST(ChosenFont, OnlyAnInstalledFamily)
{
    EXPECT_TRUE(fontFamilyInstalled("Liberation Serif"));
    EXPECT_TRUE(fontFamilyInstalled("liberation serif"));
    EXPECT_FALSE(fontFamilyInstalled("Pellucarion No Such Family"));
    EXPECT_FALSE(fontFamilyInstalled(""));
    const ConfigRecord saved = Config;
    Config.calendarFontFamily = "Liberation Serif";
    const std::string installed = calendarFontFromConfig();
    Config.calendarFontFamily = "Pellucarion No Such Family";
    const std::string missing = calendarFontFromConfig();
    Config.calendarFontFamily.clear();
    const std::string unset = calendarFontFromConfig();
    Config = saved;
    EXPECT_EQ(installed, "Liberation Serif");
    EXPECT_EQ(missing, "Arial");
    EXPECT_EQ(unset, "Arial");
}

namespace {

// The part of image a month's rectangle holds, with the shadows' pixel above and left.
QImage monthPart(const QImage &image, const TRect &r)
{
    return image.copy(toQRect(r).adjusted(-1, -1, 0, 0));
}

} // namespace

// Three months on a 1920 x 1080 screen, side by side at one month's size: each drawn as it is
// alone, today framed in the first only, nothing outside them.
TEST(SeveralMonths, EachAsAloneTodayFramedOnce)
{
    const QDate today(2026, 12, 17);
    const QRgb todayColour = qRgb(0x12, 0x34, 0x56);
    CalendarContext three = context({1920, 1080}, today);
    three.layout.months = 3;
    three.look.today = QColor(todayColour);
    const CalendarBox box = calendarBox(1920, 1080, three.layout);
    ASSERT_EQ(box.months, 3);
    const QImage all = drawn(three, {1920, 1080});

    CalendarContext one = three;
    one.layout.months = 1;
    const QImage alone = drawn(one, {1920, 1080});
    const TRect oneRect = calendarRect(1920, 1080, one.layout);
    EXPECT_EQ(monthPart(all, box.monthRects[0]), monthPart(alone, oneRect));
    // Today's colour only in today's month.
    const QRect todayInk = inkBox(all, all.rect(), [&](QRgb p) { return p == todayColour; });
    ASSERT_TRUE(todayInk.isValid());
    EXPECT_TRUE(toQRect(box.monthRects[0]).contains(todayInk));

    // The next months as each is drawn alone, its today's frame drawn in black on black.
    for (int m = 1; m < 3; ++m) {
        CalendarContext later = one;
        later.layout.today = QDate(2026, 12, 1).addMonths(m);
        later.look.today = QColor(0, 0, 0);
        CalendarContext allBlack = three;
        allBlack.look.today = QColor(0, 0, 0);
        EXPECT_EQ(monthPart(drawn(allBlack, {1920, 1080}), box.monthRects[std::size_t(m)]),
                  monthPart(drawn(later, {1920, 1080}), calendarRect(1920, 1080, later.layout)))
            << m;
        // Its own header, not today's month's.
        const QRect header(box.monthRects[std::size_t(m)].Left, box.rect.Top, box.monthRects[0].Right - box.monthRects[0].Left,
                           box.cell);
        EXPECT_NE(all.copy(header), all.copy(header.translated(box.monthRects[0].Left - header.left(), 0))) << m;
    }
    const QRect allowed = toQRect(box.rect).adjusted(-1, -1, 0, 0);
    EXPECT_EQ(changedBox(all, blackCanvas(1920, 1080)) | allowed, allowed);
}

// The agenda lies under the whole block of months, as wide as it.
TEST(SeveralMonths, AgendaUnderTheBlock)
{
    CalendarContext c = context({1920, 1080}, QDate(2026, 12, 17));
    c.layout.months = 2;
    c.days.agendaMode = CalendarDays::Agenda::Titles;
    c.days.agenda = {{QDateTime(QDate(2026, 12, 17), QTime(9, 0)), QDateTime(QDate(2026, 12, 17), QTime(10, 0)), false,
                      QStringLiteral("Standup")}};
    const CalendarBox box = calendarBox(1920, 1080, c.layout);
    const AgendaBox agenda = agendaBox(1920, 1080, c);
    EXPECT_EQ(agenda.lines, 1);
    EXPECT_EQ(agenda.rect, (TRect{box.rect.Left, box.rect.Bottom, box.rect.Right, agenda.rect.Bottom}));
    EXPECT_EQ(darkenedRect(1920, 1080, c), (TRect{box.rect.Left, box.rect.Top, box.rect.Right, agenda.rect.Bottom}));
}
