// pellucarion-diri-cli compose --legibility auto: every text of the calendar reaches 4.5:1 against
// what lies behind it, measured on the composed wallpaper, on flat and photographic pictures.

#include "ContrastCheck.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

constexpr int W = 1600, H = 1200;

int runCompose(const QStringList &args, QString *err = nullptr)
{
    QProcess p;
    p.start(QStringLiteral(PD_CLI_PATH), QStringList{"compose"} + args);
    EXPECT_TRUE(p.waitForFinished(120000));
    if (err)
        *err = QString::fromLocal8Bit(p.readAllStandardError());
    return p.exitCode();
}

QImage picture(const std::function<QRgb(int x, int y, QRandomGenerator &noise)> &colour)
{
    QImage image(W, H, QImage::Format_RGB32);
    QRandomGenerator noise(20001115);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            image.setPixel(x, y, colour(x, y, noise));
    return image;
}

int clampByte(int v) { return std::clamp(v, 0, 255); }

QRgb jitter(int r, int g, int b, QRandomGenerator &noise, int amount)
{
    const auto d = [&] { return int(noise.bounded(2 * amount + 1)) - amount; };
    return qRgb(clampByte(r + d()), clampByte(g + d()), clampByte(b + d()));
}

struct PictureCase {
    const char *name;
    std::function<QRgb(int, int, QRandomGenerator &)> colour;
};

// Flat pictures where the designed calendar is hard to read, and photograph-like ones: a bright
// sky with a sun behind the calendar, a night with bright windows in it, a picture half snow half
// rock under the calendar.
const std::vector<PictureCase> &pictureCases()
{
    static const std::vector<PictureCase> cases = {
        {"white", [](int, int, QRandomGenerator &) { return qRgb(255, 255, 255); }},
        {"skyBlue", [](int, int, QRandomGenerator &) { return qRgb(135, 206, 250); }},
        {"midGrey", [](int, int, QRandomGenerator &) { return qRgb(128, 128, 128); }},
        {"black", [](int, int, QRandomGenerator &) { return qRgb(0, 0, 0); }},
        {"brightSky",
         [](int x, int y, QRandomGenerator &noise) {
             const int dx = x - 1250, dy = y - 150;
             if (dx * dx + dy * dy < 90 * 90)
                 return jitter(255, 250, 235, noise, 4);
             const int t = y * 110 / H;
             return jitter(120 + t, 180 + t / 2, 240, noise, 25);
         }},
        {"nightLights",
         [](int x, int y, QRandomGenerator &noise) {
             if ((x / 12) % 9 == 4 && (y / 16) % 7 == 3)
                 return jitter(255, 220, 150, noise, 10);
             return jitter(20 + y * 40 / H, 20 + y * 30 / H, 50, noise, 15);
         }},
        {"snowAndRock",
         [](int x, int y, QRandomGenerator &noise) {
             return x + y / 4 < 1350 ? jitter(240, 244, 250, noise, 12) : jitter(60, 50, 45, noise, 30);
         }},
    };
    return cases;
}

