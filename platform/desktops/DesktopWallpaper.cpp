/*
 * Gives the default behaviour for desktops that set a single picture: monitors come from
 * findMonitors with no backend, multi-monitor calls fall back to apply() with the primary
 * monitor's file, and dark-style files are dropped.
 */
#include "platform/desktops/DesktopWallpaper.h"

#include "platform/monitors/Monitors.h"

DesktopWallpaper::~DesktopWallpaper() = default;

MonitorLayout DesktopWallpaper::monitors() const
{
    return findMonitors(DesktopBackend::None);
}

bool DesktopWallpaper::spansMonitors() const
{
    return false;
}

void DesktopWallpaper::applyMonitors(const MonitorWallpapers &wallpapers)
{
    apply(wallpapers.primaryFile());
}

bool DesktopWallpaper::keepsDarkWallpaper() const
{
    return false;
}

void DesktopWallpaper::applyWithDark(const std::string &bmpPath, const std::string &)
{
    apply(bmpPath);
}

void DesktopWallpaper::applyMonitorsWithDark(const MonitorWallpapers &wallpapers, const MonitorWallpapers &)
{
    applyMonitors(wallpapers);
}
