/*
 * Reads, checks, puts back and keeps the wallpaper settings of the GSettings desktops (GNOME,
 * Cinnamon, MATE), KDE Plasma and XFCE, each as a JSON object of its own shape. Reading goes
 * through GSettings, through a script run by Plasma's shell over D-Bus, or through xfconfd's D-Bus
 * properties. Restoring first runs keptStateProblem over the whole state, then writes it back.
 * keepUsersWallpaper chains reading, shownPictures and isOurWallpaper, and writeKeptState.
 * loadKeptState reads the kept file with a size bound and passes it through the same check before
 * any caller uses it.
 */
#include "platform/desktops/DesktopState.h"

#include "fileio/AtomicFile.h"
#include "fileio/Io.h"
#include "platform/Logging.h"
#include "platform/desktops/PathQuoting.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>

namespace {

// ---- GSettings

struct Schema {
    // Null for backends with no schema. keys are the only keys read, checked or restored; others
    // in a state are ignored.
    const char *id;
    QStringList keys;
};

// Only Gnome, Cinnamon and Mate have a schema, and the dispatchers below reach the GSettings code
// only for those three.
Schema gsettingsSchema(DesktopBackend backend)
{
    switch (backend) {
    case DesktopBackend::Gnome:
        // picture-uri-dark is listed only for GNOME. A key missing from the installed schema is
        // skipped by the has_key checks rather than failing.
        return {"org.gnome.desktop.background", {"picture-uri", "picture-uri-dark", "picture-options"}};
    case DesktopBackend::Cinnamon:
        return {"org.cinnamon.desktop.background", {"picture-uri", "picture-options"}};
    case DesktopBackend::Mate:
        return {"org.mate.background", {"picture-filename", "picture-options"}};
    default:
        return {nullptr, {}};
    }
}

// Owns one reference each to the schema and to its GSettings object, both dropped in the
// destructor. When the constructor throws, nothing has been taken yet.
struct GSettingsHandle {
    GSettingsSchema *schema = nullptr;
    GSettings *settings = nullptr;
    explicit GSettingsHandle(const char *id)
    {
        GSettingsSchemaSource *source = g_settings_schema_source_get_default();
        // TRUE makes the lookup search the default source and its parents. A missing schema and a
        // missing source both end in the throw below.
        schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
        if (!schema)
            throw DesktopError(QCoreApplication::translate("DesktopError", "The settings schema %1 is not installed.").arg(QString::fromLatin1(id)));
        // Null backend and path: the default GSettings backend at the schema's own path.
        settings = g_settings_new_full(schema, nullptr, nullptr);
    }
    ~GSettingsHandle()
    {
        if (settings)
            g_object_unref(settings);
        if (schema)
            g_settings_schema_unref(schema);
    }
};

// The kept text of a key as a value of the key's type within its range (a reference of the
// caller's); null when it is not, and *why says how.
GVariant *keptValue(GSettingsSchema *schema, const QByteArray &key, const QByteArray &text, QString *why)
{
    // A reference of our own, given back at the end.
    GSettingsSchemaKey *schemaKey = g_settings_schema_get_key(schema, key.constData());
    GError *error = nullptr;
    // The text is parsed as the key's declared type. Kept text comes from g_variant_print with
    // type annotations, so what readGSettings wrote parses back to the same type.
    GVariant *value = g_variant_parse(g_settings_schema_key_get_value_type(schemaKey), text.constData(), nullptr,
                                      nullptr, &error);
    if (value)
        g_variant_ref_sink(value);
    // A value of the right type can still be outside the key's choices or range, such as an
    // unknown picture-options name; it is refused here.
    if (value && !g_settings_schema_key_range_check(schemaKey, value)) {
        g_variant_unref(value);
        value = nullptr;
        *why = QCoreApplication::translate("DesktopError", "not one of the values the setting takes");
    } else if (!value) {
        *why = QString::fromUtf8(error->message);
        g_error_free(error);
    }
    g_settings_schema_key_unref(schemaKey);
    return value;
}

QJsonObject readGSettings(DesktopBackend backend)
{
    const Schema s = gsettingsSchema(backend);
    GSettingsHandle h(s.id);
    QJsonObject keys;
    for (const QString &key : s.keys) {
        const QByteArray k = key.toLatin1();
        if (!g_settings_schema_has_key(h.schema, k.constData()))
            continue;
        QJsonObject entry;
        // Null when the key holds its default.
        GVariant *user = g_settings_get_user_value(h.settings, k.constData());
        entry.insert(QStringLiteral("set"), user != nullptr);
        if (user) {
            // TRUE adds type annotations, so restoring does not depend on guessing the type.
            gchar *text = g_variant_print(user, TRUE);
            entry.insert(QStringLiteral("value"), QString::fromUtf8(text));
            g_free(text);
            g_variant_unref(user);
        }
        GVariant *effective = g_settings_get_value(h.settings, k.constData());
        // shown is recorded only for string keys; shownPictures reads it from the picture keys.
        if (g_variant_is_of_type(effective, G_VARIANT_TYPE_STRING))
            entry.insert(QStringLiteral("shown"), QString::fromUtf8(g_variant_get_string(effective, nullptr)));
        g_variant_unref(effective);
        keys.insert(key, entry);
    }
    return {{QStringLiteral("schema"), QString::fromLatin1(s.id)}, {QStringLiteral("keys"), keys}};
}

// A key kept as not set is reset to its default, not written, so the desktop again follows its
// default.
void restoreGSettings(DesktopBackend backend, const QJsonObject &state)
{
    const Schema s = gsettingsSchema(backend);
    GSettingsHandle h(s.id);
    const QJsonObject keys = state.value(QStringLiteral("keys")).toObject();
    // Every value is read and checked against the schema before the first is written: a value
    // GSettings refuses would leave the keys before it changed.
    struct Change {
        // Holds a reference of its own until release.
        QByteArray key;
        GVariant *value = nullptr; // null: reset
    };
    std::vector<Change> changes;
    // Drops every reference gathered so far. It is called once on each way out after parsing,
    // including both throws.
    auto release = [&changes] {
        for (Change &c : changes)
            if (c.value)
                g_variant_unref(c.value);
    };
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const QByteArray key = it.key().toLatin1();
        // A key the program does not keep, or one this schema lacks, is left as it stands.
        if (!s.keys.contains(it.key()) || !g_settings_schema_has_key(h.schema, key.constData()))
            continue;
        const QJsonObject entry = it.value().toObject();
        if (!entry.value(QStringLiteral("set")).toBool()) {
            changes.push_back({key, nullptr});
            continue;
        }
        QString why;
        GVariant *value = keptValue(h.schema, key, entry.value(QStringLiteral("value")).toString().toUtf8(), &why);
        if (!value) {
            release();
            throw DesktopError(QCoreApplication::translate("DesktopError", "The kept value of %1 cannot be read: %2").arg(it.key(), why));
        }
        changes.push_back({key, value});
    }
    // All at once: the desktop sees one change.
    g_settings_delay(h.settings);
    // In delay mode the writes gather until apply, so revert can drop them all when one is
    // refused.
    for (const Change &c : changes) {
        if (!c.value) {
            g_settings_reset(h.settings, c.key.constData());
            continue;
        }
        // False when the key is not writable, which is how a locked key shows.
        if (!g_settings_set_value(h.settings, c.key.constData(), c.value)) {
            release();
            g_settings_revert(h.settings);
            throw DesktopError(QCoreApplication::translate("DesktopError", "%1 %2 cannot be changed (it may be locked by the administrator).")
                                   .arg(QString::fromLatin1(s.id), QString::fromLatin1(c.key)));
        }
    }
    release();
    // sync flushes the applied change to the backend before the process can exit.
    g_settings_apply(h.settings);
    g_settings_sync();
}

