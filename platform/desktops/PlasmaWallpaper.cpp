#include "platform/PlasmaShell.h"
#include "platform/desktops/Backends.h"

// Plasma's shell takes scripts over D-Bus; the script sets the image wallpaper on every desktop
// (one per screen and activity). Paths go in as percent-encoded file: URIs inside string
// literals, so no path can change the script.

namespace {

QByteArray uriList(const QStringList &uris)
{
    QByteArray list("[");
    for (const QString &uri : uris)
        list += (list.size() > 1 ? ", " : "") + pathquoting::jsStringLiteral(uri);
    return list + "]";
}

class PlasmaWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("KDE Plasma"); }

    void apply(const std::string &bmpPath) override
    {
        const QString uri = QString::fromLatin1(pathquoting::fileUri(bmpPath));
        const QString alternate = QString::fromLatin1(pathquoting::fileUri(pathquoting::alternateSpelling(bmpPath)));
        evaluatePlasmaScript(QString::fromLatin1(plasmaScript(uri, alternate)), 30000);
    }

    MonitorLayout monitors() const override { return findMonitors(DesktopBackend::Plasma); }

    // The layout is in Plasma's own screen numbers: desktop d shows files[d.screen].
    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        QStringList uris, alternates;
        for (const std::string &file : wallpapers.files) {
            uris << QString::fromLatin1(pathquoting::fileUri(file));
            alternates << QString::fromLatin1(pathquoting::fileUri(pathquoting::alternateSpelling(file)));
        }
        const QByteArray primary = QByteArray::number(qulonglong(wallpapers.layout.primaryIndex()));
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
        evaluatePlasmaScript(QString::fromLatin1(script), 30000);
    }

    static QByteArray plasmaScript(const QString &uri, const QString &alternate)
    {
        // The image is screen-sized; FillMode 1 (fit, aspect kept) never crops the calendar on
        // another monitor. An unchanged Image is written in its alternate spelling so that
        // Plasma reloads the file.
        return "var uri = " + pathquoting::jsStringLiteral(uri) + ";\n" +
               "var alternate = " + pathquoting::jsStringLiteral(alternate) + ";\n" +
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
