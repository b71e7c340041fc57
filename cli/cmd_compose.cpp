// pellucarion-diri-cli compose: the calendar wallpaper of one picture, as the program makes it.

#include "Command.h"

#include "compositor/BmpFile.h"
#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "feeds/FeedFetcher.h"
#include "feeds/Feeds.h"
#include "imaging/Decoder.h"
#include "imaging/Picture.h"
#include "platform/Screen.h"
#include "platform/desktops/DesktopFactory.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "wallpaper/Installer.h"
#include "wallpaper/StandardEnvironment.h"

#include <QBuffer>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

namespace {

// The command's name, used in its table and in every usageError.
const char *const name = "compose";
// Compilation fails if the parser's size limit and Picture's limit ever differ, so a --size the
// parser accepts is always one a Picture can hold.
static_assert(cmdline::kMaxPixels == Picture::kMaxPixels, "a size on the command line is a picture the program can hold");

// Everything run reads from the arguments. Without flags the defaults are: stretch on, today's
// date, the system locale, light style, and a single wallpaper.
struct Options {
    QString picture, output;
    QSize size, screen;
    bool stretch = true;
    QDate today = QDate::currentDate();
    QLocale locale = QLocale::system();
    bool png = false;
    bool monitors = false;
    bool dark = false; // --style dark
    // This stays empty when --calendar-monitors is absent, so the saved setting decides. run
    // refuses the flag unless --monitors is also given.
    std::optional<bool> calendarEverywhere;
    QStringList events; // --events only: the saved sources are not read either
};

// mkdir -p on the path's bytes, so that a name that is not UTF-8 is made as given.
bool makeDirectories(const std::string &path)
{
    // The error_code overloads keep a failure from throwing. Success is judged by is_directory
    // alone, so an existing directory counts as success and an existing file at that path counts
    // as failure.
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

// The failure as install says it: which picture, which step, and why.
int pictureFailure(const std::string &picture, const std::exception &e)
{
    // A BmpWriteError is reported as the Save stage; any other exception is reported as Compose.
    const InstallError::Stage stage = dynamic_cast<const BmpWriteError *>(&e) ? InstallError::Save : InstallError::Compose;
    return failure(QString::fromLocal8Bit(InstallError(picture, stage, errorText(e)).describe()));
}

// --monitors: what install would write for the monitors of this moment, into o.output.
int composeForMonitors(const Options &o)
{
    const std::string dir = cmdline::toBytes(o.output);
    if (!makeDirectories(dir))
        return failure(Cli::tr("Cannot make the directory %1").arg(o.output));
    std::shared_ptr<DesktopWallpaper> desktop;
    // When createDesktopWallpaper throws DesktopError, desktop stays null. The monitors then come
    // from findMonitors with no backend, and no spanned picture is asked for.
    try {
        desktop = createDesktopWallpaper(wallpaperCommandSetting());
    } catch (const DesktopError &) {
        // No desktop to set: the monitors all the same, and no spanned picture.
    }
    const MonitorLayout layout = desktop ? desktop->monitors() : findMonitors(DesktopBackend::None);
    InstallEnvironment env = standardInstallEnvironment(o.stretch, primaryScreenSize());
    env.today = o.today;
    env.eventSources = o.events;
    env.locale = o.locale;
    // The flag, when given, overrides the saved CalendarMonitors setting.
    env.calendarOnEveryMonitor = o.calendarEverywhere.value_or(calendarOnEveryMonitorSetting());
    env.darkStyle = o.dark;
    const std::string file = joinPath(dir, wallpaperFileName);
    try {
        const MonitorWallpapers made = composeMonitorWallpapers(cmdline::toBytes(o.picture), env, file, layout,
                                                                desktop && desktop->spansMonitors());
        // made.files and made.layout.monitors are read with the same index. With no monitors in
        // the layout, only the paths are printed, one per line; otherwise each line is the
        // monitor's description, a tab, then its file.
        for (std::size_t i = 0; i < made.files.size(); ++i) {
            if (made.layout.monitors.empty())
                cliOut() << decodedPath(made.files[i]) << "\n";
            else
                cliOut() << describeMonitor(made.layout.monitors[i]) << "\t"
                         << decodedPath(made.files[i]) << "\n";
        }
        // A spanned file exists only when the desktop spans one picture over every monitor.
        if (!made.spanned.empty())
            cliOut() << Cli::tr("all monitors") << "\t" << decodedPath(made.spanned) << "\n";
        cliOut().flush();
    } catch (const std::exception &e) {
        // Both composition errors and errors while printing end here and exit with status 1.
        return pictureFailure(cmdline::toBytes(o.picture), e);
    }
    return 0;
}

// The order matters. The calendar flags must be in Config before composeContextFromConfig reads
// it, and the events must be refreshed before addUserDays reads them.
int run(const cmdline::Arguments &args)
{
    Options o;
    o.picture = args.positionals().first();
    o.output = args.value("output");
    o.size = args.size("size");
    o.screen = args.size("screen");
    // The later of --stretch and --no-stretch wins, so "--no-stretch --stretch" stretches.
    // Stretching stays on unless the last one given was --no-stretch.
    o.stretch = qstrcmp(args.lastGiven({"stretch", "no-stretch"}), "no-stretch") != 0;
    if (args.isSet("date"))
        o.today = args.date("date");
    if (args.isSet("locale"))
        o.locale = QLocale(args.value("locale"));
    o.monitors = args.isSet("monitors");
    // The parser accepts only light or dark, so any value other than dark means light.
    o.dark = args.value("style") == QLatin1String("dark");
    if (args.isSet("calendar-monitors"))
        o.calendarEverywhere = args.value("calendar-monitors") == QLatin1String("all");
    // The calendar settings go straight into the record the composition reads; this command
    // never loads the saved ones.
    if (const CalendarFlags flags = takeCalendarFlags(args, Config); !flags.error.isEmpty())
        return usageError(name, flags.error);
    // The given sources are fetched now, so the composition sees their current events. Without
    // --events, o.events stays empty.
    if (args.isSet("events")) {
        o.events = eventSources(args);
        feeds::refreshNow(o.events, feeds::refreshInterval());
    }
    // Each monitor sets its own size, so --size or --screen here is a usage error with exit status
    // 2.
    if (o.monitors) {
        if (o.size.isValid() || o.screen.isValid())
            return usageError(name, Cli::tr("--monitors composes at the monitors' own sizes: no --size or --screen"));
        return composeForMonitors(o);
    }
    if (o.calendarEverywhere)
        return usageError(name, Cli::tr("--calendar-monitors goes with --monitors"));
    // The format comes from the suffix, ignoring case: "out.PNG" gives a PNG, "out.Bmp" a BMP, and
    // any other ending is a usage error.
    o.png = o.output.endsWith(QLatin1String(".png"), Qt::CaseInsensitive);
    if (!o.png && !o.output.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        return usageError(name, Cli::tr("the output file must end in .bmp or .png"));
    // With neither --size nor --screen, the wallpaper is the size of the primary screen.
    if (!o.screen.isValid())
        o.screen = primaryScreenSize();
    if (!o.size.isValid())
        o.size = o.screen;

    // The launcher's composition, if any, is owned from here on; reset below drops it.
    std::unique_ptr<BitmapComposer> started = takeEarlyComposition();
    try {
        ComposeContext context = composeContextFromConfig(o.screen, o.today, o.locale, o.stretch);
        context.dark = o.dark;
        addUserDays(context, o.events, o.today, QDateTime::currentDateTime());
        // The launcher read the arguments without Qt; where it read them otherwise (a form it
        // leaves to the tool, a date or layout it got differently), its composition is not this one.
        if (started
            && (started->picture() != cmdline::toBytes(o.picture) || started->bmpPath() != cmdline::toBytes(o.output)
                || !startedLayoutServes(started->layout(), streamLayout(o.size.width(), o.size.height(), context))))
            started.reset();
        // This is logged only when the launcher's composition matched this picture, this output
        // and the layout.
        if (started)
            qCDebug(lcCli) << "going on with the composition started before Qt was loaded";
        // A PNG is composed in memory, encoded into a buffer and written through writeFileBytes.
        // The launcher's composition is not used on this path.
        if (o.png) {
            const QImage wallpaper = composeWallpaper(cmdline::toBytes(o.picture), o.size.width(), o.size.height(), context);
            QBuffer png;
            png.open(QIODevice::WriteOnly);
            // If encoding fails, writeFileBytes is never called, so this message is the one
            // reported. Otherwise writeFileBytes replaces it with its own reason when writing
            // fails.
            QString error = Cli::tr("cannot encode the PNG");
            if (!wallpaper.save(&png, "PNG") || !writeFileBytes(cmdline::toBytes(o.output), png.data(), &error))
                return failure(Cli::tr("Cannot write %1: %2").arg(o.output, error));
        } else if (started) {
            // The composition the launcher started is finished here with the context built on the
            // Qt side.
            WallpaperFileComposer(std::move(started), context).finish();
        } else {
            // Without a usable early composition, the BMP is composed from scratch straight into
            // the output file.
            composeWallpaperFile(cmdline::toBytes(o.picture), o.size.width(), o.size.height(), context,
                                 cmdline::toBytes(o.output), fileio::FileKind::UserOutput);
        }
    } catch (const std::exception &e) {
        return pictureFailure(cmdline::toBytes(o.picture), e);
    }
    return 0;
}

// Compose's own options come first. The shared calendar options and --events are appended after
// them, so they follow in the help.
cmdline::Table table()
{
    std::vector<cmdline::Option> options = {
        {'o', "output", Kind::File, "OUT.bmp|OUT.png|DIR",
         QT_TRANSLATE_NOOP("Cli", "where to write it: a 24-bit BMP (.bmp), as the program installs it, or a PNG; "
                                  "with --monitors the directory"),
         true},
        {0, "size", Kind::Size, "WxH", QT_TRANSLATE_NOOP("Cli", "size of the wallpaper (default: the screen size)")},
        {0, "screen", Kind::Size, "WxH",
         QT_TRANSLATE_NOOP("Cli", "the screen size the layout assumes (default: the primary screen in device pixels; "
                                  "1920x1080 without a display)")},
        {0, "stretch", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "stretch the picture over the whole wallpaper (default)")},
        {0, "no-stretch", Kind::Flag, nullptr,
         QT_TRANSLATE_NOOP("Cli", "centre it unscaled (scaled down when --size differs from --screen)")},
        {0, "date", Kind::Date, "YYYY-MM-DD", QT_TRANSLATE_NOOP("Cli", "the day the calendar shows as today (default: today)")},
        {0, "locale", Kind::Locale, "NAME",
         QT_TRANSLATE_NOOP("Cli", "month and weekday names, e.g. de_DE (default: the user's locale)")},
        {0, "monitors", Kind::Flag, nullptr,
         QT_TRANSLATE_NOOP("Cli", "a wallpaper for every monitor, into the files install would write (Pellucarion.bmp "
                                  "for the primary, Pellucarion-NAME.bmp for the others, Pellucarion-all.bmp where the "
                                  "desktop spans one picture) in the directory given by -o")},
        {0, "calendar-monitors", Kind::Word, "primary|all",
         QT_TRANSLATE_NOOP("Cli", "with --monitors: the calendar on the primary monitor or on every one (default: the "
                                  "CalendarMonitors setting, primary when none)"),
         false, {"primary", "all"}},
        {0, "style", Kind::Word, "light|dark",
         QT_TRANSLATE_NOOP("Cli", "for the desktop's light or dark style: dark darkens the whole picture before the "
                                  "calendar is laid on it (default: light)"),
         false, {"light", "dark"}},
    };
    for (const cmdline::Option &o : calendarOptions())
        options.push_back(o);
    options.push_back(eventsOption());
    return {kProgram, name, QT_TRANSLATE_NOOP("Cli", "Compose the calendar wallpaper of a picture"),
            QT_TRANSLATE_NOOP("Cli", "Composes the calendar wallpaper of PICTURE: the picture fitted to the wallpaper, darkened\n"
                                     "under the calendar, and the month drawn on top."),
            std::move(options),
            {{"PICTURE", Kind::File, "the picture"}},
            false,
            QT_TRANSLATE_NOOP("Cli", "The calendar flags' defaults: sunday, no week numbers, top-right, 80; the saved\n"
                                     "calendar settings and EventSources are not read, so that a script gets the same\n"
                                     "picture anywhere.")};
}

// The table is built and added to cliCommands during static initialisation, before main runs.
const CliRegistration registration{table(), run};

} // namespace
