/*
 * Exercises the controller's install queue, its handling of failed installs, the daily scheduler,
 * exit and directory listings, against a temporary pictures folder. Each test resets the global
 * Config to that folder and, through adjustEnvironment, gives every job a 320×200 screen and
 * routes the desktop call to Desktop::set, which records the file and can block until released.
 * Requests finish asynchronously, so tests pump the Qt event loop with runUntil until a result
 * arrives or the controller is idle. TearDown releases any held call and waits for the queue to
 * drain, so no job outlives the fixture.
 */
#include "core/WallpaperController.h"

#include "settings/Config.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

// Pumps events in slices of at most 20 ms until done holds or 60 seconds pass, then checks done
// once more so a condition met in the last slice still counts.
bool runUntil(const std::function<bool()> &done)
{
    QDeadlineTimer hang(60000);
    while (!done() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// Holds every desktop call until released, and counts calls that overlap.
class Desktop {
public:
    // Called from whichever thread the job runs on. It counts itself in inside_ and keeps the
    // highest overlap in most_, so most() above 1 means two jobs wrote the wallpaper at once. The
    // wait is capped at 10 seconds so a missing release cannot hang the test.
    void set(const std::string &file)
    {
        std::unique_lock lock(mutex_);
        if (++inside_ > most_)
            most_ = inside_;
        files_.push_back(file);
        changed_.notify_all();
        // The predicate form unlocks the mutex while waiting, letting release, calls and most run
        // meanwhile.
        changed_.wait_for(lock, std::chrono::seconds(10), [this] { return !holding_; });
        --inside_;
    }
    void hold()
    {
        std::lock_guard lock(mutex_);
        holding_ = true;
    }
    void release()
    {
        std::lock_guard lock(mutex_);
        holding_ = false;
        // set waits on this same condition variable, so without the notify a held call would sit
        // until its timeout.
        changed_.notify_all();
    }
    std::size_t calls()
    {
        std::lock_guard lock(mutex_);
        return files_.size();
    }
    int most()
    {
        std::lock_guard lock(mutex_);
        return most_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> files_;
    int inside_ = 0, most_ = 0;
    bool holding_ = false;
};

class WallpaperControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Config is global and shared with the controller, so each test starts from defaults.
        Config = ConfigRecord{};
        ASSERT_TRUE(pictures.isValid());
        dir = QDir(pictures.path()).canonicalPath().toStdString();
        Config.collectionDir = dir;
        // Runs for each job's environment: the fixed screen keeps results independent of the real
        // display, and every wallpaper write goes through desktop.
        controller.adjustEnvironment = [this](InstallEnvironment &env) {
            env.screen = QSize(320, 200);
            env.setDesktop = [this](const std::string &file) { desktop.set(file); };
        };
    }
    void TearDown() override
    {
        desktop.release();
        runUntil([&] { return !controller.busy() && controller.waiting() == 0; });
    }
    std::string picture(const std::string &name, bool valid = true)
    {
        const std::string path = dir + "/" + name;
        if (valid) {
            QImage image(64, 40, QImage::Format_RGB32);
            image.fill(QColor(10, 120, 200));
            EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        } else {
            std::ofstream(path) << "not a picture";
        }
        return path;
    }
    // Asks for request and waits for its result.
    InstallResult run(const InstallRequest &request)
    {
        // The callback stores into this local by reference; if none arrives within runUntil's
        // limit the expectation fails and a default result is returned.
        std::optional<InstallResult> result;
        controller.request(request, [&](const InstallResult &r) { result = r; });
        EXPECT_TRUE(runUntil([&] { return result.has_value(); }));
        return result.value_or(InstallResult{});
    }

    QTemporaryDir pictures;
    std::string dir;
    Desktop desktop;
    WallpaperController controller;
};

TEST_F(WallpaperControllerTest, AFailedInstallationLeavesThePictureItsDateAndTheTimerAsTheyWere)
{
    const std::string good = picture("a.png");
    const std::string bad = picture("bad.png", false);
    ASSERT_FALSE(run({InstallRequest::Picture, good}).error);
    ASSERT_EQ(Config.currentImage, good);
    // Snapshot of the whole record after the good install, for comparing the date fields after the
    // failure.
    const ConfigRecord before = Config;

    const InstallResult failed = run({InstallRequest::Picture, bad});
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.picture, bad);
    EXPECT_EQ(Config.currentImage, good);
    EXPECT_EQ(Config.installDay, before.installDay);
    EXPECT_EQ(Config.installMonth, before.installMonth);
    EXPECT_EQ(Config.installYear, before.installYear);
    EXPECT_EQ(Config.lastInstallTime, before.lastInstallTime);
    EXPECT_FALSE(controller.lastError().isEmpty());

    // The daily redraw still works on the picture the desktop shows.
    const InstallResult redraw = run({InstallRequest::Refresh, {}});
    // The message dereferences error only when the expectation fails, that is, when an error is
    // present.
    EXPECT_FALSE(redraw.error) << redraw.error->what();
    EXPECT_EQ(redraw.picture, good);
    EXPECT_TRUE(controller.lastError().isEmpty());
}

