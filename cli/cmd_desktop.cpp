// desktop [FILE]: which way this session's wallpaper is set, and setting a given bitmap with it,
// for checking a desktop or a WallpaperCommand setting by hand.

#include "Command.h"

#include <unistd.h>

#include "platform/desktops/DesktopFactory.h"
#include "wallpaper/StandardEnvironment.h"

#include <QFile>

namespace {

// The backend's name is printed first, even when FILE is given, so the way that will be used is
// always shown; the output is flushed before apply, so the line appears even if applying fails.
int runDesktop(const cmdline::Arguments &args)
{
    try {
        auto wallpaper = createDesktopWallpaper(wallpaperCommandSetting());
        cliOut() << wallpaper->name() << "\n";
        cliOut().flush();
        if (args.positionals().isEmpty())
            return 0;
        const std::string path = args.positionalBytes(0);
        // Only the file's existence is checked (F_OK); the path is then handed to apply as it is,
        // without checking that it is a picture.
        if (::access(path.c_str(), F_OK) != 0)
            return failure(Cli::tr("%1: no such file").arg(args.positionals().first()));
        wallpaper->apply(path);
        return 0;
    } catch (const DesktopError &e) {
        // Only DesktopError becomes a failure message here; other exceptions from creating or
        // applying the backend pass out of this function.
        return failure(QString::fromUtf8(e.what()));
    }
}

const CliRegistration reg{
    {kProgram, "desktop", QT_TRANSLATE_NOOP("Cli", "Show how the wallpaper is set here, or set FILE"),
     QT_TRANSLATE_NOOP("Cli", "Without FILE: print the way the wallpaper is set on this desktop.\n"
                              "With FILE: make FILE (a picture file, as it is) the desktop wallpaper that way.\n"
                              "The setting WallpaperCommand in ~/.config/Brastelmark Group/Pellucarion Diri.conf,\n"
                              "a program and its arguments with %f for the file, comes before every desktop."),
     {},
     {{"FILE", Kind::File, "the picture file to set", true}}},
    runDesktop};

} // namespace
