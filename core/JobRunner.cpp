/*
 * Runs one job at a time on a dedicated thread. start() posts the work to a context object that
 * lives on that thread, and the context then posts done back to the runner's thread. busy_ is
 * touched only on the runner's thread, while working_ is shared with the worker under the mutex
 * and signalled through the condition variable for waitForWorker.
 */
#include "core/JobRunner.h"

#include <QThread>
#include <chrono>

JobRunner::JobRunner(QObject *parent) : QObject(parent)
{
    thread_ = new QThread;
    thread_->setObjectName(QStringLiteral("wallpaper jobs"));
    context_ = new QObject;
    context_->moveToThread(thread_);
    // The context has no parent, so deleteLater deletes it on the worker thread once that thread's
    // event loop ends.
    connect(thread_, &QThread::finished, context_, &QObject::deleteLater);
    thread_->start();
}

JobRunner::~JobRunner()
{
    thread_->quit();
    thread_->wait();
    delete thread_;
}

bool JobRunner::start(std::function<void()> work, std::function<void()> done)
{
    if (busy_)
        return false;
    busy_ = true;
    emit busyChanged(true);
    {
        std::lock_guard lock(mutex_);
        working_ = true;
    }
    QMetaObject::invokeMethod(
        context_,
        [this, work = std::move(work), done = std::move(done)]() mutable {
            work();
            {
                std::lock_guard lock(mutex_);
                working_ = false;
            }
            workerIdle_.notify_all();
            QMetaObject::invokeMethod(
                this,
                [this, done = std::move(done)] {
                    // Clearing busy_ in a destructor means busyChanged(false) is emitted even when
                    // done throws.
                    struct Clear {
                        JobRunner *r;
                        ~Clear()
                        {
                            r->busy_ = false;
                            emit r->busyChanged(false);
                        }
                    } clear{this};
                    done();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return true;
}

bool JobRunner::waitForWorker(int ms)
{
    std::unique_lock lock(mutex_);
    return workerIdle_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return !working_; });
}
