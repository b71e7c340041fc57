#pragma once
// The monitors as the desktops that keep their own view of them tell it (see findMonitors).

#include "platform/monitors/MonitorLayout.h"

#include <QJsonDocument>

MonitorLayout swayOutputMonitors();
// The active outputs of sway's get_outputs answer.
MonitorLayout monitorsFromSwayOutputs(const QJsonDocument &outputs);
// plasmashell's screens in its own numbering (screen 0 is its primary), named and sized in
// device pixels from known where a monitor lies at the same place.
MonitorLayout plasmaScreenMonitors(const MonitorLayout &known);
// screens: [[x, y, width, height], ...] as the shell's script prints them.
MonitorLayout monitorsFromPlasmaScreens(const QJsonDocument &screens, const MonitorLayout &known);
// RandR monitors named as xfdesktop keys their backdrops: by their first output.
MonitorLayout xfceMonitors();
