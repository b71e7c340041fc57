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
