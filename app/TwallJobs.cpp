// The options window's installations on the job thread: one at a time, the window's controls
// deaf and its cursor busy meanwhile, calls over the session bus queued behind the running job.

#include "app/JobRunner.h"
#include "app/Twall.h"

#include "dialogs/HouseStyle.h"
#include "platform/DesktopWallpaper.h"
#include "settings/Config.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Logging.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <cstdio>
#include <cstdlib>
#include <memory>

bool Twall::jobRunning() const { return jobs_->busy(); }

InstallResult Twall::performInstallation(const InstallRequest &request, ConfigRecord &config,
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
            // Not an installation: the record and the interval stay as they are.
            try {
                env.setDesktop(env.wallpaperFile);
            } catch (const std::exception &e) {
                throw InstallError(config.currentImage, InstallError::Desktop, e.what());
            }
            break;
        case InstallRequest::Monitors:
            // Not an installation either: the picture, its date and the timer stay.
            ::redrawWallpaper(config, env);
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
        result.error = InstallError(result.picture, InstallError::Compose, e.what());
        result.reported = true;
    }
    if (!result.error)
        result.picture = desktopSet ? config.currentImage : std::string();
    return result;
}

bool Twall::runInstallation(const InstallRequest &request, InstallDone done, bool queue)
{
    if (jobs_->busy()) {
        if (!queue)
            return false;
        queued_.push_back([this, request, done = std::move(done)]() mutable {
            runInstallation(request, std::move(done), true);
        });
        return true;
    }
    // The window's live values are read here, on its own thread; the job works on a copy of
    // the record and its installation fields come back when it ends.
    auto config = std::make_shared<ConfigRecord>(Config);
    const std::string directory = directoryText();
    const InstallEnvironment env = installEnvironment();
    auto result = std::make_shared<InstallResult>();
    static const char *const kinds[] = {"picture", "random", "redraw", "scheduler run", "reapply", "new monitor layout"};
    qCDebug(lcWallpaper) << "job starts:" << kinds[request.kind];
    jobs_->start([this, request, config, directory, env, result] {
        *result = performInstallation(request, *config, directory, env);
    },
                 [this, config, result, done = std::move(done)] {
                     Config.currentImage = config->currentImage;
                     Config.installDay = config->installDay;
                     Config.installMonth = config->installMonth;
                     Config.installYear = config->installYear;
                     Config.lastInstallTime = config->lastInstallTime;
                     if (result->error) {
                         lastError_ = QString::fromLocal8Bit(result->error->describe());
                         // One warning per failure told to the user; a repeat is a detail.
                         if (result->reported)
                             qCWarning(lcWallpaper).noquote() << lastError_;
                         else
                             qCDebug(lcWallpaper).noquote() << "again:" << lastError_;
                     } else if (!result->picture.empty()) {
                         lastError_.clear();
                         qCInfo(lcWallpaper).noquote() << "wallpaper made of" << QFile::decodeName(QByteArray::fromStdString(result->picture));
                     }
                     house::guard([&] {
                         if (done)
                             done(*result);
                     });
                     if (!result->error && !result->picture.empty())
                         emit wallpaperChanged(QFile::decodeName(QByteArray::fromStdString(result->picture)));
                 });
    return true;
}

void Twall::afterJobs(std::function<void()> action)
{
    if (!jobs_->busy() && queued_.empty()) {
        house::guard(action);
        return;
    }
    queued_.push_back([action = std::move(action)] { house::guard(action); });
}

void Twall::runQueued()
{
    while (!jobs_->busy() && !queued_.empty()) {
        auto next = std::move(queued_.front());
        queued_.pop_front();
        next();
    }
}

void Twall::setBusyLook(bool busy)
{
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

bool Twall::eventFilter(QObject *watched, QEvent *event)
{
    // While a job runs, the window's controls drop clicks and keys rather than keep them for
    // later: a click on the policy bar must not change the policy seconds afterwards.
    if (jobs_ && jobs_->busy() && watched->isWidgetType() && watched != this) {
        auto *widget = static_cast<QWidget *>(watched);
        if (widget->window() == this && !qobject_cast<QLabel *>(widget)) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
                return true;
            default:
                break;
            }
        }
    }
    if (watched == listBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            house::guard([this] { SButtonInstallClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Twall::finishJobsForExit()
{
    queued_.clear();
    if (!jobs_->busy())
        return;
    interruptDesktopCalls();
    if (jobs_->waitForWorker(500))
        return;
    // A desktop service that does not answer: the job cannot be ended from here. Its temporary
    // wallpaper file goes; the wallpaper and settings files were never touched half-written.
    const QDir data(QFile::decodeName(QByteArray::fromStdString(dataDirectory())));
    const QString stem = QString::fromLatin1(wallpaperFileName) + QStringLiteral(".");
    for (const QString &name : data.entryList({stem + QStringLiteral("??????")}, QDir::Files | QDir::Hidden))
        QFile::remove(data.filePath(name));
    std::fflush(nullptr);
    std::_Exit(0);
}

bool Twall::storeInstallation()
{
    ConfigRecord stored;
    stored.load();
    stored.currentImage = Config.currentImage;
    stored.installDay = Config.installDay;
    stored.installMonth = Config.installMonth;
    stored.installYear = Config.installYear;
    return stored.save();
}

void Twall::reloadSettings()
{
    Config.load();
    settingsToControls();
    scanCollection();
    emit stateChanged();
}
