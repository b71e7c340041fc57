#pragma once
// What install, random, next and redraw share (cmd_install.cpp).

#include "Command.h"

enum class InstallMode {
    Picture, // install PICTURE
    Random,  // random [DIRECTORY]
    Next,    // next: random of the collection
    Redraw,  // redraw: today's calendar on the current picture
};

int runInstallCommand(const cmdline::Arguments &args, InstallMode mode);

// The table of such a command: the options all four take, and its own positionals.
cmdline::Table installTable(const char *command, const char *summary, const char *description,
                            std::vector<cmdline::Positional> positionals);
