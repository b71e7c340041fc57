#pragma once
// What install, random, next and redraw share (cmd_install.cpp).

#include <QLoggingCategory>
#include <QStringList>

enum class InstallMode {
    Picture, // install PICTURE
    Random,  // random [DIRECTORY]
    Next,    // next: random of the collection
    Redraw,  // redraw: today's calendar on the current picture
};

int runInstallCommand(const char *command, const QStringList &args, InstallMode mode);
