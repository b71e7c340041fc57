#include "platform/desktops/DesktopState.h"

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
#include <QSaveFile>
#include <QUrl>
#include <QVariantMap>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>

namespace {

// ---- GSettings

struct Schema {
    const char *id;
    QStringList keys;
};

Schema gsettingsSchema(DesktopBackend backend)
{
    switch (backend) {
    case DesktopBackend::Gnome:
        return {"org.gnome.desktop.background", {"picture-uri", "picture-uri-dark", "picture-options"}};
    case DesktopBackend::Cinnamon:
        return {"org.cinnamon.desktop.background", {"picture-uri", "picture-options"}};
    case DesktopBackend::Mate:
        return {"org.mate.background", {"picture-filename", "picture-options"}};
    default:
        return {nullptr, {}};
    }
}

struct GSettingsHandle {
    GSettingsSchema *schema = nullptr;
    GSettings *settings = nullptr;
    explicit GSettingsHandle(const char *id)
    {
        GSettingsSchemaSource *source = g_settings_schema_source_get_default();
        schema = source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr;
        if (!schema)
            throw DesktopError(QCoreApplication::translate("DesktopError", "The settings schema %1 is not installed.").arg(QString::fromLatin1(id)));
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
        GVariant *user = g_settings_get_user_value(h.settings, k.constData());
        entry.insert(QStringLiteral("set"), user != nullptr);
        if (user) {
            gchar *text = g_variant_print(user, TRUE);
            entry.insert(QStringLiteral("value"), QString::fromUtf8(text));
            g_free(text);
            g_variant_unref(user);
        }
        GVariant *effective = g_settings_get_value(h.settings, k.constData());
        if (g_variant_is_of_type(effective, G_VARIANT_TYPE_STRING))
            entry.insert(QStringLiteral("shown"), QString::fromUtf8(g_variant_get_string(effective, nullptr)));
        g_variant_unref(effective);
        keys.insert(key, entry);
    }
    return {{QStringLiteral("schema"), QString::fromLatin1(s.id)}, {QStringLiteral("keys"), keys}};
}

void restoreGSettings(DesktopBackend backend, const QJsonObject &state)
{
    const Schema s = gsettingsSchema(backend);
    GSettingsHandle h(s.id);
    const QJsonObject keys = state.value(QStringLiteral("keys")).toObject();
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        const QByteArray key = it.key().toLatin1();
        if (!s.keys.contains(it.key()) || !g_settings_schema_has_key(h.schema, key.constData()))
            continue;
        const QJsonObject entry = it.value().toObject();
        if (!entry.value(QStringLiteral("set")).toBool()) {
            g_settings_reset(h.settings, key.constData());
            continue;
        }
        const QByteArray text = entry.value(QStringLiteral("value")).toString().toUtf8();
        GError *error = nullptr;
        GVariant *value = g_variant_parse(nullptr, text.constData(), nullptr, nullptr, &error);
        if (!value) {
            const QString why = QString::fromUtf8(error->message);
            g_error_free(error);
            throw DesktopError(QCoreApplication::translate("DesktopError", "The kept value of %1 cannot be read: %2").arg(it.key(), why));
        }
        const bool written = g_settings_set_value(h.settings, key.constData(), value); // takes the floating ref
        if (!written)
            throw DesktopError(QCoreApplication::translate("DesktopError", "%1 %2 cannot be changed (it may be locked by the administrator).")
                                   .arg(QString::fromLatin1(s.id), it.key()));
    }
    g_settings_sync();
}

// ---- Plasma

QString plasmaEvaluate(const QString &script)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                                                       QStringLiteral("org.kde.PlasmaShell"), QStringLiteral("evaluateScript"));
    call << script;
    const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma's shell did not answer: %1").arg(reply.errorMessage()));
    return reply.arguments().value(0).toString();
}

QJsonObject readPlasma()
{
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
    const QJsonDocument doc = QJsonDocument::fromJson(out.trimmed().toUtf8(), &error);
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
    plasmaEvaluate(script);
}

// ---- XFCE

const QString xfceChannel = QStringLiteral("xfce4-desktop");

QDBusMessage xfconfCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.xfce.Xfconf"), QStringLiteral("/org/xfce/Xfconf"),
                                          QStringLiteral("org.xfce.Xfconf"), method);
}

bool backdropKey(const QString &key)
{
    return key.startsWith(QLatin1String("/backdrop/"))
        && (key.endsWith(QLatin1String("/last-image")) || key.endsWith(QLatin1String("/image-style")));
}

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
        if (v.userType() == qMetaTypeId<QDBusVariant>())
            v = v.value<QDBusVariant>().variant();
        QJsonObject entry;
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
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!backdropKey(it.key()) || keys.contains(it.key()))
            continue;
        QDBusMessage reset = xfconfCall(QStringLiteral("ResetProperty"));
        reset << xfceChannel << it.key() << false;
        check(bus.call(reset, QDBus::Block, 15000), it.key());
    }
    for (auto it = keys.begin(); it != keys.end(); ++it) {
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

QString stateDirectory()
{
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/pellucarion-diri");
}

} // namespace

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

void restoreDesktopState(DesktopBackend backend, const QJsonObject &state)
{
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

bool isOurWallpaper(const QString &path, const std::string &wallpaperFile)
{
    const QByteArray bytes = QFile::encodeName(path);
    const std::string p(bytes.constData(), std::size_t(bytes.size()));
    return p == wallpaperFile || p == pathquoting::alternateSpelling(wallpaperFile);
}

QString keptStateFile(DesktopBackend backend)
{
    return stateDirectory() + QStringLiteral("/desktop-") + desktopBackendName(backend) + QStringLiteral(".json");
}

std::optional<QJsonObject> loadKeptState(DesktopBackend backend)
{
    QFile f(keptStateFile(backend));
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject())
        return std::nullopt;
    return doc.object();
}

void keepUsersWallpaper(DesktopBackend backend, const std::string &wallpaperFile)
{
    if (!desktopStateReadable(backend)) {
        qCDebug(lcDesktop) << desktopBackendName(backend) << "keeps no wallpaper of its own to save";
        return;
    }
    const QString file = keptStateFile(backend);
    if (QFileInfo::exists(file))
        return;
    QJsonObject state;
    try {
        state = readDesktopState(backend);
    } catch (const DesktopError &e) {
        qCWarning(lcDesktop) << "the desktop's own wallpaper could not be read, so it is not kept:" << e.what();
        return;
    }
    const QStringList shown = shownPictures(backend, state);
    for (const QString &p : shown)
        if (isOurWallpaper(p, wallpaperFile)) {
            // Noted, so that the desktop is not read again before every change.
            qCInfo(lcDesktop) << "the desktop shows the program's wallpaper already; nothing kept";
            state = {{QStringLiteral("showedOurs"), true}};
            break;
        }
    QDir().mkpath(stateDirectory());
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        qCWarning(lcDesktop) << "cannot keep the desktop's own wallpaper in" << file << ":" << out.errorString();
        return;
    }
    out.write(QJsonDocument(state).toJson());
    if (!out.commit())
        qCWarning(lcDesktop) << "cannot keep the desktop's own wallpaper in" << file << ":" << out.errorString();
    else
        qCInfo(lcDesktop) << "the desktop's own wallpaper is kept in" << file << shown;
}
