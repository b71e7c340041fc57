#pragma once
// The installation as the program does it for real: the compositor, the atomic BMP writer and
// the session's desktop. The window and the command-line tool build one per installation, from
// their live values.

#include "wallpaper/Installer.h"

#include <memory>

class DesktopWallpaper;

// today, the locale, the clock and the wallpaper file are the real ones (QDate::currentDate(),
// the user's locale, time(), wallpaperFilePath()). desktop: the backend to set; when null, the
// one that fits the session is chosen at the moment of setting (createDesktopWallpaper), so a
// session without any fitting desktop fails at that step, after the file is written.
InstallEnvironment standardInstallEnvironment(bool stretch, const QSize &screen,
                                              std::shared_ptr<DesktopWallpaper> desktop = nullptr);
