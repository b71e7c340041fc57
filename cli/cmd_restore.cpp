// restore: ends the running tray program (without saving) and puts back the wallpaper the desktop
// showed before the program first changed it.

#include "Command.h"

#include "platform/desktops/DesktopState.h"
#include "platform/desktops/DesktopWallpaper.h"
#include "service/TrayService.h"
#include "wallpaper/StandardEnvironment.h"

#include <QFile>

namespace {

int runRestore(const cmdline::Arguments &)
{
    // The tray program first: it would set its wallpaper again.
    if (TrayClient::running()) {
        TrayClient::send(QStringLiteral("Exit"));
        if (!TrayClient::waitUntilGone(10000))
            return failure(Cli::tr("the tray program did not end; end it from its menu (Exit), then run restore again"));
        cliOut() << Cli::tr("tray program ended") << "\n";
    }

    const DesktopBackend backend = chooseDesktopBackend(DesktopProbe::current(wallpaperCommandSetting()));
    const QString name = desktopBackendName(backend);
    if (backend == DesktopBackend::None)
        return failure(Cli::tr("no desktop whose wallpaper the program sets was found here"));
    if (!desktopStateReadable(backend)) {
        if (backend == DesktopBackend::X11Root || backend == DesktopBackend::Sway || backend == DesktopBackend::Wlroots)
            //: %1 is the backend's name (sway, x11, ...), which stays English
            cliOut() << Cli::tr("nothing to restore on %1: it forgets the wallpaper at logout, so the next login shows "
                                "its own again")
                            .arg(name)
                     << "\n";
        else
            cliOut() << Cli::tr("nothing to restore on %1: the program cannot read what it showed").arg(name) << "\n";
        return 0;
    }
    QString problem;
    const std::optional<QJsonObject> kept = loadKeptState(backend, &problem);
    if (!kept && !problem.isEmpty())
        //: %1 is the backend's name (gnome, xfce, ...), %2 the file and what is wrong with it
        return failure(Cli::tr("the kept wallpaper of %1 cannot be given back, nothing was changed: %2")
                           .arg(name, problem));
    if (!kept)
        //: %1 is the backend's name (gnome, xfce, ...), %2 the file it would be kept in
        return failure(Cli::tr("no wallpaper of %1 was kept (%2): the program has not changed it, "
                               "or it was restored already")
                           .arg(name, keptStateFile(backend)));
    if (keptStateShowsOurs(backend, *kept, wallpaperFilePath()))
        return failure(Cli::tr("nothing to give back on %1: it showed the calendar wallpaper already when the "
                               "program first changed it; choose a wallpaper in the desktop's settings")
                           .arg(name));
    try {
        restoreDesktopState(backend, *kept);
    } catch (const DesktopError &e) {
        return failure(QString::fromUtf8(e.what()));
    }
    QFile::remove(keptStateFile(backend));
    const QStringList shown = shownPictures(backend, *kept);
    //: %1 is the backend's name (gnome, xfce, ...)
    cliOut() << Cli::tr("restored the wallpaper of %1").arg(name);
    if (!shown.isEmpty())
        cliOut() << ": " << shown.first();
    cliOut() << "\n";
    return 0;
}

const CliRegistration reg{
    {kProgram, "restore", QT_TRANSLATE_NOOP("Cli", "End the tray program and give the desktop its own wallpaper back"),
     QT_TRANSLATE_NOOP("Cli", "Ends the running tray program without saving, and gives the desktop back the wallpaper\n"
                              "it showed before Pellucarion Diri first changed it (kept in\n"
                              "$XDG_STATE_HOME/pellucarion-diri/, one file per desktop). On GNOME, Cinnamon, MATE,\n"
                              "KDE Plasma and XFCE. sway, swaybg and the X root window forget the wallpaper at logout,\n"
                              "so nothing is kept there."),
     {},
     {}},
    runRestore};

} // namespace
