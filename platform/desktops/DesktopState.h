#pragma once
// What a desktop shows as its wallpaper, in the desktop's own terms: read to keep the user's own
// wallpaper before the program first changes it, to put it back (restore), and to tell whether
// the desktop shows the program's wallpaper (doctor).
//
//   GSettings  the background schema's picture keys and picture-options, each with whether the
//              user set it (a key never set is reset on restore, not written)
//   Plasma     every desktop's wallpaper plugin and its org.kde.image Image and FillMode
//   XFCE       every /backdrop/.../last-image and image-style, and which of them existed
//   sway, swaybg, X root, commands: nothing (the first three forget it at logout anyway)
//
// The kept state lives in $XDG_STATE_HOME/pellucarion-diri/desktop-NAME.json, one file per
// desktop (NAME as desktopBackendName gives it), written once, before the first change.

#include "platform/desktops/DesktopWallpaper.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// Whether the program can read and put back this desktop's wallpaper.
bool desktopStateReadable(DesktopBackend backend);
// Reads it. Throws DesktopError when the desktop's service does not answer.
QJsonObject readDesktopState(DesktopBackend backend);
// Writes it back as it was read, after checking all of it: a state that cannot be put back
// whole changes nothing. Throws DesktopError.
void restoreDesktopState(DesktopBackend backend, const QJsonObject &state);
// The pictures the state shows, as paths (file: URIs decoded).
QStringList shownPictures(DesktopBackend backend, const QJsonObject &state);
// Whether path names a picture the program writes beside the given wallpaper file: that file,
// the spanned one or a monitor's (Pellucarion-all.bmp, Pellucarion-HDMI-1.bmp), in either
// spelling the backends write.
bool isOurWallpaper(const QString &path, const std::string &wallpaperFile);

// Why a kept state cannot be put back (a part missing, a value of the wrong kind); empty when it
// can. Keys the program does not keep are no problem: restoring leaves them alone.
QString keptStateProblem(DesktopBackend backend, const QJsonObject &state);
// Whether a kept state holds nothing of the user's: it notes that the desktop showed the
// program's wallpaper, or what it kept is one of the program's own pictures.
bool keptStateShowsOurs(DesktopBackend backend, const QJsonObject &state, const std::string &wallpaperFile);

// $XDG_STATE_HOME/pellucarion-diri/desktop-NAME.json
QString keptStateFile(DesktopBackend backend);
// The kept state, read as a small regular file and checked whole. nullopt when none is kept;
// also when the file there cannot be used, and then *problem says why (not a regular file, too
// large, unreadable, not a valid state).
std::optional<QJsonObject> loadKeptState(DesktopBackend backend, QString *problem = nullptr);
// Writes state to file unless a file is there already: of two first installations at once, the
// first writer's record stays. On Failed, *error says why.
enum class KeepResult { Kept, WasThere, Failed };
KeepResult writeKeptState(const QString &file, const QJsonObject &state, QString *error = nullptr);
// Before a change of the desktop's wallpaper to wallpaperFile: keeps what the desktop shows,
// once. When the desktop already shows the program's wallpaper, only that is noted
// ({"showedOurs": true}); when it cannot be read, nothing (the reason goes to the log, and the
// next change tries again). The change goes on either way.
void keepUsersWallpaper(DesktopBackend backend, const std::string &wallpaperFile);
