#pragma once
// Fetches the calendars of the sources that are addresses into their cached copies, with the
// validators of the last answer (ETag, Last-Modified), so that an unchanged calendar costs one
// short answer. A failure keeps the last good copy and is kept in the source's state. Runs in
// the thread's event loop; nothing blocks.

#include <QObject>
#include <QStringList>
#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace feeds {

class FeedFetcher : public QObject {
    Q_OBJECT
public:
    explicit FeedFetcher(QObject *parent = nullptr);
    ~FeedFetcher() override;

    // Fetches each address among sources whose last answer is older than maxAge (all with 0).
    // finished() follows once each has answered or failed (at once when none is due).
    void refresh(const QStringList &sources, std::chrono::seconds maxAge);
    bool busy() const { return pending_ > 0; }

    // The time a fetch may take, and the redirects it follows.
    static constexpr int kTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 5;

signals:
    // changed: some cached copy is new.
    void finished(bool changed);

private:
    void fetch(const QString &source, const std::optional<QString> &secret);
    void done();

    QNetworkAccessManager *network_;
    int pending_ = 0;
    bool changed_ = false;
};

// Refreshes and waits (the command-line tool): whether any copy changed.
bool refreshNow(const QStringList &sources, std::chrono::seconds maxAge);

} // namespace feeds
