// pellucarion-diri-cli random [DIRECTORY], next, redraw: installations made by the running tray
// program when there is one, alone otherwise (cmd_install.cpp).
#include "InstallCommands.h"

// Each of these three only passes its mode to runInstallCommand. The mode decides whether the tray
// program is asked for Next, Redraw or Install, and what is done when working alone.
static int runRandom(const cmdline::Arguments &args) { return runInstallCommand(args, InstallMode::Random); }
static int runNext(const cmdline::Arguments &args) { return runInstallCommand(args, InstallMode::Next); }
static int runRedraw(const cmdline::Arguments &args) { return runInstallCommand(args, InstallMode::Redraw); }

// The trailing true makes DIRECTORY optional. Without it, a running tray program is asked for
// Next; when working alone, the collection directory from the settings is used.
static const CliRegistration reg{
    installTable("random", QT_TRANSLATE_NOOP("Cli", "Install a random picture of the collection as the calendar wallpaper"),
                 QT_TRANSLATE_NOOP("Cli", "Install a random picture of DIRECTORY (default: the collection directory of\n"
                                          "Pellucarion Diri) as the calendar wallpaper, as the tray program's timed change does."),
                 {{"DIRECTORY", Kind::Directory, "the collection (default: the tray program's)", true}}),
    runRandom};
// next takes no operand. It asks the tray's Next when no composition flags are given; otherwise it
// installs a random picture of Config.collectionDir itself.
static const CliRegistration regNext{
    installTable("next", QT_TRANSLATE_NOOP("Cli", "Change to a random picture of the collection, as a timed change does"),
                 QT_TRANSLATE_NOOP("Cli", "Install a random picture of the collection as the calendar wallpaper, as the tray\n"
                                          "program's timed change does."),
                 {}),
    runNext};
// The daily systemd user timer runs this one.
static const CliRegistration regRedraw{
    installTable("redraw", QT_TRANSLATE_NOOP("Cli", "Draw today's calendar on the current picture again"),
                 QT_TRANSLATE_NOOP("Cli", "Draw today's calendar on the current picture again (a random picture of the\n"
                                          "collection when the current one is gone), as the tray program does after midnight."),
                 {}),
    runRedraw};
