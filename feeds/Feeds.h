#pragma once
// Calendar sources that are addresses: what they are, where their copy is kept, and what the last
// fetch found. A source is the text the user gave (EventSources, --events); "webcal:" is https.

#include <QDateTime>
#include <QString>
#include <QUrl>
#include <chrono>

namespace feeds {

// Whether the source (without a "holidays:" prefix) is an http, https or webcal address.
bool isAddress(const QString &source);
// The address fetched: webcal as https, the password part left out (it is never used from there).
QUrl fetchAddress(const QString &source);
// Whether the source holds a password in the address (ignored; the secret store holds it).
bool hasPasswordInAddress(const QString &source);
// The key of the source in the cache and the secret store: its address without a password.
QString sourceKey(const QString &source);

// $XDG_CACHE_HOME/pellucarion-diri/calendars/; made (private to the user) by makeCacheFolder().
QString cacheFolder();
bool makeCacheFolder();
// The last good copy of the source's calendar (may not exist).
QString cachedCopy(const QString &source);

struct FeedState {
    QDateTime fetched;  // the last answer of the server, good or not
    QDateTime changed;  // when the copy last changed
    QString error;      // the last fetch's failure, empty when it worked
    QString etag, lastModified;
};
FeedState feedState(const QString &source);
void saveFeedState(const QString &source, const FeedState &state);

// EventRefreshMinutes of the settings store: how old a fetched copy may grow (default 30, at
// least 5).
std::chrono::minutes refreshInterval();

// The largest answer taken: a calendar of 100 000 events is well below it.
inline constexpr qint64 kMaxFeedBytes = qint64(32) << 20;

} // namespace feeds
