#pragma once
// What install, random and redraw share: one installation without the tray program.
#include "Command.h"

enum class StandalonePick { Given, Random, Current };

// Loads the settings file, installs the picture pick says and records it there once complete.
int runStandaloneInstallation(const cmdline::Arguments &args, StandalonePick pick);

// The table of such a command: the options all three take, and its own positionals.
cmdline::Table standaloneTable(const char *command, const char *summary, const char *description,
                               std::vector<cmdline::Positional> positionals);
