/*
 * Reads, stores and removes the secret of a calendar address through QtKeychain jobs, all under
 * one service name and keyed by the source's address without its password. readSecret answers
 * through a callback once its job finishes; readSecretNow and storeSecretNow wait for theirs in a
 * nested event loop.
 */
#include "feeds/FeedSecrets.h"

#include "feeds/Feeds.h"
#include "settings/Product.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace feeds {

namespace {

const QString service() { return QString::fromUtf8(product::name); }

} // namespace

void readSecret(const QString &source, std::function<void(std::optional<QString>, QString)> done)
{
    // With auto-delete on, the job deletes itself after finished(), so nothing here owns it.
    auto *job = new QKeychain::ReadPasswordJob(service());
    job->setAutoDelete(true);
    // Never a file beside the settings when no secret store runs.
    job->setInsecureFallback(false);
    job->setKey(sourceKey(source));
    QObject::connect(job, &QKeychain::Job::finished, job, [job, done = std::move(done)] {
        // A missing entry is no error: no secret, and an empty error text.
        if (job->error() == QKeychain::NoError)
            done(job->textData(), {});
        else if (job->error() == QKeychain::EntryNotFound)
            done(std::nullopt, {});
        else
            done(std::nullopt, job->errorString());
    });
    job->start();
}

std::optional<QString> readSecretNow(const QString &source, QString *error)
{
    QEventLoop loop;
    std::optional<QString> secret;
    readSecret(source, [&](std::optional<QString> s, QString e) {
        secret = std::move(s);
        if (error)
            *error = e;
        loop.quit();
    });
    loop.exec();
    return secret;
}

bool storeSecretNow(const QString &source, const QString &secret, QString *error)
{
    QKeychain::Job *job = nullptr;
    // An empty secret removes the entry rather than storing an empty one.
    if (secret.isEmpty()) {
        job = new QKeychain::DeletePasswordJob(service());
    } else {
        auto *write = new QKeychain::WritePasswordJob(service());
        write->setTextData(secret);
        job = write;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(sourceKey(source));
    QEventLoop loop;
    bool ok = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        // Removing an entry that is not there still counts as done.
        ok = job->error() == QKeychain::NoError || (secret.isEmpty() && job->error() == QKeychain::EntryNotFound);
        if (!ok && error)
            *error = job->errorString();
        loop.quit();
    });
    job->start();
    loop.exec();
    return ok;
}

} // namespace feeds
