#pragma once
// The monitors as the display server tells them, whatever the desktop.

#include "platform/monitors/MonitorLayout.h"

#include <QStringList>
#include <vector>

// Each returns an empty layout when its source is not there.
MonitorLayout randrMonitors();    // RandR 1.5 monitors of $DISPLAY (CRTCs before 1.5)
MonitorLayout qtScreenMonitors(); // the QGuiApplication's screens (not the offscreen platform's)
// RandR monitors, and for each the names of its outputs (*outputs in step with the monitors).
MonitorLayout randrMonitorsWithOutputs(std::vector<QStringList> *outputs);
