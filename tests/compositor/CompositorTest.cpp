/*
 * Checks the compositor piece by piece, then whole. fitPicture chooses a mode, offset and size for
 * a picture on a canvas. blitPicture transfers in strips of eight columns and clips at every edge.
 * dimCalendarArea darkens only the picture's pixels under the calendar rectangle. composeWallpaper
 * goes from a saved file to the finished canvas. The low-level tests use pictures whose every
 * pixel encodes its own column and row, so a shifted or dropped column shows as a wrong colour.
 * Tests that change the global Config wrap the change in ConfigScope so it is restored afterwards.
 */
#include "compositor/Compositor.h"

#include "imaging/Decoder.h"
#include "settings/Config.h"

#include "ImageSupport.h"
#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Default screen for fitting and layout. A request of this size is an installed wallpaper; a
// smaller one is a preview, scaled by the request's width over this width (800 * 640 / 1024 =
// 500).
const QSize screen1024(1024, 768);
// A fixed today, so the calendar's month, its number of week rows and today's frame are the same
// on every run.
const QDate november15(2000, 11, 15); // rectangle (616, 40, 984, 404) on 1024 x 768

// A colour that tells a picture's column and row apart.
QRgb patternAt(int x, int y)
{
    // Red is the low byte of x and green the low byte of y. Blue packs the high bits of x into its
    // low four bits and those of y into its high four, since the shift binds tighter than the bar.
    // Every pixel up to 4095 on either axis therefore differs: (1000, 300) gives red 232, green 44
    // and blue 3 | 16 = 19.
    return qRgb(x & 0xFF, y & 0xFF, (x >> 8) | (y >> 8) << 4);
}

// Fills each four-byte pixel in B, G, R, fourth-byte order with patternAt's colour; the fourth
// byte gets a constant that pictureAt never reads.
Picture patternPicture(int w, int h)
{
    Picture p = Picture::allocate(w, h);
    for (int r = 0; r < h; ++r) {
        std::uint8_t *px = p.pictureRow(r);
        for (int x = 0; x < w; ++x, px += 4) {
            const QRgb c = patternAt(x, r);
            px[0] = std::uint8_t(qBlue(c));
            px[1] = std::uint8_t(qGreen(c));
            px[2] = std::uint8_t(qRed(c));
            px[3] = 0x5A;
        }
    }
    return p;
}

// Reads a picture pixel back as an opaque QRgb, dropping the fourth byte, so it compares directly
// with patternAt or with dimmed channel values.
QRgb pictureAt(const Picture &p, int x, int r)
{
    const std::uint8_t *px = p.pictureRow(r) + x * 4;
    return qRgb(px[2], px[1], px[0]);
}