// ---- Plasma

QString plasmaEvaluate(const QString &script)
{
    // Runs the script in Plasma's shell and returns what the script printed, which is the first
    // reply argument. An error reply becomes a DesktopError.
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                                                       QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << script;
    // A 30-second timeout, since the shell may be busy.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma's shell did not answer: %1").arg(reply.errorMessage()));
    return reply.arguments().value(0).toString();
}

QJsonObject readPlasma()
{
    // The script lists every desktop with its id, screen and plugin. It also reads org.kde.image's
    // Image and FillMode whatever the plugin, adding each only when it has a value.
    const QString out = plasmaEvaluate(QStringLiteral(
        "var out = [];\n"
        "var ds = desktops();\n"
        "for (var i = 0; i < ds.length; i++) {\n"
        "    var d = ds[i];\n"
        "    var e = {id: d.id, screen: d.screen, plugin: d.wallpaperPlugin};\n"
        "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
        "    var image = d.readConfig(\"Image\");\n"
        "    var fill = d.readConfig(\"FillMode\");\n"
        "    if (image !== undefined && image !== null) e.image = String(image);\n"
        "    if (fill !== undefined && fill !== null) e.fillMode = String(fill);\n"
        "    out.push(e);\n"
        "}\n"
        "print(JSON.stringify(out));\n"));
    QJsonParseError error;
    // Whitespace around the printed line is dropped before parsing.
    const QJsonDocument doc = QJsonDocument::fromJson(out.trimmed().toUtf8(), &error);
    // A parse failure also lands here, since its document is not an array.
    if (!doc.isArray())
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma's shell gave an answer that is not a list of desktops."));
    return {{QStringLiteral("desktops"), doc.array()}};
}

