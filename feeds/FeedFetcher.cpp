/*
 * Fetches each calendar address into its cached copy, runs refresh, fetch and done in the thread's
 * event loop, and keeps one state file per source. refresh picks the due sources, counts them in
 * pending_ and reads each secret; fetch builds the request with the last validators and
 * credentials; the reply's handler judges the answer, rewrites the copy only when its bytes
 * differ, and saves the state. done() emits finished() once pending_ is back to zero, with
 * changed_ gathered over all replies. refreshNow wraps this in a nested event loop.
 */
#include "feeds/FeedFetcher.h"

#include "feeds/FeedSecrets.h"
#include "feeds/Feeds.h"
#include "settings/Config.h"
#include "settings/Product.h"

#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

// Enabled from info up, so the debug line for each good fetch stays hidden unless the category is
// turned on.
Q_LOGGING_CATEGORY(lcFeeds, "pd.feeds", QtInfoMsg)

namespace feeds {

namespace {

// What a calendar answer must start with, blank lines and a byte-order mark aside.
bool looksLikeCalendar(const QByteArray &body)
{
    // Only the first 512 bytes are looked at; trimmed() drops the blank lines before a byte-order
    // mark, so "\r\n" then the mark then "BEGIN:VCALENDAR" passes.
    QByteArray head = body.left(512).trimmed();
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.mid(3);
    return head.startsWith("BEGIN:VCALENDAR");
}

bool writeCopy(const QString &path, const QByteArray &body)
{
    // Its result is not checked here: a missing folder makes open() fail below.
    makeCacheFolder();
    // QSaveFile writes beside the target and renames on commit, so a half-written answer never
    // replaces the last good copy; without a commit it is discarded.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A short write skips the commit, and the old copy stays.
    return file.write(body) == body.size() && file.commit();
}

QByteArray readCopy(const QString &path)
{
    QFile file(path);
    // A missing or oversized copy reads as empty, so the comparison in the reply handler takes any
    // good answer as new.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFeedBytes)
        return {};
    return file.readAll();
}

// PD_FEED_TIMEOUT_MS shortens the wait for the tests of a server that never answers.
int transferTimeoutMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("PD_FEED_TIMEOUT_MS", &ok);
    // An unset, non-numeric, zero or negative value falls back to 30000 ms.
    return ok && ms > 0 ? ms : FeedFetcher::kTimeoutMs;
}

} // namespace

FeedFetcher::FeedFetcher(QObject *parent) : QObject(parent), network_(new QNetworkAccessManager(this))
{
    // Redirects are followed except from https to http.
    network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    network_->setTransferTimeout(transferTimeoutMs());
}

FeedFetcher::~FeedFetcher() = default;

void FeedFetcher::refresh(const QStringList &sources, std::chrono::seconds maxAge)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const QString &source : sources) {
        if (!isAddress(source))
            continue;
        const FeedState state = feedState(source);
        // With maxAge 1800 s and a fetch 600 s ago, 600 < 1800 and the source is skipped; a fetch
        // time after now fails the last test, so that source is fetched again.
        if (maxAge.count() > 0 && state.fetched.isValid() && state.fetched.secsTo(now) < maxAge.count()
            && state.fetched <= now)
            continue;
        // The fetch time is set so the source counts as tried and is not retried before maxAge.
        if (hasPasswordInAddress(source)) {
            FeedState failed = state;
            failed.fetched = now;
            failed.error = QStringLiteral("the address holds a password, which is not used: keep it in the secret store "
                                          "(pellucarion-diri-cli events --store-secret ADDRESS)");
            saveFeedState(source, failed);
            continue;
        }
        // Counted before the secret is read, so finished() waits for this source as well.
        ++pending_;
        // A secret store that fails only yields no secret: the fetch goes on without credentials.
        readSecret(source, [this, source](std::optional<QString> secret, QString) { fetch(source, secret); });
    }
    // Queued, so that refreshNow has entered its loop before finished() arrives; emitted directly,
    // the quit would come before exec() and the loop would never end.
    if (pending_ == 0)
        QMetaObject::invokeMethod(this, [this] { emit finished(false); }, Qt::QueuedConnection);
}

