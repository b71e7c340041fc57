#pragma once
// Installing a picture as the calendar wallpaper, and the random installation.
//
// The options window keeps thin handlers; the logic lives here with the window's live state
// (directory text, stretch box, screen size, today, the clock) handed in, so that it runs and is
// tested without a window.

#include "settings/Config.h"

#include <QDate>
#include <QImage>
#include <QLocale>
#include <QSize>
#include <QStringList>
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

struct InstallEnvironment {
    bool stretch = true;   // the stretch box
    QSize screen;          // primary screen, device pixels
    QDate today;           // local date of this installation
    QLocale locale;        // month and weekday names of the calendar
    std::function<std::int32_t()> now; // calendar time in seconds, read when the installation ends
    std::string wallpaperFile;         // where the composed bitmap goes (Pellucarion.bmp)
    // Where the desktop has several monitors: each its own wallpaper (the primary's in
    // wallpaperFile, as with one), or only the screen above. The calendar on every monitor, or on
    // the primary one.
    bool everyMonitor = true;
    bool calendarOnEveryMonitor = false;
    // The user's calendars whose events and holidays the calendar shows (EventSources); none by
    // default.
    QStringList eventSources;
    // The desktop's style is dark (followed with Legibility=auto): the picture is darkened for it.
    bool darkStyle = false;

    // The three steps that reach outside. Each throws on failure.
    std::function<QImage(const std::string &picture, const InstallEnvironment &)> compose;
    std::function<void(const QImage &canvas, const std::string &file)> save; // atomic replace
    std::function<void(const std::string &file)> setDesktop;
    // When set, takes the place of compose and save: the wallpaper goes straight into the file
    // (without holding the whole canvas). Throws InstallError naming its stage.
    std::function<void(const std::string &picture, const InstallEnvironment &, const std::string &file)> composeToFile;

    // The record of what the files were made for (WallpaperRecord.h); left empty, none is kept.
    // reusable: whether the files made last are what picture would give with this environment
    // now (the day, the monitors, the calendar settings), untouched since; when so, the
    // setDesktop that follows hands them on as they are, each monitor its own.
    std::function<bool(const std::string &picture, const InstallEnvironment &)> reusable;
    // Called once the desktop has taken the files: notes what they were made for, when and how.
    std::function<void()> recordSet;
};

// A failed installation: which picture, at which step, and the underlying message (what()).
class InstallError : public std::runtime_error {
public:
    enum Stage { Compose, Save, Desktop };
    InstallError(std::string picture, Stage stage, const std::string &message);
    const std::string &picture() const { return picture_; }
    Stage stage() const { return stage_; }
    // One line for the user: the picture and what went wrong.
    std::string describe() const;

private:
    std::string picture_;
    Stage stage_;
};

// One line for the user about a picture that failed: the (translated) form with %1 the picture and
// %2 the message, line breaks made spaces and trailing blanks dropped (the decoder's message ends
// in a line break).
std::string pictureErrorLine(const QString &form, const std::string &picture, const std::string &message);

// Makes picture the wallpaper. In this order: currentImage and the install date are set, the
// calendar wallpaper is composed at screen size, saved to wallpaperFile, the desktop is set to
// that file, and lastInstallTime is stamped. An empty path does nothing.
// Failures throw InstallError. When composing or saving fails, currentImage and the date keep
// the new values while the wallpaper file, the desktop and lastInstallTime stay as they were.
// When the desktop refuses the file, lastInstallTime is stamped all the same (the bitmap is made,
// so the interval starts) and the error is thrown so that the user learns it.
void installWallpaper(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env);

// The current picture composed anew and set on the desktop, for a new monitor layout: a redraw,
// not an installation, so nothing in config changes (not the picture, the install date or
// lastInstallTime). Returns false, doing nothing, when there is no current picture or it cannot
// be opened. Throws InstallError.
bool recomposeForMonitors(const ConfigRecord &config, const InstallEnvironment &env);

// Rescans directoryText and installs rand() % count of the sorted list; nothing when the list is
// empty. A directory that does not answer within collectionScanLimitMs throws InstallError. The scan is returned in *scanned when given, for the picture list.
// Returns the path installed (tried), empty when the list was empty.
std::string installRandomWallpaper(ConfigRecord &config, const std::string &directoryText,
                                   const InstallEnvironment &env, std::vector<std::string> *scanned = nullptr);

// The Install button: installs directoryText + "/" + selectedName. Returns false, installing
// nothing, when no name is selected (the window then says "Please select an image.").
bool installSelectedWallpaper(ConfigRecord &config, const std::string &directoryText,
                              const std::string &selectedName, const InstallEnvironment &env);

// The refresh's test whether the current picture is still there: a regular file that can be
// opened for reading. Never blocks; a directory, a FIFO or a device named like a picture counts
// as gone, so the refresh falls back to a random picture instead of failing on it every day.
bool currentPictureOpens(const std::string &path);

// refreshCurrentWallpaper: re-installs config.currentImage (the calendar follows today), or a
// random picture of directoryText when the current one cannot be opened. Throws InstallError.
void refreshCurrentWallpaper(ConfigRecord &config, const std::string &directoryText, const InstallEnvironment &env);

// After a calendar setting has changed: composes and sets config.currentImage again with today's
// calendar, as an installation does, but keeps lastInstallTime, so that the timed changes keep
// their pace. No other picture is ever taken: without a current picture that opens, nothing
// happens and the result is false. Throws InstallError.
bool redrawForCalendarSettings(ConfigRecord &config, const InstallEnvironment &env);

// At start-up, where the desktop forgot the wallpaper with the session: the files as they are when
// they were made today for what the picture, the monitors and the calendar settings are now
// (env.reusable), else the current picture composed anew as refreshCurrentWallpaper does. Returns
// whether the files were reused; a reuse changes nothing in config. Throws InstallError.
bool setAgainAfterLogin(ConfigRecord &config, const std::string &directoryText, const InstallEnvironment &env);