void restorePlasma(const QJsonObject &state)
{
    const QByteArray saved = QJsonDocument(state.value(QStringLiteral("desktops")).toArray()).toJson(QJsonDocument::Compact);
    // The kept list goes in as a JSON string literal, parsed by the script: no text of it is code.
    const QString script = QStringLiteral("var saved = JSON.parse(") + QString::fromLatin1(pathquoting::jsStringLiteral(QString::fromUtf8(saved)))
        + QStringLiteral(");\n"
                         "var ds = desktops();\n"
                         "for (var i = 0; i < ds.length; i++) {\n"
                         "    var d = ds[i];\n"
                         "    for (var j = 0; j < saved.length; j++) {\n"
                         "        var s = saved[j];\n"
                         "        if (s.id != d.id) continue;\n"
                         "        d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
                         "        if (s.image !== undefined) d.writeConfig(\"Image\", s.image);\n"
                         "        if (s.fillMode !== undefined) d.writeConfig(\"FillMode\", s.fillMode);\n"
                         "        d.wallpaperPlugin = s.plugin;\n"
                         "    }\n"
                         "}\n");
    // The script matches kept entries to today's desktops by id. A desktop not in the list keeps
    // its settings, and an entry whose desktop is gone does nothing.
    plasmaEvaluate(script);
}

// ---- XFCE

const QString xfceChannel = QStringLiteral("xfce4-desktop");

// A call to xfconfd's Xfconf interface; the channel and arguments are appended by the caller.
QDBusMessage xfconfCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                                          QStringLiteral("org.xfce.Xfconf"), method);
}

// Example: "/backdrop/screen0/monitorHDMI-1/workspace0/last-image" is kept, while
// "/backdrop/single-workspace-mode" is not.
bool backdropKey(const QString &key)
{
    return key.startsWith(QLatin1String("/backdrop/"))
        && (key.endsWith(QLatin1String("/last-image")) || key.endsWith(QLatin1String("/image-style")));
}

