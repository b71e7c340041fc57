#include "core/WallpaperController.h"

#include "core/EventWatch.h"
#include "core/JobRunner.h"
#include "core/StyleWatch.h"
#include "events/Events.h"
#include "imaging/Decoder.h"
#include "platform/Screen.h"
#include "platform/desktops/DesktopWallpaper.h"
#include "platform/monitors/MonitorWatch.h"
#include "platform/monitors/Monitors.h"
#include "settings/Config.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Logging.h"
#include "wallpaper/StandardEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>

namespace {

QString fromBytes(const std::string &s) { return QFile::decodeName(QByteArray::fromStdString(s)); }

const char *kindName(InstallRequest::Kind kind)
{
    static const char *const names[] = {"picture", "random", "redraw", "scheduler run", "reapply", "new monitor layout",
                                        "calendar settings"};
    return names[kind];
}

// The backend this session would use, the user's command first.
DesktopBackend sessionBackend() { return chooseDesktopBackend(DesktopProbe::current(wallpaperCommandSetting())); }

} // namespace

WallpaperController::WallpaperController(QObject *parent) : QObject(parent)
{
    jobs_ = new JobRunner(this);
    connect(jobs_, &JobRunner::busyChanged, this, [this](bool busy) {
        emit busyChanged(busy);
        emit stateChanged();
        // The next waiting request, once this job is over.
        if (!busy)
            QMetaObject::invokeMethod(this, [this] { runWaiting(); }, Qt::QueuedConnection);
    });
    scanner_ = new CollectionScanner(this);
    connect(scanner_, &CollectionScanner::listed, this, &WallpaperController::listed);

    ticker_ = new QTimer(this);
    ticker_->setInterval(3000);
    connect(ticker_, &QTimer::timeout, this, &WallpaperController::schedulerTick);

    monitorSettle_ = new QTimer(this);
    monitorSettle_->setSingleShot(true);
    monitorSettle_->setInterval(monitorSettleMs);
    connect(monitorSettle_, &QTimer::timeout, this, &WallpaperController::monitorsSettled);

    // The user's calendars changed what the calendar shows: today's picture drawn again.
    eventWatch_ = new EventWatch(this);
    connect(eventWatch_, &EventWatch::daysChanged, this, [this] { request({InstallRequest::Calendar, {}}, {}); });
    // Every redraw draws the days of its moment, and may follow a change of the sources.
    connect(this, &WallpaperController::jobEnded, this, [this](const InstallResult &result) {
        if (result.error)
            return;
        eventWatch_->setSources(events::savedEventSources());
        eventWatch_->drawn();
    });
    connect(this, &WallpaperController::settingsReloaded, this,
            [this] { eventWatch_->setSources(events::savedEventSources()); });

    // With Legibility=auto the one wallpaper follows the desktop's style; GNOME has one of each.
    styleWatch_ = new StyleWatch(this);
    connect(styleWatch_, &StyleWatch::changed, this, [this] {
        if (Config.legibility == 1 && sessionBackend() != DesktopBackend::Gnome)
            request({InstallRequest::Calendar, {}}, {});
    });
    for (auto signal : {&WallpaperController::settingsReloaded, &WallpaperController::stateChanged})
        connect(this, signal, styleWatch_, [this] {
            if (ticker_->isActive())
                styleWatch_->setActive(Config.legibility == 1);
        });
}

WallpaperController::~WallpaperController() = default;

InstallEnvironment WallpaperController::environment() const
{
    const Inputs in = inputs ? inputs() : Inputs{Config.collectionDir, Config.stretch};
    InstallEnvironment env = standardInstallEnvironment(in.stretch, primaryScreenSize());
    env.darkStyle = Config.legibility == 1 && styleWatch_->prefersDark();
    if (adjustEnvironment)
        adjustEnvironment(env);
    return env;
}

void WallpaperController::startUp()
{
    const auto now = static_cast<std::int32_t>(std::time(nullptr));
    Config.startTime = now;
    Config.lastInstallTime = now;
    // The start-up's job first, so that a login's wallpaper waits for nothing else.
    if (Config.changePolicy != 0)
        request({InstallRequest::Random, {}}, {});
    else
        restoreAfterLogin();
    // Watching starts here, so that a test's controller without a start-up stays deaf.
    connect(new MonitorWatch(this), &MonitorWatch::changed, monitorSettle_, qOverload<>(&QTimer::start));
    knownMonitors_ = findMonitors(sessionBackend());
    emit stateChanged();
    ticker_->start();
    eventWatch_->setSources(events::savedEventSources());
    styleWatch_->setActive(Config.legibility == 1);
}

