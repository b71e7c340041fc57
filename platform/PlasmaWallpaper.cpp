/*
 * Sets the KDE Plasma wallpaper by building JavaScript for plasmashell and sending it over D-Bus,
 * and reads Plasma's screens back into a monitor layout. apply and applyMonitors turn each BMP
 * path and its alternate spelling into file URIs, embed them as string literals, and run the
 * script with a 30-second limit. plasmaScreenMonitors runs a script that prints screen geometries
 * as JSON. monitorsFromPlasmaScreens then matches those geometries against known monitors to
 * recover names, scales and device sizes, and gives up when a screen drops out so Plasma's
 * numbering stays valid.
 */
#include "platform/Backends.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QJsonArray>
#include <cmath>

// Plasma's shell takes scripts over D-Bus; the script sets the image wallpaper on every desktop
// (one per screen and activity). Paths go in as percent-encoded file: URIs inside string
// literals, so no path can change the script.

namespace {

// Runs a script in plasmashell; returns what it printed. Throws DesktopError.
QString evaluateScript(const QString &script, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma: no D-Bus session bus (%1).").arg(bus.lastError().message()));
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                                                       QStringLiteral("org.kde.PlasmaShell"),
                                                       QStringLiteral("evaluateScript"));
    call << script;
    // Blocks for at most timeoutMs; a D-Bus timeout arrives as an ErrorMessage and so throws.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma's shell did not take the wallpaper: %1").arg(reply.errorMessage()));
    return reply.arguments().value(0).toString();
}

// Builds a JavaScript array literal from jsStringLiteral forms, so two URIs A and B give [A, B]
// and an empty list gives []; the comma is added once the array holds more than its opening
// bracket.
QByteArray uriList(const QStringList &uris)
{
    QByteArray list("[");
    for (const QString &uri : uris)
        list += (list.size() > 1 ? ", " : "") + wallpapertext::jsStringLiteral(uri);
    return list + "]";
}

// Plasma backend: both apply calls hand one whole script to plasmashell, which rewrites the image
// settings of every desktop it reports; DesktopErrors from the script call pass to the caller.
class PlasmaWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("KDE Plasma"); }

    void apply(const std::string &bmpPath) override
    {
        const QString uri = QString::fromLatin1(wallpapertext::fileUri(bmpPath));
        const QString alternate = QString::fromLatin1(wallpapertext::fileUri(wallpapertext::alternateSpelling(bmpPath)));
        evaluateScript(QString::fromLatin1(plasmaScript(uri, alternate)), 30000);
    }

    MonitorLayout monitors() const override { return findMonitors(DesktopBackend::Plasma); }

    // The layout is in Plasma's own screen numbers: desktop d shows files[d.screen].
    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        // uris[i] and alternates[i] stay parallel to wallpapers.files[i], so the script can index
        // both by a desktop's screen number.
        QStringList uris, alternates;
        for (const std::string &file : wallpapers.files) {
            uris << QString::fromLatin1(wallpapertext::fileUri(file));
            alternates << QString::fromLatin1(wallpapertext::fileUri(wallpapertext::alternateSpelling(file)));
        }
        // A desktop whose screen is negative or past the end of the list falls back to the primary
        // index: with 2 files and primaryIndex 0, a desktop on screen 3 shows files[0].
        const QByteArray primary = QByteArray::number(qulonglong(wallpapers.layout.primaryIndex()));
        // The check for no desktops throws inside the script instead of succeeding with nothing
        // set.
        const QByteArray script = "var uris = " + uriList(uris) + ";\n" +
                                  "var alternates = " + uriList(alternates) + ";\n" +
                                  "var ds = desktops();\n"
                                  "if (ds.length == 0) throw new Error(\"Plasma has no desktop yet\");\n"
                                  "for (var i = 0; i < ds.length; i++) {\n"
                                  "    var d = ds[i];\n"
                                  "    var s = d.screen >= 0 && d.screen < uris.length ? d.screen : " + primary + ";\n"
                                  "    d.wallpaperPlugin = \"org.kde.image\";\n"
                                  "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
                                  "    d.writeConfig(\"Image\", d.readConfig(\"Image\") == uris[s] ? alternates[s] : uris[s]);\n"
                                  "    d.writeConfig(\"FillMode\", 1);\n"
                                  "}\n";
        evaluateScript(QString::fromLatin1(script), 30000);
    }

    // Single-file form of the applyMonitors script: every desktop gets the same uri whatever its
    // screen.
    static QByteArray plasmaScript(const QString &uri, const QString &alternate)
    {
        // The image is screen-sized; FillMode 1 (fit, aspect kept) never crops the calendar on
        // another monitor. An unchanged Image is written in its alternate spelling so that
        // Plasma reloads the file.
        return "var uri = " + wallpapertext::jsStringLiteral(uri) + ";\n" +
               "var alternate = " + wallpapertext::jsStringLiteral(alternate) + ";\n" +
               "var ds = desktops();\n"
               "if (ds.length == 0) throw new Error(\"Plasma has no desktop yet\");\n"
               "for (var i = 0; i < ds.length; i++) {\n"
               "    var d = ds[i];\n"
               "    d.wallpaperPlugin = \"org.kde.image\";\n"
               "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
               "    d.writeConfig(\"Image\", d.readConfig(\"Image\") == uri ? alternate : uri);\n"
               "    d.writeConfig(\"FillMode\", 1);\n"
               "}\n";
    }
};

} // namespace

