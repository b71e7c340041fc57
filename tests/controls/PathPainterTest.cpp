/*
 * Drives the PathPainter control through a shown host window and synthetic mouse events, then
 * checks its two images and its recorded stroke. The control keeps a colour map built by a palette
 * function of column and row fractions. It also keeps a display that equals the map until a path
 * puts plus-shaped stamps on it, and tracePixels finds those stamps by comparing the two images. A
 * left press starts a stroke, each move records one point in map coordinates with the row flipped,
 * and a release samples colours along the stroke into samples and endColor and raises paintOver.
 * The palette index is shared between controls and cycles through four maps.
 */
#include "controls/PathPainter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

constexpr std::uint32_t rgbWord(int r, int g, int b)
{
    // Packs 8-bit channels as 0x00RRGGBB, the layout the map and display words are compared in.
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

TColor toTColor(std::uint32_t word)
{
    // Swaps the low and high bytes to give the TColor layout with red lowest, e.g. 0x00123456
    // becomes 0x00563412.
    return static_cast<TColor>((word & 0xFF) << 16 | (word & 0xFF00) | (word >> 16 & 0xFF));
}

void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    // A press carries the pressed button, a move claims the left button as held, and a release
    // carries none, as during a real drag.
    Qt::MouseButtons held = Qt::NoButton;
    if (type == QEvent::MouseButtonPress)
        held = button;
    else if (type == QEvent::MouseMove)
        held = Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// Map point for a recorded point, as the control samples it.
std::uint32_t colourOf(const PathPainter &p, PathPainter::PathPoint pt)
{
    // Divides the map point by the control's size, the same fractions the map is filled with, so
    // the result equals that map word.
    return p.getColor(static_cast<double>(pt.x) / p.width(), static_cast<double>(pt.y) / p.height());
}

// A shown control of the given size, so that resizes reach it at once.
struct Host {
    // The window parents the painter and deletes it when the Host goes away.
    QWidget window;
    PathPainter *painter;
    Host(int w, int h)
    {
        window.resize(w + 20, h + 20);
        painter = new PathPainter(&window);
        // Offset by 5 inside a window 20 pixels larger, so the whole control lies within the
        // window.
        painter->setGeometry(5, 5, w, h);
        // Showing the window delivers the resize event that builds the map and display images.
        window.show();
    }
};

// Pixels where the display differs from the map.
std::set<std::pair<int, int>> tracePixels(const PathPainter &p)
{
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < p.map()->height; ++y)
        for (int x = 0; x < p.map()->width; ++x)
            if (p.display()->at(x, y) != p.map()->at(x, y))
                out.insert({x, y});
    return out;
}

std::set<std::pair<int, int>> plusStamps(const std::vector<std::pair<int, int>> &centres)
{
    std::set<std::pair<int, int>> out;
    for (auto [x, y] : centres)
        for (auto [dx, dy] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, 0}})
            out.insert({x + dx, y + dy});
    return out;
}

} // namespace

struct MapCase {
    // Palette index, then the column and row fractions, then the expected 0x00RRGGBB word.
    int map;
    double u, v;
    std::uint32_t expected;
};

class ColourMap : public ::testing::TestWithParam<MapCase> {};

TEST_P(ColourMap, GivesTheColourOfTheMapPoint)
{
    const MapCase &c = GetParam();
    // On failure the actual word is printed in hex.
    EXPECT_EQ(PathPainter::mapColor(c.map, c.u, c.v), c.expected) << std::hex << PathPainter::mapColor(c.map, c.u, c.v);
}

INSTANTIATE_TEST_SUITE_P(
    FourMaps, ColourMap,
    ::testing::Values(MapCase{0, 0.1, 0.3, rgbWord(183, 159, 122)}, MapCase{0, 0.0, 0.0, rgbWord(153, 153, 153)},
                      MapCase{1, 0.8, 0.2, rgbWord(222, 173, 234)}, MapCase{1, 0.0, 0.0, rgbWord(255, 255, 255)},
                      MapCase{2, 0.3, 0.7, rgbWord(67, 39, 10)},    // green wrapped from 295
                      MapCase{3, 0.5, 0.5, rgbWord(190, 62, 62)},   // wrapped from 446, 318, 318
                      MapCase{3, 0.0, 0.0, rgbWord(0, 0, 0)},
                      MapCase{4, 0.5, 0.5, 0u}, MapCase{-1, 0.5, 0.5, 0u}));

