#pragma once
// Where each monitor's wallpaper goes: the primary's is the wallpaper file itself
// (Pellucarion.bmp), every other monitor's lies beside it with the monitor's name in it
// (Pellucarion-HDMI-1.bmp), and the picture spanning all of them is Pellucarion-all.bmp.

#include "platform/monitors/MonitorLayout.h"

#include <string>
#include <vector>

// The files of layout's monitors, in its order; names that would clash (with each other, the
// spanned picture, the dark style's files or taken) get "-2", "-3", ...
std::vector<std::string> monitorFilePaths(const MonitorLayout &layout, const std::string &primaryFile,
                                          const std::vector<std::string> &taken = {});
// The picture over every monitor, for desktops that span one picture.
std::string spannedFilePath(const std::string &primaryFile);
// The wallpaper for the desktop's dark style, where the desktop keeps one of its own
// (Pellucarion-dark.bmp); its monitors' files are monitorFilePaths of it (Pellucarion-dark-HDMI-1.bmp,
// Pellucarion-dark-all.bmp), clear of the light ones.
std::string darkFilePath(const std::string &primaryFile);
// The record beside primaryFile of the other monitors' files and the spanned one that the program
// wrote (see settings/Config.h, monitorRecordFileName).
std::string monitorRecordPath(const std::string &primaryFile);
// Adds files to the record, before they are written: a file cut short by a crash is still known.
// False when the record could not be written (the files are then not to be written either).
bool recordMonitorFiles(const std::string &primaryFile, const std::vector<std::string> &files);
// Removes the files of the record that are not in keep (monitors that are gone), and leaves keep
// in the record. A file the program did not write is never touched, whatever its name.
void removeStaleMonitorFiles(const std::string &primaryFile, const std::vector<std::string> &keep);
