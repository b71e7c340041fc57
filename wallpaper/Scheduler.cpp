/*
 * Each tick either redraws the current wallpaper on a new day or installs a random one once the
 * policy's interval has passed. It also maps policy numbers to intervals and captions. tick holds
 * a re-entry flag for the whole run. It remembers the last failure, to suppress repeated reports,
 * and when a timed change failed, to postpone the next one.
 */
#include "Scheduler.h"

#include "fileio/Io.h"
#include "wallpaper/Logging.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

// Policies 2, 3 and 4 change every 30 minutes, hour and 6 hours. Every other value gets 0, which
// tick and due treat as no timed change.
std::int32_t policyInterval(std::int32_t policy)
{
    switch (policy) {
    case 2:
        return 1800;
    case 3:
        return 3600;
    case 4:
        return 21600;
    default:
        return 0;
    }
}

std::int32_t nextPolicy(std::int32_t policy)
{
    if (policy < 0 || policy >= policyCount - 1)
        return 0;
    return policy + 1;
}

const char *cyclePolicy(ConfigRecord &config)
{
    // nextPolicy returns a value from 0 to policyCount - 1, the range the caption lookup indexes.
    config.changePolicy = nextPolicy(config.changePolicy);
    return policyCaptions[std::size_t(config.changePolicy)];
}

bool currentPictureOpens(const std::string &path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false; // not even opened: a device or FIFO could block or have side effects
    return fileio::canOpenForReading(path);
}

void refreshCurrentWallpaper(ConfigRecord &config, const std::string &directoryText, const InstallEnvironment &env)
{
    // A picture that still opens is installed again, which redraws its calendar; otherwise a
    // random one from the directory text replaces it.
    if (currentPictureOpens(config.currentImage))
        installWallpaper(config, config.currentImage, env);
    else
        installRandomWallpaper(config, directoryText, env);
}

bool redrawCurrentWallpaper(ConfigRecord &config, const InstallEnvironment &env)
{
    if (!currentPictureOpens(config.currentImage))
        return false;
    // The wallpaper shows today's calendar from here on, even when the desktop then refuses it.
    config.installDay = env.today.day();
    config.installMonth = env.today.month();
    config.installYear = env.today.year();
    return redrawWallpaper(config, env);
}

namespace {

std::int32_t nowOf(const InstallEnvironment &env)
{
    // When env.now is set, it overrides the system clock.
    return env.now ? env.now() : std::int32_t(std::time(nullptr));
}

} // namespace

bool Scheduler::due(const ConfigRecord &config, const InstallEnvironment &env) const
{
    const QDate today = env.today;
    // Any difference from the recorded install date, earlier or later, makes a run due at once.
    if (today.day() != config.installDay || today.month() != config.installMonth || today.year() != config.installYear)
        return true;
    const std::int32_t interval = policyInterval(config.changePolicy);
    if (interval <= 0)
        return false;
    std::int64_t since = config.lastInstallTime;
    // After a failed timed change the wait counts from the failure: with lastInstallTime 1000, a
    // failure at 2500 and interval 1800, the change is due only once now exceeds 4300.
    if (failedTimedAttempt_)
        since = std::max<std::int64_t>(since, *failedTimedAttempt_);
    return std::int64_t(nowOf(env)) > since + interval;
}

SchedulerRun Scheduler::tick(ConfigRecord &config, const SchedulerInput &input, const Report &report)
{
    SchedulerRun run;
    // A visible window or a run already in progress skips the tick without touching config.
    if (input.windowVisible || running_) {
        run.rule = SchedulerRun::Skipped;
        return run;
    }
    running_ = true;
    // The guard's destructor clears running_ on every exit, including an exception other than
    // InstallError.
    struct Release {
        bool &flag;
        ~Release() { flag = false; }
    } release{running_};

    const InstallEnvironment &env = input.environment;
    const QDate today = env.today;
    const bool newDay = today.day() != config.installDay || today.month() != config.installMonth
        || today.year() != config.installYear;
    const std::int32_t interval = policyInterval(config.changePolicy);
    const std::int32_t installedBefore = config.lastInstallTime;

    try {
        if (newDay) {
            qCInfo(lcScheduler) << "a new day:" << today.toString(Qt::ISODate) << "- the calendar is redrawn";
            // The rule is set before installing, so the catch still knows which rule failed.
            run.rule = SchedulerRun::DateRule;
            refreshCurrentWallpaper(config, input.directoryText, env);
        } else if (interval > 0) {
            // 64-bit sums: the 32-bit stamp plus an interval must not wrap in 2038.
            std::int64_t since = config.lastInstallTime;
            if (failedTimedAttempt_)
                since = std::max<std::int64_t>(since, *failedTimedAttempt_);
            if (std::int64_t(nowOf(env)) > since + interval) {
                qCInfo(lcScheduler) << interval << "seconds have passed: a new picture";
                run.rule = SchedulerRun::TimedRule;
                installRandomWallpaper(config, input.directoryText, env);
                // Cleared only after a successful timed install; a throw skips this line.
                failedTimedAttempt_.reset();
            }
        }
    } catch (const InstallError &e) {
        run.error = e;
        if (run.rule == SchedulerRun::TimedRule)
            failedTimedAttempt_ = nowOf(env);
        // The desktop's refusal does not depend on the picture.
        Failure failure{e.stage() == InstallError::Desktop ? std::string() : e.picture(), e.what(), today,
                        installedBefore, config.lastInstallTime};
        // A failure is repeated only with the same picture, message and day, and when this run
        // began at the lastInstallTime the previous failure ended with, so no install came in
        // between.
        const bool repeated = lastFailure_ && lastFailure_->picture == failure.picture
            && lastFailure_->message == failure.message && lastFailure_->day == failure.day
            && lastFailure_->installedAfter == failure.installedBefore;
        lastFailure_ = failure;
        if (repeated)
            qCDebug(lcScheduler) << "the same failure again; not reported:" << e.what();
        if (!repeated) {
            run.reported = true;
            if (report)
                report(e);
        }
    }
    return run;
}