TEST(HslToRgb, NegativeChannelsWrapToTheirLowByte)
{
    // Lightness 0.1, saturation 3: m2 = 0.4, m1 = -0.2, so blue is trunc(255 * -0.2) = -51 -> 205.
    EXPECT_EQ(PathPainter::hslToRgb(0.0f, 0.1f, 3.0f) & 0xFF, 205u);
}

TEST(PathPainter, GetColorFollowsSharedPaletteAndFourStepsReturn)
{
    Host a(40, 30);
    Host b(40, 30);
    // Read at the start because the shared index carries over from earlier tests.
    const int start = PathPainter::currentPaletteIndex();
    // Pixel (5, 25) of a 40x30 map sits at fractions 0.125 and 0.8333.
    const std::uint32_t firstMapPixel = a.painter->map()->at(5, 25);
    for (int step = 1; step <= 4; ++step) {
        a.painter->nextPalette();
        const int index = PathPainter::currentPaletteIndex();
        EXPECT_EQ(index, (start + step) % 4);
        // The index is shared: the other control's getColor follows it too.
        EXPECT_EQ(b.painter->getColor(0.3, 0.7), PathPainter::mapColor(index, 0.3, 0.7));
        // nextPalette also rebuilds the map of the control it is called on.
        EXPECT_EQ(a.painter->map()->at(5, 25), PathPainter::mapColor(index, 5.0 / 40, 25.0 / 30));
    }
    // Four steps bring back the start index and the same map pixel, so exactly four palettes
    // cycle.
    EXPECT_EQ(PathPainter::currentPaletteIndex(), start);
    EXPECT_EQ(a.painter->map()->at(5, 25), firstMapPixel);
}

TEST(PathPainter, NextPaletteClearsThePath)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {6, 6});
    sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {20, 12});
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 12});
    // The press records nothing and each move records one point, so two moves give 2.
    EXPECT_EQ(p.strokeLength(), 2);
    p.nextPalette();
    EXPECT_EQ(p.strokeLength(), 0);
    // The display is rebuilt from the new map, so no stamp of the old path remains.
    EXPECT_TRUE(tracePixels(p).empty());
}

TEST(PathPainter, NextPaletteBeforeAnyMapMakesOne)
{
    PathPainter p;
    p.resize(20, 20); // hidden: no resize event yet, so no map
    ASSERT_EQ(p.map(), nullptr);
    p.nextPalette();
    ASSERT_NE(p.map(), nullptr);
    // The map is built at the widget's current 20x20 size.
    EXPECT_EQ(p.map()->at(3, 4), PathPainter::mapColor(PathPainter::currentPaletteIndex(), 3.0 / 20, 4.0 / 20));
}

TEST(PathPainter, MapIsFilledByColumnFractionAndRowFraction)
{
    Host h(50, 40);
    const PathPainter &p = *h.painter;
    ASSERT_NE(p.map(), nullptr);
    EXPECT_EQ(p.map()->width, 50);
    EXPECT_EQ(p.display()->height, 40);
    for (auto [c, r] : {std::pair{0, 0}, {49, 0}, {0, 39}, {17, 23}})
        EXPECT_EQ(p.map()->at(c, r), p.getColor(static_cast<double>(c) / 50, static_cast<double>(r) / 40));
}

TEST(PathPainter, ResizeRebuildsBothImages)
{
    Host h(50, 40);
    // The resize reaches the control at once because the host is shown.
    h.painter->resize(60, 30);
    EXPECT_EQ(h.painter->map()->width, 60);
    EXPECT_EQ(h.painter->map()->height, 30);
    EXPECT_EQ(h.painter->display()->width, 60);
}

TEST(PathPainter, DiagonalSegmentLeavesOutItsLastColumn)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    // From (10, 10) to (20, 15) the slope is 0.5 and the offset 5; columns 10 to 19 get row
    // trunc(0.5x + 5), e.g. x = 13 gives 11.5, so row 11. Column 20 is not stamped.
    p.drawLine(10, 10, 20, 15);
    std::vector<std::pair<int, int>> centres;
    for (int x = 10; x <= 19; ++x)
        centres.push_back({x, static_cast<int>(0.5 * x + 5)});
    EXPECT_EQ(tracePixels(p), plusStamps(centres));
    EXPECT_EQ(p.display()->at(20, 15), p.map()->at(20, 15)) << "the end point is not stamped";
}

