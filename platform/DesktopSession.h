#pragma once
// Which desktop this session runs, told from the environment and the session bus: the one
// answer that both the wallpaper backends (platform/desktops/) and the monitor sources
// (platform/monitors/) go by.

#include <QString>
#include <QStringList>

enum class DesktopBackend {
    None,
    Command,  // the user's WallpaperCommand setting
    Gnome,    // GSettings org.gnome.desktop.background (also Unity, Budgie, Pantheon)
    Cinnamon, // GSettings org.cinnamon.desktop.background
    Mate,     // GSettings org.mate.background
    Plasma,   // plasmashell's scripting interface over D-Bus
    Xfce,     // xfconf over D-Bus, channel xfce4-desktop
    Sway,     // sway IPC: output * bg
    Wlroots,  // other wlroots compositors: a swaybg process of our own
    LxqtPcmanfm, // pcmanfm-qt --set-wallpaper
    LxdePcmanfm, // pcmanfm --set-wallpaper
    X11Root,  // the root window's pixmap, for a plain X session
};

// The user's own program for setting the wallpaper, as the caller read it from the settings
// store: the WallpaperCommand setting, and the file it is set in (named when no desktop fits).
struct WallpaperCommand {
    QStringList commandLine; // a program and its arguments; empty when not set
    QString settingsFile;

    // The setting's text split into a program and its arguments (shell-like quoting).
    static WallpaperCommand fromSetting(const QString &text, const QString &settingsFile);
};

// What the choice of a backend looks at; current() reads the environment and the session bus.
// Tests fill it by hand.
struct DesktopProbe {
    QString currentDesktop;   // XDG_CURRENT_DESKTOP
    QString sessionDesktop;   // XDG_SESSION_DESKTOP
    QString desktopSession;   // DESKTOP_SESSION
    bool userCommand = false; // a non-empty WallpaperCommand setting
    bool x11Display = false;  // DISPLAY
    bool waylandDisplay = false; // WAYLAND_DISPLAY
    bool swaySocket = false;  // SWAYSOCK
    bool plasmaRunning = false;    // org.kde.plasmashell on the session bus
    bool xfdesktopRunning = false; // org.xfce.xfdesktop on the session bus
    bool gnomeSchema = false, cinnamonSchema = false, mateSchema = false;
    bool swaybgInstalled = false, pcmanfmQtInstalled = false, pcmanfmInstalled = false;

    static DesktopProbe current(const WallpaperCommand &command);
};

// The user's command first, then the desktop named by the XDG variables, then what is running,
// then the X root window when there is an X display; None when nothing fits.
// why, when given, gets one line saying what decided it, in English for the log; whyForUser the
// same in the user's language.
DesktopBackend chooseDesktopBackend(const DesktopProbe &probe, QString *why = nullptr, QString *whyForUser = nullptr);
QString desktopBackendName(DesktopBackend backend);
// Whether the desktop keeps the wallpaper across logins by itself. The X root window, sway and a
// swaybg of ours lose it with the session, so the program sets it again at start-up.
bool wallpaperOutlivesSession(DesktopBackend backend);
