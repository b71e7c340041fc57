/*
 * Exercises SButton through gtest: its defaults and which properties a form keeps, meta-object
 * round trips into its shading parameters, the rebuilding of its face image (pad) and corner
 * sphere, the window mask, mouse and key handling, caption and mark drawing, the focus cue and its
 * accessibility interface. Host and KeyHost give the control a shown parent window, so that the
 * one-pixel press offset shows in pos() and ignored keys reach the parent. Synthetic events go
 * straight to the control with QApplication::sendEvent. Pixel tests compare grab() renders, or a
 * capture of the window on screen, with the pad image and with a cyan caption colour found by
 * isAqua.
 */
#include "controls/SButton.h"

#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Packs three channel values into the alpha-free 0xRRGGBB word that pad pixels are compared
// against; (85, 85, 187) gives 0x5555BB. Each value must be 0–255, or it spills into the next
// byte.
constexpr std::uint32_t rgbWord(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

// A parent window keeps the button's position meaningful for move().
struct Host {
    QWidget window;
    // Owned by window through Qt's parent, so it is deleted with the Host.
    SButton *button;
    // w and h size only the button, which sits at (10, 20) in a fixed 400 × 100 window.
    Host(int w, int h)
    {
        window.resize(400, 100);
        button = new SButton(&window);
        button->setGeometry(10, 20, w, h);
        window.show(); // a hidden widget gets its resize events only when shown
    }
};

// The point is in the control's coordinates, and the global position is mapped from it. On a
// release no button is still held, so the buttons state is empty, as a real release reports it.
void sendMouse(QWidget *w, QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

} // namespace

// Checks each getter's starting value, and that shadingParams mirrors them, before anything is set
// or drawn.
TEST(SButton, InitialValues)
{
    SButton b;
    EXPECT_EQ(b.GetBevel(), 9);
    EXPECT_EQ(b.GetSphereHeight(), 8);
    EXPECT_EQ(b.GetColor(), 14443620);
    EXPECT_EQ(b.GetLColor(), 16777215);
    EXPECT_FLOAT_EQ(b.GetAmbient(), 0.5f);
    EXPECT_FLOAT_EQ(b.GetMirror(), 0.5f);
    EXPECT_FLOAT_EQ(b.GetPhong(), 10.0f);
    EXPECT_TRUE(b.GetIsButton());
    EXPECT_FALSE(b.GetIsCheckBox());
    EXPECT_FALSE(b.GetChecked());
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(b.pad(), nullptr); // no face before the first rebuild or paint
    const ShadingParams &s = b.shadingParams();
    // bevelMinusOne holds Bevel minus one: 9 gives 8, just as the table's Bevel of 7 gives 6.
    EXPECT_EQ(s.bevelMinusOne, 8);
    EXPECT_EQ(s.kind, 0);
    EXPECT_FLOAT_EQ(s.diffuse, 0.5f);
    EXPECT_FLOAT_EQ(s.lightZ, -1.0f);
}

TEST(SButton, DeclaredDefaultsDecideWhatAFormKeeps)
{
    SButton b;
    // Initial values that differ from the declared default are always kept.
    EXPECT_TRUE(b.isBevelStored());
    EXPECT_TRUE(b.isSphereHeightStored());
    EXPECT_TRUE(b.isAmbientStored());
    EXPECT_TRUE(b.isMirrorStored());
    EXPECT_TRUE(b.isCheckedStored());
    // These five start equal to their declared defaults, so a form leaves them out.
    EXPECT_FALSE(b.isColorStored());
    EXPECT_FALSE(b.isLColorStored());
    EXPECT_FALSE(b.isPhongStored());
    EXPECT_FALSE(b.isIsButtonStored());
    EXPECT_FALSE(b.isIsCheckBoxStored());
    b.SetChecked(true); // equal to the declared default: omitted, and loading gives false again
    EXPECT_FALSE(b.isCheckedStored());
}

// One row of the property table: the value written through setProperty, the value property() must
// then return, and a predicate that checks the value reached shadingParams or the control itself.
struct RoundTrip {
    const char *property;
    QVariant written;
    QVariant readBack;
    std::function<bool(const ShadingParams &, const SButton &)> stored;
};

// gtest calls this to name a failing row by property and written value, instead of dumping the
// struct's bytes.
void PrintTo(const RoundTrip &t, std::ostream *os)
{
    *os << t.property << " = " << t.written.toString().toStdString();
}

class SButtonProperty : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(SButtonProperty, RoundTripsThroughMetaObject)
{
    const RoundTrip &t = GetParam();
    SButton b;
    b.resize(80, 24);
    // QObject::setProperty returns true only for a property the meta-object declares, so a
    // misspelt name fails here rather than quietly becoming a dynamic property.
    ASSERT_TRUE(b.setProperty(t.property, t.written));
    EXPECT_EQ(b.property(t.property), t.readBack);
    EXPECT_TRUE(t.stored(b.shadingParams(), b));
}

// The three Phong rows show the value kept as a whole number, truncated toward zero: 20.9 reads
// back 20, -0.5 reads back 0 and -3.7 reads back -3.
INSTANTIATE_TEST_SUITE_P(
    Table, SButtonProperty,
    ::testing::Values(
        RoundTrip{"Bevel", 7, 7, [](const ShadingParams &s, const SButton &) { return s.bevelMinusOne == 6; }},
        RoundTrip{"SphereHeight", 5, 5, [](const ShadingParams &s, const SButton &) { return s.sphereHeight == 5; }},
        RoundTrip{"Color", 12221788, 12221788, [](const ShadingParams &s, const SButton &) { return s.color == 12221788; }},
        RoundTrip{"LColor", 0, 0, [](const ShadingParams &s, const SButton &) { return s.lightColor == 0; }},
        RoundTrip{"Ambient", 0.75, 0.75, [](const ShadingParams &s, const SButton &) { return s.ambient == 0.75f; }},
        RoundTrip{"Mirror", 0.25, 0.25, [](const ShadingParams &s, const SButton &) { return s.mirror == 0.25f; }},
        RoundTrip{"Phong", 20.9, 20.0, [](const ShadingParams &s, const SButton &) { return s.phong == 20; }},
        RoundTrip{"Phong", -0.5, 0.0, [](const ShadingParams &s, const SButton &) { return s.phong == 0; }},
        RoundTrip{"Phong", -3.7, -3.0, [](const ShadingParams &s, const SButton &) { return s.phong == -3; }},
        RoundTrip{"IsButton", false, false, [](const ShadingParams &, const SButton &b) { return !b.GetIsButton(); }},
        RoundTrip{"IsCheckBox", true, true, [](const ShadingParams &, const SButton &b) { return b.GetIsCheckBox(); }},
        RoundTrip{"Checked", true, true, [](const ShadingParams &, const SButton &b) { return b.checked; }}));

// Setters must rebuild the face even when the new value equals the old one. The only exception
// tested is SetIsButton, which leaves the face as it is.
TEST(SButton, EverySetterButIsButtonRebuildsEvenWithSameValue)
{
    SButton b;
    b.resize(80, 24);
    // Builds the first face so that the first comparison is against a real address, not null.
    b.buildPad();
    const std::vector<std::pair<std::string, std::function<void()>>> setters = {
        {"Bevel", [&] { b.SetBevel(b.GetBevel()); }},
        {"SphereHeight", [&] { b.SetSphereHeight(b.GetSphereHeight()); }},
        {"Color", [&] { b.SetColor(b.GetColor()); }},
        {"LColor", [&] { b.SetLColor(b.GetLColor()); }},
        {"Ambient", [&] { b.SetAmbient(b.GetAmbient()); }},
        {"Mirror", [&] { b.SetMirror(b.GetMirror()); }},
        {"Phong", [&] { b.SetPhong(b.GetPhong()); }},
        {"IsCheckBox", [&] { b.SetIsCheckBox(b.GetIsCheckBox()); }},
        {"Checked", [&] { b.SetChecked(b.GetChecked()); }},
    };
    for (const auto &[name, set] : setters) {
        // buildPad makes the new face while the old one still exists: a rebuild changes the address.
        const Image *held = b.pad();
        set();
        // The setter's name is streamed so that a failure names which one did not rebuild.
        EXPECT_NE(b.pad(), held) << name;
    }
    const Image *face = b.pad();
    // IsButton changes only how input is handled (see WithoutIsButtonNeitherMovesNorToggles), so
    // the face keeps its address.
    b.SetIsButton(false);
    EXPECT_EQ(b.pad(), face);
}

TEST(SButton, SettingColourChangesTheFace)
{
    SButton b;
    b.resize(80, 30);
    b.buildPad();
    // Samples the middle of the 80 × 30 face, away from the bevel.
    const std::uint32_t before = b.pad()->at(40, 15);
    b.SetColor(0x00008000); // green
    const std::uint32_t after = b.pad()->at(40, 15);
    EXPECT_NE(before, after);
    // The mask keeps only the red byte. The body has no red of its own, so exactly 0x01 means the
    // floor of 1 was applied.
    EXPECT_EQ(after & 0xFF0000u, 0x010000u) << "no red in a green body lit white from the side: floor of 1";
}

// With Bevel 7 the sphere is 14 × 14 and the pad is assembled from it. The four 7 × 7 quarters
// form the corners, the edges repeat each quarter's inner row or column, and the middle is filled
// with one pixel.
TEST(SButton, PadOf124By24WithBevel7)
{
    Host host(124, 24);
    SButton &b = *host.button;
    b.SetBevel(7);
    ASSERT_NE(b.pad(), nullptr);
    ASSERT_NE(b.sphere(), nullptr);
    EXPECT_EQ(b.sphere()->width, 14);
    EXPECT_EQ(b.sphere()->height, 14);
    EXPECT_EQ(b.pad()->width, 124);
    EXPECT_EQ(b.pad()->height, 24);

    // Sphere pixel (6, 6) is the inner corner of the top-left quarter, and the whole middle must
    // be that colour. The middle runs over columns 7 to 116 and rows 7 to 16, since 124 − 7 = 117
    // and 24 − 7 = 17.
    const std::uint32_t middle = b.sphere()->at(6, 6);
    for (int r = 7; r <= 16; ++r)
        for (int c = 7; c <= 116; ++c)
            ASSERT_EQ(b.pad()->at(c, r), middle) << "row " << r << " column " << c;

    // Corners are the sphere's quarters; the edges repeat the quarter's inner line.
    const Image &pad = *b.pad();
    const Image &sphere = *b.sphere();
    // The right-hand corners start at column 117 and the bottom ones at row 17; each takes the
    // matching quarter at offset 7 in the sphere.
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 7; ++c) {
            EXPECT_EQ(pad.at(c, r), sphere.at(c, r));
            EXPECT_EQ(pad.at(117 + c, r), sphere.at(7 + c, r));
            EXPECT_EQ(pad.at(c, 17 + r), sphere.at(c, 7 + r));
            EXPECT_EQ(pad.at(117 + c, 17 + r), sphere.at(7 + c, 7 + r));
        }
    // Column 60 stands for the whole top and bottom edge strips, which repeat sphere column 6.
    for (int r = 0; r < 7; ++r) {
        EXPECT_EQ(pad.at(60, r), sphere.at(6, r));
        EXPECT_EQ(pad.at(60, 17 + r), sphere.at(6, 7 + r));
    }
    // Row 12 stands for the left and right edge strips, which repeat sphere row 6.
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(pad.at(c, 12), sphere.at(c, 6));
        EXPECT_EQ(pad.at(117 + c, 12), sphere.at(7 + c, 6));
    }
}