TEST_F(WallpaperControllerTest, RequestsWaitInOneQueueMergeWhenTheSameAndAreRefusedPastTheCap)
{
    const std::string a = picture("a.png");
    // Holding the desktop keeps the first job inside its write, so every later request finds the
    // controller busy.
    desktop.hold();
    ASSERT_EQ(controller.request({InstallRequest::Picture, a}, {}), WallpaperController::Admission::Started);
    ASSERT_TRUE(runUntil([&] { return desktop.calls() == 1; }));

    using A = WallpaperController::Admission;
    // The program's own redraws (a calendar setting clicked five times, a monitor replugged)
    // wait behind the running job, each once.
    EXPECT_EQ(controller.request({InstallRequest::Calendar, {}}, {}), A::Queued);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(controller.request({InstallRequest::Calendar, {}}, {}), A::Merged);
    EXPECT_EQ(controller.request({InstallRequest::Monitors, {}}, {}), A::Queued);
    // A click is not kept for later.
    EXPECT_EQ(controller.request({InstallRequest::Picture, a}, {}, false), A::Dropped);
    // A flood from outside: the same request merges, others fill the queue up to its cap.
    int answered = 0;
    auto count = [&](const InstallResult &) { ++answered; };
    EXPECT_EQ(controller.request({InstallRequest::Random, {}}, count), A::Queued);
    EXPECT_EQ(controller.request({InstallRequest::Random, {}}, count), A::Merged);
    std::vector<A> flood;
    for (int i = 0; i < 20; ++i)
        flood.push_back(controller.request({InstallRequest::Picture, picture("p" + std::to_string(i) + ".png")}, count));
    // Before the flood the queue holds Calendar, Monitors and Random, 3 entries, so the flood
    // fills only maxWaiting - 3 places and the rest come back Busy.
    EXPECT_EQ(controller.waiting(), WallpaperController::maxWaiting);
    EXPECT_EQ(std::count(flood.begin(), flood.end(), A::Busy), 20 - int(WallpaperController::maxWaiting - 3));

    desktop.release();
    ASSERT_TRUE(runUntil([&] { return !controller.busy() && controller.waiting() == 0; }));
    // Both Random requests carry count and are answered, so a merged request's callback runs too:
    // 2 plus the admitted flood.
    EXPECT_EQ(answered, 2 + int(WallpaperController::maxWaiting - 3));
    // One job at a time wrote the wallpaper: the first, one calendar redraw, one for the
    // monitors, one random change and the flood's admitted ones.
    EXPECT_EQ(desktop.most(), 1);
    // The first job, one calendar redraw, one monitors redraw, one random change and each admitted
    // flood picture: one write apiece.
    EXPECT_EQ(desktop.calls(), 1u + 1 + 1 + 1 + (WallpaperController::maxWaiting - 3));
}

