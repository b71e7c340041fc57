#pragma once
// The DesktopWallpaper that fits this session, or a given one.

#include "platform/DesktopSession.h"
#include "platform/desktops/DesktopWallpaper.h"

#include <memory>

// The backend for this session, the user's command first (the caller reads the setting: nothing
// here reads the settings store). Throws DesktopError when none fits, telling the user about the
// WallpaperCommand setting and command.settingsFile.
std::unique_ptr<DesktopWallpaper> createDesktopWallpaper(const WallpaperCommand &command);
// A given backend (tests, pd-set-wallpaper --backend); command is what Command runs. Throws
// DesktopError for None.
std::unique_ptr<DesktopWallpaper> createDesktopWallpaper(DesktopBackend backend, const WallpaperCommand &command);
