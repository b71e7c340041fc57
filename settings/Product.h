#pragma once
// Who the program is and the names of the files it keeps: the one place they are spelled.
// Header only, no Qt: the launcher, platform/ and wallpaper/ use them as well.

namespace product {

inline constexpr char name[] = "Pellucarion Diri";
inline constexpr char version[] = "1.0";
inline constexpr char organization[] = "Brastelmark Group";
// The desktop entry, icons, metainfo and autostart entry are named by it, and it is the tray
// program's name on the session bus (service/TrayService.h checks that they agree).
inline constexpr char applicationId[] = "net.brastelmark.PellucarionDiri";

// $XDG_DATA_HOME/<dataFolder>: the settings file, the wallpaper and each monitor's file.
inline constexpr char dataFolder[] = "pellucarion-diri";
inline constexpr char settingsFileName[] = "pellucarionlite.cfg";
inline constexpr char wallpaperFileName[] = "Pellucarion.bmp";
// Beside the wallpaper: the other monitors' files and the spanned picture the program wrote.
inline constexpr char monitorRecordFileName[] = "Pellucarion-monitors.list";
// Beside the wallpaper: what its files were made for, and when and how the desktop last got them.
inline constexpr char wallpaperRecordFileName[] = "Pellucarion-made.txt";

} // namespace product
