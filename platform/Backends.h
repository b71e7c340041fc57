#pragma once
// The classes behind DesktopWallpaper, one per kind of desktop, and the text helpers they share.

#include "platform/DesktopWallpaper.h"

#include <QByteArray>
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
// Expands "%f" (and "%%") in each argument; appends path when no argument had "%f".
QStringList expandCommand(const QStringList &commandLine, const QString &path);
bool isValidUtf8(const std::string &bytes);
} // namespace wallpapertext
