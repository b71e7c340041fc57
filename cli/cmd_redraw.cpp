// pellucarion-diri-cli redraw: today's calendar on the current picture, without the tray program
// (the daily systemd timer of people who use only the command line).
#include "StandaloneInstallation.h"

static int runRedraw(const cmdline::Arguments &args) { return runStandaloneInstallation(args, StandalonePick::Current); }

static const CliRegistration reg{
    standaloneTable("redraw", "Install the current picture again with today's calendar",
                    "Install the current picture (the last one installed, as the settings file records it)\n"
                    "again with today's calendar, as the tray program's daily redraw does.",
                    {}),
    runRedraw};
