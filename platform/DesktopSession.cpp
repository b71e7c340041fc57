/*
 * Decides which wallpaper backend fits this session. DesktopProbe::current gathers environment
 * variables, installed GSettings schemas, programs on PATH and names on the session bus into one
 * struct, and chooseDesktopBackend reads only that struct, so a hand-filled probe drives it the
 * same way. The choice tries the user's command, then each word of three session variables through
 * backendForDesktopName, then running services and displays. desktopBackendName and
 * wallpaperOutlivesSession are plain lookups on the chosen value.
 */
#include "platform/DesktopSession.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QStandardPaths>
#include <gio/gio.h>

WallpaperCommand WallpaperCommand::fromSetting(const QString &text, const QString &settingsFile)
{
    // Trimming first means a setting of only spaces splits into an empty list, which
    // DesktopProbe::current reads as no user command; quotes group words and are removed, so `feh
    // --bg-fill "%f"` gives feh, --bg-fill and %f.
    return {QProcess::splitCommand(text.trimmed()), settingsFile};
}

static bool schemaInstalled(const char *id)
{
    // With no schemas installed at all the default source can be null; every schema then counts as
    // missing.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    if (!source)
        return false;
    // TRUE also searches the parent sources; the lookup hands back a reference of its own,
    // released at once since only its presence matters.
    GSettingsSchema *schema = g_settings_schema_source_lookup(source, id, TRUE);
    if (!schema)
        return false;
    g_settings_schema_unref(schema);
    return true;
}

DesktopProbe DesktopProbe::current(const WallpaperCommand &command)
{
    DesktopProbe p;
    p.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    p.sessionDesktop = qEnvironmentVariable("XDG_SESSION_DESKTOP");
    p.desktopSession = qEnvironmentVariable("DESKTOP_SESSION");
    p.userCommand = !command.commandLine.isEmpty();
    p.x11Display = !qEnvironmentVariableIsEmpty("DISPLAY");
    p.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    p.swaySocket = !qEnvironmentVariableIsEmpty("SWAYSOCK");
    p.gnomeSchema = schemaInstalled("org.gnome.desktop.background");
    p.cinnamonSchema = schemaInstalled("org.cinnamon.desktop.background");
    p.mateSchema = schemaInstalled("org.mate.background");
    p.swaybgInstalled = !QStandardPaths::findExecutable(QStringLiteral("swaybg")).isEmpty();
    p.pcmanfmQtInstalled = !QStandardPaths::findExecutable(QStringLiteral("pcmanfm-qt")).isEmpty();
    p.pcmanfmInstalled = !QStandardPaths::findExecutable(QStringLiteral("pcmanfm")).isEmpty();
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus both running flags stay false, so the fallbacks in
    // chooseDesktopBackend go on to the displays.
    if (bus.isConnected() && bus.interface()) {
        p.plasmaRunning = bus.interface()->isServiceRegistered(QStringLiteral("org.kde.plasmashell"));
        p.xfdesktopRunning = bus.interface()->isServiceRegistered(QStringLiteral("org.xfce.xfdesktop"));
    }
    return p;
}

// One word of XDG_CURRENT_DESKTOP or of a session name; None when it names nothing we know or
// when what it needs is missing.
static DesktopBackend backendForDesktopName(QString word, const DesktopProbe &p)
{
    // Normalised so that one list of names serves all three variables:
    // "/usr/share/xsessions/Plasma.desktop" becomes "plasma".
    word = word.trimmed().toLower();
    // DESKTOP_SESSION may be a path to the session file.
    word = word.section(QLatin1Char('/'), -1);
    if (word.endsWith(QLatin1String(".desktop")))
        word.chop(8);
    static const char *const gnomeLike[] = {"gnome", "ubuntu", "unity", "unity7", "budgie", "budgie-desktop",
                                            "pantheon", "gnome-flashback", "gnome-classic", "gnome-xorg",
                                            "gnome-wayland", "pop", "zorin", "deepin"};
    // A GNOME-like name without the schema gives None rather than Gnome, so the caller moves on to
    // the next word instead of picking a backend whose settings are absent.
    for (const char *g : gnomeLike)
        if (word == QLatin1String(g))
            return p.gnomeSchema ? DesktopBackend::Gnome : DesktopBackend::None;
    if (word == QLatin1String("x-cinnamon") || word == QLatin1String("cinnamon") ||
        word == QLatin1String("cinnamon2d") || word == QLatin1String("cinnamon-wayland"))
        return p.cinnamonSchema ? DesktopBackend::Cinnamon : DesktopBackend::None;
    if (word == QLatin1String("mate"))
        return p.mateSchema ? DesktopBackend::Mate : DesktopBackend::None;
    // Plasma and Xfce are returned on the name alone, without checking that anything is installed
    // or running.
    if (word == QLatin1String("kde") || word == QLatin1String("plasma") || word == QLatin1String("plasmawayland") ||
        word == QLatin1String("plasmax11") || word == QLatin1String("plasma5") || word == QLatin1String("plasma6") ||
        word == QLatin1String("kde-plasma"))
        return DesktopBackend::Plasma;
    if (word == QLatin1String("xfce") || word == QLatin1String("xfce4") || word == QLatin1String("xubuntu") ||
        word == QLatin1String("xfce-wayland"))
        return DesktopBackend::Xfce;
    // sway with its socket is driven through IPC; without the socket the name falls back to a
    // swaybg of our own, which needs a Wayland display and swaybg on PATH.
    if (word == QLatin1String("sway") || word == QLatin1String("swayfx"))
        return p.swaySocket ? DesktopBackend::Sway : (p.waylandDisplay && p.swaybgInstalled ? DesktopBackend::Wlroots : DesktopBackend::None);
    static const char *const wlroots[] = {"hyprland", "river", "wayfire", "labwc", "niri", "dwl", "wlroots", "qtile", "cage"};
    for (const char *w : wlroots)
        if (word == QLatin1String(w))
            return p.waylandDisplay && p.swaybgInstalled ? DesktopBackend::Wlroots : DesktopBackend::None;
    if (word == QLatin1String("lxqt"))
        return p.pcmanfmQtInstalled ? DesktopBackend::LxqtPcmanfm : DesktopBackend::None;
    if (word == QLatin1String("lxde"))
        return p.pcmanfmInstalled ? DesktopBackend::LxdePcmanfm : DesktopBackend::None;
    return DesktopBackend::None;
}

