#pragma once
// The monitors as the desktop itself reports them.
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

    // The primary monitor's index; 0 for an empty layout.
    std::size_t primaryIndex() const;
    // The smallest rectangle holding every monitor.
    QRect bounds() const;
    friend bool operator==(const MonitorLayout &, const MonitorLayout &) = default;
};

// What a source reported, made fit to use: monitors without pixels dropped, names made unique
// (a second "DP-1" becomes "DP-1-2"), exactly one primary (the first when the source named none,
// the first named when it named several).
MonitorLayout tidyMonitors(std::vector<Monitor> monitors, const QString &source);

// One line for people: "HDMI-1 1920x1080+0+0 scale 1 primary".
QString describeMonitor(const Monitor &monitor);

enum class DesktopBackend;

// The monitors of this session, from the source that belongs with the desktop backend: sway's
// get_outputs over its socket, plasmashell's screens over D-Bus, RandR with the output names
// xfdesktop keys its backdrops by for Xfce; otherwise RandR 1.5 monitors on an X display, the
// QScreens of a Wayland session. Empty when nothing tells (no display, a job without a session):
// the caller then has the one screen of primaryScreenSize().
MonitorLayout findMonitors(DesktopBackend backend);

// The single sources, for the backends and for tests. Each returns an empty layout when its
// source is not there.
MonitorLayout randrMonitors();   // RandR 1.5 monitors of $DISPLAY (CRTCs before 1.5)
MonitorLayout qtScreenMonitors(); // the QGuiApplication's screens (not the offscreen platform's)