void WallpaperController::restoreAfterLogin()
{
    // Where the desktop forgets the wallpaper with the session, today's is set again at once, on
    // the job thread: the files as they are when nothing they were made for has changed, composed
    // anew otherwise (the job decides, see setAgainAfterLogin).
    if (Config.currentImage.empty())
        return;
    const bool sessionBound = sessionBoundDesktop ? sessionBoundDesktop() : !wallpaperOutlivesSession(sessionBackend());
    if (!sessionBound)
        return;
    request({InstallRequest::Reapply, {}}, {});
}

void WallpaperController::schedulerTick()
{
    // Where the start-up's work stands against the first tick (a login's wallpaper comes first).
    if (!ticked_) {
        ticked_ = true;
        qCDebug(lcScheduler) << "the first tick";
    }
    // Only while the window is not in use. Most ticks have nothing to do: those stay on this
    // thread. A run due while jobs run waits behind them, once, so a flood cannot starve it.
    if (exiting_ || (windowShown && windowShown()))
        return;
    if (!scheduler_.due(Config, environment()))
        return;
    // The run decides again when its turn comes; waiting requests merge with it.
    request({InstallRequest::Schedule, {}}, {});
}

void WallpaperController::monitorsSettled()
{
    MonitorLayout now = findMonitors(sessionBackend());
    if (now == knownMonitors_)
        return;
    knownMonitors_ = std::move(now);
    // Behind a job under way (an installation made for the old layout, say).
    request({InstallRequest::Monitors, {}}, {});
}

WallpaperController::Admission WallpaperController::request(const InstallRequest &request, Done done, bool queue)
{
    if (exiting_)
        return Admission::Dropped;
    const bool free = !jobs_->busy() && queue_.empty();
    if (!free && !queue)
        return Admission::Dropped;
    Waiting job{request, {}, {}, false, !request.answered};
    if (done)
        job.done.push_back(std::move(done));
    if (free) {
        start(std::move(job));
        return Admission::Started;
    }
    // The same job waiting already does what this one asks: one run answers both.
    for (Waiting &w : queue_) {
        if (!w.action && !w.reload && w.request.kind == request.kind && w.request.picture == request.picture) {
            for (Done &d : job.done)
                w.done.push_back(std::move(d));
            w.tell = w.tell || job.tell;
            return Admission::Merged;
        }
    }
    // The program's own jobs merge, so they never fill the queue; a flood from outside does.
    const bool fromOutside = request.kind == InstallRequest::Picture || request.kind == InstallRequest::Random
        || request.kind == InstallRequest::Refresh;
    if (fromOutside && queue_.size() >= maxWaiting)
        return Admission::Busy;
    queue_.push_back(std::move(job));
    emit stateChanged();
    return Admission::Queued;
}

void WallpaperController::afterJobs(std::function<void()> action)
{
    if (!jobs_->busy() && queue_.empty()) {
        action();
        return;
    }
    queue_.push_back(Waiting{{}, {}, std::move(action), false, false});
}

void WallpaperController::reloadSettings(std::function<void()> done)
{
    auto run = [this] {
        Config.load();
        emit settingsReloaded();
        emit stateChanged();
    };
    if (!jobs_->busy() && queue_.empty()) {
        run();
        if (done)
            done();
        return;
    }
    // Reading the file twice in a row reads the same: one read answers every waiting caller.
    for (Waiting &w : queue_) {
        if (w.reload) {
            if (done)
                w.done.push_back([done](const InstallResult &) { done(); });
            return;
        }
    }
    Waiting job{{}, {}, run, true, false};
    if (done)
        job.done.push_back([done](const InstallResult &) { done(); });
    queue_.push_back(std::move(job));
}

bool WallpaperController::runTask(std::function<void()> work, std::function<void()> done)
{
    if (exiting_ || !queue_.empty())
        return false;
    return jobs_->start(std::move(work), std::move(done));
}

void WallpaperController::runWaiting()
{
    while (!jobs_->busy() && !queue_.empty() && !exiting_) {
        Waiting next = std::move(queue_.front());
        queue_.pop_front();
        if (next.action) {
            next.action();
            for (const Done &d : next.done)
                d(InstallResult{});
            continue;
        }
        start(std::move(next));
    }
    emit stateChanged();
}