// The shape starts at (1, 1), so row 0 and column 0 are always outside it, and its corners are
// rounded by the 14 × 14 ellipses of a Bevel of 7.
TEST(SButton, MaskIsRoundRectFromOneOneWithBevelCorners)
{
    Host host(124, 24);
    SButton &b = *host.button;
    b.SetBevel(7);
    const QRegion mask = b.mask();
    EXPECT_EQ(mask.boundingRect(), QRect(1, 1, 123, 23)); // (1, 1) to (124, 24), right and bottom exclusive
    for (int x = 0; x < 124; ++x)
        EXPECT_FALSE(mask.contains(QPoint(x, 0))) << "top row, column " << x;
    for (int y = 0; y < 24; ++y)
        EXPECT_FALSE(mask.contains(QPoint(0, y))) << "left column, row " << y;
    // The corners are cut by the 14 × 14 ellipses.
    for (QPoint corner : {QPoint(1, 1), QPoint(2, 2), QPoint(123, 1), QPoint(1, 23), QPoint(123, 23), QPoint(122, 22)})
        EXPECT_FALSE(mask.contains(corner)) << corner.x() << "," << corner.y();
    // Straight edges and the middle are inside.
    for (QPoint inside : {QPoint(62, 1), QPoint(62, 23), QPoint(1, 12), QPoint(123, 12), QPoint(8, 8), QPoint(62, 12)})
        EXPECT_TRUE(mask.contains(inside)) << inside.x() << "," << inside.y();
    // Symmetric about the region's centre.
    for (int y = 1; y < 24; ++y)
        for (int x = 1; x < 124; ++x)
            ASSERT_EQ(mask.contains(QPoint(x, y)), mask.contains(QPoint(124 - x, 24 - y))) << x << "," << y;
}