// Every property under /backdrop in the xfce4-desktop channel. An error that xfconfd itself names
// gives an empty map; any other error, such as no service answering, throws.
QVariantMap xfceBackdrop()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage get = xfconfCall(QStringLiteral("GetAllProperties"));
    get << xfceChannel << QStringLiteral("/backdrop");
    const QDBusMessage reply = bus.call(get, QDBus::Block, 15000);
    QVariantMap properties;
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (!reply.errorName().startsWith(QLatin1String("org.xfce.Xfconf.Error")))
            throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE's settings service (xfconfd) did not answer: %1").arg(reply.errorMessage()));
        return properties;
    }
    const QVariant all = reply.arguments().value(0);
    // A D-Bus map may arrive still marshalled and is then demarshalled into properties.
    if (all.userType() == qMetaTypeId<QDBusArgument>())
        all.value<QDBusArgument>() >> properties;
    else
        properties = all.toMap();
    return properties;
}

QJsonObject readXfce()
{
    const QVariantMap all = xfceBackdrop();
    QJsonObject keys;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (!backdropKey(it.key()))
            continue;
        QVariant v = it.value();
        // Each property value comes wrapped in a D-Bus variant.
        if (v.userType() == qMetaTypeId<QDBusVariant>())
            v = v.value<QDBusVariant>().variant();
        QJsonObject entry;
        // Only string, int and uint values are kept; a backdrop key of another type is left out of
        // the state.
        if (v.typeId() == QMetaType::QString)
            entry = {{QStringLiteral("type"), QStringLiteral("s")}, {QStringLiteral("value"), v.toString()}};
        else if (v.typeId() == QMetaType::Int)
            entry = {{QStringLiteral("type"), QStringLiteral("i")}, {QStringLiteral("value"), v.toInt()}};
        else if (v.typeId() == QMetaType::UInt)
            entry = {{QStringLiteral("type"), QStringLiteral("u")}, {QStringLiteral("value"), qint64(v.toUInt())}};
        else
            continue;
        keys.insert(it.key(), entry);
    }
    return {{QStringLiteral("properties"), keys}};
}

// Works as a series of separate calls, and a refused call throws at once. The whole state has
// already passed xfceProblem through restoreDesktopState.
void restoreXfce(const QJsonObject &state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QJsonObject keys = state.value(QStringLiteral("properties")).toObject();
    auto check = [](const QDBusMessage &reply, const QString &key) {
        if (reply.type() == QDBusMessage::ErrorMessage)
            throw DesktopError(QCoreApplication::translate("DesktopError", "XFCE: could not put back %1: %2").arg(key, reply.errorMessage()));
    };
    // Keys made by the program go; the user's get their values back.
    const QVariantMap now = xfceBackdrop();
    // A backdrop key there now but absent from the kept state was made after keeping, so it is
    // reset.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!backdropKey(it.key()) || keys.contains(it.key()))
            continue;
        QDBusMessage reset = xfconfCall(QStringLiteral("ResetProperty"));
        // false: not recursive, only this property.
        reset << xfceChannel << it.key() << false;
        check(bus.call(reset, QDBus::Block, 15000), it.key());
    }
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        // Only what reading keeps: a key the file names elsewhere in the channel stays as it is.
        if (!backdropKey(it.key()))
            continue;
        const QJsonObject entry = it.value().toObject();
        const QString type = entry.value(QStringLiteral("type")).toString();
        QVariant value;
        if (type == QLatin1String("s"))
            value = entry.value(QStringLiteral("value")).toString();
        else if (type == QLatin1String("i"))
            value = entry.value(QStringLiteral("value")).toInt();
        else if (type == QLatin1String("u"))
            value = uint(entry.value(QStringLiteral("value")).toInteger());
        else
            continue;
        QDBusMessage set = xfconfCall(QStringLiteral("SetProperty"));
        // Wrapped as a D-Bus variant so it goes as type v with the kept type inside.
        set << xfceChannel << it.key() << QVariant::fromValue(QDBusVariant(value));
        check(bus.call(set, QDBus::Block, 15000), it.key());
    }
}

QString pathOf(const QString &text)
{
    if (text.startsWith(QLatin1String("file:")))
        return QUrl(text).toLocalFile();
    return text;
}