// Pixels the blit does not reach keep this black, which the border checks expect.
QImage blackCanvas(int w, int h)
{
    QImage canvas(w, h, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

// Builds the context composeWallpaper needs. stretch chooses between stretching and centring or
// scaling, and the calendar is laid out for screen and today in US English, so its text does not
// follow the machine's locale.
ComposeContext composeContext(bool stretch, QSize screen = screen1024, QDate today = november15)
{
    ComposeContext c;
    c.stretch = stretch;
    c.calendar.layout.screen = screen;
    c.calendar.layout.today = today;
    c.calendar.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return c;
}

} // namespace

// One row of the fitting table: the canvas asked for, whether to stretch, and the mode, placement
// and strip count expected.
struct FitCase {
    const char *name;
    QSize request;
    bool stretch;
    FitMode mode;
    QRect placed; // offset and size of the picture drawn
    // Strips are eight columns wide, rounded up: 500 columns give 62 full strips and one of 4, so
    // 63.
    int strips;
};

class FittingTable : public ::testing::TestWithParam<FitCase> {};

// A 1024 x 768 screen and an 800 x 600 picture.
TEST_P(FittingTable, ModeOffsetSizeAndStrips)
{
    const FitCase &c = GetParam();
    // The picture is always 800 x 600 on a 1024 x 768 screen. Unstretched at full size it is
    // centred at ((1024 - 800) / 2, (768 - 600) / 2) = (112, 84). As a 640 x 480 preview it is
    // scaled by 640 / 1024 to 500 x 375 and centred at (70, 52), with the 52.5 truncated.
    const Fit fit = fitPicture(800, 600, c.request.width(), c.request.height(), c.stretch, screen1024);
    EXPECT_EQ(fit.mode, c.mode);
    EXPECT_EQ(QRect(fit.x, fit.y, fit.width, fit.height), c.placed);

    // The blit gets a pattern picture already at the fitted size, so only placement and strip
    // count are under test.
    const Picture drawn = patternPicture(fit.width, fit.height);
    QImage canvas = blackCanvas(c.request.width(), c.request.height());
    EXPECT_EQ(blitPicture(drawn, canvas, fit.x, fit.y), c.strips);
    // Every column of the picture reached the canvas, including those of a short last strip.
    for (int x = 0; x < fit.width; ++x) {
        // Canvas row fit.y holds picture row 0, whose pattern is qRgb(x & 0xFF, 0, x >> 8); the
        // last row is checked through patternAt.
        ASSERT_EQ(canvas.pixel(fit.x + x, fit.y), qRgb(x & 0xFF, 0, x >> 8)) << x;
        ASSERT_EQ(canvas.pixel(fit.x + x, fit.y + fit.height - 1), patternAt(x, fit.height - 1)) << x;
    }
    // The column just outside each side must still be black, proving the blit wrote no wider than
    // the fit; skipped where the picture touches the canvas edge.
    if (fit.x > 0) {
        EXPECT_EQ(canvas.pixel(fit.x - 1, fit.y), qRgb(0, 0, 0));
    }
    if (fit.x + fit.width < canvas.width()) {
        EXPECT_EQ(canvas.pixel(fit.x + fit.width, fit.y), qRgb(0, 0, 0));
    }
}

// Test names come from each case's name field, so a failure names its case.
INSTANTIATE_TEST_SUITE_P(
    Picture800x600, FittingTable,
    ::testing::Values(FitCase{"installStretched", {1024, 768}, true, FitMode::Stretched, {0, 0, 1024, 768}, 128},
                      FitCase{"installCentred", {1024, 768}, false, FitMode::Centred, {112, 84, 800, 600}, 100},
                      FitCase{"previewScaled", {640, 480}, false, FitMode::Scaled, {70, 52, 500, 375}, 63},
                      FitCase{"previewStretched", {640, 480}, true, FitMode::Stretched, {0, 0, 640, 480}, 80}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Fitting, PreviewOnAScreenOfItsOwnSizeIsCentred)
{
    // Here the screen itself is 640 x 480, so the request is not a preview. The picture is centred
    // at its own size, (640 - 800) / 2 = -80 and (480 - 600) / 2 = -60, and overhangs every side.
    const Fit fit = fitPicture(800, 600, 640, 480, false, QSize(640, 480));
    EXPECT_EQ(fit.mode, FitMode::Centred);
    EXPECT_EQ(QRect(fit.x, fit.y, fit.width, fit.height), QRect(-80, -60, 800, 600));
}

TEST(Fitting, ScaledSizeNeverBelowOnePixel)
{
    // 640 * 1 / 1024 would be 0.
    const Fit fit = fitPicture(1, 1, 640, 480, false, screen1024);
    // The size is raised to 1 x 1 and centred at ((640 - 1) / 2, (480 - 1) / 2) = (319, 239).
    EXPECT_EQ(fit.mode, FitMode::Scaled);
    EXPECT_EQ(QRect(fit.x, fit.y, fit.width, fit.height), QRect(319, 239, 1, 1));
}

TEST(Blit, OddWidthReachesEveryColumn)
{
    // 1003 columns: 125 strips of 8 and one of 3.
    const Picture picture = patternPicture(1003, 20);
    QImage canvas = blackCanvas(1024, 40);
    // Offset (5, 10): the picture covers columns 5..1007 and rows 10..29, and every other pixel
    // must stay black.
    EXPECT_EQ(blitPicture(picture, canvas, 5, 10), 126);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 1024; ++x) {
            const bool inside = x >= 5 && x < 1008 && y >= 10 && y < 30;
            ASSERT_EQ(canvas.pixel(x, y), inside ? patternAt(x - 5, y - 10) : qRgb(0, 0, 0)) << x << "," << y;
        }
}

TEST(Blit, LargePictureCentredIsClipped)
{
    // 1601 x 1201 centred on 1024 x 768: (-577 / 2, -433 / 2) = (-288, -216), truncated toward zero.
    const Fit fit = fitPicture(1601, 1201, 1024, 768, false, screen1024);
    ASSERT_EQ(fit.mode, FitMode::Centred);
    ASSERT_EQ(QPoint(fit.x, fit.y), QPoint(-288, -216));
    // Every canvas pixel must show picture pixel (x + 288, y + 216). The picture overhangs all
    // four sides, so clipping is checked on each.
    const Picture picture = patternPicture(1601, 1201);
    QImage canvas = blackCanvas(1024, 768);
    EXPECT_EQ(blitPicture(picture, canvas, fit.x, fit.y), 128); // columns 288..1311 are strips 36..163
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            ASSERT_EQ(canvas.pixel(x, y), patternAt(x + 288, y + 216)) << x << "," << y;
}

TEST(Blit, NothingVisibleNothingTransferred)
{
    const Picture picture = patternPicture(16, 16);
    QImage canvas = blackCanvas(32, 32);
    // At x -16 all 16 columns lie left of the canvas, and at y 32 every row lies below it, so no
    // strip is transferred.
    EXPECT_EQ(blitPicture(picture, canvas, -16, 0), 0);
    EXPECT_EQ(blitPicture(picture, canvas, 0, 32), 0);
    // At -12 only picture columns 12..15 show, at canvas columns 0..3. They lie in the one strip
    // for columns 8..15, and canvas column 4 stays black.
    EXPECT_EQ(blitPicture(picture, canvas, -12, 0), 1);
    EXPECT_EQ(canvas.pixel(3, 0), patternAt(15, 0));
    EXPECT_EQ(canvas.pixel(4, 0), qRgb(0, 0, 0));
}

TEST(Dimming, PixelValuesAndFourthByte)
{
    Picture p = Picture::allocate(1, 1);
    const std::uint8_t bgra[4] = {10, 100, 255, 200};
    std::copy(bgra, bgra + 4, p.data());
    // Picture and screen are both 1 x 1 and the rectangle covers that pixel, so the pixel lies
    // wholly under it. The checks show each colour byte dimmed and the fourth byte cleared.
    dimCalendarArea(p, TRect{0, 0, 1, 1}, 1, 1);
    EXPECT_EQ(p.data()[0], 6);
    EXPECT_EQ(p.data()[1], 69);
    EXPECT_EQ(p.data()[2], 178);
    EXPECT_EQ(p.data()[3], 0);
}

TEST(Dimming, OnlyThePicturesOwnPixelsUnderTheRectangle)
{
    // 400 x 300 centred on 1024 x 768 lies at (312, 234) to (712, 534); the rectangle
    // (616, 40, 984, 404) covers its columns 304..399 and rows 0..169.
    Picture picture = patternPicture(400, 300);
    const Picture original = picture;
    dimCalendarArea(picture, TRect{616, 40, 984, 404}, 1024, 768);
    for (int r = 0; r < 300; ++r)
        for (int x = 0; x < 400; ++x) {
            const QRgb before = pictureAt(original, x, r);
            // Picture pixel (x, r) sits on screen at (312 + x, 234 + r). It is under the rectangle
            // when 312 + x >= 616 and 234 + r < 404, that is x >= 304 and r < 170. The rectangle's
            // right edge 984 is past the picture's 712, so no right bound is needed.
            const bool under = x >= 304 && r < 170;
            const QRgb expected = under ? qRgb(dimmedValue(qRed(before)), dimmedValue(qGreen(before)),
                                               dimmedValue(qBlue(before)))
                                        : before;
            ASSERT_EQ(pictureAt(picture, x, r), expected) << x << "," << r;
        }
}

TEST(Dimming, PictureOutsideTheRectangleUntouched)
{
    Picture picture = patternPicture(200, 100); // at (412, 334) to (612, 434): left of the rectangle
    const Picture original = picture;
    dimCalendarArea(picture, TRect{616, 40, 984, 404}, 1024, 768);
    // Every byte is compared, the fourth included, so not even the byte that dimming clears may
    // change.
    EXPECT_TRUE(std::equal(picture.data(), picture.data() + picture.byteCount(), original.data()));
}

// Each test gets its own temporary directory, removed with the fixture.
class Compose : public ::testing::Test {
protected:
    // Saves image as PNG under name and returns its path. A failed save is reported, but the path
    // is still returned.
    std::string savePicture(const QImage &image, const char *name)
    {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path.toStdString();
    }
    QTemporaryDir dir;
};

TEST_F(Compose, CentredPictureDarkenedUnderTheCalendar)
{
    QImage source(800, 600, QImage::Format_RGB32);
    source.fill(qRgb(200, 100, 50));
    // The one-colour 800 x 600 picture lies at (112, 84) to (911, 683), so the calendar rectangle
    // (616, 40)-(984, 404) overlaps its top right and runs past its right edge.
    const QImage w = composeWallpaper(savePicture(source, "p.png"), 1024, 768, composeContext(false));
    ASSERT_EQ(w.size(), QSize(1024, 768));
    EXPECT_EQ(w.format(), QImage::Format_RGB32);
    EXPECT_EQ(w.pixel(111, 84), qRgb(0, 0, 0)); // border
    EXPECT_EQ(w.pixel(112, 84), qRgb(200, 100, 50));
    EXPECT_EQ(w.pixel(700, 420), qRgb(200, 100, 50)); // below the rectangle
    // Inside the rectangle and the picture, away from any text: 200 -> 139, 100 -> 69, 50 -> 34.
    EXPECT_EQ(w.pixel(618, 88), qRgb(139, 69, 34));
    EXPECT_EQ(w.pixel(618, 42), qRgb(0, 0, 0)); // above the picture
    EXPECT_EQ(w.pixel(900, 400), qRgb(139, 69, 34));
    // Inside the rectangle beyond the picture: the canvas's black.
    EXPECT_EQ(w.pixel(980, 400), qRgb(0, 0, 0));
    EXPECT_EQ(w.pixel(773, 249), qRgb(255, 179, 0)); // today's frame
}

TEST_F(Compose, StretchOfAScreenSizedPictureChangesNoPixel)
{
    // Every pixel differs, so any move or blend during resampling at scale 1 would make the
    // stretched result differ from the centred one.
    QImage source(1024, 768, QImage::Format_RGB32);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            source.setPixel(x, y, patternAt(x, y));
    const std::string path = savePicture(source, "screen.png");
    const QImage stretched = composeWallpaper(path, 1024, 768, composeContext(true));
    const QImage centred = composeWallpaper(path, 1024, 768, composeContext(false));
    EXPECT_EQ(stretched, centred);
    // Row 700 is below the rectangle's bottom 404, so the pattern comes through undimmed.
    EXPECT_EQ(stretched.pixel(5, 700), patternAt(5, 700));
}

TEST_F(Compose, PreviewScaledAndStretched)
{
    QImage source(800, 600, QImage::Format_RGB32);
    source.fill(qRgb(90, 90, 90));
    const std::string path = savePicture(source, "p.png");
    // In the preview the 800 x 600 picture becomes 500 x 375 at (70, 52), covering columns 70..569
    // and rows 52..426. The checks probe one pixel on either side of its left, right and bottom
    // edges.
    const QImage scaled = composeWallpaper(path, 640, 480, composeContext(false));
    ASSERT_EQ(scaled.size(), QSize(640, 480));
    EXPECT_EQ(scaled.pixel(69, 300), qRgb(0, 0, 0));
    EXPECT_EQ(scaled.pixel(70, 300), qRgb(90, 90, 90));
    EXPECT_EQ(scaled.pixel(569, 426), qRgb(90, 90, 90));
    EXPECT_EQ(scaled.pixel(570, 426), qRgb(0, 0, 0));
    EXPECT_EQ(scaled.pixel(70, 427), qRgb(0, 0, 0));
    const QImage stretched = composeWallpaper(path, 640, 480, composeContext(true));
    // Stretched, the picture reaches the canvas corners.
    EXPECT_EQ(stretched.pixel(0, 479), qRgb(90, 90, 90));
    EXPECT_EQ(stretched.pixel(639, 0), qRgb(90, 90, 90));
}

TEST_F(Compose, AlphaIsIgnored)
{
    QImage source(64, 64, QImage::Format_ARGB32);
    // Every pixel is fully transparent. Centred at (480, 352), away from the calendar rectangle,
    // the picture must show its own colour at (500, 384), neither blended with black nor dimmed.
    source.fill(qRgba(200, 100, 50, 0));
    const QImage w = composeWallpaper(savePicture(source, "a.png"), 1024, 768, composeContext(false));
    EXPECT_EQ(w.pixel(500, 384), qRgb(200, 100, 50));
}

TEST_F(Compose, GreyAndPalettePicturesInTheirOwnColours)
{
    QImage grey(64, 64, QImage::Format_Grayscale8);
    grey.fill(77);
    const QImage g = composeWallpaper(savePicture(grey, "g.png"), 1024, 768, composeContext(false));
    EXPECT_EQ(g.pixel(500, 384), qRgb(77, 77, 77));

    QImage indexed(64, 64, QImage::Format_Indexed8);
    // Entry 1 is filled, so the result must come from the colour table, not from the raw index.
    indexed.setColorTable({qRgb(10, 20, 30), qRgb(250, 40, 90)});
    indexed.fill(1);
    const QImage i = composeWallpaper(savePicture(indexed, "i.png"), 1024, 768, composeContext(false));
    EXPECT_EQ(i.pixel(500, 384), qRgb(250, 40, 90));
}

TEST_F(Compose, DecodingErrorsComeThrough)
{
    const QString text = dir.filePath("notes.jpg");
    pdtest::writeFile(text, "just some text, not a picture\n");
    try {
        composeWallpaper(text.toStdString(), 1024, 768, composeContext(true));
        FAIL() << "no error";
    } catch (const DecoderError &e) {
        EXPECT_STREQ(e.what(), "Decoder error: Unknown file type.\n");
    }
    EXPECT_THROW(composeWallpaper(dir.filePath("missing.png").toStdString(), 1024, 768, composeContext(true)),
                 DecoderError);
    EXPECT_THROW(composeWallpaper("", 1024, 768, composeContext(true)), DecoderError);
    // The same text file gives std::invalid_argument here, not the DecoderError seen above, so the
    // zero width is rejected before the file is decoded.
    EXPECT_THROW(composeWallpaper(text.toStdString(), 0, 768, composeContext(true)), std::invalid_argument);
}

namespace {

// The darkened part of a wallpaper composed from a picture of one colour (200, 100, 50).
QRect darkened(const QImage &w)
{
    // The box that pdtest::boxOfColour reports for the colour (200, 100, 50) dims to.
    return pdtest::boxOfColour(w, qRgb(139, 69, 34));
}

// The calendar settings as the program keeps them, for one composition.
class ConfigScope {
public:
    // Copies the global Config on entry and writes it back when the scope ends, so a test may
    // change calendar settings freely. The scope cannot be copied, so the saved settings are
    // restored once.
    ConfigScope() : saved_(Config) {}
    ~ConfigScope() { Config = saved_; }
    ConfigScope(const ConfigScope &) = delete;
    ConfigScope &operator=(const ConfigScope &) = delete;

private:
    ConfigRecord saved_;
};

} // namespace

// Every corner and every size of the settings: the darkened rectangle is where the layout's table
// puts it. 1024 x 768, November 2000 (4 Saturdays: 7 cells high).
struct CornerCase {
    // corner and size are raw Config values. The expected rectangles show corner 0 as top right, 1
    // top left, 2 bottom right and 3 bottom left, and sizes 0 to 3 as 40 % to 100 %.
    int corner, size;
    QRect rect;
};

// Combines the Compose fixture's temporary directory with a CornerCase parameter.
class CornersAndSizes : public Compose, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CornersAndSizes, DarkenedWhereTheTablePutsIt)
{
    const CornerCase &c = GetParam();
    QImage source(1024, 768, QImage::Format_RGB32);
    source.fill(qRgb(200, 100, 50));
    ConfigScope scope;
    Config.calendarPosition = c.corner;
    Config.calendarSize = c.size;
    // composeContextFromConfig builds the context from the Config just changed. Stretch is on, so
    // the screen-sized picture covers the canvas and dims everywhere under the box.
    const ComposeContext context =
        composeContextFromConfig(screen1024, november15, QLocale(QLocale::English, QLocale::UnitedStates), true);
    EXPECT_EQ(darkened(composeWallpaper(savePicture(source, "p.png"), 1024, 768, context)), c.rect);
}