// A fixed worked result for the initial settings: the middle of a 100 × 30 face is (85, 85, 187),
// and sphere pixel (9, 9) is (78, 78, 173). A change to the shading must keep these numbers.
TEST(SButton, InitialSettingsGiveTheWorkedMiddleColour)
{
    Host host(100, 30);
    host.button->buildPad();
    EXPECT_EQ(host.button->pad()->at(50, 15), rgbWord(85, 85, 187));
    EXPECT_EQ(host.button->sphere()->at(9, 9), rgbWord(78, 78, 173));
}

// Host shows the window first, so the resize arrives as an event and the face is rebuilt at the
// new 150 × 25 size.
TEST(SButton, ResizeRebuildsTheFace)
{
    Host host(100, 30);
    host.button->resize(150, 25);
    ASSERT_NE(host.button->pad(), nullptr);
    EXPECT_EQ(host.button->pad()->width, 150);
    EXPECT_EQ(host.button->pad()->height, 25);
}

// A press moves the control down and right by one pixel, and a release moves it back and inverts
// checked. Any mouse button does this, but only the left one emits clicked.
TEST(SButton, PressMovesAndReleaseMovesBackAndInvertsChecked)
{
    Host host(80, 24);
    SButton &b = *host.button;
    QSignalSpy clicks(&b, &SButton::clicked);
    const QPoint home = b.pos();

    sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    EXPECT_TRUE(b.isPressed());
    EXPECT_EQ(b.pos(), home + QPoint(1, 1));
    EXPECT_EQ(clicks.count(), 0);

    // Keeps the face's address. Unlike SetChecked, which rebuilds, the release's toggle must leave
    // the face as it is.
    const Image *face = b.pad();
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(b.pos(), home);
    EXPECT_TRUE(b.checked);
    EXPECT_EQ(b.pad(), face) << "the toggle writes the field only";
    EXPECT_EQ(clicks.count(), 1);

    sendMouse(&b, QEvent::MouseButtonPress, Qt::RightButton, {20, 10});
    EXPECT_EQ(b.pos(), home + QPoint(1, 1));
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::RightButton, {20, 10});
    EXPECT_EQ(b.pos(), home);
    EXPECT_FALSE(b.checked) << "any button presses";
    EXPECT_EQ(clicks.count(), 1) << "only the left button clicks";
}