// Following the XDG rule, an empty or relative XDG_STATE_HOME is ignored and ~/.local/state used
// instead.
QString stateDirectory()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/pellucarion-diri");
}

// "/a/./b//c" as "/a/b/c": the spellings the backends write of one directory.
std::string plainDirectory(const std::string &path)
{
    // Trace of "/a/./b//c": the parts are "", "a", ".", "b", "", "c", and the kept ones give
    // "/a/b/c". ".." is not resolved, a relative "a/b" comes out as "/a/b", and "" stays "".
    std::string out;
    std::size_t start = 0;
    // The <= also visits the empty part after a final slash; the loop ends when start passes size.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        if (!part.empty() && part != ".")
            out += "/" + part;
        start = end + 1;
    }
    return out;
}

// {directory, file name} of a path given as bytes.
std::pair<std::string, std::string> splitPath(const std::string &path)
{
    // With no slash, the directory is empty. "/x.bmp" also gives an empty directory, because
    // plainDirectory("") is "".
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return {std::string(), path};
    return {plainDirectory(path.substr(0, slash)), path.substr(slash + 1)};
}

// JSON numbers are doubles, so 3.0 passes and 3.5 does not; both bounds are inclusive.
bool isInteger(const QJsonValue &v, double low, double high)
{
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    return d >= low && d <= high && d == std::floor(d);
}

QString notValid(const QString &part)
{
    //: %1 names the part of the kept state that is wrong, such as a settings key
    return QCoreApplication::translate("DesktopError", "%1 is missing or not of its kind").arg(part);
}

// The schema id must be this backend's. When the schema is installed, each set value must parse as
// its key's type within range; without it, any GVariant text passes.
QString gsettingsProblem(DesktopBackend backend, const QJsonObject &state)
{
    const Schema s = gsettingsSchema(backend);
    if (state.value(QStringLiteral("schema")).toString() != QLatin1String(s.id))
        return notValid(QStringLiteral("schema"));
    if (!state.value(QStringLiteral("keys")).isObject())
        return notValid(QStringLiteral("keys"));
    // Each value of its key's type where the schema is installed, else any value.
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    // Null when not installed; unique_ptr calls the deleter only on a non-null pointer.
    const std::unique_ptr<GSettingsSchema, void (*)(GSettingsSchema *)> schema(
        source ? g_settings_schema_source_lookup(source, s.id, TRUE) : nullptr, g_settings_schema_unref);
    const QJsonObject keys = state.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!s.keys.contains(it.key()))
            continue;
        const QJsonObject entry = it.value().toObject();
        // Each kept key needs an object with a bool set; value is required only when set is true.
        if (!it.value().isObject() || !entry.value(QStringLiteral("set")).isBool())
            return notValid(it.key());
        if (!entry.value(QStringLiteral("set")).toBool())
            continue;
        if (!entry.value(QStringLiteral("value")).isString())
            return notValid(it.key());
        const QByteArray key = it.key().toLatin1();
        const QByteArray text = entry.value(QStringLiteral("value")).toString().toUtf8();
        QString why;
        GVariant *value = schema && g_settings_schema_has_key(schema.get(), key.constData())
            ? keptValue(schema.get(), key, text, &why)
            : g_variant_parse(nullptr, text.constData(), nullptr, nullptr, nullptr);
        if (!value)
            return notValid(it.key());
        // The value is only checked, and is freed here.
        g_variant_unref(g_variant_take_ref(value));
    }
    return {};
}

// Each desktop needs a numeric id and a string plugin; image and fillMode may be absent, but when
// present they must be strings.
QString plasmaProblem(const QJsonObject &state)
{
    if (!state.value(QStringLiteral("desktops")).isArray())
        return notValid(QStringLiteral("desktops"));
    for (const QJsonValue &d : state.value(QStringLiteral("desktops")).toArray()) {
        const QJsonObject o = d.toObject();
        if (!d.isObject() || !o.value(QStringLiteral("id")).isDouble() || !o.value(QStringLiteral("plugin")).isString())
            return notValid(QStringLiteral("desktops"));
        for (const char *k : {"image", "fillMode"})
            if (o.contains(QLatin1String(k)) && !o.value(QLatin1String(k)).isString())
                return notValid(QLatin1String(k));
    }
    return {};
}

