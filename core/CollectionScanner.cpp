#include "core/CollectionScanner.h"

#include "wallpaper/Collection.h"
#include "wallpaper/Logging.h"

#include <QFile>
#include <QMetaObject>
#include <QTimer>

#include <mutex>
#include <thread>

struct CollectionScanner::Run {
    std::string directory;
    bool tree = false;
    std::atomic<bool> cancelled{false};
    bool timedOut = false;
};

namespace {
// Guards the worker's queued call against the scanner going away meanwhile.
std::mutex ownerMutex;
} // namespace

CollectionScanner::CollectionScanner(QObject *parent)
    : QObject(parent), self_(std::make_shared<std::atomic<CollectionScanner *>>(this))
{
    qRegisterMetaType<CollectionScanner::Listing>();
}

CollectionScanner::~CollectionScanner()
{
    std::lock_guard lock(ownerMutex);
    if (running_)
        running_->cancelled = true;
    self_->store(nullptr);
}

void CollectionScanner::scan(const std::string &directory)
{
    pending_ = directory;
    if (running_) {
        // Superseded: its result would be thrown away, so let it stop at the next folder.
        running_->cancelled = true;
        return;
    }
    startNext();
}

void CollectionScanner::startNext()
{
    if (!pending_)
        return;
    auto run = std::make_shared<Run>();
    run->directory = std::move(*pending_);
    pending_.reset();
    run->tree = includeSubfoldersSetting();
    const std::pair<std::string, bool> key{run->directory, run->tree};
    if (stuck_.count(key)) {
        // The last listing of it has not come back yet: no second thread for a dead mount.
        emit listed({run->directory, std::nullopt});
        startNext();
        return;
    }
    running_ = run;
    const int limit = run->tree ? collectionTreeScanLimitMs : collectionScanLimitMs;
    QTimer::singleShot(limit, this, [this, run] { timedOut(run); });
    std::thread([run, self = self_] {
        std::vector<std::string> names = scanCollection(run->directory, run->tree, &run->cancelled);
        std::lock_guard lock(ownerMutex);
        if (CollectionScanner *owner = self->load())
            QMetaObject::invokeMethod(
                owner, [owner, run, names = std::move(names)]() mutable { owner->finished(run, std::move(names)); },
                Qt::QueuedConnection);
    }).detach();
}

void CollectionScanner::finished(const std::shared_ptr<Run> &run, std::vector<std::string> names)
{
    if (run->timedOut) {
        stuck_.erase({run->directory, run->tree});
        return;
    }
    running_.reset();
    if (!run->cancelled)
        emit listed({run->directory, std::move(names)});
    startNext();
}

void CollectionScanner::timedOut(const std::shared_ptr<Run> &run)
{
    if (running_ != run)
        return;
    run->timedOut = true;
    run->cancelled = true;
    stuck_.insert({run->directory, run->tree});
    running_.reset();
    qCWarning(lcCollection) << "listing" << QFile::decodeName(QByteArray::fromStdString(run->directory))
                            << "took longer than" << (run->tree ? collectionTreeScanLimitMs : collectionScanLimitMs)
                            << "ms; given up";
    // Only the newest request is told; a superseded one that hangs is not news.
    if (!pending_)
        emit listed({run->directory, std::nullopt});
    startNext();
}