void FeedFetcher::fetch(const QString &source, const std::optional<QString> &secret)
{
    const QUrl url = fetchAddress(source);
    QNetworkRequest request(url);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("%1/%2").arg(QString::fromUtf8(product::name).remove(QLatin1Char(' ')),
                                                  QLatin1String(productVersion)));
    request.setRawHeader("Accept", "text/calendar, */*;q=0.5");
    const FeedState before = feedState(source);
    const QString copy = cachedCopy(source);
    // The validators go out only with a copy on disk: a 304 answer would leave nothing to read
    // otherwise.
    if (QFile::exists(copy)) {
        if (!before.etag.isEmpty())
            request.setRawHeader("If-None-Match", before.etag.toUtf8());
        if (!before.lastModified.isEmpty())
            request.setRawHeader("If-Modified-Since", before.lastModified.toUtf8());
    }
    if (secret) {
        // A user name in the address: its password; none: the secret is a token.
        const QByteArray credentials = url.userName().isEmpty()
            ? "Bearer " + secret->toUtf8()
            : "Basic " + (url.userName(QUrl::FullyDecoded) + QLatin1Char(':') + *secret).toUtf8().toBase64();
        request.setRawHeader("Authorization", credentials);
        // The user name is dropped from the address sent, so the credentials travel only in the
        // header.
        QUrl bare = url;
        bare.setUserInfo(QString());
        request.setUrl(bare);
    }
    QNetworkReply *reply = network_->get(request);
    // A calendar larger than any real one is an error, not a reason to fill the memory.
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64) {
        if (received > kMaxFeedBytes)
            reply->setProperty("tooLarge", true), reply->abort();
    });
    // before is captured by value: the state as it was when the request left.
    connect(reply, &QNetworkReply::finished, this, [this, reply, source, before, copy] {
        reply->deleteLater();
        // Starting from before keeps the validators and the change time when the fetch fails.
        FeedState state = before;
        // Set on every answer, failures included, so refresh() counts maxAge from the last try.
        state.fetched = QDateTime::currentDateTimeUtc();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString where = sourceKey(source);
        // Checked before the canceled case, since the abort for size also ends the reply as
        // canceled.
        if (reply->property("tooLarge").toBool()) {
            // kMaxFeedBytes >> 20 gives 32, the limit in MiB.
            state.error = QStringLiteral("the answer is larger than %1 MiB").arg(kMaxFeedBytes >> 20);
        } else if (status == 304) {
            // The copy stays as it is, and so do the validators.
            state.error.clear();
        } else if (reply->error() == QNetworkReply::OperationCanceledError) {
            // How Qt ends a fetch past the transfer timeout ("Operation canceled").
            state.error = QStringLiteral("no answer within %1 s").arg(transferTimeoutMs() / 1000.0);
        } else if (reply->error() != QNetworkReply::NoError) {
            // A redirect that is not followed or a failure after it has the redirect's status:
            // Qt's words say more then.
            state.error = status >= 400 ? QStringLiteral("HTTP %1 %2").arg(status).arg(
                                              reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString())
                                        : reply->errorString();
        } else {
            const QByteArray body = reply->readAll();
            // A page that is no calendar leaves the copy and the validators untouched.
            if (!looksLikeCalendar(body)) {
                state.error = QStringLiteral("the answer is not an iCalendar file");
            } else {
                state.error.clear();
                // Replaced by the new answer's, empty when the server sends none, so the next
                // request then asks without them.
                state.etag = QString::fromUtf8(reply->rawHeader("ETag"));
                state.lastModified = QString::fromUtf8(reply->rawHeader("Last-Modified"));
                // A body identical to the copy is neither rewritten nor counted as a change.
                if (body != readCopy(copy)) {
                    if (writeCopy(copy, body)) {
                        state.changed = state.fetched;
                        changed_ = true;
                    } else {
                        state.error = QStringLiteral("cannot write the copy in %1").arg(cacheFolder());
                    }
                }
            }
        }
        if (state.error.isEmpty())
            qCDebug(lcFeeds).noquote() << "fetched" << where << (status == 304 ? "(unchanged)" : "");
        else
            qCWarning(lcFeeds).noquote() << "cannot fetch" << where << ":" << state.error << "- the last copy stays";
        // Saved before done(), so the states are on disk when finished() is emitted.
        saveFeedState(source, state);
        done();
    });
}

void FeedFetcher::done()
{
    // Only the last reply to end emits; changed_ is reset so the next refresh starts from false.
    if (--pending_ > 0)
        return;
    const bool changed = changed_;
    changed_ = false;
    emit finished(changed);
}

bool refreshNow(const QStringList &sources, std::chrono::seconds maxAge)
{
    // Blocks the caller while the nested loop runs, until every due source has answered.
    FeedFetcher fetcher;
    QEventLoop loop;
    bool changed = false;
    QObject::connect(&fetcher, &FeedFetcher::finished, &loop, [&](bool c) {
        changed = c;
        loop.quit();
    });
    fetcher.refresh(sources, maxAge);
    loop.exec();
    return changed;
}

} // namespace feeds