// Non-backdrop keys are skipped here as restoreXfce skips them. Example: {"type": "u", "value":
// -1} fails, and so does an unknown type.
QString xfceProblem(const QJsonObject &state)
{
    if (!state.value(QStringLiteral("properties")).isObject())
        return notValid(QStringLiteral("properties"));
    const QJsonObject keys = state.value(QStringLiteral("properties")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        if (!backdropKey(it.key()))
            continue;
        const QJsonObject entry = it.value().toObject();
        const QString type = entry.value(QStringLiteral("type")).toString();
        const QJsonValue value = entry.value(QStringLiteral("value"));
        const bool fits = type == QLatin1String("s") ? value.isString()
            : type == QLatin1String("i")             ? isInteger(value, INT32_MIN, INT32_MAX)
            : type == QLatin1String("u")             ? isInteger(value, 0, UINT32_MAX)
                                                     : false;
        if (!it.value().isObject() || !fits)
            return notValid(it.key());
    }
    return {};
}

// A kept state is a few keys; anything much larger is no file of ours.
constexpr std::int64_t keptStateMaxSize = 1 << 20;

} // namespace

// The same five backends that readDesktopState and restoreDesktopState handle.
bool desktopStateReadable(DesktopBackend backend)
{
    switch (backend) {
    case DesktopBackend::Gnome:
    case DesktopBackend::Cinnamon:
    case DesktopBackend::Mate:
    case DesktopBackend::Plasma:
    case DesktopBackend::Xfce:
        return true;
    default:
        return false;
    }
}

// Any other backend gives an empty object.
QJsonObject readDesktopState(DesktopBackend backend)
{
    switch (backend) {
    case DesktopBackend::Gnome:
    case DesktopBackend::Cinnamon:
    case DesktopBackend::Mate:
        return readGSettings(backend);
    case DesktopBackend::Plasma:
        return readPlasma();
    case DesktopBackend::Xfce:
        return readXfce();
    default:
        return {};
    }
}

// Checking comes first, so the restore functions only see a state of the right shape.
void restoreDesktopState(DesktopBackend backend, const QJsonObject &state)
{
    if (const QString problem = keptStateProblem(backend, state); !problem.isEmpty())
        throw DesktopError(problem);
    switch (backend) {
    case DesktopBackend::Gnome:
    case DesktopBackend::Cinnamon:
    case DesktopBackend::Mate:
        restoreGSettings(backend, state);
        break;
    case DesktopBackend::Plasma:
        restorePlasma(state);
        break;
    case DesktopBackend::Xfce:
        restoreXfce(state);
        break;
    default:
        break;
    }
}

// For GSettings the effective shown value is listed, so a default picture also counts. For a
// Plasma desktop whose plugin is not org.kde.image, the plugin name is listed in place of a path.
// XFCE values are used as they stand.
QStringList shownPictures(DesktopBackend backend, const QJsonObject &state)
{
    QStringList out;
    switch (backend) {
    case DesktopBackend::Gnome:
    case DesktopBackend::Cinnamon:
    case DesktopBackend::Mate: {
        const QJsonObject keys = state.value(QStringLiteral("keys")).toObject();
        for (const char *k : {"picture-uri", "picture-uri-dark", "picture-filename"})
            if (keys.contains(QLatin1String(k)))
                out << pathOf(keys.value(QLatin1String(k)).toObject().value(QStringLiteral("shown")).toString());
        break;
    }
    case DesktopBackend::Plasma:
        for (const QJsonValue &d : state.value(QStringLiteral("desktops")).toArray())
            out << (d.toObject().value(QStringLiteral("plugin")).toString() == QLatin1String("org.kde.image")
                        ? pathOf(d.toObject().value(QStringLiteral("image")).toString())
                        : d.toObject().value(QStringLiteral("plugin")).toString());
        break;
    case DesktopBackend::Xfce: {
        const QJsonObject keys = state.value(QStringLiteral("properties")).toObject();
        for (auto it = keys.begin(); it != keys.end(); ++it)
            if (it.key().endsWith(QLatin1String("/last-image")))
                out << it.value().toObject().value(QStringLiteral("value")).toString();
        break;
    }
    default:
        break;
    }
    return out;
}