// Builds the Plasma backend, which keeps no state between calls.
std::unique_ptr<DesktopWallpaper> makePlasmaWallpaper()
{
    return std::make_unique<PlasmaWallpaper>();
}

// Turns the [x, y, width, height] arrays printed by plasmashell into monitors in Plasma's order.
// Each starts as screenN with its logical geometry. A known monitor at the same top-left, whose
// size divided by its scale rounds to the logical size, lends its name, scale and device size.
// Example: a known 2560 x 1440 monitor at scale 2 at (0,0) matches a logical 1280 x 720 screen at
// (0,0).
MonitorLayout monitorsFromPlasmaScreens(const QJsonDocument &screens, const MonitorLayout &known)
{
    std::vector<Monitor> monitors;
    const QJsonArray list = screens.array();
    for (qsizetype i = 0; i < list.size(); ++i) {
        // Missing or non-numeric entries read as 0.
        const QJsonArray g = list[i].toArray();
        const QRect logical(g.at(0).toInt(), g.at(1).toInt(), g.at(2).toInt(), g.at(3).toInt());
        Monitor m;
        m.name = QStringLiteral("screen%1").arg(i);
        m.geometry = logical;
        // The same place and, at its scale, the same size.
        for (const Monitor &k : known.monitors)
            if (k.geometry.topLeft() == logical.topLeft() &&
                std::lround(k.geometry.width() / k.scale) == logical.width() &&
                std::lround(k.geometry.height() / k.scale) == logical.height()) {
                m.name = k.name;
                m.scale = k.scale;
                m.geometry.setSize(k.geometry.size());
            }
        // Plasma numbers its primary screen 0.
        m.primary = i == 0;
        monitors.push_back(m);
    }
    MonitorLayout layout = tidyMonitors(std::move(monitors), QStringLiteral("Plasma"));
    // The numbering is the shell's: a screen dropped for want of pixels would shift it.
    if (qsizetype(layout.monitors.size()) != list.size())
        return {};
    return layout;
}

// Asks a running plasmashell for its screens and maps them with monitorsFromPlasmaScreens. A
// missing bus or shell, a failed script or a 5-second timeout gives an empty layout instead of an
// exception.
MonitorLayout plasmaScreenMonitors(const MonitorLayout &known)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface() ||
        !bus.interface()->isServiceRegistered(QStringLiteral("org.kde.plasmashell")))
        return {};
    try {
        const QString printed = evaluateScript(
            QStringLiteral("var s = [];\n"
                           "for (var i = 0; i < screenCount; i++) {\n"
                           "    var g = screenGeometry(i);\n"
                           "    s.push([g.x, g.y, g.width, g.height]);\n"
                           "}\n"
                           "print(JSON.stringify(s));\n"),
            5000);
        // Whitespace around the printed JSON is trimmed; text that is not a JSON array gives no
        // screens.
        return monitorsFromPlasmaScreens(QJsonDocument::fromJson(printed.trimmed().toUtf8()), known);
    } catch (const DesktopError &) {
        return {};
    }
}