DesktopBackend chooseDesktopBackend(const DesktopProbe &p, QString *why, QString *whyForUser)
{
    // reason: a QT_TRANSLATE_NOOP text, with %1 and %2 filled in.
    auto because = [why, whyForUser](DesktopBackend b, const char *reason, const QString &a1 = {}, const QString &a2 = {}) {
        // Text with %2 takes both arguments, text with only %1 the first, text with neither is
        // left as is, so arg() never meets a text without a placeholder.
        const auto fill = [&](QString text) {
            if (text.contains(QLatin1String("%2")))
                return text.arg(a1, a2);
            return text.contains(QLatin1String("%1")) ? text.arg(a1) : text;
        };
        if (why)
            *why = fill(QString::fromLatin1(reason));
        // translate() gets the same context and source text that QT_TRANSLATE_NOOP marked, so it
        // finds the translation; why stays English for the log.
        if (whyForUser)
            *whyForUser = fill(QCoreApplication::translate("DesktopSession", reason));
        return b;
    };
    if (p.userCommand)
        return because(DesktopBackend::Command, QT_TRANSLATE_NOOP("DesktopSession", "the WallpaperCommand setting is set"));
    // The order is the priority: every word of XDG_CURRENT_DESKTOP, left to right, before any of
    // the other two. With XDG_CURRENT_DESKTOP=ubuntu:GNOME and the GNOME schema installed,
    // "ubuntu" already decides, and the reason reads "XDG_CURRENT_DESKTOP=ubuntu:GNOME names it",
    // the whole value; a word giving None only moves the search on.
    const std::pair<const char *, QString> variables[] = {{"XDG_CURRENT_DESKTOP", p.currentDesktop},
                                                          {"XDG_SESSION_DESKTOP", p.sessionDesktop},
                                                          {"DESKTOP_SESSION", p.desktopSession}};
    for (const auto &[name, variable] : variables) {
        for (const QString &word : variable.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const DesktopBackend b = backendForDesktopName(word, p);
            if (b != DesktopBackend::None)
                return because(b, QT_TRANSLATE_NOOP("DesktopSession", "%1=%2 names it"), QLatin1String(name), variable);
        }
    }
    // No name we know: go by what is running.
    if (p.swaySocket)
        return because(DesktopBackend::Sway, QT_TRANSLATE_NOOP("DesktopSession", "no desktop named; SWAYSOCK is set"));
    // Reached only when no word of any variable gave a backend; a sway socket, checked just above,
    // comes before the bus services, and these before the displays.
    if (p.plasmaRunning)
        return because(DesktopBackend::Plasma, QT_TRANSLATE_NOOP("DesktopSession", "no desktop named; org.kde.plasmashell is on the session bus"));
    if (p.xfdesktopRunning)
        return because(DesktopBackend::Xfce, QT_TRANSLATE_NOOP("DesktopSession", "no desktop named; org.xfce.xfdesktop is on the session bus"));
    if (p.waylandDisplay && p.swaybgInstalled)
        return because(DesktopBackend::Wlroots, QT_TRANSLATE_NOOP("DesktopSession", "no desktop named; a Wayland display, and swaybg is installed"));
    // A Wayland session without swaybg but with DISPLAY set also ends up here.
    if (p.x11Display)
        return because(DesktopBackend::X11Root, QT_TRANSLATE_NOOP("DesktopSession", "no desktop named or found running; an X display"));
    return because(DesktopBackend::None, QT_TRANSLATE_NOOP("DesktopSession", "no desktop named, none found running, no display"));
}

QString desktopBackendName(DesktopBackend backend)
{
    // Every enumerator has a case; Wlroots is named after the swaybg process it runs.
    switch (backend) {
    case DesktopBackend::None: return QStringLiteral("none");
    case DesktopBackend::Command: return QStringLiteral("command");
    case DesktopBackend::Gnome: return QStringLiteral("gnome");
    case DesktopBackend::Cinnamon: return QStringLiteral("cinnamon");
    case DesktopBackend::Mate: return QStringLiteral("mate");
    case DesktopBackend::Plasma: return QStringLiteral("plasma");
    case DesktopBackend::Xfce: return QStringLiteral("xfce");
    case DesktopBackend::Sway: return QStringLiteral("sway");
    case DesktopBackend::Wlroots: return QStringLiteral("swaybg");
    case DesktopBackend::LxqtPcmanfm: return QStringLiteral("pcmanfm-qt");
    case DesktopBackend::LxdePcmanfm: return QStringLiteral("pcmanfm");
    case DesktopBackend::X11Root: return QStringLiteral("x11");
    }
    // Reached only for a value outside the enumerators.
    return {};
}

bool wallpaperOutlivesSession(DesktopBackend backend)
{
    // True for every other backend, None and Command included.
    return backend != DesktopBackend::X11Root && backend != DesktopBackend::Sway && backend != DesktopBackend::Wlroots;
}
