#pragma once
// The classes behind DesktopWallpaper, one per kind of desktop, and the text helpers they share.

#include "platform/DesktopWallpaper.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QStringList>

enum class GSettingsDesktop { Gnome, Cinnamon, Mate };

std::unique_ptr<DesktopWallpaper> makeGSettingsWallpaper(GSettingsDesktop desktop);
std::unique_ptr<DesktopWallpaper> makePlasmaWallpaper();
std::unique_ptr<DesktopWallpaper> makeXfceWallpaper();
std::unique_ptr<DesktopWallpaper> makeSwayWallpaper();
std::unique_ptr<DesktopWallpaper> makeSwaybgWallpaper();
std::unique_ptr<DesktopWallpaper> makeX11RootWallpaper();
// Runs program with arguments (no shell); "%f" in an argument stands for the path, and the
// path is appended when no argument has it.
std::unique_ptr<DesktopWallpaper> makeCommandWallpaper(const QString &name, const QStringList &commandLine);
// The WallpaperCommand setting split into a program and its arguments (shell-like quoting).
QStringList userWallpaperCommand();

// Monitor sources of the desktops (see findMonitors).
// RandR monitors, and for each the names of its outputs (*outputs in step with the monitors).
MonitorLayout randrMonitorsWithOutputs(std::vector<QStringList> *outputs);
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

namespace swayipc {
constexpr quint32 runCommand = 0;
constexpr quint32 getOutputs = 3;
// One request over $SWAYSOCK and its JSON answer. Throws DesktopError.
QJsonDocument request(quint32 type, const QByteArray &payload);
// Runs sway commands; throws DesktopError naming the first that failed.
void runCommands(const QByteArray &commands);
} // namespace swayipc

namespace wallpapertext {
// A file: URI for a path given as bytes; every byte outside the unreserved set and "/" is
// percent-encoded, so the result is plain ASCII.
QByteArray fileUri(const std::string &path);
// The same file named differently ("/dir/./name"): stores that alternate between the two are
// seen as changed by every listener, so an unchanged path still reloads.
std::string alternateSpelling(const std::string &path);
// A JavaScript (and JSON) string literal in double quotes; only ASCII comes out.
QByteArray jsStringLiteral(const QString &text);
// The path as one argument of a sway command, quoted through sway's own unescaping and the
// word expansion it applies to background paths. Throws DesktopError for control characters.
QByteArray swayQuotedPath(const std::string &path);
// Expands "%f" (and "%%") in each argument; appends path when no argument had "%f". "%F" stands
// for spanned (path when spanned is null).
QStringList expandCommand(const QStringList &commandLine, const QString &path, const QString &spanned = {});
// Whether an argument has "%F".
bool commandSpans(const QStringList &commandLine);
// An output name as one argument of a sway command. Throws DesktopError for a name sway's parser
// could read otherwise.
QByteArray swayQuotedName(const QString &name);
bool isValidUtf8(const std::string &bytes);
} // namespace wallpapertext
