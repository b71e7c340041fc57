// pellucarion-diri-cli random [DIRECTORY]: one random installation without the tray program.
#include "Command.h"

int runStandaloneInstallation(const char *command, const QStringList &args, bool random); // cmd_install.cpp

static int runRandom(const QStringList &args) { return runStandaloneInstallation("random", args, true); }

static const CliRegistration reg{"random",
                                 "[DIRECTORY] [--no-stretch] [--screen WxH] [--calendar-monitors primary|all] "
                                 "[--week-start DAY] [--week-numbers] [--corner CORNER] [--calendar-size PCT]",
                                 QT_TRANSLATE_NOOP("Cli", "Install a random picture of the collection as the calendar wallpaper"), runRandom};