// Right corners put the box at 1024 - 40 - width and bottom ones at 768 - 40 - height. At the
// default size that is 616 and 364.
INSTANTIATE_TEST_SUITE_P(
    Table, CornersAndSizes,
    ::testing::Values(
        // 40 %: width truncate(768 * 0.4f * 0.6) = 184, cell 26, 182 high, margin 4 raised to 40.
        CornerCase{0, 0, {800, 40, 184, 182}}, CornerCase{1, 0, {40, 40, 184, 182}},
        CornerCase{2, 0, {800, 546, 184, 182}}, CornerCase{3, 0, {40, 546, 184, 182}},
        // 60 %: 276 wide, cell 39, 273 high.
        CornerCase{0, 1, {708, 40, 276, 273}}, CornerCase{1, 1, {40, 40, 276, 273}},
        CornerCase{2, 1, {708, 455, 276, 273}}, CornerCase{3, 1, {40, 455, 276, 273}},
        // 80 %, the default: 368 wide, cell 52, 364 high.
        CornerCase{0, 2, {616, 40, 368, 364}}, CornerCase{1, 2, {40, 40, 368, 364}},
        CornerCase{2, 2, {616, 364, 368, 364}}, CornerCase{3, 2, {40, 364, 368, 364}},
        // 100 %: 460 wide, cell 65, 455 high; the margin of 28 is raised to 40.
        CornerCase{0, 3, {524, 40, 460, 455}}, CornerCase{1, 3, {40, 40, 460, 455}},
        CornerCase{2, 3, {524, 273, 460, 455}}, CornerCase{3, 3, {40, 273, 460, 455}}),
    [](const auto &info) {
        // Names such as corner0size2, since test names may hold only letters, digits and
        // underscores.
        return "corner" + std::to_string(info.param.corner) + "size" + std::to_string(info.param.size);
    });

