#pragma once
// Making a bitmap file the desktop wallpaper: one interface, one class per kind of desktop.
//
//     createDesktopWallpaper()->apply(wallpaperFilePath());
//
// apply() takes effect at once even when the path is the same as last time (the file's content
// changed), and throws DesktopError with a message meant for the user when it cannot. With
// several monitors, each gets its own file through applyMonitors().

#include "platform/Monitors.h"

#include <QString>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class DesktopError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    explicit DesktopError(const QString &message);
};

// One wallpaper file per monitor, as the desktop's monitors were when they were composed.
struct MonitorWallpapers {
    MonitorLayout layout;
    std::vector<std::string> files; // files[i] is layout.monitors[i]'s; absolute paths
    std::string spanned;            // one picture over layout.bounds(), for desktops that span
    const std::string &primaryFile() const { return files.at(layout.primaryIndex()); }
};

class DesktopWallpaper {
public:
    virtual ~DesktopWallpaper();
    // A short name for messages and logs: "GNOME", "KDE Plasma", "X11 root window", ...
    virtual QString name() const = 0;
    // bmpPath: an absolute path, as the file system's bytes.
    virtual void apply(const std::string &bmpPath) = 0;

    // The monitors as this desktop knows them (findMonitors for its backend).
    virtual MonitorLayout monitors() const;
    // True for desktops that take one picture for all monitors (GNOME and its relatives, a
    // WallpaperCommand with %F): they need MonitorWallpapers::spanned.
    virtual bool spansMonitors() const;
    // Each monitor its own file. The default gives every monitor the primary's file.
    virtual void applyMonitors(const MonitorWallpapers &wallpapers);
};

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

// What the choice of a backend looks at; current() reads the environment, the settings and the
// session bus. Tests fill it by hand.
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

    static DesktopProbe current();
};

// The user's command first, then the desktop named by the XDG variables, then what is running,
// then the X root window when there is an X display; None when nothing fits.
// why, when given, gets one line saying what decided it.
DesktopBackend chooseDesktopBackend(const DesktopProbe &probe, QString *why = nullptr);
QString desktopBackendName(DesktopBackend backend);
// Whether the desktop keeps the wallpaper across logins by itself. The X root window, sway and a
// swaybg of ours lose it with the session, so the program sets it again at start-up.
bool wallpaperOutlivesSession(DesktopBackend backend);

// The backend for this session. Throws DesktopError when none fits, telling the user about the
// WallpaperCommand setting.
std::unique_ptr<DesktopWallpaper> createDesktopWallpaper();
// A given backend (tests, pd-set-wallpaper --backend); throws DesktopError for None.
std::unique_ptr<DesktopWallpaper> createDesktopWallpaper(DesktopBackend backend);

// Makes a desktop call running on another thread give up at once (the program is ending): a
// wallpaper command is killed and its apply() throws. Calls that cannot be interrupted (D-Bus,
// X) run to their own time limits.
void interruptDesktopCalls();

// Settings of QSettings("Brastelmark Group", "Pellucarion Diri"):
// WallpaperCommand: a program and its arguments, "%f" replaced by the wallpaper path (the
// primary monitor's), "%F" by one picture spanning every monitor; run without a shell.
extern const char *const wallpaperCommandKey; // "WallpaperCommand"
