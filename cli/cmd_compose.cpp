// pellucarion-diri-cli compose: the calendar wallpaper of one picture, as the program makes it.

#include "Command.h"

#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "imaging/Decoder.h"
#include "imaging/Picture.h"
#include "platform/DesktopWallpaper.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "wallpaper/StandardEnvironment.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <exception>
#include <memory>
#include <optional>

namespace {

const char *const name = "compose";
const char *const synopsis =
    "PICTURE -o OUT.bmp|OUT.png [--size WxH] [--screen WxH] [--stretch|--no-stretch] [--date YYYY-MM-DD] "
    "[--locale NAME] [--week-start DAY] [--week-numbers] [--corner CORNER] [--calendar-size PCT]\n"
    "       pellucarion-diri-cli compose PICTURE --monitors -o DIR [--calendar-monitors primary|all] "
    "[--stretch|--no-stretch] [--date YYYY-MM-DD] [--locale NAME] [CALENDAR FLAGS]";

void printHelp()
{
    cliOut() << Cli::tr("Usage: pellucarion-diri-cli %1 %2\n"
                     "Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened\n"
                     "under the calendar, and the month drawn on top.\n"
                     "\n"
                     "  -o, --output FILE  where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG\n"
                     "  --size WxH         size of the wallpaper (default: the screen size)\n"
                     "  --screen WxH       the screen size the layout assumes (default: the primary screen in\n"
                     "                     device pixels; 1920x1080 without a display)\n"
                     "  --stretch          stretch the picture over the whole wallpaper (default)\n"
                     "  --no-stretch       centre it unscaled (scaled down when --size differs from --screen)\n"
                     "  --date YYYY-MM-DD  the day the calendar shows as today (default: today)\n"
                     "  --locale NAME      month and weekday names, e.g. de_DE (default: the user's locale)\n")
                    .arg(QLatin1String(name), QLatin1String(synopsis))
             << Cli::tr("  --monitors         a wallpaper for every monitor, into the files install would write\n"
                        "                     (Pellucarion.bmp for the primary, Pellucarion-NAME.bmp for the others,\n"
                        "                     Pellucarion-all.bmp where the desktop spans one picture) in the\n"
                        "                     directory given by -o\n"
                        "  --calendar-monitors primary|all\n"
                        "                     with --monitors: the calendar on the primary monitor or on every one\n"
                        "                     (default: the CalendarMonitors setting, primary when none)\n")
             << "\n"
             << Cli::tr("The calendar:\n")
             << optionFlagsHelp(Cli::tr("defaults: sunday, no week numbers, top-right, 80"));
    cliOut().flush();
}

bool parseSize(const QString &text, QSize &size)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    size = QSize(match.captured(1).toInt(), match.captured(2).toInt());
    // QImage refuses sides above 32767; so does the BMP we write. The area stays within the picture
    // cap, so that a mistyped size is a usage error rather than gigabytes of canvas.
    return size.width() >= 1 && size.height() >= 1 && size.width() <= 32767 && size.height() <= 32767
        && qint64(size.width()) * size.height() <= Picture::kMaxPixels;
}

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
    bool help = false;
    bool png = false;
    bool monitors = false;
    std::optional<bool> calendarEverywhere;
};

