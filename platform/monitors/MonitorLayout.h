#pragma once
// The monitor model: the monitors as the desktop itself reports them.
//
// Sizes are device pixels: a monitor at scale 2 gets a picture twice its logical size. Positions
// are the desktop's own coordinates: device pixels on X11 (the root window's), the compositor's
// layout on Wayland.

#include <QRect>
#include <QString>
#include <vector>

struct Monitor {
    QString name;      // "HDMI-1", "HEADLESS-2", a RandR monitor's name
    QRect geometry;    // position as the desktop has it, size in device pixels
    double scale = 1;  // device pixels per logical pixel
    bool primary = false;
    friend bool operator==(const Monitor &, const Monitor &) = default;
};

struct MonitorLayout {
    std::vector<Monitor> monitors; // in the desktop's order; exactly one is primary
    QString source;                // who reported them: "RandR", "sway", "Plasma", "Qt", ...
    bool primaryChosen = false;    // the source named none: the primary is the program's choice

    // The primary monitor's index; 0 for an empty layout.
    std::size_t primaryIndex() const;
    // The smallest rectangle holding every monitor.
    QRect bounds() const;
    friend bool operator==(const MonitorLayout &, const MonitorLayout &) = default;
};

// What a source reported, made fit to use: monitors without pixels dropped, names made unique
// (a second "DP-1" becomes "DP-1-2"), exactly one primary (the first named when it named several;
// when it named none, the one at the origin, else the one nearest the top left corner, so that
// the order a replug lists them in does not move the calendar).
MonitorLayout tidyMonitors(std::vector<Monitor> monitors, const QString &source);

// For each monitor, whether it wholly contains another one (with pixels, not the same rectangle):
// the X server keeps its own monitor over a whole output when the user splits it with
// `xrandr --setmonitor NAME ... none`, and the ones inside are what the user sees.
std::vector<bool> coveringMonitors(const std::vector<Monitor> &monitors);

// When the primary is the program's choice and the monitor named previous is still there, makes
// that one primary again: the calendar stays where it was across a hotplug.
void keepPrimary(MonitorLayout &layout, const QString &previous);

// One line for people: "HDMI-1 1920x1080+0+0 scale 1 primary".
QString describeMonitor(const Monitor &monitor);
