/*
 * Sets the XFCE desktop picture by writing xfdesktop's per-backdrop last-image keys in xfconf over
 * the D-Bus session bus. Both apply and applyMonitors end in setBackdrops, which reads every
 * /backdrop property with GetAllProperties, adds keys missing for the given outputs across all
 * workspaces, and sets each key to its monitor's picture or the primary's. x11Layout supplies the
 * connected RandR output names and the _NET_NUMBER_OF_DESKTOPS workspace count, opening and
 * closing its own X connection on each call. Every write goes through set, which throws
 * DesktopError on a D-Bus error, so keys written before a failure stay written.
 */
#include "platform/XcbScreen.h"
#include "platform/desktops/Backends.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>
#include <xcb/randr.h>
#include <xcb/xcb.h>

// xfdesktop keeps one backdrop per screen, monitor and workspace in xfconf:
// /backdrop/screen0/monitor<OUTPUT>/workspace<N>/last-image. We talk to xfconfd over D-Bus
// (what libxfconf does), set every last-image there is, and create the ones of this display's
// monitors and workspaces when xfdesktop has not made them yet.

namespace {

// The xfconf channel named in GetAllProperties and in every SetProperty call.
const QString channel = QStringLiteral("xfce4-desktop");

// The defaults, no outputs and one workspace, are what x11Layout returns when X cannot be reached
// or the workspace count is missing.
struct X11Layout {
    QStringList outputs;
    int workspaces = 1;
};

X11Layout x11Layout()
{
    X11Layout layout;
    const XcbScreen x = connectXcbScreen();
    if (!x.c)
        return layout;
    xcb_connection_t *c = x.c;
    const xcb_window_t root = x.screen->root;

    xcb_randr_get_screen_resources_current_reply_t *res =
        xcb_randr_get_screen_resources_current_reply(c, xcb_randr_get_screen_resources_current(c, root), nullptr);
    if (res) {
        const xcb_randr_output_t *outputs = xcb_randr_get_screen_resources_current_outputs(res);
        const int count = xcb_randr_get_screen_resources_current_outputs_length(res);
        for (int i = 0; i < count; ++i) {
            xcb_randr_get_output_info_reply_t *info = xcb_randr_get_output_info_reply(
                c, xcb_randr_get_output_info(c, outputs[i], res->config_timestamp), nullptr);
            // A connected output without a CRTC is switched off, so no backdrop key is made for
            // it.
            if (info && info->connection == XCB_RANDR_CONNECTION_CONNECTED && info->crtc != XCB_NONE)
                layout.outputs << QString::fromUtf8(reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info)),
                                                    xcb_randr_get_output_info_name_length(info));
            // Freed whether or not the output was kept; free on a null reply does nothing.
            free(info);
        }
        free(res);
    }

    // only_if_exists is 1, so no atom is created; when no client made it, the reply's atom is
    // XCB_NONE and the count stays 1.
    xcb_intern_atom_reply_t *atom =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, strlen("_NET_NUMBER_OF_DESKTOPS"), "_NET_NUMBER_OF_DESKTOPS"), nullptr);
    if (atom && atom->atom != XCB_NONE) {
        xcb_get_property_reply_t *prop = xcb_get_property_reply(
            c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        // One 32-bit CARDINAL is 4 bytes; a missing property or another type leaves the count at
        // 1.
        if (prop && xcb_get_property_value_length(prop) == 4) {
            const quint32 n = *static_cast<const quint32 *>(xcb_get_property_value(prop));
            // Counts outside 1..64 are ignored, which caps the keys made at 64 per output.
            if (n >= 1 && n <= 64)
                layout.workspaces = int(n);
        }
        free(prop);
    }
    free(atom);
    xcb_disconnect(c);
    return layout;
}

class XfceWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("XFCE"); }

    void apply(const std::string &bmpPath) override
    {
        // With no layout, setBackdrops takes its single path and gives every key this one file,
        // making keys for each connected output.
        MonitorWallpapers one;
        one.files = {bmpPath};
        setBackdrops(one, x11Layout().outputs);
    }

    MonitorLayout monitors() const override { return findMonitors(DesktopBackend::Xfce); }

    // Each monitor's own backdrops (every workspace); backdrops of monitors not in the layout get
    // the primary's picture.
    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        // These names become the outputs whose keys are made, and setBackdrops matches keys to
        // files by the same names.
        QStringList names;
        for (const Monitor &m : wallpapers.layout.monitors)
            names << m.name;
        setBackdrops(wallpapers, names);
    }

