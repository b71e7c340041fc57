// pellucarion-diri-cli monitors: the monitors as the program sees them, and each one's wallpaper file.
#include "Command.h"

#include "platform/Screen.h"
#include "platform/desktops/DesktopFactory.h"
#include "settings/Config.h"
#include "wallpaper/MonitorFiles.h"
#include "wallpaper/StandardEnvironment.h"

namespace {

// Lists the monitors as the desktop backend reports them. The backend comes from the saved
// wallpaper command and the probed desktop, and the monitors come from that backend.
// findMonitors(DesktopBackend::None) is used instead when there is no backend or creating it
// fails. Command-line arguments are not read.
int runMonitors(const cmdline::Arguments &)
{
    const WallpaperCommand command = wallpaperCommandSetting();
    const DesktopBackend backend = chooseDesktopBackend(DesktopProbe::current(command));
    std::unique_ptr<DesktopWallpaper> desktop;
    if (backend != DesktopBackend::None) {
        try {
            // A DesktopError is swallowed on purpose: desktop stays null, and the listing still
            // appears through the fallback below rather than failing.
            desktop = createDesktopWallpaper(backend, command);
        } catch (const DesktopError &) {
        }
    }
    const MonitorLayout layout = desktop ? desktop->monitors() : findMonitors(DesktopBackend::None);
    const std::string wallpaper = wallpaperFilePath();
    // With no monitors reported, one line says a single wallpaper is made at the primary screen's
    // size, written to the main wallpaper file. The status is still 0.
    if (layout.monitors.empty()) {
        const QSize size = primaryScreenSize();
        //: %1 is the backend's name (gnome, xfce, none, ...), which stays English; %2x%3 the size
        cliOut() << Cli::tr("No monitors reported (wallpaper set by %1): one wallpaper of %2x%3")
                        .arg(desktopBackendName(backend))
                        .arg(size.width())
                        .arg(size.height())
                 << "\t"
                 << decodedPath(wallpaper) << "\n";
        cliOut().flush();
        return 0;
    }
    //: %1 is who reported them (RandR, sway, Plasma, Qt), %2 the backend's name (gnome, xfce, ...); both stay English
    cliOut() << Cli::tr("Monitors reported by %1 (wallpaper set by %2):").arg(layout.source, desktopBackendName(backend))
             << "\n";
    // monitorFilePaths gives the file for each monitor from the main wallpaper path. The loop
    // reads files[i] at the same index as layout.monitors[i].
    const std::vector<std::string> files = monitorFilePaths(layout, wallpaper);
    for (std::size_t i = 0; i < layout.monitors.size(); ++i)
        cliOut() << "  " << describeMonitor(layout.monitors[i]) << "\t"
                 << decodedPath(files[i]) << "\n";
    // The spanned line appears only with two or more monitors and a backend that says it spans
    // them. Its file is derived from the main wallpaper path.
    if (layout.monitors.size() > 1 && desktop && desktop->spansMonitors())
        cliOut() << "  " << Cli::tr("all monitors, spanned") << "\t"
                 << decodedPath(spannedFilePath(wallpaper)) << "\n";
    cliOut().flush();
    return 0;
}

// The command has no options and no operands, which is why runMonitors ignores its arguments.
const CliRegistration reg{
    {kProgram, "monitors", QT_TRANSLATE_NOOP("Cli", "List the monitors and the wallpaper file of each"),
     QT_TRANSLATE_NOOP("Cli", "List the monitors as the desktop reports them: name, size in device pixels and\n"
                              "position (WxH+X+Y), scale, which one is primary, and the wallpaper file each gets.\n"
                              "The first line says who reported them (RandR, sway, Plasma, Qt) and the desktop\n"
                              "backend that sets the wallpaper."),
     {},
     {}},
    runMonitors};

} // namespace