// A clicked handler must already see the control back in place and checked inverted. So the
// restore and the toggle come before the signal.
TEST(SButton, ClickerSeesTheControlBackInPlace)
{
    Host host(80, 24);
    SButton &b = *host.button;
    const QPoint home = b.pos();
    QPoint seen;
    bool checkedSeen = false;
    QObject::connect(&b, &SButton::clicked, [&] {
        seen = b.pos();
        checkedSeen = b.checked;
    });
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(seen, home);
    EXPECT_TRUE(checkedSeen);
}

// Without IsButton the control neither moves nor toggles, but the left-button click still emits
// clicked.
TEST(SButton, WithoutIsButtonNeitherMovesNorToggles)
{
    Host host(80, 24);
    SButton &b = *host.button;
    b.SetIsButton(false);
    QSignalSpy clicks(&b, &SButton::clicked);
    const QPoint home = b.pos();
    sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(b.pos(), home);
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_EQ(b.pos(), home);
    EXPECT_FALSE(b.checked);
    EXPECT_EQ(clicks.count(), 1) << "the click itself still comes";
}

// A release with no press before it must not move the control back by a pixel it never moved,
// toggle, or click.
TEST(SButton, ReleaseWithoutPressChangesNothing)
{
    Host host(80, 24);
    SButton &b = *host.button;
    QSignalSpy clicks(&b, &SButton::clicked);
    const QPoint home = b.pos();
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_EQ(b.pos(), home);
    EXPECT_FALSE(b.checked);
    EXPECT_FALSE(b.isPressed());
    EXPECT_EQ(clicks.count(), 0);
}

// A second press while already pressed must not add a second pixel of offset. The one release
// restores the position, and checked ends true, so the repeated press adds no second toggle.
TEST(SButton, LostReleaseDoesNotShiftTheControlFurther)
{
    Host host(80, 24);
    SButton &b = *host.button;
    const QPoint home = b.pos();
    sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10}); // the first release never came
    EXPECT_EQ(b.pos(), home + QPoint(1, 1));
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_EQ(b.pos(), home);
    EXPECT_TRUE(b.checked);
}

// (200, 10) lies outside the 80-wide control. The release still toggles and restores the control,
// but it emits no click.
TEST(SButton, ReleaseOutsideTogglesButDoesNotClick)
{
    Host host(80, 24);
    SButton &b = *host.button;
    QSignalSpy clicks(&b, &SButton::clicked);
    sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {200, 10});
    EXPECT_TRUE(b.checked);
    EXPECT_EQ(clicks.count(), 0);
}

// The double-click event counts as a press: it moves the control down and its release moves it
// back. The sequence gives one click and one doubleClicked, and two toggles, so checked ends
// false.
TEST(SButton, DoubleClickRaisesOneClickAndOneDoubleClick)
{
    Host host(80, 24);
    SButton &b = *host.button;
    QSignalSpy clicks(&b, &SButton::clicked);
    QSignalSpy doubles(&b, &SButton::doubleClicked);
    const QPoint home = b.pos();
    // The platform's sequence: press, release, double-click, release.
    sendMouse(&b, QEvent::MouseButtonPress, Qt::LeftButton, {20, 10});
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    sendMouse(&b, QEvent::MouseButtonDblClick, Qt::LeftButton, {20, 10});
    EXPECT_EQ(b.pos(), home + QPoint(1, 1));
    sendMouse(&b, QEvent::MouseButtonRelease, Qt::LeftButton, {20, 10});
    EXPECT_EQ(b.pos(), home);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_FALSE(b.checked) << "two presses, two toggles";
}

// The window may write checked directly and then call update(). The next paint must draw the mark
// from the field, so the two grabs differ.
TEST(SButton, UpdateShowsACheckedWrittenDirectly)
{
    SButton b;
    b.resize(200, 23);
    b.SetIsCheckBox(true);
    const QImage crossed = b.grab().toImage();
    b.checked = true;
    b.update();
    const QImage ticked = b.grab().toImage();
    EXPECT_NE(crossed, ticked);
}

