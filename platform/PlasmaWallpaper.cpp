#include "platform/Backends.h"

#include <QDBusConnection>
#include <QDBusMessage>

// Plasma's shell takes scripts over D-Bus; the script sets the image wallpaper on every desktop
// (one per screen and activity). Paths go in as percent-encoded file: URIs inside string
// literals, so no path can change the script.

namespace {

class PlasmaWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("KDE Plasma"); }

    void apply(const std::string &bmpPath) override
    {
        const QString uri = QString::fromLatin1(wallpapertext::fileUri(bmpPath));
        const QString alternate = QString::fromLatin1(wallpapertext::fileUri(wallpapertext::alternateSpelling(bmpPath)));
        const QString script = QString::fromLatin1(plasmaScript(uri, alternate));

        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            throw DesktopError(QStringLiteral("KDE Plasma: no D-Bus session bus (%1).").arg(bus.lastError().message()));
        QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                                                           QStringLiteral("org.kde.PlasmaShell"),
                                                           QStringLiteral("evaluateScript"));
        call << script;
        const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            throw DesktopError(QStringLiteral("KDE Plasma's shell did not take the wallpaper: %1").arg(reply.errorMessage()));
    }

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

std::unique_ptr<DesktopWallpaper> makePlasmaWallpaper()
{
    return std::make_unique<PlasmaWallpaper>();
}