TEST_F(Compose, WeeksFromTheLocalesFirstDayDarkenOneRowMore)
{
    // March 2015 begins on a Sunday; in German the week begins on Monday: 6 week rows, not 5.
    QImage source(1024, 768, QImage::Format_RGB32);
    source.fill(qRgb(200, 100, 50));
    const std::string path = savePicture(source, "p.png");
    ConfigScope scope;
    const QDate march(2015, 3, 18);
    const QLocale german(QLocale::German, QLocale::Germany);
    // With the settings as restored, March 2015 takes 7 cells of 52, 364 high.
    EXPECT_EQ(darkened(composeWallpaper(path, 1024, 768, composeContextFromConfig(screen1024, march, german, true))),
              QRect(616, 40, 368, 364));
    // With weekStart set to 2 the box gains a row of 52, to 416: the sixth week row that a Monday
    // start gives March 2015.
    Config.weekStart = 2;
    EXPECT_EQ(darkened(composeWallpaper(path, 1024, 768, composeContextFromConfig(screen1024, march, german, true))),
              QRect(616, 40, 368, 416));
    // With week numbers, half a cell and an eighth more on the left.
    Config.weekNumbers = true;
    // 52 / 2 + 52 / 8 = 32.5, so the box widens left by 32, from 616 to 584, and is 400 wide.
    EXPECT_EQ(darkened(composeWallpaper(path, 1024, 768, composeContextFromConfig(screen1024, march, german, true))),
              QRect(584, 40, 400, 416));
}

