#pragma once
// Work that may take long (composing a wallpaper, a desktop call, listing a collection) runs on
// one worker thread, one job at a time, so that the window, the tray icon and its menu keep
// answering. What a job found is handed back on the thread that started it.

#include <QObject>
#include <condition_variable>
#include <functional>
#include <mutex>

class QThread;

class JobRunner : public QObject {
    Q_OBJECT
public:
    explicit JobRunner(QObject *parent = nullptr);
    // Waits for the running job: end the process instead when it may hang (abandon()).
    ~JobRunner() override;

    // Runs work on the worker thread, then done on this object's thread; busy() stays true
    // until done has returned. Returns false, running nothing, while another job runs.
    // work must not throw; done's exceptions are the caller's.
    bool start(std::function<void()> work, std::function<void()> done);
    bool busy() const { return busy_; }
    // Waits up to ms for the worker to finish its job (the event loop does not run meanwhile).
    bool waitForWorker(int ms);

signals:
    void busyChanged(bool busy);

private:
    QThread *thread_ = nullptr;
    QObject *context_ = nullptr; // lives on the worker thread
    bool busy_ = false;
    std::mutex mutex_;
    std::condition_variable workerIdle_;
    bool working_ = false; // the worker is inside a job's work
};