private:
    // outputs: the monitor names whose backdrop keys are made when missing.
    void setBackdrops(const MonitorWallpapers &wallpapers, const QStringList &outputs)
    {
        // With an empty layout, files.front() serves every key, so files must not be empty.
        const bool single = wallpapers.layout.monitors.empty();
        const std::string &primaryFile = single ? wallpapers.files.front() : wallpapers.primaryFile();
        // Checked before any D-Bus call, so nothing is written when one path cannot be stored.
        for (const std::string &file : wallpapers.files)
            if (!pathquoting::isValidUtf8(file))
                throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE: the wallpaper path is not valid UTF-8, xfconf cannot store it."));
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected())
            throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE: no D-Bus session bus (%1).").arg(bus.lastError().message()));

        QVariantMap properties;
        QDBusMessage get = xfconf(QStringLiteral("GetAllProperties"));
        get << channel << QStringLiteral("/backdrop");
        // Blocks for at most 15 seconds.
        const QDBusMessage reply = bus.call(get, QDBus::Block, 15000);
        if (reply.type() == QDBusMessage::ErrorMessage) {
            // An empty channel is an error too; anything else means there is no xfconfd.
            if (!reply.errorName().startsWith(QLatin1String("org.xfce.Xfconf.Error")))
                throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE's settings service (xfconfd) did not answer: %1").arg(reply.errorMessage()));
        } else if (!reply.arguments().isEmpty()) {
            // The a{sv} answer may arrive still marshalled as a QDBusArgument or already as a map;
            // both end in properties.
            const QVariant all = reply.arguments().first();
            if (all.userType() == qMetaTypeId<QDBusArgument>())
                all.value<QDBusArgument>() >> properties;
            else
                properties = all.toMap();
        }

        // Every existing last-image is set, including those of monitors not in outputs, which get
        // the primary's file.
        QStringList keys;
        for (auto it = properties.cbegin(); it != properties.cend(); ++it)
            if (it.key().endsWith(QLatin1String("/last-image")))
                keys << it.key();
        // E.g. outputs HDMI-1 and eDP-1 with 4 workspaces give 8 keys such as
        // /backdrop/screen0/monitorHDMI-1/workspace0/last-image.
        const int workspaces = x11Layout().workspaces;
        QStringList created;
        for (const QString &output : outputs)
            for (int w = 0; w < workspaces; ++w) {
                const QString key = QStringLiteral("/backdrop/screen0/monitor%1/workspace%2/last-image").arg(output).arg(w);
                if (!keys.contains(key)) {
                    keys << key;
                    // Remembered so the style of each new key is set too.
                    created << key;
                }
            }
        // Only reached when xfconf holds no last-image and outputs is empty.
        if (keys.isEmpty())
            throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE: no desktop backdrop was found in xfconf and no monitor to make one for."));

        for (const QString &key : keys) {
            // /backdrop/screen0/monitor<NAME>/workspace<N>/last-image
            const QString monitor = key.section(QLatin1Char('/'), 3, 3).mid(int(strlen("monitor")));
            // The primary's file unless a layout monitor has this key's name; files is indexed
            // like layout.monitors, and at throws std::out_of_range when files is shorter.
            const std::string *file = &primaryFile;
            for (std::size_t i = 0; !single && i < wallpapers.layout.monitors.size(); ++i)
                if (wallpapers.layout.monitors[i].name == monitor)
                    file = &wallpapers.files.at(i);
            const QString path = QString::fromUtf8(file->data(), qsizetype(file->size()));
            const std::string alt = pathquoting::alternateSpelling(*file);
            const QString alternate = QString::fromUtf8(alt.data(), qsizetype(alt.size()));
            // When the key already holds this path, the alternate spelling is written instead, so
            // the stored value changes.
            const QString current = properties.value(key).toString();
            set(bus, key, QVariant(current == path ? alternate : path));
            // No image would be drawn with style 0 ("none"); 4 is "scaled", as elsewhere.
            const QString styleKey = key.left(key.size() - int(strlen("last-image"))) + QStringLiteral("image-style");
            // E.g. .../workspace0/last-image gives .../workspace0/image-style; new keys and styles
            // that are absent or 0 get 4, while any other existing style is kept.
            if (created.contains(key) || properties.value(styleKey, 0).toInt() == 0)
                set(bus, styleKey, QVariant(int(4)));
        }
    }

    // A call to xfconfd at its bus name, object path and interface, all org.xfce.Xfconf.
    static QDBusMessage xfconf(const QString &method)
    {
        return QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                                              QStringLiteral("org.xfce.Xfconf"), method);
    }

    // The value is wrapped in a QDBusVariant so that it is sent as a D-Bus variant; any error
    // reply throws, and keys already set stay set.
    static void set(QDBusConnection &bus, const QString &key, const QVariant &value)
    {
        QDBusMessage call = xfconf(QStringLiteral("SetProperty"));
        call << channel << key << QVariant::fromValue(QDBusVariant(value));
        const QDBusMessage reply = bus.call(call, QDBus::Block, 15000);
        if (reply.type() == QDBusMessage::ErrorMessage)
            throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE: could not set %1: %2").arg(key, reply.errorMessage()));
    }
};

} // namespace

std::unique_ptr<DesktopWallpaper> makeXfceWallpaper()
{
    return std::make_unique<XfceWallpaper>();
}
