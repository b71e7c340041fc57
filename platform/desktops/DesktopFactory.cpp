/*
 * Turns a desktop backend choice into a DesktopWallpaper object. The two-argument form maps each
 * backend to its factory, and gives LXQt and LXDE a command backend with fixed pcmanfm arguments.
 * The one-argument form probes the running desktop, chooses a backend, logs why at debug level and
 * then calls the two-argument form. Both throw DesktopError when no backend applies.
 */
#include "platform/desktops/DesktopFactory.h"

#include "platform/Logging.h"
#include "platform/desktops/Backends.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>

std::unique_ptr<DesktopWallpaper> createDesktopWallpaper(DesktopBackend backend, const WallpaperCommand &command)
{
    switch (backend) {
    // None breaks out to the throw after the switch, as does any value outside the enumeration.
    case DesktopBackend::None: break;
    case DesktopBackend::Command:
        // The user's command backend takes the settings key as its name.
        return makeCommandWallpaper(QString::fromLatin1(settingskeys::wallpaperCommand), command.commandLine);
    case DesktopBackend::Gnome: return makeGSettingsWallpaper(GSettingsDesktop::Gnome);
    case DesktopBackend::Cinnamon: return makeGSettingsWallpaper(GSettingsDesktop::Cinnamon);
    case DesktopBackend::Mate: return makeGSettingsWallpaper(GSettingsDesktop::Mate);
    case DesktopBackend::Plasma: return makePlasmaWallpaper();
    case DesktopBackend::Xfce: return makeXfceWallpaper();
    case DesktopBackend::Sway: return makeSwayWallpaper();
    case DesktopBackend::Wlroots: return makeSwaybgWallpaper();
    case DesktopBackend::LxqtPcmanfm:
        // %f inside --set-wallpaper=%f is replaced by the image path, so the path is not appended
        // as well.
        return makeCommandWallpaper(QStringLiteral("LXQt (pcmanfm-qt)"),
                                    {QStringLiteral("pcmanfm-qt"), QStringLiteral("--set-wallpaper=%f"),
                                     QStringLiteral("--wallpaper-mode=stretch")});
    case DesktopBackend::LxdePcmanfm:
        return makeCommandWallpaper(QStringLiteral("LXDE (pcmanfm)"),
                                    {QStringLiteral("pcmanfm"), QStringLiteral("--set-wallpaper=%f"),
                                     QStringLiteral("--wallpaper-mode=stretch")});
    case DesktopBackend::X11Root: return makeX11RootWallpaper();
    }
    throw DesktopError(QCoreApplication::translate("DesktopError", "No wallpaper backend was chosen."));
}

std::unique_ptr<DesktopWallpaper> createDesktopWallpaper(const WallpaperCommand &command)
{
    const DesktopProbe probe = DesktopProbe::current(command);
    QString why;
    const DesktopBackend backend = chooseDesktopBackend(probe, &why);
    // Logged at debug level, which is off by default for this category.
    qCDebug(lcDesktop).noquote() << "backend" << desktopBackendName(backend) << "because" << why;
    if (backend == DesktopBackend::None) {
        // The message names the desktop, or "unset", and gives the settings key and file where a
        // command can be set.
        throw DesktopError(QCoreApplication::translate(
                               "DesktopError", "No way to set the wallpaper on this desktop (XDG_CURRENT_DESKTOP=%1): "
                                               "set %2 in %3, for example %2=\"feh --bg-scale %f\".")
                               .arg(probe.currentDesktop.isEmpty() ? QStringLiteral("unset") : probe.currentDesktop,
                                    QString::fromLatin1(settingskeys::wallpaperCommand), command.settingsFile));
    }
    return createDesktopWallpaper(backend, command);
}