namespace {

// The caption colour is (0, 255, 255); the loose bounds also accept its antialiased edge pixels.
bool isAqua(QRgb px)
{
    return qRed(px) < 90 && qGreen(px) > 200 && qBlue(px) > 200;
}

// Columns holding the caption colour within [from, to).
std::pair<int, int> aquaColumns(const QImage &img, int from, int to)
{
    // Both stay -1 when no column in the range holds the colour. Each column stops at its first
    // match, since one pixel is enough to count it.
    int first = -1, last = -1;
    for (int x = from; x < to; ++x)
        for (int y = 0; y < img.height(); ++y)
            if (isAqua(img.pixel(x, y))) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
    return {first, last};
}

// Shared check box setup: a cyan bold 13-pixel caption at 375 × 23 on the given parent, which owns
// the returned control.
SButton *styledCheckBox(QWidget *parent, bool checked)
{
    auto *b = new SButton(parent);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    b->setFont(f);
    b->setFontColor(QColor(0, 255, 255));
    b->SetColor(12221788);
    b->SetBevel(7);
    b->SetSphereHeight(5);
    b->SetPhong(20);
    b->setGeometry(8, 8, 375, 23);
    b->SetIsCheckBox(true);
    b->SetChecked(checked);
    b->setCaption(QStringLiteral("Stretch wallpaper to fit the screen"));
    return b;
}

} // namespace

// The mark must start 1 to 6 pixels after markLeft, be more than 6 pixels wide and end before
// checkCaptionLeft. The caption must start 1 to 4 pixels after checkCaptionLeft and run past
// column 200. Both states are checked.
TEST(SButton, CheckBoxDrawsMarkAt16AndCaptionFrom36)
{
    QWidget window;
    window.resize(400, 40);
    for (bool checked : {false, true}) {
        SButton *b = styledCheckBox(&window, checked);
        const QImage img = b->grab().toImage();
        const auto [markFirst, markLast] = aquaColumns(img, 0, SButton::checkCaptionLeft);
        const auto [captionFirst, captionLast] = aquaColumns(img, SButton::checkCaptionLeft, img.width());
        EXPECT_GE(markFirst, SButton::markLeft + 1) << "checked " << checked;
        EXPECT_LE(markFirst, SButton::markLeft + 6) << "checked " << checked;
        EXPECT_GT(markLast, markFirst + 6) << "a mark of some width, checked " << checked;
        EXPECT_LT(markLast, SButton::checkCaptionLeft) << "checked " << checked;
        EXPECT_GE(captionFirst, SButton::checkCaptionLeft + 1) << "checked " << checked;
        EXPECT_LE(captionFirst, SButton::checkCaptionLeft + 4) << "checked " << checked;
        EXPECT_GT(captionLast, 200) << "the caption runs on, checked " << checked;
        // Deleted before the next pass makes its own control in the same place.
        delete b;
    }
}

// Only the mark area may differ between the two states; the caption strip must be identical pixel
// for pixel.
TEST(SButton, CheckMarkAndCrossDiffer)
{
    QWidget window;
    window.resize(400, 40);
    SButton *off = styledCheckBox(&window, false);
    SButton *on = styledCheckBox(&window, true);
    const QImage a = off->grab().toImage().copy(0, 0, SButton::checkCaptionLeft, 23);
    const QImage b = on->grab().toImage().copy(0, 0, SButton::checkCaptionLeft, 23);
    EXPECT_NE(a, b);
    const QImage captionA = off->grab().toImage().copy(SButton::checkCaptionLeft, 0, 300, 23);
    const QImage captionB = on->grab().toImage().copy(SButton::checkCaptionLeft, 0, 300, 23);
    EXPECT_EQ(captionA, captionB);
}

