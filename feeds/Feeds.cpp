/*
 * Turns the text of a calendar source into the address fetched, the key shared by the cache and
 * the secret store, and the paths of its cached copy and state file. The copy is named by a hash
 * of the key, and the state file shares that name with ".json"; both live in a folder private to
 * the user. feedState and saveFeedState read and write the state as JSON, and refreshInterval
 * reads the refresh setting.
 */
#include "feeds/Feeds.h"

#include "settings/Product.h"
#include "settings/SettingsKeys.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>

namespace feeds {

namespace {

QString withoutPrefix(const QString &source)
{
    // Only one leading prefix is removed.
    const QString holidays = QStringLiteral("holidays:");
    return source.startsWith(holidays) ? source.mid(holidays.size()) : source;
}

QUrl parsed(const QString &source)
{
    // In strict mode a malformed address gives an invalid URL rather than a guessed one.
    QUrl url(withoutPrefix(source).trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Both webcal and webcals become https.
    if (scheme == QLatin1String("webcal") || scheme == QLatin1String("webcals"))
        url.setScheme(QStringLiteral("https"));
    return url;
}

QString stateFile(const QString &source)
{
    const QString copy = cachedCopy(source);
    // Drops ".ics", four characters, for ".json": the state file sits beside the copy under the
    // same hashed name.
    return copy.left(copy.size() - 4) + QStringLiteral(".json");
}

} // namespace

std::chrono::minutes refreshInterval()
{
    const QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    bool ok = false;
    const int minutes = settings.value(QLatin1String(settingskeys::eventRefreshMinutes)).toInt(&ok);
    // A stored 2 gives 5 minutes; an unset or non-numeric value gives 30.
    return std::chrono::minutes(ok ? std::max(minutes, 5) : 30);
}

bool isAddress(const QString &source)
{
    const QString s = withoutPrefix(source).trimmed();
    for (const char *scheme : {"http://", "https://", "webcal://", "webcals://"})
        if (s.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return true;
    return false;
}

QUrl fetchAddress(const QString &source)
{
    QUrl url = parsed(source);
    // The user name stays; only the password goes.
    url.setPassword(QString());
    return url;
}

bool hasPasswordInAddress(const QString &source) { return !parsed(source).password().isEmpty(); }

// Two addresses that differ only in their password share one key, and so one copy, one state and
// one secret.
QString sourceKey(const QString &source) { return fetchAddress(source).toString(QUrl::FullyEncoded); }

QString cacheFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QLatin1Char('/')
        + QLatin1String(product::dataFolder) + QStringLiteral("/calendars");
}

bool makeCacheFolder()
{
    // Private calendars: nobody else reads the copies.
    const QString dir = cacheFolder();
    // Mode 0700 on the folder.
    return QDir().mkpath(dir) && QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString cachedCopy(const QString &source)
{
    // The first 32 hex digits, 128 bits of the SHA-256 of the key, name the copy.
    const QByteArray hash = QCryptographicHash::hash(sourceKey(source).toUtf8(), QCryptographicHash::Sha256).toHex();
    return cacheFolder() + QLatin1Char('/') + QString::fromLatin1(hash.left(32)) + QStringLiteral(".ics");
}

FeedState feedState(const QString &source)
{
    QFile file(stateFile(source));
    FeedState state;
    // A missing or oversized file gives the empty state, whose invalid fetch time makes the source
    // due at once.
    if (!file.open(QIODevice::ReadOnly) || file.size() > 64 * 1024)
        return state;
    // Malformed JSON gives an empty object, and so the empty state as well.
    const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
    state.fetched = QDateTime::fromString(o.value(QLatin1String("fetched")).toString(), Qt::ISODate);
    state.changed = QDateTime::fromString(o.value(QLatin1String("changed")).toString(), Qt::ISODate);
    state.error = o.value(QLatin1String("error")).toString();
    state.etag = o.value(QLatin1String("etag")).toString();
    state.lastModified = o.value(QLatin1String("lastModified")).toString();
    return state;
}

void saveFeedState(const QString &source, const FeedState &state)
{
    QJsonObject o;
    // Kept for the reader of the file; feedState does not read it back.
    o.insert(QLatin1String("address"), sourceKey(source));
    o.insert(QLatin1String("fetched"), state.fetched.toString(Qt::ISODate));
    o.insert(QLatin1String("changed"), state.changed.toString(Qt::ISODate));
    o.insert(QLatin1String("error"), state.error);
    o.insert(QLatin1String("etag"), state.etag);
    o.insert(QLatin1String("lastModified"), state.lastModified);
    makeCacheFolder();
    QSaveFile file(stateFile(source));
    // A state that cannot be written is dropped without a word, and the old file stays.
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    file.write(QJsonDocument(o).toJson());
    file.commit();
}

} // namespace feeds