// Fills options from args; returns the usage error, or an empty string.
QString parse(const QStringList &args, Options &o)
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args[i];
        const auto value = [&](QString &out) {
            if (i + 1 >= args.size())
                return false;
            out = args[++i];
            return true;
        };
        QString v;
        const OptionSetting *setting = nullptr;
        if (arg == QLatin1String("--help") || arg == QLatin1String("-h")) {
            o.help = true;
            return {};
        } else if (arg == QLatin1String("-o") || arg == QLatin1String("--output")) {
            if (!value(o.output))
                return Cli::tr("%1 needs a file name").arg(arg);
        } else if (arg == QLatin1String("--size") || arg == QLatin1String("--screen")) {
            QSize &target = arg == QLatin1String("--size") ? o.size : o.screen;
            if (!value(v) || !parseSize(v, target))
                return Cli::tr("%1 takes WIDTHxHEIGHT, each 1 to 32767, at most %2 pixels in all")
                    .arg(arg)
                    .arg(Picture::kMaxPixels);
        } else if (arg == QLatin1String("--monitors")) {
            o.monitors = true;
        } else if (arg == QLatin1String("--calendar-monitors")) {
            if (!value(v) || (v != QLatin1String("primary") && v != QLatin1String("all")))
                return Cli::tr("--calendar-monitors takes primary or all");
            o.calendarEverywhere = v == QLatin1String("all");
        } else if (arg == QLatin1String("--stretch")) {
            o.stretch = true;
        } else if (arg == QLatin1String("--no-stretch")) {
            o.stretch = false;
        } else if (arg == QLatin1String("--date")) {
            if (!value(v) || !(o.today = QDate::fromString(v, Qt::ISODate)).isValid())
                return Cli::tr("--date takes a date as YYYY-MM-DD");
        } else if (arg == QLatin1String("--locale")) {
            if (!value(v))
                return Cli::tr("--locale needs a name");
            o.locale = QLocale(v);
            if (o.locale.language() == QLocale::C && v != QLatin1String("C"))
                return Cli::tr("unknown locale '%1'").arg(v);
        } else if ((setting = takeOptionFlag(args, i, Config, &v)) || !v.isEmpty()) {
            // The calendar settings go straight into the record the composition reads; this
            // command never loads the saved ones.
            if (!setting)
                return v;
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            return Cli::tr("unknown option '%1'").arg(arg);
        } else if (o.picture.isNull()) {
            o.picture = arg;
        } else {
            return Cli::tr("one picture only");
        }
    }
    if (o.picture.isNull())
        return Cli::tr("no picture given");
    if (o.monitors) {
        if (o.output.isEmpty())
            return Cli::tr("no output directory given (--monitors -o DIR)");
        if (o.size.isValid() || o.screen.isValid())
            return Cli::tr("--monitors composes at the monitors' own sizes: no --size or --screen");
        return {};
    }
    if (o.calendarEverywhere)
        return Cli::tr("--calendar-monitors goes with --monitors");
    if (o.output.isEmpty())
        return Cli::tr("no output file given (-o OUT.bmp or OUT.png)");
    o.png = o.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (!o.png && !o.output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return Cli::tr("the output file must end in .bmp or .png");
    return {};
}

// --monitors: what install would write for the monitors of this moment, into o.output.
int composeForMonitors(const Options &o)
{
    const QString dir = o.output;
    if (!QDir().mkpath(dir))
        return failure(Cli::tr("Cannot make the directory %1").arg(dir));
    std::shared_ptr<DesktopWallpaper> desktop;
    try {
        desktop = createDesktopWallpaper();
    } catch (const DesktopError &) {
        // No desktop to set: the monitors all the same, and no spanned picture.
    }
    const MonitorLayout layout = desktop ? desktop->monitors() : findMonitors(DesktopBackend::None);
    InstallEnvironment env = standardInstallEnvironment(o.stretch, primaryScreenSize());
    env.today = o.today;
    env.locale = o.locale;
    env.calendarOnEveryMonitor = o.calendarEverywhere.value_or(calendarOnEveryMonitorSetting());
    const std::string file = cliBytes(QDir(dir).filePath(QString::fromLatin1(wallpaperFileName)));
    try {
        const MonitorWallpapers made =
            composeMonitorWallpapers(cliBytes(o.picture), env, file, layout, desktop && desktop->spansMonitors());
        for (std::size_t i = 0; i < made.files.size(); ++i) {
            if (made.layout.monitors.empty())
                cliOut() << QFile::decodeName(QByteArray::fromStdString(made.files[i])) << "\n";
            else
                cliOut() << describeMonitor(made.layout.monitors[i]) << "\t"
                         << QFile::decodeName(QByteArray::fromStdString(made.files[i])) << "\n";
        }
        if (!made.spanned.empty())
            cliOut() << Cli::tr("all monitors") << "\t" << QFile::decodeName(QByteArray::fromStdString(made.spanned)) << "\n";
        cliOut().flush();
    } catch (const std::exception &e) {
        return failure(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

int run(const QStringList &args)
{
    Options o;
    const QString error = parse(args, o);
    if (!error.isEmpty())
        return usageError(name, error);
    if (o.help) {
        printHelp();
        return 0;
    }
    if (o.monitors)
        return composeForMonitors(o);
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
            && (started->picture() != cliBytes(o.picture) || started->bmpPath() != cliBytes(o.output)
                || !(started->layout() == streamLayout(o.size.width(), o.size.height(), context))))
            started.reset();
        if (o.png) {
            const QImage wallpaper = composeWallpaper(cliBytes(o.picture), o.size.width(), o.size.height(), context);
            QSaveFile file(o.output);
            if (!file.open(QIODevice::WriteOnly) || !wallpaper.save(&file, "PNG") || !file.commit())
                return failure(Cli::tr("Cannot write %1: %2").arg(o.output, file.errorString()));
        } else if (started) {
            WallpaperFileComposer(std::move(started), context).finish();
        } else {
            composeWallpaperFile(cliBytes(o.picture), o.size.width(), o.size.height(), context, cliBytes(o.output));
        }
    } catch (const std::exception &e) {
        // The decoder's message as it is ("Decoder error: ..."), on one line.
        return failure(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

const CliRegistration registration{name, synopsis, QT_TRANSLATE_NOOP("Cli", "Compose the calendar wallpaper of a picture"), run};

} // namespace
