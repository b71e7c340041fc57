// pellucarion-diri-cli random [DIRECTORY]: one random installation without the tray program.
#include "Command.h"

enum class StandalonePick { Given, Random, Current };
int runStandaloneInstallation(const char *command, const QStringList &args, StandalonePick pick); // cmd_install.cpp

static int runRandom(const QStringList &args) { return runStandaloneInstallation("random", args, StandalonePick::Random); }

static const CliRegistration reg{"random", "[DIRECTORY] [--no-stretch] [--screen WxH]",
                                 "Install a random picture of the collection as the calendar wallpaper", runRandom};
