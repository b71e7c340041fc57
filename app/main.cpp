// pellucarion-diri: the tray program.
//
//   pellucarion-diri              a start by the user (the application menu)
//   pellucarion-diri --autostart  the start with the session (the autostart entry passes it)
//   pellucarion-diri --show       the launcher's "Show options" action
//
// The first copy stays hidden in the tray; without a notification area, a user's start shows
// the options window after a few seconds, a start with the session stays hidden (the scheduler
// runs, and the application menu brings the window). --show always shows it. A second copy
// leaves at once; a user's start without a tray, and --show, first ask the running copy over the
// session bus to show its window, as does any user's start with ShowOnSecondStart=true.

#include "app/PdApplication.h"
#include "app/Twall.h"
#include "core/TrayServiceAdaptor.h"
#include "core/WallpaperController.h"
#include "dialogs/HouseStyle.h"
#include "platform/Autostart.h"
#include "platform/SingleInstance.h"
#include "service/TrayService.h"
#include "settings/Config.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"
#include "translations/Translations.h"

#include "commandline/CommandLine.h"
#include "commandline/Generators.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <cstdio>
#include <cstring>

namespace {

using cmdline::Kind;

const cmdline::Table commandLine{
    "pellucarion-diri", nullptr, "calendar wallpapers from your pictures, in the notification area",
    QT_TRANSLATE_NOOP("Cli", "Starts the tray program; it ignores arguments it does not know."),
    {{0, "autostart", Kind::Flag, nullptr,
      QT_TRANSLATE_NOOP("Cli", "the start with the desktop session: without a notification area the window stays "
                               "hidden (the autostart entry passes it)")},
     {0, "show", Kind::Flag, nullptr,
      QT_TRANSLATE_NOOP("Cli", "show the options window, the running copy's when one runs")},
     {0, "version", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "show the version")},
     // The build writes the man page with it.
     {0, "man-page", Kind::File, "FILE", "write the man page to FILE", false, {}, true}},
    {}};

// The names as the program spells them; the lines break where they always did.
const std::string &filesSection()
{
    static const std::string text = std::string("$XDG_DATA_HOME/") + product::dataFolder + "/" + product::settingsFileName
        + " (default\n~/.local/share/" + product::dataFolder + "/): the settings.\n\n$XDG_DATA_HOME/" + product::dataFolder
        + "/" + product::wallpaperFileName + ": the wallpaper.\n\n~/.config/" + product::organization + "/" + product::name
        + ".conf: InstalledDir, WebHost, " + settingskeys::wallpaperCommand + ", " + settingskeys::showOnSecondStart
        + " (true: a second start shows the\nrunning copy's window) and the calendar settings.\n\n"
        + "~/.config/autostart/" + product::applicationId + ".desktop: the autostart entry, made by\n"
        + "pellucarion-diri-cli autostart on.";
    return text;
}

const cmdline::Program manual{
    "pellucarion-diri", "calendar wallpapers from your pictures, in the notification area", productTitle.c_str(),
    "Pellucarion Diri turns a folder of pictures into calendar wallpapers. It decodes a picture, fits it\n"
    "to the screen, darkens the top-right corner, draws this month's calendar there with today framed,\n"
    "saves the result as Pellucarion.bmp and makes it the desktop wallpaper. It changes the picture by a\n"
    "policy (never, at start-up, every 30 minutes, every hour or every 6 hours) and redraws the calendar\n"
    "when the date changes.\n\n"
    "It lives in the notification area: a left click on its icon shows the options window, a right click\n"
    "opens its menu. On a desktop without a notification area a start by the user shows the options\n"
    "window after a few seconds, while a start with the session (--autostart) stays hidden.\n\n"
    "Only one copy runs: a second start ends at once, after asking the running copy to show its window\n"
    "when given --show, when there is no notification area, or (but for --autostart) when the setting\n"
    "ShowOnSecondStart is true. The running copy is on the session bus\n"
    "as net.brastelmark.PellucarionDiri, where pellucarion-diri-cli(1) reaches it (next, redraw, show,\n"
    "restore, install).",
    {&commandLine},
    {},
    {{"FILES", filesSection().c_str()},
     {"SEE ALSO", "pellucarion-diri-cli(1)"}}};

// The opt-in setting: a user's second start brings the running copy's window, as launchers expect.
bool showOnSecondStart()
{
    const QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    return settings.value(QLatin1String(settingskeys::showOnSecondStart), false).toBool();
}

// --help, --version and the man page; the status to leave with, or -1 to start, with how.
int handleCommandLine(int argc, char **argv, Twall::Start &start)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << cmdline::fromBytes(argv[i]);
    const cmdline::Parsed parsed = cmdline::parse(commandLine, args);
    if (parsed.outcome == cmdline::Parsed::Help) {
        QCoreApplication core(argc, argv);
        translations::install();
        std::fputs(cmdline::helpText(commandLine).toUtf8().constData(), stdout);
        return 0;
    }
    if (parsed.outcome == cmdline::Parsed::UsageError) {
        // Arguments it does not know are ignored; the words it knows still count.
        for (const QString &arg : args) {
            if (arg == QLatin1String("--autostart"))
                start = Twall::Start::Session;
            else if (arg == QLatin1String("--show"))
                start = Twall::Start::Show;
        }
        return -1;
    }
    if (parsed.arguments.isSet("version")) {
        std::printf("pellucarion-diri %s\n", productVersion);
        return 0;
    }
    if (parsed.arguments.isSet("man-page")) {
        QSaveFile file(QFile::decodeName(QByteArray::fromStdString(parsed.arguments.bytes("man-page"))));
        if (!file.open(QIODevice::WriteOnly) || file.write(cmdline::manPage(manual).toUtf8()) < 0 || !file.commit())
            return 1;
        return 0;
    }
    if (const char *last = parsed.arguments.lastGiven({"autostart", "show"}))
        start = std::strcmp(last, "show") == 0 ? Twall::Start::Show : Twall::Start::Session;
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    Twall::Start start = Twall::Start::User;
    if (const int status = handleCommandLine(argc, argv, start); status >= 0)
        return status;

    // A second copy leaves at once: no window, no tray icon, no file touched.
    SingleInstanceLock lock;
    if (!lock.tryLock(QStringLiteral("PELLUCARION"))) {
        if (start != Twall::Start::Session) {
            QCoreApplication core(argc, argv);
            if (start == Twall::Start::Show || showOnSecondStart()
                || !TrayClient::property(QStringLiteral("Tray")).toBool())
                TrayClient::call(QStringLiteral("Show"), {}, 10000);
        }
        return 0;
    }

    PdApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")));
    translations::install();

    // After an upgrade the session's autostart entry may still have the old name.
    migrateAutostartEntry();

    WallpaperController controller;
    Twall window(nullptr, &controller);
    window.start = start;
    auto *service = new TrayServiceAdaptor(&controller, [] { return Twall::trayAvailable(); });
    // An error here skips the rest of the start-up; the program still runs in the tray.
    house::guard([&] { window.FormCreate(); });
    // Reachable on the session bus once start-up is over (the command-line tool, a second start):
    // a call cannot come in halfway through it.
    service->publish();
    // An Exit that came during start-up (a message box's loop serves the bus) has already ended it.
    if (!controller.exiting())
        app.exec();
    controller.finishJobsForExit();
    return 0;
}
