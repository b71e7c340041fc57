/*
 * Writes the wallpaper into GSettings for GNOME, Cinnamon or MATE, using a static table of schema
 * and key names chosen once per object. Each apply variant ends in set(). set() looks up the
 * schema, refuses a memory-only backend, and writes each picture key. An unchanged value is
 * written in its alternate spelling. set() then sets picture-options, syncs, and reads the keys
 * back to detect a write dconf dropped. The spanned variants first require
 * MonitorWallpapers::spanned to be non-empty.
 */
#include "platform/desktops/Backends.h"

#include <QCoreApplication>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>
#include <gio/gsettingsbackend.h>
#include <utility>
#include <vector>

// GNOME and its relatives keep the wallpaper in GSettings: GNOME (and Unity, Budgie, Pantheon)
// and Cinnamon as file: URIs, MATE as a path. The picture is already screen-sized; "scaled"
// shows all of it on any other monitor too, so the calendar is never cropped. With several
// monitors they take one picture the size of all of them together, "spanned".

namespace {

// A null uriKeys entry or a null pathKey means the desktop has no such key; uriKeys[1] is the
// dark-style key.
struct SchemaKeys {
    const char *title;
    const char *schema;
    const char *uriKeys[2];
    const char *pathKey;
};

// Returns a function-local static, so m_keys can keep the reference for the object's whole life;
// Gnome and any unlisted value get GNOME's keys.
const SchemaKeys &keysFor(GSettingsDesktop desktop)
{
    static const SchemaKeys gnome{"GNOME", "org.gnome.desktop.background", {"picture-uri", "picture-uri-dark"}, nullptr};
    static const SchemaKeys cinnamon{"Cinnamon", "org.cinnamon.desktop.background", {"picture-uri", nullptr}, nullptr};
    static const SchemaKeys mate{"MATE", "org.mate.background", {nullptr, nullptr}, "picture-filename"};
    switch (desktop) {
    case GSettingsDesktop::Cinnamon: return cinnamon;
    case GSettingsDesktop::Mate: return mate;
    case GSettingsDesktop::Gnome: break;
    }
    return gnome;
}

// A null result from GSettings becomes an empty string; the value is copied before g_free, so the
// result owns its bytes.
std::string readString(GSettings *settings, const char *key)
{
    gchar *value = g_settings_get_string(settings, key);
    std::string s = value ? value : "";
    g_free(value);
    return s;
}

class GSettingsWallpaper final : public DesktopWallpaper {
public:
    explicit GSettingsWallpaper(GSettingsDesktop desktop) : m_keys(keysFor(desktop)) {}
    QString name() const override { return QString::fromLatin1(m_keys.title); }

    void apply(const std::string &bmpPath) override { set(bmpPath, "scaled"); }

    bool spansMonitors() const override { return true; }

    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        set(spannedOf(wallpapers), "spanned");
    }

    // GNOME's second key; the others have one picture for both styles.
    bool keepsDarkWallpaper() const override { return m_keys.uriKeys[1] != nullptr; }

    void applyWithDark(const std::string &bmpPath, const std::string &darkPath) override
    {
        set(bmpPath, "scaled", darkPath);
    }

    // Both spannedOf calls run before set(), so a missing spanned picture in either set throws
    // before any key is written.
    void applyMonitorsWithDark(const MonitorWallpapers &wallpapers, const MonitorWallpapers &dark) override
    {
        set(spannedOf(wallpapers), "spanned", spannedOf(dark));
    }

private:
    // An empty spanned means the caller never composed the combined picture; setting "spanned"
    // without one is refused.
    const std::string &spannedOf(const MonitorWallpapers &wallpapers) const
    {
        if (wallpapers.spanned.empty())
            throw DesktopError(QCoreApplication::translate("DesktopError", "%1 takes one picture for all monitors, and none was made.").arg(name()));
        return wallpapers.spanned;
    }

