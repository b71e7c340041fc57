#pragma once
// The program's centre without a window: it keeps the wallpaper up to date. It owns the one queue
// of jobs that write the wallpaper (installations, the scheduler's runs, redraws for the date, the
// calendar settings and the monitors, the wallpaper set again after login), the scheduler's
// 3-second tick, the settings' reload and the collection's listing. The options window, the tray
// menu and the session bus are faces that call it; it knows none of them.
//
// A job works on a copy of the settings record; when it ends well its installation fields (the
// current picture, the install date, lastInstallTime) come back into Config, and when it fails
// they stay as they were.

#include "core/CollectionScanner.h"
#include "platform/monitors/MonitorLayout.h"
#include "wallpaper/Installer.h"
#include "wallpaper/Scheduler.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class EventWatch;
class StyleWatch;
class JobRunner;
class QTimer;

// One job asked of the controller.
struct InstallRequest {
    enum Kind {
        Picture,  // picture: the path
        Random,   // a random picture of the collection
        Refresh,  // today's calendar on the current picture (a random one when it is gone)
        Schedule, // one scheduler run
        Reapply,  // after login: the files as they are, or composed anew when made for other days, monitors or settings
        Monitors, // the current picture drawn again for a new monitor layout
        Calendar, // the current picture drawn again after a calendar setting changed
    };
    Kind kind = Picture;
    std::string picture;
    // The caller tells its own failure (a reply over the bus); otherwise failed() tells the user.
    bool answered = false;
};

struct InstallResult {
    std::string picture;               // installed (or tried); empty when nothing was
    std::optional<InstallError> error; // the job failed
    bool reported = false;             // the failure is one to tell the user (a scheduler repeats none)
    std::vector<std::string> scanned;  // Random: the collection as listed for the choice
    bool listed = false;               // scanned is set
    std::string directory;             // the collection directory the job was given
    std::string previous;              // the current picture before the job
};

class WallpaperController : public QObject {
    Q_OBJECT
public:
    explicit WallpaperController(QObject *parent = nullptr);
    ~WallpaperController() override;

    // What a face shows may be ahead of the record until it is saved: the collection directory
    // as typed and the stretch switch. Without a face, the record's values.
    struct Inputs {
        std::string directory;
        bool stretch = true;
    };
    std::function<Inputs()> inputs;
    // The scheduler waits while this says the options window is in use.
    std::function<bool()> windowShown;
    // Lets tests keep the installation away from the real desktop.
    std::function<void(InstallEnvironment &)> adjustEnvironment;
    // Whether this session's desktop forgets the wallpaper at logout; tests may decide it.
    std::function<bool()> sessionBoundDesktop;

    // Start-up after the settings are read: the time stamps, the monitors known, then the
    // start-up change of the policy, or today's wallpaper set again where the desktop forgot it.
    // Starts the scheduler's tick.
    void startUp();
    QTimer *schedulerTimer() const { return ticker_; }
    // One tick of the scheduler: a run is queued only when one is due.
    void schedulerTick();
    // Quiet time after the last monitor event before the layout is read.
    static constexpr int monitorSettleMs = 500;
    void monitorsSettled();

    enum class Admission { Started, Queued, Merged, Dropped, Busy };
    using Done = std::function<void(const InstallResult &)>;
    // Queues request. A click (queue false) is dropped while a job runs rather than kept for
    // later; the rest wait their turn. A request of the same kind (and picture) as one waiting
    // merges with it, and past maxWaiting waiting requests from outside the answer is Busy.
    Admission request(const InstallRequest &request, Done done, bool queue = true);
    static constexpr std::size_t maxWaiting = 8;
    // Runs action after the running job and those waiting before it (at once when none).
    // Reloads of the settings merge as requests do.
    void afterJobs(std::function<void()> action);
    // A job that writes nothing (the preview): on the job thread now, or false while one runs.
    bool runTask(std::function<void()> work, std::function<void()> done);

    // Reads the settings file again into the record, after the jobs queued before; done once read.
    void reloadSettings(std::function<void()> done = {});
    // Records the last installation in the settings file, as the command-line tool does when it
    // works alone; the rest of the file stays as it was.
    bool storeInstallation();

    // The collection listed for the picture list; listed() brings it.
    void scan(const std::string &directory);
    CollectionScanner &scanner() { return *scanner_; }

    // The collection directory a job would be given now.
    std::string collectionDirectory() const;
    // A job runs.
    bool busy() const;
    std::size_t waiting() const { return queue_.size(); }
    // The last job's failure as told to the user; empty after a success.
    const QString &lastError() const { return lastError_; }
    // The installation as it would run now: the inputs, the screen, today, the desktop.
    InstallEnvironment environment() const;

    // Ends the program: nothing waiting runs any more, and exitRequested() tells the faces.
    // Works at any moment, also before the event loop has started.
    void exit();
    bool exiting() const { return exiting_; }
    // Ends the running job's hanging desktop call at exit; leaves the process at once when the
    // job cannot finish within a moment (files are replaced atomically, so they stay whole).
    void finishJobsForExit();

signals:
    // A job ended with picture as the wallpaper.
    void wallpaperChanged(const QString &picture);
    // Every job's end, after its callers have had the result.
    void jobEnded(const InstallResult &result);
    // A job ended with a failure to tell the user.
    void failed(const QString &message);
    // Something the session-bus properties show may have changed.
    void stateChanged();
    void busyChanged(bool busy);
    void listed(const CollectionScanner::Listing &listing);
    void settingsReloaded();
    void exitRequested();
    void showRequested();

private:
    struct Waiting {
        InstallRequest request;
        std::vector<Done> done;
        std::function<void()> action; // set for afterJobs
        bool reload = false;
        bool tell = false; // a failure goes to failed()
    };
    void start(Waiting job);
    void runWaiting();
    InstallResult perform(const InstallRequest &request, ConfigRecord &config, const std::string &directory,
                          const InstallEnvironment &env);
    void restoreAfterLogin();

    JobRunner *jobs_ = nullptr;
    CollectionScanner *scanner_ = nullptr;
    QTimer *ticker_ = nullptr;
    QTimer *monitorSettle_ = nullptr;
    EventWatch *eventWatch_ = nullptr;
    StyleWatch *styleWatch_ = nullptr;
    std::deque<Waiting> queue_;
    Scheduler scheduler_;
    MonitorLayout knownMonitors_;
    QString lastError_;
    bool exiting_ = false;
    bool ticked_ = false;
};