class Legibility : public ::testing::TestWithParam<std::size_t> {
protected:
    void SetUp() override
    {
        const PictureCase &c = pictureCases()[GetParam()];
        fitted = picture(c.colour);
        png = dir.filePath("picture.png");
        bmp = dir.filePath("picture.bmp");
        ASSERT_TRUE(fitted.save(png));
        ASSERT_TRUE(fitted.save(bmp));
        events = dir.filePath("days.ics");
        pdtest::writeFile(events, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                                  "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20001101T000000Z\r\n"
                                  "DTSTART;VALUE=DATE:20001122\r\nSUMMARY:Fair in town\r\nEND:VEVENT\r\n"
                                  "BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20001101T000000Z\r\n"
                                  "DTSTART:20001116T093000\r\nDTEND:20001116T110000\r\nSUMMARY:Dentist\r\n"
                                  "END:VEVENT\r\nEND:VCALENDAR\r\n");
        holidays = dir.filePath("holidays.ics");
        pdtest::writeFile(holidays, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                                    "BEGIN:VEVENT\r\nUID:h\r\nDTSTAMP:20001101T000000Z\r\n"
                                    "DTSTART;VALUE=DATE:20001123\r\nSUMMARY:Feast\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    }
    QImage compose(const QString &from, const QString &name, const QStringList &more)
    {
        const QString out = dir.filePath(name);
        QString err;
        EXPECT_EQ(runCompose(QStringList{from, "-o", out, "--screen", QStringLiteral("%1x%2").arg(W).arg(H), "--date",
                                         "2000-11-15", "--locale", "en_US", "--events", events, "--events",
                                         "holidays:" + holidays, "--agenda", "titles", "--agenda-days", "14"}
                                 + more,
                             &err),
                  0)
            << err.toStdString();
        return QImage(out).convertToFormat(QImage::Format_RGB32);
    }
    QTemporaryDir dir;
    QImage fitted;
    QString png, bmp, events, holidays;
};

} // namespace

TEST_P(Legibility, EveryTextReachesTheContrastOnEveryRoute)
{
    const QImage streamed = compose(png, "streamed.bmp", {"--legibility", "auto"});
    const pdtest::Legibility m = pdtest::measureLegibility(fitted, streamed);
    // The title, the weekday names, the numbers and the agenda are all there to be measured.
    EXPECT_GT(m.textPixels, 3000);
    EXPECT_GE(m.textColours, 3);
    EXPECT_GE(m.worst, 4.5) << "at " << m.worstAt.x() << "," << m.worstAt.y() << std::hex << " text " << m.worstText
                            << " behind " << m.worstBehind;
    // The same pixels whichever way the picture goes: rows streamed into the file or a canvas, or
    // the whole picture decoded (a bitmap has no row decoder).
    EXPECT_EQ(compose(png, "canvas.png", {"--legibility", "auto"}), streamed);
    EXPECT_EQ(compose(bmp, "whole.bmp", {"--legibility", "auto"}), streamed);
}

TEST_P(Legibility, OffIsTheDesignedCalendar)
{
    const QString plain = dir.filePath("plain.bmp"), off = dir.filePath("off.bmp");
    compose(png, "plain.bmp", {});
    compose(png, "off.bmp", {"--legibility", "off"});
    EXPECT_EQ(pdtest::readFile(off), pdtest::readFile(plain));
    // Darkened to 70 % (truncated) under the calendar.
    const pdtest::Legibility m = pdtest::measureLegibility(fitted, QImage(off));
    const QPoint middle = m.changed.center();
    const QRgb under = fitted.pixel(middle);
    for (const int v : {qRed(under), qGreen(under), qBlue(under)})
        EXPECT_EQ(m.shade[std::size_t(v)], int(static_cast<long double>(v) * 0.7)) << v;
}

INSTANTIATE_TEST_SUITE_P(Pictures, Legibility, ::testing::Range<std::size_t>(0, pictureCases().size()),
                         [](const auto &info) { return std::string(pictureCases()[info.param].name); });

// What auto chooses: the designed calendar where it is legible already; the least change to the
// picture otherwise, a light box with dark text on a white picture rather than a black box.
TEST(LegibilityChoice, DesignedWhereLegibleLightBoxOnWhite)
{
    QTemporaryDir dir;
    const auto composeFlat = [&](QRgb colour, const QString &legibility) {
        QImage image(W, H, QImage::Format_RGB32);
        image.fill(colour);
        const QString in = dir.filePath("flat.png"), out = dir.filePath("out.bmp");
        EXPECT_TRUE(image.save(in));
        EXPECT_EQ(runCompose({in, "-o", out, "--screen", "1600x1200", "--date", "2000-11-15", "--locale", "en_US",
                              "--legibility", legibility}),
                  0);
        return std::make_pair(image, QImage(out).convertToFormat(QImage::Format_RGB32));
    };
    // On black the designed calendar passes: auto leaves it as it is.
    EXPECT_EQ(composeFlat(qRgb(0, 0, 0), "auto").second, composeFlat(qRgb(0, 0, 0), "off").second);

    // On white the designed one does not (cyan on the 70 % grey is about 1.7:1) ...
    const auto [white, off] = composeFlat(qRgb(255, 255, 255), "off");
    EXPECT_LT(pdtest::measureLegibility(white, off).worst, 2.0);
    // ... and auto keeps the white: dark text on a light box.
    const auto [same, legible] = composeFlat(qRgb(255, 255, 255), "auto");
    const pdtest::Legibility m = pdtest::measureLegibility(white, legible);
    EXPECT_GE(m.worst, 4.5);
    EXPECT_EQ(m.shade[255], 255);
    EXPECT_LT(pdtest::wcagLuminance(m.worstText), 0.2);

    // On mid grey the designed 70 % box stays; the colours come lighter instead.
    const auto [grey, greyLegible] = composeFlat(qRgb(128, 128, 128), "auto");
    const pdtest::Legibility g = pdtest::measureLegibility(grey, greyLegible);
    EXPECT_EQ(g.shade[128], 89);
    EXPECT_GE(g.worst, 4.5);
}

// The launcher starts the picture before Qt is loaded (plain arguments): it leaves the box
// unshaded for the tool just as the tool's own start does, and a wrong word is refused.
TEST(LegibilityFlag, EarlyAndLateStartsAgreeAndWrongWordsAreRefused)
{
    QTemporaryDir dir;
    const QString in = dir.filePath("bright.png");
    ASSERT_TRUE(picture([](int x, int y, QRandomGenerator &noise) { return jitter(230, 235 - y / 40, 240 - x / 40, noise, 10); })
                    .save(in));
    const QStringList common{"--screen", "1600x1200", "--date", "2016-01-20", "--week-start", "monday", "--legibility",
                             "auto"};
    const QString early = dir.filePath("early.bmp"), late = dir.filePath("late.bmp");
    ASSERT_EQ(runCompose(QStringList{in, "-o", early} + common), 0);
    ASSERT_EQ(runCompose(QStringList{in, "--output=" + late} + common), 0); // left to the tool
    EXPECT_EQ(pdtest::readFile(early), pdtest::readFile(late));
    EXPECT_GE(pdtest::measureLegibility(QImage(in), QImage(early)).worst, 4.5);

    QString err;
    EXPECT_EQ(runCompose({in, "-o", dir.filePath("no.bmp"), "--legibility", "on"}, &err), 2);
    EXPECT_TRUE(err.contains("--legibility takes off or auto")) << err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("no.bmp")));
}
