#pragma once
// The classes behind DesktopWallpaper, one per kind of desktop.

#include "platform/desktops/DesktopWallpaper.h"
#include "platform/desktops/PathQuoting.h"

#include <QStringList>

enum class GSettingsDesktop { Gnome, Cinnamon, Mate };

std::unique_ptr<DesktopWallpaper> makeGSettingsWallpaper(GSettingsDesktop desktop);
std::unique_ptr<DesktopWallpaper> makePlasmaWallpaper();
std::unique_ptr<DesktopWallpaper> makeXfceWallpaper();
std::unique_ptr<DesktopWallpaper> makeSwayWallpaper();
std::unique_ptr<DesktopWallpaper> makeSwaybgWallpaper();
// The pid file of the swaybg we started last: read and written only as a regular file of this
// user's, never through a link (0 / false otherwise).
qint64 readSwaybgPid(const QString &path);
bool writeSwaybgPid(const QString &path, qint64 pid);
std::unique_ptr<DesktopWallpaper> makeX11RootWallpaper();
// Runs program with arguments (no shell); "%f" in an argument stands for the path, and the
// path is appended when no argument has it.
std::unique_ptr<DesktopWallpaper> makeCommandWallpaper(const QString &name, const QStringList &commandLine);