TEST(PathPainter, SteepSegmentStepsByRow)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    p.drawLine(10, 5, 12, 15); // m = 5, c = -45: x = trunc((y + 45) / 5)
    std::vector<std::pair<int, int>> centres;
    for (int y = 5; y <= 14; ++y)
        centres.push_back({static_cast<int>((y + 45) / 5.0f), y});
    EXPECT_EQ(tracePixels(p), plusStamps(centres));
}

TEST(PathPainter, HorizontalAndVerticalSegmentsStampBothEnds)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    // Drawn right to left, yet every column from 5 to 15 is stamped, both ends included.
    p.drawLine(15, 8, 5, 8);
    EXPECT_EQ(tracePixels(p), plusStamps({{5, 8}, {6, 8}, {7, 8}, {8, 8}, {9, 8}, {10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8}}));
    p.build(); // fresh display, no recorded path
    EXPECT_TRUE(tracePixels(p).empty());
    // Drawn upward from row 20 to row 17; again both ends are stamped.
    p.drawLine(20, 20, 20, 17);
    EXPECT_EQ(tracePixels(p), plusStamps({{20, 17}, {20, 18}, {20, 19}, {20, 20}}));
}

TEST(PathPainter, StampIsClampedInsideTheImageAndRecolours)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    // The centre is clamped so the plus fits inside: columns 1 to 38 and rows 1 to 28 for a 40x30
    // image.
    p.drawPoint(-5, 100); // clamped to (1, 28)
    EXPECT_EQ(tracePixels(p), plusStamps({{1, 28}}));
    // Channel rotation with partial inversion, from the map beneath.
    const std::uint32_t m = p.map()->at(1, 28);
    const int r = m >> 16 & 0xFF, g = m >> 8 & 0xFF, b = m & 0xFF;
    // Each value is capped at 255: e.g. map (10, 20, 30) becomes red 50, green 60 and blue 215.
    const std::uint32_t expected = rgbWord(std::min(g + 30, 255), std::min(b + 30, 255), 255 - std::min(r + 30, 255));
    EXPECT_EQ(p.display()->at(1, 28), expected);
    // Stamps do not accumulate.
    p.drawPoint(1, 28);
    // The stamp is computed from the map, not from the display, so repeating it gives the same
    // word.
    EXPECT_EQ(p.display()->at(1, 28), expected);
}

TEST(PathPainter, RecordsInMapRowsWithClamping)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {5, 5});
    EXPECT_TRUE(p.isDrawing());
    EXPECT_EQ(p.strokeLength(), 0) << "the press itself records nothing";
    // Column is clamped to 0..Width-1 and row is Height minus the pixel row, clamped to
    // 0..Height-1; e.g. pixel row 29 gives 30 - 29 = 1.
    const std::vector<std::pair<QPoint, PathPainter::PathPoint>> moves = {
        {{5, 0}, {5, 29}},   // top pixel row -> row Height - 1 (clamped from Height)
        {{5, 1}, {5, 29}},
        {{5, 29}, {5, 1}},   // bottom pixel row -> 1
        {{5, 30}, {5, 0}},   // at the bottom edge -> 0
        {{5, 45}, {5, 0}},   // below it, clamped
        {{-7, 10}, {0, 20}}, // left of the control
        {{99, -3}, {39, 29}},
    };
    for (const auto &[at, expected] : moves)
        sendMouse(&p, QEvent::MouseMove, Qt::NoButton, at);
    // One point for each move, none for the press.
    ASSERT_EQ(p.strokeLength(), static_cast<int>(moves.size()));
    for (int i = 0; i < p.strokeLength(); ++i) {
        EXPECT_EQ(p.strokePoint(i).x, moves[i].second.x) << i;
        EXPECT_EQ(p.strokePoint(i).y, moves[i].second.y) << i;
    }
}