// Where a cross beside the caption would read as "marked", an unchecked box shows an empty box:
// a hollow square of the caption colour over a black shadow, its inside the face. Checked, and
// the caption, it looks as any check box.
TEST(SButton, EmptyBoxWhenOff)
{
    QWidget window;
    window.resize(400, 80);
    SButton *cross = styledCheckBox(&window, false);
    SButton *box = styledCheckBox(&window, false);
    // Moved below the first control so the two do not overlap in the window.
    box->move(8, 40);
    box->setOffMark(SButton::OffMark::EmptyBox);
    // Both grabs are converted to RGB32, so that equality and pixel reads do not depend on the
    // format grab() returns.
    const QImage crossed = cross->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage empty = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect mark(0, 0, SButton::checkCaptionLeft, 23);
    EXPECT_NE(empty.copy(mark), crossed.copy(mark));
    EXPECT_EQ(empty.copy(SButton::checkCaptionLeft, 0, 300, 23), crossed.copy(SButton::checkCaptionLeft, 0, 300, 23));

    // The bounding box of every caption-coloured pixel in the mark area, which is the outline of
    // the empty box.
    const QRect ink = [&] {
        QRect r;
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < SButton::checkCaptionLeft; ++x)
                if (isAqua(empty.pixel(x, y)))
                    r |= QRect(x, y, 1, 1);
        return r;
    }();
    ASSERT_TRUE(ink.isValid());
    EXPECT_EQ(ink.width(), ink.height()) << "a square";
    EXPECT_GE(ink.width(), 9);
    EXPECT_LE(ink.width(), 16);
    EXPECT_GE(ink.left(), SButton::markLeft);
    EXPECT_LT(ink.right(), SButton::checkCaptionLeft - 4) << "clear of the caption";
    // top + bottom is twice the square's centre row. A sum of 21 puts the centre at row 10.5, and
    // a tolerance of 2 in the sum allows one row either way.
    EXPECT_LE(std::abs((ink.top() + ink.bottom()) - 21), 2) << "centred as the caption is";
    // Hollow: every edge pixel of the caption colour, the middle the face's own.
    for (int i = 0; i < ink.width(); ++i) {
        EXPECT_TRUE(isAqua(empty.pixel(ink.left() + i, ink.top())) && isAqua(empty.pixel(ink.left() + i, ink.bottom())));
        EXPECT_TRUE(isAqua(empty.pixel(ink.left(), ink.top() + i)) && isAqua(empty.pixel(ink.right(), ink.top() + i)));
    }
    // The box's middle is the face itself. Pad pixels carry no alpha, so an opaque 0xFF alpha byte
    // is added before comparing.
    EXPECT_EQ(empty.pixel(ink.center()), 0xFF000000u | box->pad()->at(ink.center().x(), ink.center().y()));
    // The pixel diagonally up and left of the square is the black shadow.
    EXPECT_EQ(qGray(empty.pixel(ink.left() - 1, ink.top() - 1)), 0) << "shadowed";

    // Once checked, the empty-box control and the cross control must render exactly alike.
    box->checked = true;
    box->update();
    cross->checked = true;
    cross->update();
    EXPECT_EQ(box->grab().toImage(), cross->grab().toImage()) << "checked: the check mark";
}

// The mark font is the caption's point size plus 8, converted back to pixels at the control's DPI.
// 13 pixels is 10 points after rounding, so the mark is 18 points: at 96 dpi that is 18 × 96 / 72
// = 24 pixels. The mark font is not bold.
TEST(SButton, MarkFontIsCaptionSizePlusEightPoints)
{
    SButton b;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13); // 9.75 points, which the platform rounds to 10
    b.setFont(f);
    const double dpi = b.logicalDpiY();
    EXPECT_EQ(b.markFont().pixelSize(), static_cast<int>(std::lround(18 * dpi / 72.0)));
    EXPECT_FALSE(b.markFont().bold());
}

// With no caption, every pixel inside the mask must be the pad pixel itself; the alpha byte is
// masked off for the comparison.
TEST(SButton, EmptyCaptionShowsTheFaceOnly)
{
    SButton b;
    b.resize(124, 24);
    b.SetBevel(7);
    const QImage img = b.grab().toImage();
    const QRegion mask = b.mask();
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 124; ++x)
            if (mask.contains(QPoint(x, y))) {
                ASSERT_EQ(img.pixel(x, y) & 0x00FFFFFFu, b.pad()->at(x, y)) << x << "," << y;
            }
}

TEST(SButton, PushButtonCaptionIsCentredWithShadow)
{
    SButton b;
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    f.setBold(true);
    b.setFont(f);
    b.setFontColor(QColor(0, 255, 255));
    b.resize(124, 24);
    b.SetBevel(7);
    b.setCaption(QStringLiteral("Install"));
    const QImage img = b.grab().toImage();
    const auto [first, last] = aquaColumns(img, 0, 124);
    ASSERT_GE(first, 0);
    // Centred in (1, 1, W - 1, H - 1): the margins on both sides agree within rounding.
    EXPECT_NEAR(first - 1, 123 - 1 - last, 3);
    bool shadow = false;
    // Looks for a near-black pixel just left of the first caption column, which is where the
    // shadow falls.
    for (int y = 0; y < 24; ++y)
        if (qRed(img.pixel(first - 1, y)) < 40 && qGreen(img.pixel(first - 1, y)) < 40 && qBlue(img.pixel(first - 1, y)) < 60)
            shadow = true;
    EXPECT_TRUE(shadow) << "the black copy one pixel up and left";
}

// The control is 5 × 3, smaller than the 18 × 18 that four Bevel-9 quarters would need. Bevels of
// 0 and -4 must give an empty sphere, and painting must still stay inside the buffers.
TEST(SButton, TinyControlDoesNotOverrun)
{
    SButton b;
    b.resize(5, 3); // smaller than its four quarters
    b.SetBevel(9);
    EXPECT_EQ(b.pad()->width, 5);
    b.SetBevel(0);
    b.SetBevel(-4);
    EXPECT_EQ(b.sphere()->width, 0);
    (void)b.grab();
}

