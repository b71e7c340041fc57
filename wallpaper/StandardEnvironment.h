#pragma once
// The installation as the program does it for real: the compositor, the atomic BMP writer and
// the session's desktop. The window and the command-line tool build one per installation, from
// their live values.

#include "wallpaper/Installer.h"

#include "compositor/Compositor.h"
#include "platform/desktops/DesktopWallpaper.h"

#include <memory>

// today, the locale, the clock and the wallpaper file are the real ones (QDate::currentDate(),
// the user's locale, time(), wallpaperFilePath()). desktop: the backend to set; when null, the
// one that fits the session is chosen at the moment of setting (createDesktopWallpaper, with
// wallpaperCommandSetting() read then), so a
// session without any fitting desktop fails at that step, after the file is written.
// With several monitors each gets its own wallpaper, composed for the layout its desktop reports
// at that moment (screen is then the primary's size only for the single-monitor case);
// calendarOnEveryMonitor comes from the CalendarMonitors setting.
InstallEnvironment standardInstallEnvironment(bool stretch, const QSize &screen,
                                              std::shared_ptr<DesktopWallpaper> desktop = nullptr);

// What env's wallpaper is composed with at that screen size: the settings' calendar and font, and
// the days of env's event sources (their marks, holidays and agenda), read now; darkened for the
// dark style when env.darkStyle.
ComposeContext wallpaperContext(const InstallEnvironment &env, const QSize &screen);
// Puts the days of sources into context, for the calendar of today at clock (a clock on another
// day stands for the start of today). No sources leave it as it is.
void addUserDays(ComposeContext &context, const QStringList &sources, const QDate &today, const QDateTime &clock);

// Every monitor's wallpaper of picture, from one decoding: the primary's in file, the others'
// beside it (see MonitorFiles.h), each composed at its monitor's size as for a screen of that
// size, the calendar as env says; with spanned, also the picture over all of them. One monitor
// (or none given): file alone, at that monitor's size (env.screen without one). Throws what
// composeWallpaperFile throws. The monitors' files keep clear of taken (the light style's files,
// when these are the dark style's).
MonitorWallpapers composeMonitorWallpapers(const std::string &picture, const InstallEnvironment &env,
                                           const std::string &file, const MonitorLayout &layout, bool spanned,
                                           const std::vector<std::string> &taken = {});

// What the wallpaper files of picture composed with env for layout depend on, one item a line:
// the picture and its file's state, the day, the sizes, the calendar settings, the event sources
// and the days they give now (read from them), and the monitors. Two equal fingerprints make the
// same pixels.
std::string compositionFingerprint(const std::string &picture, const InstallEnvironment &env,
                                   const MonitorLayout &layout, bool spanned);

// Settings of QSettings("Brastelmark Group", "Pellucarion Diri"):
// CalendarMonitors: "primary" (the default) draws the calendar on the primary monitor only,
// "all" on every monitor.
extern const char *const calendarMonitorsKey; // "CalendarMonitors"
bool calendarOnEveryMonitorSetting();
// WallpaperCommand: the user's own program that sets the wallpaper ("%f" the file), chosen
// before any desktop; with the store's file, which the message names when no desktop fits.
WallpaperCommand wallpaperCommandSetting();
