// restore: ends the running tray program (without saving) and puts back the wallpaper the desktop
// showed before the program first changed it.

#include "Command.h"

#include "platform/DesktopState.h"
#include "platform/DesktopWallpaper.h"
#include "service/TrayService.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>

namespace {

int runRestore(const cmdline::Arguments &)
{
    // The tray program first: it would set its wallpaper again.
    if (TrayClient::running()) {
        QDBusMessage exit = QDBusMessage::createMethodCall(QLatin1String(trayservice::serviceName),
                                                           QLatin1String(trayservice::objectPath),
                                                           QLatin1String(trayservice::interfaceName), QStringLiteral("Exit"));
        exit.setAutoStartService(false);
        QDBusConnection::sessionBus().send(exit);
        if (!TrayClient::waitUntilGone(10000))
            return failure(QStringLiteral("the tray program did not end; end it from its menu (Exit), then run restore again"));
        cliOut() << "tray program ended\n";
    }

    const DesktopBackend backend = chooseDesktopBackend(DesktopProbe::current());
    const QString name = desktopBackendName(backend);
    if (backend == DesktopBackend::None)
        return failure(QStringLiteral("no desktop whose wallpaper the program sets was found here"));
    if (!desktopStateReadable(backend)) {
        if (backend == DesktopBackend::X11Root || backend == DesktopBackend::Sway || backend == DesktopBackend::Wlroots)
            cliOut() << "nothing to restore on " << name
                     << ": it forgets the wallpaper at logout, so the next login shows its own again\n";
        else
            cliOut() << "nothing to restore on " << name << ": the program cannot read what it showed\n";
        return 0;
    }
    const std::optional<QJsonObject> kept = loadKeptState(backend);
    if (!kept)
        return failure(QStringLiteral("no wallpaper of %1 was kept (%2): the program has not changed it, "
                                      "or it was restored already")
                           .arg(name, keptStateFile(backend)));
    if (kept->value(QStringLiteral("showedOurs")).toBool())
        return failure(QStringLiteral("nothing to give back on %1: it showed the calendar wallpaper already when the "
                                      "program first changed it; choose a wallpaper in the desktop's settings")
                           .arg(name));
    try {
        restoreDesktopState(backend, *kept);
    } catch (const DesktopError &e) {
        return failure(QString::fromUtf8(e.what()));
    }
    QFile::remove(keptStateFile(backend));
    cliOut() << "restored the wallpaper of " << name;
    const QStringList shown = shownPictures(backend, *kept);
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