namespace {

// A window that records the keys its children leave to it.
struct KeyHost : QWidget {
    QList<int> keys;
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// autoRepeat marks the event as a repeat generated while the key is held.
void pressKey(QWidget *w, QEvent::Type type, int key, bool autoRepeat = false)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(w, &event);
}

// The check box's mark (inside the window shape, which leaves out row 0).
const QRect markArea(SButton::markLeft, 1, SButton::checkCaptionLeft - SButton::markLeft, 21);

// Converted to RGB32 so it compares equal to the screen capture when the pixels match.
QImage markOf(SButton &control)
{
    return control.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(markArea);
}

// The mark as the window shows it on screen: the window's backing store, not a fresh render of the
// control (grab() paints anew and would hide a missing repaint).
QImage markOnScreen(const QWidget &window, const QWidget &control)
{
    // Moves the mark area from the control's coordinates into the window's before capturing.
    const QRect r = markArea.translated(control.mapTo(&window, QPoint(0, 0)));
    return window.screen()
        ->grabWindow(window.winId(), r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// Delivers what is pending (the repaint requests among it) until the screen shows `expected`.
bool screenShows(const QWidget &window, const QWidget &control, const QImage &expected)
{
    QDeadlineTimer guard(10000); // a bound on a hang only: a repaint needs no time, just the event loop
    while (!guard.hasExpired()) {
        // Flushes posted events, which include the update() repaint requests. Then it handles the
        // rest for up to 20 ms, before capturing the screen again. It gives up with false after 10
        // seconds.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (markOnScreen(window, control) == expected)
            return true;
    }
    return false;
}

} // namespace

// Space works by press and release: the press moves the control down, auto-repeats change nothing,
// and the release clicks. Return and Enter must end the same way. Every key must also invert
// checked, as a mouse press does.
TEST(SButton, SpaceAndEnterClickLikeTheLeftButton)
{
    struct Case {
        int key;
        const char *name;
    };
    for (const Case &c : {Case{Qt::Key_Space, "Space"}, Case{Qt::Key_Return, "Return"}, Case{Qt::Key_Enter, "Enter"}}) {
        Host host(80, 24);
        SButton &b = *host.button;
        QSignalSpy clicks(&b, &SButton::clicked);
        const QPoint home = b.pos();
        pressKey(&b, QEvent::KeyPress, c.key);
        if (c.key == Qt::Key_Space) {
            EXPECT_EQ(b.pos(), home + QPoint(1, 1)) << "held Space presses the control down";
            EXPECT_EQ(clicks.count(), 0);
            pressKey(&b, QEvent::KeyPress, c.key, true); // auto-repeat while held
            EXPECT_EQ(b.pos(), home + QPoint(1, 1));
            pressKey(&b, QEvent::KeyRelease, c.key);
        } else {
            pressKey(&b, QEvent::KeyRelease, c.key);
        }
        EXPECT_EQ(b.pos(), home) << c.name;
        EXPECT_EQ(clicks.count(), 1) << c.name;
        EXPECT_TRUE(b.checked) << c.name << ": a press inverts checked as a mouse press does";
    }
}

// When the focus leaves during a held Space, the later release must not click or toggle, and the
// control must end at its home (10, 10).
TEST(SButton, SpaceHeldWhileTheFocusLeavesClicksNothing)
{
    KeyHost window;
    window.resize(300, 60);
    auto *b = new SButton(&window);
    b->setGeometry(10, 10, 80, 24);
    auto *other = new SButton(&window);
    other->setGeometry(100, 10, 80, 24);
    window.show();
    QApplication::setActiveWindow(&window);
    b->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(b->hasFocus());
    QSignalSpy clicks(b, &SButton::clicked);
    pressKey(b, QEvent::KeyPress, Qt::Key_Space);
    other->setFocus(Qt::TabFocusReason);
    pressKey(b, QEvent::KeyRelease, Qt::Key_Space);
    EXPECT_EQ(b->pos(), QPoint(10, 10));
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_FALSE(b->checked);
}

// Keys the control does not use must reach the parent window in order, without clicking.
TEST(SButton, EscapeAndLettersGoOnToTheWindow)
{
    KeyHost window;
    window.resize(300, 60);
    auto *b = new SButton(&window);
    b->setGeometry(10, 10, 80, 24);
    QSignalSpy clicks(b, &SButton::clicked);
    QTest::keyClick(b, Qt::Key_Escape);
    QTest::keyClick(b, Qt::Key_A);
    EXPECT_EQ(window.keys, (QList<int>{Qt::Key_Escape, Qt::Key_A}));
    EXPECT_EQ(clicks.count(), 0);
}

// The control takes Tab focus. The focus cue is drawn only when focus comes from the keyboard:
// mouse focus leaves the image unchanged.
TEST(SButton, TabReachesItAndOnlyKeyboardFocusShowsTheCue)
{
    QWidget window;
    window.resize(300, 60);
    auto *first = new SButton(&window);
    first->setGeometry(10, 10, 124, 24);
    first->SetBevel(7);
    auto *second = new SButton(&window);
    second->setGeometry(150, 10, 124, 24);
    second->SetBevel(7);
    for (SButton *b : {first, second}) {
        b->setFontColor(QColor(0, 255, 255));
        b->setCaption(QStringLiteral("Install"));
    }
    window.show();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(first->focusPolicy() & Qt::TabFocus);
    const QImage plain = second->grab().toImage();

    second->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(second->hasFocus());
    EXPECT_EQ(second->grab().toImage(), plain) << "a click gives the focus without the cue";

    first->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_TRUE(second->hasFocus()) << "Tab goes on to the next button";
    const QImage cued = second->grab().toImage();
    EXPECT_NE(cued, plain);
    // The cue is a solid line of the caption colour inside the face, off the caption's rows, with
    // a black line just outside it: plain on the blue face.
    int cuePixels = 0, edgePixels = 0;
    // Columns 10 to 113 are 104 pixels. Row 4 must be caption-coloured in every one of them, and
    // row 3 black in every one.
    for (int x = 10; x < 114; ++x) {
        cuePixels += isAqua(cued.pixel(x, 4)) ? 1 : 0;
        edgePixels += qGray(cued.pixel(x, 3)) == 0 ? 1 : 0;
    }
    EXPECT_EQ(cuePixels, 104) << "solid, not dotted";
    EXPECT_EQ(edgePixels, 104);
}

// Assistive tools see a push button. Its name follows the caption, its description is the tool
// tip, it is focusable and not checkable, and the press action clicks it. After the press the
// control is back at its Host position (10, 20).
TEST(SButton, AssistiveToolsSeeAPushButton)
{
    Host host(124, 24);
    SButton &b = *host.button;
    b.setCaption(QStringLiteral("Install"));
    b.setToolTip(QStringLiteral("Install selected image"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Install"));
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Install selected image"));
    EXPECT_TRUE(a->state().focusable);
    EXPECT_FALSE(a->state().checkable);
    b.setCaption(QStringLiteral("Change On Startup"));
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Change On Startup")) << "a new caption is the new name";

    QAccessibleActionInterface *actions = a->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicks(&b, &SButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // Waits for the signal with QSignalSpy::wait rather than counting straight away.
    EXPECT_TRUE(clicks.wait(5000)) << "the press action clicks";
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(b.pos(), QPoint(10, 20));
}

// As a check box the control reports the CheckBox role and a checkable state. The checked state
// follows the field whether it is written directly, toggled by mouse or toggled by key. The tool's
// own toggle action flips both the field and the drawn mark.
TEST(SButton, AssistiveToolsSeeACheckBoxWithItsState)
{
    Host host(375, 23);
    SButton &b = *host.button;
    b.SetIsCheckBox(true);
    b.setCaption(QStringLiteral("Stretch wallpaper to fit the screen"));
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(&b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::CheckBox);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Stretch wallpaper to fit the screen"));
    EXPECT_TRUE(a->state().checkable);
    EXPECT_FALSE(a->state().checked);

    b.checked = true; // as the window writes it, then update()
    b.update();
    EXPECT_TRUE(a->state().checked);
    QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_FALSE(b.checked);
    EXPECT_FALSE(a->state().checked) << "a mouse toggle is seen at once";
    QTest::keyClick(&b, Qt::Key_Space);
    EXPECT_TRUE(a->state().checked) << "and a keyboard one";

    // The tool's own toggle reaches the field and the face.
    const QImage ticked = b.grab().toImage();
    QAccessibleActionInterface *actions = a->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    actions->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(b.checked);
    EXPECT_FALSE(a->state().checked);
    EXPECT_NE(b.grab().toImage(), ticked);
}

// Compares against what the window actually shows, not against a fresh grab, so that a click that
// changes checked without a repaint fails.
TEST(SButton, CheckBoxShowsEveryClickAtOnce)
{
    QWidget window;
    window.resize(400, 40);
    SButton *box = styledCheckBox(&window, true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QImage ticked = markOf(*box);
    ASSERT_TRUE(screenShows(window, *box, ticked));

    // Renders the crossed mark by writing the field, then restores it. Nothing is repainted in
    // between, so the screen still shows the ticked mark.
    box->checked = false;
    const QImage crossed = markOf(*box);
    box->checked = true;
    ASSERT_NE(crossed, ticked);

    for (const auto &[expectChecked, expectedFace] : {std::pair{false, crossed}, std::pair{true, ticked}}) {
        // (100, 10) lies on the caption, so a click anywhere on the control toggles it, not just a
        // click on the mark.
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        ASSERT_EQ(box->checked, expectChecked);
        EXPECT_TRUE(screenShows(window, *box, expectedFace)) << "the mark on screen after a click to " << expectChecked;
    }
}