// The week numbers and their shadows keep off the left edge of the darkened box, at every size
// and in each corner.
TEST_F(Compose, WeekNumbersKeepOffTheDarkenedEdge)
{
    QImage source(1024, 768, QImage::Format_RGB32);
    source.fill(qRgb(200, 100, 50));
    const std::string path = savePicture(source, "p.png");
    ConfigScope scope;
    Config.weekNumbers = true;
    // The picture's colour once dimmed; anything else inside the box is drawn calendar content.
    const QRgb dark = qRgb(dimmedValue(200), dimmedValue(100), dimmedValue(50));
    // December 2026: numbers of two digits in every row, 49 to 53; today a Sunday, so that no
    // guide runs out to the left edge.
    const QDate december(2026, 12, 13);
    // Only corners 0 and 1, the top-right and top-left boxes. Sizes 0 to 3 give cells of 26 to 65.
    for (int size = 0; size < 4; ++size) {
        for (int corner : {0, 1}) {
            Config.calendarSize = size;
            Config.calendarPosition = corner;
            const QImage w = composeWallpaper(
                path, 1024, 768, composeContextFromConfig(screen1024, december, QLocale(QLocale::English), true));
            const QRect box = darkened(w);
            ASSERT_TRUE(box.isValid());
            const int cell = box.height() / 7; // header, weekday names and five week rows
            int clear = 0;                      // columns from the edge with nothing drawn
            // Counts columns from the box's left edge that hold only dimmed picture from the third
            // cell row down, skipping the header and weekday names. The count stops at the first
            // column with a drawn pixel, or at half a cell.
            for (bool empty = true; empty && clear < cell / 2; clear += empty ? 1 : 0)
                for (int y = box.top() + 2 * cell; y <= box.bottom() && empty; ++y)
                    empty = w.pixel(box.left() + clear, y) == dark;
            // The clearance must be at least a tenth of a cell and never under 2: a cell of 52
            // needs 5 clear columns, a cell of 26 needs 2.
            EXPECT_GE(clear, std::max(2, cell / 10)) << "size " << size << " corner " << corner;
        }
    }
}
