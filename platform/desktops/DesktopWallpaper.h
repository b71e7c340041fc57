#pragma once
// Making a bitmap file the desktop wallpaper: one interface, one class per kind of desktop.
//
//     createDesktopWallpaper(command)->apply(wallpaperFilePath());   // DesktopFactory.h
//
// apply() takes effect at once even when the path is the same as last time (the file's content
// changed), and throws DesktopError with a message meant for the user when it cannot. With
// several monitors, each gets its own file through applyMonitors().

#include "platform/DesktopError.h"
#include "platform/DesktopSession.h"
#include "platform/monitors/Monitors.h"

#include <QString>
#include <memory>
#include <string>
#include <vector>

// One wallpaper file per monitor, as the desktop's monitors were when they were composed.
struct MonitorWallpapers {
    MonitorLayout layout;
    std::vector<std::string> files; // files[i] is layout.monitors[i]'s; absolute paths
    std::string spanned;            // one picture over layout.bounds(), for desktops that span
    const std::string &primaryFile() const { return files.at(layout.primaryIndex()); }
};

class DesktopWallpaper {
public:
    virtual ~DesktopWallpaper();
    // A short name for messages and logs: "GNOME", "KDE Plasma", "X11 root window", ...
    virtual QString name() const = 0;
    // bmpPath: an absolute path, as the file system's bytes.
    virtual void apply(const std::string &bmpPath) = 0;

    // The monitors as this desktop knows them (findMonitors for its backend).
    virtual MonitorLayout monitors() const;
    // True for desktops that take one picture for all monitors (GNOME and its relatives, a
    // WallpaperCommand with %F): they need MonitorWallpapers::spanned.
    virtual bool spansMonitors() const;
    // Each monitor its own file. The default gives every monitor the primary's file.
    virtual void applyMonitors(const MonitorWallpapers &wallpapers);

    // True for desktops that keep a wallpaper of their own for their dark style (GNOME's
    // picture-uri-dark): they switch between the two themselves.
    virtual bool keepsDarkWallpaper() const;
    // apply() and applyMonitors() with the dark style's files as well; the defaults set the
    // light ones alone.
    virtual void applyWithDark(const std::string &bmpPath, const std::string &darkPath);
    virtual void applyMonitorsWithDark(const MonitorWallpapers &wallpapers, const MonitorWallpapers &dark);
};

// Makes a desktop call running on another thread give up at once (the program is ending): a
// wallpaper command is killed and its apply() throws. Calls that cannot be interrupted (D-Bus,
// X) run to their own time limits.
void interruptDesktopCalls();