TEST(PathPainter, StrokeStopsGrowingAt9999Points)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {1, 1});
    // 10050 moves exceed the cap, so the last 51 are dropped.
    for (int i = 0; i < 10050; ++i)
        sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {i % 40, (i / 40) % 30});
    EXPECT_EQ(p.strokeLength(), 9999);
    const PathPainter::PathPoint last = p.strokePoint(9998);
    // Point 9998 came from move 9998, whose column is 9998 mod 40 = 38.
    EXPECT_EQ(last.x, 9998 % 40);
    QSignalSpy over(&p, &PathPainter::paintOver);
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {1, 1});
    EXPECT_EQ(over.count(), 1);
    // The end colour comes from the last point kept, not from the last move sent.
    EXPECT_EQ(p.endColor, toTColor(colourOf(p, last)));
    p.build(); // one pass over the whole path, within the image
}

TEST(PathPainter, SevenSamplesAlongTheStroke)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    QSignalSpy over(&p, &PathPainter::paintOver);
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {0, 0});
    for (int i = 0; i < 14; ++i)
        sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {2 + 2 * i, 3 + i});
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {0, 0});
    EXPECT_FALSE(p.isDrawing());
    ASSERT_EQ(over.count(), 1);
    // n = 14, step = 2: points 0, 2, 4, 6, 8, 10 and the end, 13; colours as TColor (red low).
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.samples[i], toTColor(colourOf(p, p.strokePoint(2 * i)))) << i;
    EXPECT_EQ(p.endColor, toTColor(colourOf(p, p.strokePoint(13))));
    EXPECT_NE(p.samples[0], p.endColor);
}

TEST(PathPainter, ClickWithoutMoveRaisesNothingAndKeepsSamples)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {0, 0});
    sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {30, 4});
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 4});
    // Samples from the earlier two-point stroke, kept to compare after the bare click.
    const auto kept = p.samples;
    const TColor keptEnd = p.endColor;
    QSignalSpy over(&p, &PathPainter::paintOver);
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {10, 10});
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {10, 10});
    // A press and release with no move leaves an empty stroke, so no signal is raised and the
    // earlier samples stay.
    EXPECT_EQ(over.count(), 0);
    EXPECT_EQ(p.samples, kept);
    EXPECT_EQ(p.endColor, keptEnd);
}

TEST(PathPainter, OtherButtonsDoNotStartAStrokeButTheirReleaseResamples)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {0, 0});
    sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {8, 8});
    sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {30, 20});
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {30, 20});
    QSignalSpy over(&p, &PathPainter::paintOver);
    sendMouse(&p, QEvent::MouseButtonPress, Qt::RightButton, {3, 3});
    // Only the left button starts a stroke; the earlier stroke's two points stay.
    EXPECT_FALSE(p.isDrawing());
    EXPECT_EQ(p.strokeLength(), 2);
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::RightButton, {3, 3});
    // The right-button release still samples the kept two-point stroke and raises paintOver.
    EXPECT_EQ(over.count(), 1);
    EXPECT_EQ(p.strokeLength(), 2);
}

TEST(PathPainter, OnePointStrokeGivesOneColourAndNoTrace)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    sendMouse(&p, QEvent::MouseButtonPress, Qt::LeftButton, {0, 0});
    sendMouse(&p, QEvent::MouseMove, Qt::NoButton, {12, 9});
    sendMouse(&p, QEvent::MouseButtonRelease, Qt::LeftButton, {12, 9});
    // The move to pixel (12, 9) records map point (12, 30 - 9 = 21).
    const TColor c = toTColor(colourOf(p, {12, 21}));
    for (TColor s : p.samples)
        EXPECT_EQ(s, c);
    EXPECT_EQ(p.endColor, c);
    p.build();
    // A single point gives no segment, so the rebuilt display shows no trace.
    EXPECT_TRUE(tracePixels(p).empty());
}

TEST(PathPainter, PaintShowsRowZeroAtTheBottom)
{
    Host h(40, 30);
    PathPainter &p = *h.painter;
    p.nextPalette(); // any map whose rows differ
    while (PathPainter::currentPaletteIndex() != 1)
        p.nextPalette();
    const QImage shot = p.grab().toImage();
    for (int x : {0, 13, 39}) {
        // The grab's bottom row shows display row 0 and its top row shows row 29, so the display
        // is drawn flipped vertically; alpha is masked off before comparing.
        EXPECT_EQ(shot.pixel(x, 29) & 0x00FFFFFFu, p.display()->at(x, 0)) << x;
        EXPECT_EQ(shot.pixel(x, 0) & 0x00FFFFFFu, p.display()->at(x, 29)) << x;
    }
}