TEST_F(WallpaperControllerTest, TheSchedulerRunsBehindAFloodInsteadOfStarving)
{
    // Installed yesterday: the next tick redraws for today.
    const QDate yesterday = QDate::currentDate().addDays(-1);
    Config.currentImage = picture("current.png");
    Config.installDay = yesterday.day();
    Config.installMonth = yesterday.month();
    Config.installYear = yesterday.year();
    // A caller that keeps the queue full of requests that fail (and so change nothing).
    const std::string bad = picture("bad.png", false);
    int n = 0;
    QDeadlineTimer limit(20000);
    // Each round refills the queue until it refuses, then ticks; the date redraw must still get
    // through. The "?n" suffix makes every request distinct so none merge.
    while (Config.installDay != QDate::currentDate().day() && !limit.hasExpired()) {
        while (controller.request({InstallRequest::Picture, bad + "?" + std::to_string(n++)}, {}, true)
               != WallpaperController::Admission::Busy) {
        }
        controller.schedulerTick();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_EQ(QDate(Config.installYear, Config.installMonth, Config.installDay), QDate::currentDate());
}

TEST_F(WallpaperControllerTest, AFailingDateRedrawIsNotTriedOnEveryTick)
{
    const QDate yesterday = QDate::currentDate().addDays(-1);
    Config.currentImage = picture("broken.png", false);
    Config.installDay = yesterday.day();
    Config.installMonth = yesterday.month();
    Config.installYear = yesterday.year();
    QSignalSpy failed(&controller, &WallpaperController::failed);
    // Five ticks, each waited out to idle: one failed signal shows the broken redraw is tried
    // once, and the date stays yesterday.
    for (int i = 0; i < 5; ++i) {
        controller.schedulerTick();
        ASSERT_TRUE(runUntil([&] { return !controller.busy() && controller.waiting() == 0; }));
    }
    EXPECT_EQ(failed.count(), 1);
    EXPECT_EQ(Config.installDay, yesterday.day());
}

TEST_F(WallpaperControllerTest, ExitDropsWhatWaitsAndRefusesWhatComes)
{
    const std::string a = picture("a.png");
    QSignalSpy exit(&controller, &WallpaperController::exitRequested);
    desktop.hold();
    // Held in the desktop write, so exit arrives while a job runs and the Random request is still
    // waiting.
    controller.request({InstallRequest::Picture, a}, {});
    ASSERT_TRUE(runUntil([&] { return desktop.calls() == 1; }));
    bool ran = false;
    controller.request({InstallRequest::Random, {}}, [&](const InstallResult &) { ran = true; });
    controller.exit();
    EXPECT_TRUE(controller.exiting());
    EXPECT_EQ(exit.count(), 1);
    EXPECT_EQ(controller.waiting(), 0u);
    EXPECT_EQ(controller.request({InstallRequest::Picture, a}, {}), WallpaperController::Admission::Dropped);
    desktop.release();
    ASSERT_TRUE(runUntil([&] { return !controller.busy(); }));
    QCoreApplication::processEvents();
    // The waiting request was dropped without its callback running, and the held job was the only
    // desktop write.
    EXPECT_FALSE(ran);
    EXPECT_EQ(desktop.calls(), 1u);
}

// Threads of this process now.
int threads()
{
    // Counts entries of /proc/self/task, which lists one per thread on Linux.
    int n = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

TEST_F(WallpaperControllerTest, ListingsRunOneAtATimeAndOnlyTheNewestIsReported)
{
    // A tree large enough that a listing is still running when the next request comes.
    for (int i = 0; i < 300; ++i) {
        // 300 nested folders make a listing slow enough to still be running when the next scan is
        // asked for.
        const std::string sub = dir + "/tree/" + std::to_string(i) + "/a/b";
        std::filesystem::create_directories(sub);
        std::ofstream(sub + "/p.png") << "x";
    }
    const std::string other = dir + "/other";
    std::filesystem::create_directories(other);
    std::ofstream(other + "/z.png") << "x";
    std::ofstream(other + "/y.jpg") << "x";
    {
        // Turns on subfolders so listings descend the tree; the key is removed again at the end of
        // the test.
        QSettings settings(QStringLiteral("Brastelmark Group"), QStringLiteral("Pellucarion Diri"));
        settings.setValue(QStringLiteral("IncludeSubfolders"), true);
    }
    std::vector<CollectionScanner::Listing> seen;
    QObject::connect(&controller, &WallpaperController::listed,
                     [&](const CollectionScanner::Listing &l) { seen.push_back(l); });
    const int before = threads();
    int most = before;
    // 61 scans in a row must never add more than one thread: listings run one at a time.
    for (int i = 0; i < 60; ++i) {
        controller.scan(dir + "/tree");
        most = std::max(most, threads());
    }
    controller.scan(other);
    most = std::max(most, threads());
    ASSERT_TRUE(runUntil([&] { return !controller.scanner().scanning(); }));
    EXPECT_LE(most, before + 1);
    // Only the last scan is reported, with its names sorted, so y.jpg comes before z.png.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].directory, other);
    ASSERT_TRUE(seen[0].names);
    EXPECT_EQ(*seen[0].names, (std::vector<std::string>{"y.jpg", "z.png"}));
    QSettings(QStringLiteral("Brastelmark Group"), QStringLiteral("Pellucarion Diri")).remove(QStringLiteral("IncludeSubfolders"));
}

} // namespace
