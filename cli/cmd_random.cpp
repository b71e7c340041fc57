// pellucarion-diri-cli random [DIRECTORY], next, redraw: installations made by the running tray
// program when there is one, alone otherwise (cmd_install.cpp).
#include "Command.h"
#include "InstallCommands.h"

static int runRandom(const QStringList &args) { return runInstallCommand("random", args, InstallMode::Random); }
static int runNext(const QStringList &args) { return runInstallCommand("next", args, InstallMode::Next); }
static int runRedraw(const QStringList &args) { return runInstallCommand("redraw", args, InstallMode::Redraw); }

static const CliRegistration reg{"random",
                                 "[DIRECTORY] [--no-stretch] [--screen WxH] [--calendar-monitors primary|all] "
                                 "[--week-start DAY] [--week-numbers] [--corner CORNER] [--calendar-size PCT]",
                                 QT_TRANSLATE_NOOP("Cli", "Install a random picture of the collection as the calendar wallpaper"), runRandom};
static const CliRegistration regNext{"next", "[--no-stretch] [--screen WxH] [--calendar-monitors primary|all] [CALENDAR FLAGS]",
                                     QT_TRANSLATE_NOOP("Cli", "Change to a random picture of the collection, as a timed change does"), runNext};
static const CliRegistration regRedraw{"redraw", "[--no-stretch] [--screen WxH] [--calendar-monitors primary|all] [CALENDAR FLAGS]",
                                       QT_TRANSLATE_NOOP("Cli", "Draw today's calendar on the current picture again"), runRedraw};