void WallpaperController::start(Waiting job)
{
    // The live values are read here, on the controller's thread; the job works on a copy of
    // the record.
    auto config = std::make_shared<ConfigRecord>(Config);
    const std::string directory = collectionDirectory();
    const InstallEnvironment env = environment();
    auto result = std::make_shared<InstallResult>();
    const InstallRequest request = job.request;
    qCDebug(lcWallpaper) << "job starts:" << kindName(request.kind);
    jobs_->start([this, request, config, directory, env, result] { *result = perform(request, *config, directory, env); },
                 [this, config, result, done = std::move(job.done), tell = job.tell] {
                     if (result->error) {
                         // A failed job changes nothing: the desktop still shows what the record says.
                         lastError_ = QString::fromLocal8Bit(result->error->describe());
                         // One warning per failure told to the user; a repeat is a detail.
                         if (result->reported)
                             qCWarning(lcWallpaper).noquote() << lastError_;
                         else
                             qCDebug(lcWallpaper).noquote() << "again:" << lastError_;
                     } else {
                         Config.currentImage = config->currentImage;
                         Config.installDay = config->installDay;
                         Config.installMonth = config->installMonth;
                         Config.installYear = config->installYear;
                         Config.lastInstallTime = config->lastInstallTime;
                         if (!result->picture.empty()) {
                             lastError_.clear();
                             qCInfo(lcWallpaper).noquote() << "wallpaper made of" << fromBytes(result->picture);
                         }
                     }
                     for (const Done &d : done)
                         d(*result);
                     emit jobEnded(*result);
                     if (result->error && result->reported && tell)
                         emit failed(QString::fromLocal8Bit(result->error->describe()));
                     if (!result->error && !result->picture.empty())
                         emit wallpaperChanged(fromBytes(result->picture));
                     emit stateChanged();
                 });
}

InstallResult WallpaperController::perform(const InstallRequest &request, ConfigRecord &config,
                                           const std::string &directory, const InstallEnvironment &environment)
{
    InstallResult result;
    result.directory = directory;
    result.previous = config.currentImage;
    // The desktop call's success tells what was installed, whichever rule chose the picture.
    bool desktopSet = false;
    InstallEnvironment env = environment;
    env.setDesktop = [&desktopSet, set = environment.setDesktop](const std::string &file) {
        if (!set)
            throw std::runtime_error("no desktop to set");
        set(file);
        desktopSet = true;
    };
    try {
        switch (request.kind) {
        case InstallRequest::Picture:
            result.picture = request.picture;
            ::installWallpaper(config, request.picture, env);
            break;
        case InstallRequest::Random:
            result.picture = ::installRandomWallpaper(config, directory, env, &result.scanned);
            result.listed = true;
            break;
        case InstallRequest::Refresh:
            ::refreshCurrentWallpaper(config, directory, env);
            break;
        case InstallRequest::Reapply:
            // Files reused are no installation: the record and the interval stay as they are.
            if (::setAgainAfterLogin(config, directory, env))
                qCInfo(lcWallpaper) << "the wallpaper files of today set again as they are";
            break;
        case InstallRequest::Monitors:
            // Not an installation either: the picture, its date and the timer stay.
            ::recomposeForMonitors(config, env);
            break;
        case InstallRequest::Calendar:
            // Today's calendar as the settings now draw it; the timed changes keep their pace.
            ::redrawForCalendarSettings(config, env);
            break;
        case InstallRequest::Schedule: {
            SchedulerInput input;
            input.directoryText = directory;
            input.environment = env;
            const SchedulerRun run = scheduler_.tick(config, input);
            if (run.error) {
                result.error = run.error;
                result.picture = run.error->picture();
                result.reported = run.reported;
            }
            break;
        }
        }
        if (request.kind != InstallRequest::Schedule)
            result.reported = true;
    } catch (const InstallError &e) {
        result.error = e;
        result.picture = e.picture();
        result.reported = true;
    } catch (const std::exception &e) {
        result.error = InstallError(result.picture, InstallError::Compose, errorText(e));
        result.reported = true;
    }
    if (!result.error)
        result.picture = desktopSet ? config.currentImage : std::string();
    return result;
}

bool WallpaperController::busy() const { return jobs_->busy(); }

std::string WallpaperController::collectionDirectory() const { return inputs ? inputs().directory : Config.collectionDir; }

void WallpaperController::scan(const std::string &directory) { scanner_->scan(directory); }

bool WallpaperController::storeInstallation()
{
    ConfigRecord stored;
    stored.load();
    stored.currentImage = Config.currentImage;
    stored.installDay = Config.installDay;
    stored.installMonth = Config.installMonth;
    stored.installYear = Config.installYear;
    return stored.save();
}

void WallpaperController::exit()
{
    if (exiting_)
        return;
    exiting_ = true;
    queue_.clear();
    ticker_->stop();
    monitorSettle_->stop();
    emit exitRequested();
}

void WallpaperController::finishJobsForExit()
{
    queue_.clear();
    if (!jobs_->busy())
        return;
    interruptDesktopCalls();
    if (jobs_->waitForWorker(500))
        return;
    // A desktop service that does not answer: the job cannot be ended from here. Its temporary
    // wallpaper file goes; the wallpaper and settings files were never touched half-written.
    const QDir data(fromBytes(dataDirectory()));
    const QString stem = QString::fromLatin1(wallpaperFileName) + QStringLiteral(".");
    for (const QString &name : data.entryList({stem + QStringLiteral("??????")}, QDir::Files | QDir::Hidden))
        QFile::remove(data.filePath(name));
    std::fflush(nullptr);
    std::_Exit(0);
}