// Compares file-system bytes, with each directory's spellings brought to one form by splitPath.
bool isOurWallpaper(const QString &path, const std::string &wallpaperFile)
{
    const QByteArray bytes = QFile::encodeName(path);
    const auto [dir, name] = splitPath(std::string(bytes.constData(), std::size_t(bytes.size())));
    const auto [ourDir, ourName] = splitPath(wallpaperFile);
    // An empty ourName, from a wallpaperFile ending in a slash, matches nothing.
    if (dir != ourDir || ourName.empty())
        return false;
    if (name == ourName)
        return true;
    // The spanned picture and each monitor's: "Pellucarion-NAME.bmp".
    const std::string stem = ourName.size() > 4 && ourName.ends_with(".bmp") ? ourName.substr(0, ourName.size() - 4) : ourName;
    // Example: for wallpaperFile "/d/Pellucarion.bmp", the stem is "Pellucarion" and
    // "/d//Pellucarion-HDMI-1.bmp" matches. "Pellucarion-.bmp" is only stem+5 long and does not,
    // and a name without ".bmp" keeps its whole name as the stem.
    return name.size() > stem.size() + 5 && name.starts_with(stem + "-") && name.ends_with(".bmp");
}

// A state holding showedOurs is checked by that key alone, which must be a bool; the backend's
// keys are not looked at.
QString keptStateProblem(DesktopBackend backend, const QJsonObject &state)
{
    if (state.contains(QStringLiteral("showedOurs")))
        return state.value(QStringLiteral("showedOurs")).isBool() ? QString() : notValid(QStringLiteral("showedOurs"));
    switch (backend) {
    case DesktopBackend::Gnome:
    case DesktopBackend::Cinnamon:
    case DesktopBackend::Mate:
        return gsettingsProblem(backend, state);
    case DesktopBackend::Plasma:
        return plasmaProblem(state);
    case DesktopBackend::Xfce:
        return xfceProblem(state);
    default:
        return {};
    }
}

// True on the showedOurs marker; otherwise when any picture the state shows is one of the
// program's.
bool keptStateShowsOurs(DesktopBackend backend, const QJsonObject &state, const std::string &wallpaperFile)
{
    if (state.value(QStringLiteral("showedOurs")).toBool())
        return true;
    const QStringList shown = shownPictures(backend, state);
    return std::any_of(shown.begin(), shown.end(), [&](const QString &p) { return isOurWallpaper(p, wallpaperFile); });
}

QString keptStateFile(DesktopBackend backend)
{
    // For example stateDirectory() + "/desktop-" + the name desktopBackendName gives + ".json".
    return stateDirectory() + QStringLiteral("/desktop-") + desktopBackendName(backend) + QStringLiteral(".json");
}

