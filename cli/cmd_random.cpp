// pellucarion-diri-cli random [DIRECTORY]: one random installation without the tray program.
#include "StandaloneInstallation.h"

static int runRandom(const cmdline::Arguments &args) { return runStandaloneInstallation(args, StandalonePick::Random); }

static const CliRegistration reg{
    standaloneTable("random", "Install a random picture of the collection as the calendar wallpaper",
                    "Install a random picture of DIRECTORY (default: the collection directory saved by\n"
                    "Pellucarion Diri) as the calendar wallpaper, as the tray program's timed change does.",
                    {{"DIRECTORY", Kind::Directory, "the collection (default: the one saved by the tray program)", true}}),
    runRandom};
