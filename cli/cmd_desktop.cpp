// desktop [FILE]: which way this session's wallpaper is set, and setting a given bitmap with it,
// for checking a desktop or a WallpaperCommand setting by hand.

#include "Command.h"

#include <unistd.h>

#include "platform/DesktopWallpaper.h"

#include <QFile>

namespace {

int runDesktop(const QStringList &args)
{
    if (args.value(0) == QLatin1String("--help")) {
        cliOut() << Cli::tr("Usage: pellucarion-diri-cli desktop [FILE]\n"
                         "Without FILE: print the way the wallpaper is set on this desktop.\n"
                         "With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.\n"
                         "The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,\n"
                         "a program and its arguments with %f for the file, comes before every desktop.\n");
        cliOut().flush();
        return 0;
    }
    if (args.size() > 1)
        return usageError("desktop", Cli::tr("expected at most one FILE"));
    try {
        auto wallpaper = createDesktopWallpaper();
        cliOut() << wallpaper->name() << "\n";
        cliOut().flush();
        if (args.isEmpty())
            return 0;
        const std::string path = cliBytes(args.first());
        if (::access(path.c_str(), F_OK) != 0)
            return failure(Cli::tr("%1: no such file").arg(args.first()));
        wallpaper->apply(path);
        return 0;
    } catch (const DesktopError &e) {
        return failure(QString::fromUtf8(e.what()));
    }
}

const CliRegistration reg{"desktop", "[FILE]", QT_TRANSLATE_NOOP("Cli", "Show how the wallpaper is set here, or set FILE"), runDesktop};

} // namespace