    // darkPath: the dark style's picture for the second URI key; empty, the same as the first.
    void set(const std::string &bmpPath, const char *options, const std::string &darkPath = {})
    {
        // The lookup is recursive, so a schema from a parent source also counts; a missing default
        // source is treated like a missing schema.
        GSettingsSchemaSource *source = g_settings_schema_source_get_default();
        GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, m_keys.schema, TRUE) : nullptr;
        if (!schema)
            throw DesktopError(QCoreApplication::translate("DesktopError", "%1's settings schema %2 is not installed.")
                                   .arg(name(), QString::fromLatin1(m_keys.schema)));
        // The backend reference is released at once, since only its type name is needed. A memory
        // backend would accept the write and keep it only in this process, so it is refused before
        // any key is touched.
        GSettingsBackend *backend = g_settings_backend_get_default();
        const bool forgetful = backend && g_str_equal(G_OBJECT_TYPE_NAME(backend), "GMemorySettingsBackend");
        if (backend)
            g_object_unref(backend);
        if (forgetful) {
            g_settings_schema_unref(schema);
            throw DesktopError(QCoreApplication::translate("DesktopError", "GSettings has no place to keep the wallpaper setting "
                                                                           "(install dconf-gsettings-backend)."));
        }
        GSettings *settings = g_settings_new_full(schema, nullptr, nullptr);
        QString failure;
        // Each key and the exact value sent, for the read-back check after the sync.
        std::vector<std::pair<const char *, std::string>> written;
        const std::string alternate = pathquoting::alternateSpelling(bmpPath);
        // GNOME writes both keys, Cinnamon only picture-uri and MATE neither; a key the installed
        // schema lacks is skipped rather than reported.
        for (const char *key : m_keys.uriKeys) {
            if (!key || !g_settings_schema_has_key(schema, key))
                continue;
            // The dark key takes darkPath only when one is given; otherwise both keys get bmpPath.
            const std::string &file = key == m_keys.uriKeys[1] && !darkPath.empty() ? darkPath : bmpPath;
            // Same file, alternate spelling when unchanged: listeners only reload on a change.
            std::string uri = pathquoting::fileUri(file).toStdString();
            if (readString(settings, key) == uri)
                uri = pathquoting::fileUri(pathquoting::alternateSpelling(file)).toStdString();
            // A refused key is remembered by name and the loop goes on; a later refusal replaces
            // the name.
            if (!g_settings_set_string(settings, key, uri.c_str()))
                failure = QString::fromLatin1(key);
            written.emplace_back(key, uri);
        }
        if (m_keys.pathKey) {
            // A path that is not valid UTF-8 is reported as a failure instead of being written.
            if (!pathquoting::isValidUtf8(bmpPath))
                failure = QCoreApplication::translate("DesktopError", "%1 (the path is not valid UTF-8)").arg(QString::fromLatin1(m_keys.pathKey));
            else {
                const std::string value = readString(settings, m_keys.pathKey) == bmpPath ? alternate : bmpPath;
                if (!g_settings_set_string(settings, m_keys.pathKey, value.c_str()))
                    failure = QString::fromLatin1(m_keys.pathKey);
                written.emplace_back(m_keys.pathKey, value);
            }
        }
        // Written only when every picture key went in.
        if (failure.isEmpty() && g_settings_schema_has_key(schema, "picture-options"))
            g_settings_set_string(settings, "picture-options", options);
        // Flushes pending writes so the read-back below sees what the backend actually kept.
        g_settings_sync();
        // dconf only warns on stderr when its service cannot be reached; the value then falls
        // back to the stored one.
        bool kept = true;
        for (const auto &[key, value] : written)
            kept = kept && readString(settings, key) == value;
        g_object_unref(settings);
        g_settings_schema_unref(schema);
        // A refused key takes precedence; the unreachable-dconf message is used only when every
        // write was accepted but a value did not read back.
        if (failure.isEmpty() && !kept)
            throw DesktopError(QCoreApplication::translate("DesktopError", "%1's wallpaper setting was not saved: the settings service (dconf) "
                                                                           "could not be reached over the D-Bus session bus.")
                                   .arg(name()));
        if (!failure.isEmpty())
            throw DesktopError(QCoreApplication::translate("DesktopError", "%1's wallpaper setting %2 %3 cannot be changed (it may be locked by the administrator).")
                                   .arg(name(), QString::fromLatin1(m_keys.schema), failure));
    }

    const SchemaKeys &m_keys;
};

} // namespace

std::unique_ptr<DesktopWallpaper> makeGSettingsWallpaper(GSettingsDesktop desktop)
{
    return std::make_unique<GSettingsWallpaper>(desktop);
}
