#pragma once
// Where each monitor's wallpaper goes: the primary's is the wallpaper file itself
// (Pellucarion.bmp), every other monitor's lies beside it with the monitor's name in it
// (Pellucarion-HDMI-1.bmp), and the picture spanning all of them is Pellucarion-all.bmp.

#include "platform/Monitors.h"

#include <string>
#include <vector>

// The files of layout's monitors, in its order; names that would clash get "-2", "-3", ...
std::vector<std::string> monitorFilePaths(const MonitorLayout &layout, const std::string &primaryFile);
// The picture over every monitor, for desktops that span one picture.
std::string spannedFilePath(const std::string &primaryFile);
// Removes the other monitors' files and the spanned one beside primaryFile that are not in keep
// (monitors that are gone). Nothing else is touched.
void removeStaleMonitorFiles(const std::string &primaryFile, const std::vector<std::string> &keep);
