// pellucarion-diri-cli compose: the calendar wallpaper of one picture, as the program makes it.

#include "Command.h"

#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "imaging/Decoder.h"
#include "imaging/Picture.h"
#include "settings/Config.h"

#include <QFile>
#include <QGuiApplication>
#include <QBuffer>
#include <QScreen>
#include <exception>
#include <memory>

namespace {

const char *const name = "compose";
static_assert(cmdline::kMaxPixels == Picture::kMaxPixels, "a size on the command line is a picture the program can hold");

QSize primaryScreenSize()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen || QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QSize(1920, 1080);
    return screen->size() * screen->devicePixelRatio();
}

struct Options {
    QString picture, output;
    QSize size, screen;
    bool stretch = true;
    QDate today = QDate::currentDate();
    QLocale locale = QLocale::system();
    bool png = false;
};

int run(const cmdline::Arguments &args)
{
    Options o;
    o.picture = args.positionals().first();
    o.output = args.value("output");
    o.size = args.size("size");
    o.screen = args.size("screen");
    o.stretch = qstrcmp(args.lastGiven({"stretch", "no-stretch"}), "no-stretch") != 0;
    if (args.isSet("date"))
        o.today = args.date("date");
    if (args.isSet("locale"))
        o.locale = QLocale(args.value("locale"));
    o.png = o.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (!o.png && !o.output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return usageError(name, QStringLiteral("the output file must end in .bmp or .png"));
    if (!o.screen.isValid())
        o.screen = primaryScreenSize();
    if (!o.size.isValid())
        o.size = o.screen;

    std::unique_ptr<BitmapComposer> started = takeEarlyComposition();
    try {
        const ComposeContext context = composeContextFromConfig(o.screen, o.today, o.locale, o.stretch);
        // The launcher read the arguments without Qt; where it read them otherwise (Qt's own
        // options, a date or layout it got differently), its composition is not this one.
        if (started
            && (started->picture() != cmdline::toBytes(o.picture) || started->bmpPath() != cmdline::toBytes(o.output)
                || !(started->layout() == streamLayout(o.size.width(), o.size.height(), context))))
            started.reset();
        if (o.png) {
            const QImage wallpaper = composeWallpaper(cmdline::toBytes(o.picture), o.size.width(), o.size.height(), context);
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            QString error = QStringLiteral("cannot encode the PNG");
            if (!wallpaper.save(&png, "PNG") || !writeFileBytes(cmdline::toBytes(o.output), png.data(), &error))
                return failure(QStringLiteral("Cannot write %1: %2").arg(o.output, error));
        } else if (started) {
            WallpaperFileComposer(std::move(started), context).finish();
        } else {
            composeWallpaperFile(cmdline::toBytes(o.picture), o.size.width(), o.size.height(), context, cmdline::toBytes(o.output));
        }
    } catch (const std::exception &e) {
        // The decoder's message as it is ("Decoder error: ..."), on one line.
        return failure(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

const CliRegistration registration{
    {kProgram, name, "Compose the calendar wallpaper of a picture",
     "Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened\n"
     "under the calendar, and the month drawn on top.",
     {{'o', "output", Kind::File, "OUT.bmp|OUT.png",
       "where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG", true},
      {0, "size", Kind::Size, "WxH", "size of the wallpaper (default: the screen size)"},
      {0, "screen", Kind::Size, "WxH",
       "the screen size the layout assumes (default: the primary screen in device pixels; 1920x1080 without a "
       "display)"},
      {0, "stretch", Kind::Flag, nullptr, "stretch the picture over the whole wallpaper (default)"},
      {0, "no-stretch", Kind::Flag, nullptr, "centre it unscaled (scaled down when --size differs from --screen)"},
      {0, "date", Kind::Date, "YYYY-MM-DD", "the day the calendar shows as today (default: today)"},
      {0, "locale", Kind::Locale, "NAME", "month and weekday names, e.g. de_DE (default: the user's locale)"}},
     {{"PICTURE", Kind::File, "the picture"}}},
    run};

} // namespace
