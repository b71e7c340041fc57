// pellucarion-diri-cli redraw: today's calendar on the current picture, without the tray program
// (the daily systemd timer of people who use only the command line).
#include "Command.h"

enum class StandalonePick { Given, Random, Current };
int runStandaloneInstallation(const char *command, const QStringList &args, StandalonePick pick); // cmd_install.cpp

static int runRedraw(const QStringList &args) { return runStandaloneInstallation("redraw", args, StandalonePick::Current); }

static const CliRegistration reg{"redraw", "[--no-stretch] [--screen WxH]",
                                 "Install the current picture again with today's calendar", runRedraw};
