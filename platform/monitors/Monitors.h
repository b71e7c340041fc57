#pragma once
// Where the monitors of this session come from: the source that belongs with the desktop.

#include "platform/DesktopSession.h"
#include "platform/monitors/MonitorLayout.h"

// The monitors of this session, from the source that belongs with the desktop backend: sway's
// get_outputs over its socket, plasmashell's screens over D-Bus, RandR with the output names
// xfdesktop keys its backdrops by for Xfce; otherwise RandR 1.5 monitors on an X display, the
// QScreens of a Wayland session. Empty when nothing tells (no display, a job without a session):
// the caller then has the one screen of primaryScreenSize(). Where the source names no primary,
// the one chosen last in this process stays primary while it is plugged in.
MonitorLayout findMonitors(DesktopBackend backend);
