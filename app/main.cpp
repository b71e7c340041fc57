// pellucarion-diri: the tray program.

#include "app/PdApplication.h"
#include "app/Twall.h"
#include "dialogs/HouseStyle.h"
#include "platform/Autostart.h"
#include "platform/SingleInstance.h"
#include "settings/Config.h"

#include "commandline/CommandLine.h"
#include "commandline/Generators.h"

#include <QFile>
#include <QSaveFile>
#include <cstdio>

namespace {

using cmdline::Kind;

const cmdline::Table commandLine{
    "pellucarion-diri", nullptr, "calendar wallpapers from your pictures, in the notification area",
    "Starts the tray program; it takes no arguments, and ignores any other it is given.",
    {{0, "version", Kind::Flag, nullptr, "show the version"},
     // The build writes the man page with it.
     {0, "man-page", Kind::File, "FILE", "write the man page to FILE", false, {}, true}},
    {}};

const cmdline::Program manual{
    "pellucarion-diri", "calendar wallpapers from your pictures, in the notification area", productTitle.c_str(),
    "Pellucarion Diri turns a folder of pictures into calendar wallpapers. It decodes a picture, fits it\n"
    "to the screen, darkens the top-right corner, draws this month's calendar there with today framed,\n"
    "saves the result as Pellucarion.bmp and makes it the desktop wallpaper. It changes the picture by a\n"
    "policy (never, at start-up, every 30 minutes, every hour or every 6 hours) and redraws the calendar\n"
    "when the date changes.\n\n"
    "It lives in the notification area: a left click on its icon shows the options window, a right click\n"
    "opens its menu. Only one copy runs; a second start ends at once. On a desktop without a\n"
    "notification area the options window is shown at start-up instead.\n\n"
    "pellucarion-diri-cli(1) does the same from the command line.",
    {&commandLine},
    {},
    {{"FILES", "$XDG_DATA_HOME/pellucarion-diri/pellucarionlite.cfg (default\n"
               "~/.local/share/pellucarion-diri/): the settings.\n\n"
               "$XDG_DATA_HOME/pellucarion-diri/Pellucarion.bmp: the wallpaper.\n\n"
               "~/.config/Brastelmark Group/Pellucarion Diri.conf: InstalledDir, WebHost and WallpaperCommand.\n\n"
               "~/.config/autostart/net.brastelmark.PellucarionDiri.desktop: the autostart entry, made by\n"
               "pellucarion-diri-cli autostart on."},
     {"SEE ALSO", "pellucarion-diri-cli(1)"}}};

// --help, --version and the man page; the status to leave with, or -1 to start.
int handleCommandLine(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << cmdline::fromBytes(argv[i]);
    const cmdline::Parsed parsed = cmdline::parse(commandLine, args);
    if (parsed.outcome == cmdline::Parsed::Help) {
        std::fputs(cmdline::helpText(commandLine).toUtf8().constData(), stdout);
        return 0;
    }
    if (parsed.outcome == cmdline::Parsed::UsageError)
        return -1;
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
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (const int status = handleCommandLine(argc, argv); status >= 0)
        return status;

    // A second copy leaves at once: no window, no tray icon, no file touched.
    SingleInstanceLock lock;
    if (!lock.tryLock(QStringLiteral("PELLUCARION")))
        return 0;

    PdApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QLatin1String(applicationId));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")));

    // After an upgrade the session's autostart entry may still have the old name.
    migrateAutostartEntry();

    Twall window;
    // An error here skips the rest of the start-up; the program still runs in the tray.
    house::guard([&] { window.FormCreate(); });
    app.exec();
    return 0;
}
