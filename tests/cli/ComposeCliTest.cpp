// pellucarion-diri-cli compose, run as a user runs it.

#include "ImageSupport.h"
#include "TestSupport.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int exitCode;
    QString err;
    QString out;
};

Result runCompose(const QStringList &args,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(environment);
    p.start(QStringLiteral(PD_CLI_PATH), QStringList{"compose"} + args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitCode(), QString::fromLocal8Bit(p.readAllStandardError()),
            QString::fromLocal8Bit(p.readAllStandardOutput())};
}

class ComposeCli : public ::testing::Test {
protected:
    void SetUp() override
    {
        picture = dir.filePath("picture.png");
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(qRgb(200, 100, 50));
        ASSERT_TRUE(image.save(picture));
    }
    QTemporaryDir dir;
    QString picture;
};

} // namespace

TEST_F(ComposeCli, WritesTheWallpaperOfTheGivenDayAndSize)
{
    const QString out = dir.filePath("wall.bmp");
    const Result r = runCompose({picture, "-o", out, "--size", "1024x768", "--screen", "1024x768", "--no-stretch",
                                 "--date", "2000-11-15", "--locale", "en_US"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage w(out);
    ASSERT_EQ(w.size(), QSize(1024, 768));
    EXPECT_EQ(w.pixel(111, 84), qRgb(0, 0, 0)); // centred with a border
    EXPECT_EQ(w.pixel(112, 84), qRgb(200, 100, 50));
    EXPECT_EQ(w.pixel(773, 249), qRgb(255, 179, 0)); // the 15th framed
    EXPECT_EQ(pdtest::readFile(out).left(2), QByteArray("BM"));
}

TEST_F(ComposeCli, PngAndScreenDefaultWithoutDisplay)
{
    const QString out = dir.filePath("wall.png");
    const Result r = runCompose({picture, "-o", out, "--date", "2015-02-01"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // CTest runs on the offscreen platform: 1920 x 1080, stretched.
    const QImage w(out);
    EXPECT_EQ(w.size(), QSize(1920, 1080));
    EXPECT_EQ(w.pixel(0, 1079), qRgb(200, 100, 50));
}

TEST_F(ComposeCli, DecoderMessageOnOneLine)
{
    const QString text = dir.filePath("notes.jpg");
    pdtest::writeFile(text, "not a picture\n");
    const Result r = runCompose({text, "-o", dir.filePath("w.bmp")});
    EXPECT_EQ(r.exitCode, 1);
    // (Qt may add its own warnings on other lines.)
    EXPECT_TRUE(r.err.split('\n').contains("pellucarion-diri-cli: Cannot make a wallpaper of " + text + ": Decoder error: Unknown file type."))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("w.bmp")));
}

// Usage errors and --help: CliDoorsTest.cpp.

// With the screen size given, the launcher starts composing before Qt is loaded; the tool then
// takes that over. Started either way, the wallpaper is the same to the byte.
TEST_F(ComposeCli, EarlyAndLateStartsGiveTheSameBytes)
{
    const QStringList common = {"--size", "640x360", "--screen", "1280x720", "--no-stretch", "--date", "2000-11-15",
                                "--locale", "en_US"};
    const QString early = dir.filePath("early.bmp"), late = dir.filePath("late.bmp");
    ASSERT_EQ(runCompose(QStringList{picture, "-o", early} + common).exitCode, 0);
    // The launcher reads the common forms only: an --opt=value leaves the whole command to the tool.
    ASSERT_EQ(runCompose(QStringList{picture, "--output=" + late} + common).exitCode, 0);
    EXPECT_EQ(pdtest::readFile(early), pdtest::readFile(late));
    EXPECT_EQ(QImage(early).size(), QSize(640, 360));
}

// The darkened part of a wallpaper whose picture is one colour (200, 100, 50).
QRect darkened(const QImage &w)
{
    return pdtest::boxOfColour(w, qRgb(139, 69, 34));
}

struct FlagCase {
    const char *name;
    QStringList flags;
    QRect rect; // darkened, on 1024 x 768
};

class CalendarFlags : public ComposeCli, public ::testing::WithParamInterface<FlagCase> {};

// The calendar settings' flags, into a bitmap (which the launcher starts before Qt is loaded)
// and into a PNG (which the tool makes itself).
TEST_P(CalendarFlags, PutTheCalendarWhereTheyAsk)
{
    const FlagCase &c = GetParam();
    const QStringList common = QStringList{"--size", "1024x768", "--screen", "1024x768", "--locale", "de_DE"} + c.flags;
    for (const char *out : {"w.bmp", "w.png"}) {
        const Result r = runCompose(QStringList{picture, "-o", dir.filePath(out)} + common);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_EQ(darkened(QImage(dir.filePath(out))), c.rect) << out;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CalendarFlags,
    ::testing::Values(
        FlagCase{"defaults", {"--date", "2000-11-15"}, {616, 40, 368, 364}},
        FlagCase{"bottomLeft60", {"--date", "2000-11-15", "--corner", "bottom-left", "--calendar-size", "60"},
                 {40, 455, 276, 273}},
        FlagCase{"topLeft100", {"--date", "2000-11-15", "--corner=top-left", "--calendar-size=100"},
                 {40, 40, 460, 455}},
        // March 2015 begins on a Sunday: one week row more from Monday.
        FlagCase{"monday", {"--date", "2015-03-18", "--week-start", "monday"}, {616, 40, 368, 416}},
        FlagCase{"localeWithNumbers", {"--date", "2015-03-18", "--week-start", "locale", "--week-numbers"},
                 {584, 40, 400, 416}},
        FlagCase{"numbersOff", {"--date", "2015-03-18", "--week-numbers", "--no-week-numbers"}, {616, 40, 368, 364}},
        // Without the user's calendars there is nothing for the agenda: the calendar alone.
        // Three months beside each other, smaller than one alone, in the same corner.
        FlagCase{"threeMonths", {"--date", "2000-11-15", "--months", "3"}, {60, 40, 924, 336}},
        FlagCase{"agendaWithoutEvents",
                 {"--date", "2000-11-15", "--agenda", "titles", "--agenda-days", "14", "--agenda-lines", "2"},
                 {616, 40, 368, 364}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ComposeCli, EarlyAndLateStartsAgreeOnTheCalendarFlags)
{
    for (const QStringList &flags :
         {QStringList{"--week-start", "monday", "--week-numbers", "--corner", "bottom-right", "--calendar-size", "40"},
          QStringList{"--week-start", "locale", "--locale", "ar_EG", "--week-numbers", "--corner", "top-left"},
          QStringList{"--months", "3", "--corner", "bottom-left", "--title-colour", "#102030", "--calendar-font",
                      "Liberation Serif"}}) {
        const QStringList common =
            QStringList{"--size", "640x360", "--screen", "1280x720", "--date", "2016-01-20"} + flags;
        const QString early = dir.filePath("early.bmp"), late = dir.filePath("late.bmp");
        ASSERT_EQ(runCompose(QStringList{picture, "-o", early} + common).exitCode, 0);
        // An --opt=value leaves the whole command to the tool.
        ASSERT_EQ(runCompose(QStringList{picture, "--output=" + late} + common).exitCode, 0);
        EXPECT_EQ(pdtest::readFile(early), pdtest::readFile(late)) << flags.join(' ').toStdString();
    }
}

// With the user's calendars the launcher still starts before Qt: the agenda's box is known only
// once they are read, so its longest box comes unshaded and the tool shades the one it draws.
TEST_F(ComposeCli, EarlyStartWithTheCalendarsAndTheAgenda)
{
    const QString days = dir.filePath("days.ics");
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n";
    for (int i = 0; i < 3; ++i)
        ics += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i) + "\r\nDTSTAMP:20160101T000000Z\r\nDTSTART:2016012"
            + QByteArray::number(i + 1) + "T090000\r\nDURATION:PT1H\r\nSUMMARY:Meeting " + QByteArray::number(i)
            + "\r\nEND:VEVENT\r\n";
    pdtest::writeFile(days, ics + "END:VCALENDAR\r\n");
    const QString empty = dir.filePath("empty.ics");
    pdtest::writeFile(empty, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nEND:VCALENDAR\r\n");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("pd.cli.debug=true"));
    env.insert(QStringLiteral("PD_QT_DEBUG"), QStringLiteral("1")); // Qt's own handler: the debug line on stderr
    for (const QStringList &flags :
         {QStringList{"--events", days, "--agenda", "titles"},
          QStringList{"--events", days, "--agenda", "busy", "--agenda-lines", "2", "--corner", "bottom-left"},
          QStringList{"--events", days, "--agenda", "titles", "--legibility", "auto"},
          QStringList{"--events", empty, "--agenda", "titles"}, QStringList{"--events", days}}) {
        const QStringList common = QStringList{"--size", "640x360", "--screen", "1280x720", "--date", "2016-01-20",
                                               "--locale", "en_GB"}
            + flags;
        const QString early = dir.filePath("early.bmp"), late = dir.filePath("late.bmp");
        const Result r = runCompose(QStringList{picture, "-o", early} + common, env);
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("going on with the composition started before Qt")) << flags.join(' ').toStdString();
        ASSERT_EQ(runCompose(QStringList{picture, "--output=" + late} + common).exitCode, 0);
        EXPECT_EQ(pdtest::readFile(early), pdtest::readFile(late)) << flags.join(' ').toStdString();
    }
}

TEST_F(ComposeCli, CalendarFlagsWithWrongWords)
{
    const QString out = dir.filePath("w.bmp");
    const struct {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"--corner", "middle"}, "--corner takes top-right, top-left, bottom-right or bottom-left"},
        {{"--calendar-size", "50"}, "--calendar-size takes 40, 60, 80 or 100"},
        {{"--week-start"}, "--week-start takes sunday, monday or locale"},
        {{"--week-numbers=yes"}, "--week-numbers takes no value"},
        {{"--agenda", "on"}, "--agenda takes off, titles or busy"},
        {{"--agenda-days", "15"}, "--agenda-days takes 1, 2, 3"},
        {{"--agenda-lines=0"}, "--agenda-lines takes 1, 2, 3"},
        {{"--months", "4"}, "--months takes 1, 2 or 3"},
        {{"--title-colour", "#12345"}, "--title-colour takes a colour as #rrggbb, not '#12345'"},
        {{"--digit-colour", "red"}, "--digit-colour takes a colour as #rrggbb, not 'red'"},
        {{"--holiday-colour=#GGGGGG"}, "--holiday-colour takes a colour as #rrggbb, not '#GGGGGG'"},
        {{"--calendar-font", "Pellucarion No Such Family"},
         "--calendar-font: no font family 'Pellucarion No Such Family' is installed"},
    };
    for (const auto &c : cases) {
        const Result r = runCompose(QStringList{picture, "-o", out, "--screen", "800x600"} + c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out));
    EXPECT_TRUE(runCompose({"--help"}).out.contains("--corner CORNER"));
}

// The font and colour flags draw the calendar otherwise, in the same place.
TEST_F(ComposeCli, FontAndColoursChangeTheDrawingOnly)
{
    const QStringList common{picture, "--size", "1024x768", "--screen", "1024x768", "--date", "2000-11-15", "--locale",
                             "en_US"};
    const auto compose = [&](const QString &name, const QStringList &more) {
        const QString out = dir.filePath(name);
        const Result r = runCompose(common + QStringList{"-o", out} + more);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return QImage(out);
    };
    const QImage plain = compose("plain.bmp", {});
    const QImage coloured = compose("coloured.bmp", {"--today-colour", "#FF00FF"});
    const QImage serif = compose("serif.bmp", {"--calendar-font", "Liberation Serif"});
    EXPECT_EQ(coloured.pixel(773, 249), qRgb(255, 0, 255)); // the 15th's frame
    EXPECT_EQ(plain.pixel(773, 249), qRgb(255, 179, 0));
    EXPECT_EQ(darkened(serif), darkened(plain));
    EXPECT_NE(serif.copy(616, 40, 368, 52), plain.copy(616, 40, 368, 52)); // the header's glyphs
}

// An early start for arguments the tool then refuses is dropped without a trace.
TEST_F(ComposeCli, RefusedEarlyStartLeavesNothingBehind)
{
    const QString out = dir.filePath("w.bmp");
    const Result r = runCompose({picture, "-o", out, "--screen", "800x600", "--locale", "xx_nowhere"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"picture.png"});
}

// --events: the days of the calendar file are marked and the agenda lists them, inside the
// calendar's box; a file with nothing this month leaves the wallpaper as it was, byte for byte.
TEST_F(ComposeCli, EventsMarkTheirDaysInsideTheCalendar)
{
    const QString calendar = dir.filePath("days.ics");
    pdtest::writeFile(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                                "BEGIN:VEVENT\r\nUID:a\r\nDTSTAMP:20001101T000000Z\r\n"
                                "DTSTART;VALUE=DATE:20001122\r\nSUMMARY:Fair\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString elsewhere = dir.filePath("later.ics");
    pdtest::writeFile(elsewhere, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\n"
                                 "BEGIN:VEVENT\r\nUID:b\r\nDTSTAMP:20001101T000000Z\r\n"
                                 "DTSTART;VALUE=DATE:20010322\r\nSUMMARY:Later\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QStringList common{picture, "--size", "1024x768", "--screen", "1024x768", "--date", "2000-11-15", "--locale",
                             "en_US"};
    const auto compose = [&](const QString &name, const QStringList &more) {
        const QString out = dir.filePath(name);
        const Result r = runCompose(common + QStringList{"-o", out} + more);
        EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
        return out;
    };
    const QString plain = compose("plain.bmp", {});
    const QString marked = compose("marked.bmp", {"--events", calendar});
    const QString none = compose("none.bmp", {"--events", elsewhere, "--agenda", "titles"});
    EXPECT_EQ(pdtest::readFile(none), pdtest::readFile(plain));
    const QImage a(plain), b(marked);
    ASSERT_EQ(a.size(), b.size());
    QRect changed;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
    // Only the 22nd's cell (Wednesday of the fourth row) of the calendar at 616,40.
    EXPECT_FALSE(changed.isEmpty());
    EXPECT_TRUE(QRect(616, 40, 368, 364).contains(changed)) << changed.x() << "," << changed.y() << " "
                                                            << changed.width() << "x" << changed.height();
    EXPECT_LT(changed.width(), 368 / 7 + 1);
}
