#pragma once
// The running tray program on the session bus. It owns serviceName and serves one object at
// objectPath with interfaceName:
//
//   methods    Show(), Next() -> s, Redraw() -> s, Install(s path), Reload(), Exit()
//   properties CurrentPicture s, Policy i, LastError s, InstallDate s, Busy b, Tray b
//   signal     WallpaperChanged(s picture)
//
// Next, Redraw and Install answer when the installation is over: with the picture installed, or
// with an error whose message is the one line the program would show. The lock file stays the
// single-instance test; the bus name is only how the running copy is reached.

#include "settings/Config.h"

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <string_view>

namespace trayservice {

inline constexpr char serviceName[] = "net.brastelmark.PellucarionDiri";
inline constexpr char objectPath[] = "/net/brastelmark/PellucarionDiri";
inline constexpr char interfaceName[] = "net.brastelmark.PellucarionDiri";
// One application id everywhere: the desktop entry, the icons, the metainfo and the bus.
static_assert(std::string_view(serviceName) == applicationId && std::string_view(interfaceName) == applicationId,
              "the session-bus names are the application id");
// An installation that failed; the message says what and why.
inline constexpr char errorFailed[] = "net.brastelmark.PellucarionDiri.Error.Failed";
// Next or Redraw found no picture to install.
inline constexpr char errorNoPictures[] = "net.brastelmark.PellucarionDiri.Error.NoPictures";
// Too many requests wait already; the caller may try again later.
inline constexpr char errorBusy[] = "net.brastelmark.PellucarionDiri.Error.Busy";
// Install was given something that is not a path.
inline constexpr char errorInvalidPath[] = "net.brastelmark.PellucarionDiri.Error.InvalidPath";

// Long enough for a composition and the slowest desktop call (a WallpaperCommand may take 30 s).
inline constexpr int installTimeoutMs = 300000;

} // namespace trayservice

struct TrayReply {
    bool reached = false; // a tray program answered (false: none runs, or no session bus)
    bool ok = false;      // it did what was asked
    QString errorName;    // when !ok: the D-Bus error name
    QString message;      // when !ok: one line saying why
    QVariantList values;  // the reply's arguments when ok
};

// A client of the running tray program; every call blocks until the answer.
class TrayClient {
public:
    // Calls a method of the interface. A tray program that does not run (its name has no owner)
    // gives reached == false, so that the caller can work alone.
    static TrayReply call(const QString &method, const QVariantList &args = {},
                          int timeoutMs = trayservice::installTimeoutMs);
    // Sends a method call and does not wait for the answer (Exit: the program may end first).
    static void send(const QString &method);
    // Reads a property; an invalid QVariant when no tray program answers.
    static QVariant property(const QString &name);
    // Whether some process owns the name now.
    static bool running();
    // Waits until the name has no owner (the program has ended), up to timeoutMs.
    static bool waitUntilGone(int timeoutMs);
};