// A missing file or directory gives nullopt with *problem untouched, so callers tell "none kept"
// from "unusable" by whether problem was set.
std::optional<QJsonObject> loadKeptState(DesktopBackend backend, QString *problem)
{
    const QString file = keptStateFile(backend);
    auto fail = [&](const QString &why) -> std::optional<QJsonObject> {
        if (problem)
            *problem = QStringLiteral("%1: %2").arg(file, why);
        return std::nullopt;
    };
    // Never waits on a FIFO or a device put in its place.
    const fileio::ReadFile f = fileio::openRegularFile(QFile::encodeName(file).toStdString(), keptStateMaxSize);
    switch (f.error()) {
    case fileio::ReadFile::Error::None:
        break;
    case fileio::ReadFile::Error::NotRegular:
        return fail(QCoreApplication::translate("DesktopError", "not a regular file"));
    case fileio::ReadFile::Error::TooLarge:
        return fail(QCoreApplication::translate("DesktopError", "too large to be a kept wallpaper"));
    case fileio::ReadFile::Error::CannotOpen:
        // errno here is read as the reason the open failed.
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    }
    // One byte more than the limit, so a file that grew past it after opening shows up as got
    // beyond keptStateMaxSize.
    QByteArray data(keptStateMaxSize + 1, Qt::Uninitialized);
    std::size_t got = 0;
    if (!fileio::readFull(f.fd(), data.data(), std::size_t(data.size()), got))
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    if (got > std::size_t(keptStateMaxSize))
        return fail(QCoreApplication::translate("DesktopError", "too large to be a kept wallpaper"));
    data.truncate(qsizetype(got));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    // Reports the parse error when there is one, and "not an object" for valid JSON of another
    // kind.
    if (!doc.isObject())
        return fail(QCoreApplication::translate("DesktopError", "not a kept wallpaper (%1)")
                        .arg(error.error == QJsonParseError::NoError ? QStringLiteral("not an object") : error.errorString()));
    // The same check restoring makes, so a loaded state can be passed to restoreDesktopState.
    if (const QString why = keptStateProblem(backend, doc.object()); !why.isEmpty())
        return fail(why);
    return doc.object();
}

// errno after a failed step is read as its reason; EEXIST is taken as another writer's file
// already in place.
KeepResult writeKeptState(const QString &file, const QJsonObject &state, QString *error)
{
    const QByteArray data = QJsonDocument(state).toJson();
    fileio::AtomicFile out(QFile::encodeName(file).toStdString(), fileio::FileKind::Settings);
    if (out.open() && fileio::writeAll(out.fd(), data.constData(), std::size_t(data.size())) && out.commitNew())
        return KeepResult::Kept;
    if (errno == EEXIST)
        return KeepResult::WasThere;
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(errno));
    return KeepResult::Failed;
}

void keepUsersWallpaper(DesktopBackend backend, const std::string &wallpaperFile)
{
    if (!desktopStateReadable(backend)) {
        qCDebug(lcDesktop) << desktopBackendName(backend) << "keeps no wallpaper of its own to save";
        return;
    }
    const QString file = keptStateFile(backend);
    // exists follows links, so a dangling symlink is also treated as a file there and left alone.
    if (QFileInfo::exists(file) || QFileInfo(file).isSymLink())
        return;
    QJsonObject state;
    try {
        state = readDesktopState(backend);
    } catch (const DesktopError &e) {
        qCWarning(lcDesktop) << "the desktop's own wallpaper could not be read, so it is not kept:" << e.what();
        return;
    }
    // Taken before state may be replaced by the marker, so the log still names what was shown.
    const QStringList shown = shownPictures(backend, state);
    if (keptStateShowsOurs(backend, state, wallpaperFile)) {
        // Noted, so that the desktop is not read again before every change.
        qCInfo(lcDesktop) << "the desktop shows the program's wallpaper already; nothing kept";
        // Only the marker is written, which keptStateProblem accepts on its own.
        state = {{QStringLiteral("showedOurs"), true}};
    }
    QString error;
    switch (writeKeptState(file, state, &error)) {
    case KeepResult::Kept:
        qCInfo(lcDesktop) << "the desktop's own wallpaper is kept in" << file << shown;
        break;
    case KeepResult::WasThere:
        // Another first installation (the tray program's start, the command line) was quicker.
        qCInfo(lcDesktop) << "the desktop's own wallpaper was kept meanwhile in" << file;
        break;
    case KeepResult::Failed:
        qCWarning(lcDesktop) << "cannot keep the desktop's own wallpaper in" << file << ":" << error;
        break;
    }
}
