/*
 * Tests the Scheduler's per-tick decision. The fixture builds a two-file collection, a settings
 * record stamped as installed today at 10:00:00, and FakeSteps that record each compose, save and
 * desktop call. tick() feeds these to Scheduler::tick with a callback that collects error
 * descriptions. A parameter table varies window visibility, the stored date, elapsed seconds, the
 * current picture's state and an empty collection, then checks the chosen rule, what was composed
 * and how the record was stamped. Further tests cover reporting repeated failures once, re-entry
 * while a report is shown, policy cycling, redraws after a calendar setting, and agreement between
 * due() and tick().
 */
#include "wallpaper/Scheduler.h"

#include "WallpaperTestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using pdtest::FakeSteps;
using pdtest::TempCollection;

namespace {

// 10 h × 3600 s = 36000 s; each case's elapsed seconds are added to this value.
constexpr std::int32_t tenOClock = 36000; // 10:00:00 of the clock's first day

// A collection, a settings record that installed a picture of it today at 10:00:00, and a
// scheduler run at a given moment.
class SchedulerFixture : public ::testing::Test {
protected:
    // lastInstallTime and the clock start equal, so no time has elapsed until a test moves
    // steps.clock; only current.png is recorded as current, so a random pick may land on either
    // file.
    SchedulerFixture()
    {
        // The files hold the text "x", not image data: FakeSteps' compose never decodes, and it
        // fails only on paths containing "bad".
        current = collection.file("current.png");
        collection.file("other.jpg");
        config.currentImage = current;
        setInstallDate(steps.today);
        config.lastInstallTime = tenOClock;
        steps.clock = tenOClock;
    }

    // Splits a QDate into the record's three date fields.
    void setInstallDate(QDate d)
    {
        config.installDay = d.day();
        config.installMonth = d.month();
        config.installYear = d.year();
    }

    // Builds a fresh input on each call; steps.environment(config) makes FakeSteps watch this
    // record, so each recorded call snapshots its fields.
    SchedulerRun tick(bool visible = false)
    {
        SchedulerInput input;
        input.windowVisible = visible;
        input.directoryText = collection.path();
        input.environment = steps.environment(config);
        // Every reported error lands in reports, which lets tests count reports and check that a
        // failure is reported only once.
        return scheduler.tick(config, input, [this](const InstallError &e) { reports.push_back(e.describe()); });
    }

    TempCollection collection;
    FakeSteps steps;
    ConfigRecord config;
    Scheduler scheduler;
    std::string current;
    std::vector<std::string> reports;
};

// Deleted points currentImage at a path that was never written; Empty clears the field.
enum class Current { Exists, Deleted, Empty };
// The stored install date, seen from today: a date rule that looks at the day of the month alone
// (or at day and month) misses the last two.
enum class Stored { Today, DayBefore, SameDayLastMonth, SameDayLastYear };

// One row of the tick table; the row's name also becomes the test's name.
struct TickCase {
    const char *name;
    // 0 to 4 are the cycle's policies; 9 is an out-of-range value.
    int policy;
    bool visible;
    Stored stored;        // the install date in the settings
    std::int32_t elapsed; // seconds since lastInstallTime
    Current current;
    bool emptyCollection;
    SchedulerRun::Rule rule;
    const char *installed; // "current", "random" or "" for nothing
};

// Each row runs in a fresh fixture, so no row sees another row's files or record.
class SchedulerTable : public SchedulerFixture, public ::testing::WithParamInterface<TickCase> {};

TEST_P(SchedulerTable, Tick)
{
    const TickCase &t = GetParam();
    config.changePolicy = t.policy;
    // addMonths(-1) and addYears(-1) keep the day of the month, so those stored dates differ from
    // today only in the month or year.
    if (t.stored == Stored::DayBefore)
        setInstallDate(steps.today.addDays(-1));
    if (t.stored == Stored::SameDayLastMonth)
        setInstallDate(steps.today.addMonths(-1));
    if (t.stored == Stored::SameDayLastYear)
        setInstallDate(steps.today.addYears(-1));
    // For example, elapsed 1801 gives a clock of 37801, which is 1801 s after lastInstallTime.
    steps.clock = tenOClock + t.elapsed;
    if (t.current == Current::Deleted)
        config.currentImage = collection.path() + "/deleted.png";
    if (t.current == Current::Empty)
        config.currentImage.clear();
    // Removing both files empties the collection, so a random pick finds nothing to install.
    if (t.emptyCollection) {
        std::remove(current.c_str());
        std::remove((collection.path() + "/other.jpg").c_str());
    }
    // Kept so the no-install branch can check that the date and time stamps stayed as they were.
    const ConfigRecord before = config;

    const SchedulerRun run = tick(t.visible);

    EXPECT_EQ(run.rule, t.rule);
    EXPECT_FALSE(run.error);
    // The running guard must be released by the time tick returns, on every path.
    EXPECT_FALSE(scheduler.running());
    const std::vector<std::string> installed = steps.installed();
    const std::string what = t.installed;
    // When nothing is expected, nothing may be composed and the stamps must stay unchanged.
    if (what.empty()) {
        EXPECT_TRUE(installed.empty());
        EXPECT_EQ(config.installDay, before.installDay);
        EXPECT_EQ(config.lastInstallTime, before.lastInstallTime);
        return;
    }
    // A tick composes at most one picture.
    ASSERT_EQ(installed.size(), 1u);
    // A random pick is not fixed, so the check is only that the path starts with the collection's
    // directory; rfind(prefix, 0) == 0 is a prefix test.
    if (what == "current")
        EXPECT_EQ(installed[0], current);
    else
        EXPECT_EQ(installed[0].rfind(collection.path() + "/", 0), 0u) << installed[0];
    // A successful install points the record at the composed file and stamps it with today and the
    // fake clock.
    EXPECT_EQ(config.currentImage, installed[0]);
    EXPECT_EQ(config.installDay, steps.today.day());
    EXPECT_EQ(config.installMonth, steps.today.month());
    EXPECT_EQ(config.installYear, steps.today.year());
    EXPECT_EQ(config.lastInstallTime, steps.clock);
}

using R = SchedulerRun;
// Thresholds run from the last install: policy 2 waits 1800 s, policy 3 waits 3600 s and policy 4
// waits 21600 s, and a change needs strictly more than that. Policies 0, 1 and 9 never change on
// time. A date change outranks a timed change, and a visible window skips both.
INSTANTIATE_TEST_SUITE_P(
    Scheduler, SchedulerTable,
    ::testing::Values(
        TickCase{"WindowShownDoesNothing", 2, true, Stored::DayBefore, 99999, Current::Exists, false, R::Skipped, ""},
        TickCase{"NewDayRedrawsCurrentUnderPolicy0", 0, false, Stored::DayBefore, 5, Current::Exists, false, R::DateRule, "current"},
        TickCase{"SameDayOfTheNextMonthRedraws", 0, false, Stored::SameDayLastMonth, 5, Current::Exists, false, R::DateRule, "current"},
        TickCase{"SameDayOfTheNextYearRedraws", 0, false, Stored::SameDayLastYear, 5, Current::Exists, false, R::DateRule, "current"},
        TickCase{"NextMonthComesBeforeTimedRule", 3, false, Stored::SameDayLastMonth, 99999, Current::Exists, false, R::DateRule, "current"},
        TickCase{"DateRuleComesBeforeTimedRule", 3, false, Stored::DayBefore, 99999, Current::Exists, false, R::DateRule, "current"},
        TickCase{"FirstRunWithoutCurrentPictureInstallsRandom", 0, false, Stored::DayBefore, 5, Current::Empty, false, R::DateRule, "random"},
        TickCase{"DeletedCurrentPictureFallsBackToRandom", 0, false, Stored::DayBefore, 5, Current::Deleted, false, R::DateRule, "random"},
        TickCase{"DeletedCurrentAndEmptyCollectionDoNothing", 0, false, Stored::DayBefore, 5, Current::Deleted, true, R::DateRule, ""},
        TickCase{"Policy0NeverTimed", 0, false, Stored::Today, 99999, Current::Exists, false, R::Nothing, ""},
        TickCase{"Policy1NeverTimed", 1, false, Stored::Today, 99999, Current::Exists, false, R::Nothing, ""},
        TickCase{"Policy2At1800ExactlyWaits", 2, false, Stored::Today, 1800, Current::Exists, false, R::Nothing, ""},
        TickCase{"Policy2At1801Changes", 2, false, Stored::Today, 1801, Current::Exists, false, R::TimedRule, "random"},
        TickCase{"Policy3At3600ExactlyWaits", 3, false, Stored::Today, 3600, Current::Exists, false, R::Nothing, ""},
        TickCase{"Policy3At3601Changes", 3, false, Stored::Today, 3601, Current::Exists, false, R::TimedRule, "random"},
        TickCase{"Policy4At21600ExactlyWaits", 4, false, Stored::Today, 21600, Current::Exists, false, R::Nothing, ""},
        TickCase{"Policy4At21601Changes", 4, false, Stored::Today, 21601, Current::Exists, false, R::TimedRule, "random"},
        TickCase{"TimedChangeWithEmptyCollectionDoesNothing", 2, false, Stored::Today, 1801, Current::Exists, true, R::TimedRule, ""},
        TickCase{"DamagedPolicyNeverTimed", 9, false, Stored::Today, 99999, Current::Exists, false, R::Nothing, ""}),
    [](const auto &info) { return std::string(info.param.name); });

// The stored date is three days after today, as if the clock had been set back; any differing date
// counts as a new day, not only a later one.
TEST_F(SchedulerFixture, ClockSetBackToAnEarlierDayRedraws)
{
    setInstallDate(steps.today.addDays(3));
    EXPECT_EQ(tick().rule, SchedulerRun::DateRule);
    EXPECT_EQ(steps.installed(), std::vector<std::string>{current});
}

// Visible ticks return Skipped and record no step; the first hidden tick redraws the current
// picture, and the next finds today's date already stamped and does nothing.
TEST_F(SchedulerFixture, MidnightWithTheWindowOpenWaitsUntilItIsHidden)
{
    steps.today = steps.today.addDays(1);
    EXPECT_EQ(tick(true).rule, SchedulerRun::Skipped);
    EXPECT_EQ(tick(true).rule, SchedulerRun::Skipped);
    EXPECT_TRUE(steps.calls.empty());
    EXPECT_EQ(tick(false).rule, SchedulerRun::DateRule);
    EXPECT_EQ(steps.installed(), std::vector<std::string>{current});
    EXPECT_EQ(tick(false).rule, SchedulerRun::Nothing);
}

// "bad" in the path makes the fake compose throw. The failure is reported once, currentImage is
// kept, and today's date is still stamped.
TEST_F(SchedulerFixture, FailingRedrawIsReportedOnceAndLaterRunsGoOn)
{
    const std::string bad = collection.file("bad.png", "not a picture");
    config.currentImage = bad;
    config.changePolicy = 2;
    steps.today = steps.today.addDays(1);

    SchedulerRun run = tick();
    EXPECT_EQ(run.rule, SchedulerRun::DateRule);
    ASSERT_TRUE(run.error);
    EXPECT_TRUE(run.reported);
    EXPECT_FALSE(scheduler.running()); // the guard does not stay set
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find(bad), std::string::npos);
    EXPECT_EQ(config.currentImage, bad);
    EXPECT_EQ(config.installDay, steps.today.day());

    // The date is stamped, so later ticks do not retry; the timed rule still runs.
    for (int i = 1; i <= 5; ++i) {
        // Ticks at 10:00:03 through 10:00:15, all well under the 1800 s interval.
        steps.clock = tenOClock + 3 * i;
        EXPECT_EQ(tick().rule, SchedulerRun::Nothing);
    }
    EXPECT_EQ(steps.count("compose"), 1);
    steps.clock = tenOClock + 1801;
    // With bad.png gone, the timed pick can only choose current.png or other.jpg, so it succeeds
    // and adds no report.
    std::remove(bad.c_str());
    run = tick();
    EXPECT_EQ(run.rule, SchedulerRun::TimedRule);
    EXPECT_FALSE(run.error);
    EXPECT_EQ(reports.size(), 1u);
}

// Only bad.jpg is left, so every timed pick fails. The first failure comes at 37801 (10:30:01).
TEST_F(SchedulerFixture, TimedChangeThatKeepsFailingReportsOnceAndWaitsAnInterval)
{
    std::remove(current.c_str());
    std::remove((collection.path() + "/other.jpg").c_str());
    const std::string bad = collection.file("bad.jpg", "garbage");
    config.changePolicy = 2;
    steps.clock = tenOClock + 1801;

    SchedulerRun run = tick();
    EXPECT_EQ(run.rule, SchedulerRun::TimedRule);
    EXPECT_TRUE(run.reported);
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_FALSE(scheduler.running());

    // Not on every tick: the next attempt comes one interval after the failure.
    for (int i = 1; i <= 10; ++i) {
        steps.clock = tenOClock + 1801 + 3 * i;
        EXPECT_EQ(tick().rule, SchedulerRun::Nothing);
    }
    EXPECT_EQ(steps.count("compose"), 1);
    // 37801 + 1800 = 39601 is exactly one interval after the failure, so the tick still waits; at
    // 39602 it retries.
    steps.clock = tenOClock + 1801 + 1800;
    EXPECT_EQ(tick().rule, SchedulerRun::Nothing);
    steps.clock += 1;
    run = tick();
    EXPECT_EQ(run.rule, SchedulerRun::TimedRule);
    ASSERT_TRUE(run.error);
    // The second compose fails on the same file in the same way, so the run records the error
    // without reporting it.
    EXPECT_FALSE(run.reported); // the same picture failing the same way: said already
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(steps.count("compose"), 2);

    // Another picture failing is news.
    std::remove(bad.c_str());
    const std::string bad2 = collection.file("bad2.png", "garbage");
    // 39602 + 1801 = 41403; by then bad2.png is the only file in the collection.
    steps.clock += 1801;
    run = tick();
    EXPECT_TRUE(run.reported);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[1].find(bad2), std::string::npos);
}

// The same file failing again on the next day is reported again, so two reports are expected.
TEST_F(SchedulerFixture, SameFailureIsNewsAgainOnANewDay)
{
    const std::string bad = collection.file("bad.png", "not a picture");
    config.currentImage = bad;
    steps.today = steps.today.addDays(1);
    EXPECT_TRUE(tick().reported);
    steps.today = steps.today.addDays(1);
    EXPECT_TRUE(tick().reported);
    EXPECT_EQ(reports.size(), 2u);
}

// The clock runs 37801 (failure reported), 37901 (good install from another directory), then
// 39702, which is one interval plus 1 s after the good install.
TEST_F(SchedulerFixture, SameFailureIsNewsAgainAfterAnotherInstallation)
{
    TempCollection elsewhere;
    const std::string good = elsewhere.file("good.png");
    std::remove(current.c_str());
    std::remove((collection.path() + "/other.jpg").c_str());
    collection.file("bad.jpg", "garbage");
    config.changePolicy = 2;
    steps.clock = tenOClock + 1801;
    EXPECT_TRUE(tick().reported);

    // The user installs a good picture with the Install button.
    steps.clock += 100;
    // A direct install in between clears the memory of the last failure, so the same failure
    // afterwards is reported again.
    installWallpaper(config, good, steps.environment(config));

    steps.clock += 1801;
    const SchedulerRun run = tick();
    EXPECT_EQ(run.rule, SchedulerRun::TimedRule);
    EXPECT_TRUE(run.reported);
    EXPECT_EQ(reports.size(), 2u);
}

// Compose and save succeed and only setDesktop throws; the refusal is reported once over five runs
// even though each random pick may be a different file.
TEST_F(SchedulerFixture, DesktopThatRefusesIsReportedOnceWhateverThePicture)
{
    steps.failDesktop = true;
    config.changePolicy = 2;
    steps.clock = tenOClock + 1801;
    SchedulerRun run = tick();
    EXPECT_EQ(run.rule, SchedulerRun::TimedRule);
    EXPECT_TRUE(run.reported);
    // The bitmap was made: lastInstallTime moved, so the next change is one interval later.
    EXPECT_EQ(config.lastInstallTime, steps.clock);
    for (int i = 0; i < 4; ++i) {
        steps.clock += 1801;
        run = tick();
        EXPECT_EQ(run.rule, SchedulerRun::TimedRule);
        EXPECT_TRUE(run.error);
        EXPECT_FALSE(run.reported);
    }
    EXPECT_EQ(reports.size(), 1u);
    EXPECT_EQ(steps.count("desktop"), 5);
}

// The report callback ticks again, as a timer would while a modal error display is open; that
// nested tick must return Skipped because the outer one still holds the guard.
TEST_F(SchedulerFixture, ReportRunsUnderTheGuard)
{
    config.currentImage = collection.file("bad.png", "x");
    steps.today = steps.today.addDays(1);
    std::vector<SchedulerRun::Rule> nested;
    SchedulerInput input;
    input.directoryText = collection.path();
    input.environment = steps.environment(config);
    scheduler.tick(config, input, [&](const InstallError &) {
        // A modal error display spins the event loop; the timer ticks meanwhile.
        nested.push_back(scheduler.tick(config, input).rule);
    });
    EXPECT_EQ(nested, std::vector<SchedulerRun::Rule>{SchedulerRun::Skipped});
    EXPECT_FALSE(scheduler.running());
}

// From each start, each click advances the policy by one and wraps from 4 to 0, so five clicks
// come back to the start; the returned caption must match the new policy's entry.
TEST(Policy, FiveClicksReturnToTheStartAndEachShowsItsCaption)
{
    for (int start = 0; start < policyCount; ++start) {
        ConfigRecord config;
        config.changePolicy = start;
        for (int click = 1; click <= 5; ++click) {
            const char *caption = cyclePolicy(config);
            EXPECT_EQ(config.changePolicy, (start + click) % 5);
            EXPECT_STREQ(caption, policyCaptions[std::size_t(config.changePolicy)]);
        }
        EXPECT_EQ(config.changePolicy, start);
    }
}

// Any out-of-range policy cycles to 0, and a negative policy has no interval.
TEST(Policy, DamagedValuesCycleToTheFirst)
{
    EXPECT_EQ(nextPolicy(5), 0);
    EXPECT_EQ(nextPolicy(1000), 0);
    EXPECT_EQ(nextPolicy(-1), 0);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in an int, so the
    // minimum cannot be written as a single negated literal.
    EXPECT_EQ(nextPolicy(-2147483647 - 1), 0);
    EXPECT_EQ(policyInterval(-3), 0);
    EXPECT_EQ(policyInterval(2), 1800);
}

// A calendar setting changed: today's wallpaper is drawn again from the same picture, and the
// timed changes keep their pace.
TEST_F(SchedulerFixture, RedrawAfterASettingKeepsThePictureAndThePace)
{
    // Yesterday's date, with the clock 100 s after the last install. The redraw composes the
    // current picture again and stamps today's date, but leaves lastInstallTime alone.
    setInstallDate(steps.today.addDays(-1));
    steps.clock = tenOClock + 100;
    EXPECT_TRUE(redrawForCalendarSettings(config, steps.environment(config)));
    EXPECT_EQ(steps.installed(), std::vector<std::string>{current});
    EXPECT_EQ(steps.count("desktop"), 1);
    EXPECT_EQ(config.currentImage, current);
    EXPECT_EQ(config.lastInstallTime, tenOClock);
    EXPECT_EQ(config.installDay, steps.today.day()); // the wallpaper shows today now

    // A desktop that refuses: reported, and still the same pace.
    steps.failDesktop = true;
    // A refusing desktop makes the redraw throw InstallError, and lastInstallTime still stays put.
    EXPECT_THROW(redrawForCalendarSettings(config, steps.environment(config)), InstallError);
    EXPECT_EQ(config.lastInstallTime, tenOClock);
}

// With the current picture empty or missing, the redraw returns false, records no step and leaves
// currentImage as it was.
TEST_F(SchedulerFixture, RedrawWithoutACurrentPictureTakesNoOther)
{
    for (const std::string &gone : {std::string(), collection.path() + "/deleted.png"}) {
        config.currentImage = gone;
        EXPECT_FALSE(redrawForCalendarSettings(config, steps.environment(config)));
        EXPECT_TRUE(steps.calls.empty());
        EXPECT_EQ(config.currentImage, gone);
    }
}

// True only for an existing, readable file; an empty path and a missing file both give false.
TEST(Refresh, OnlyReadableRegularFilesCountAsTheCurrentPicture)
{
    TempCollection c;
    EXPECT_TRUE(currentPictureOpens(c.file("a.png")));
    EXPECT_FALSE(currentPictureOpens(""));
    EXPECT_FALSE(currentPictureOpens(c.path() + "/missing.png"));
    // FIFOs, devices and directories: tests/reliability/NotARegularFileTest.cpp.
}

} // namespace

// Each row builds its own collection, record and scheduler, asks due() first, and then checks that
// the tick picks a rule other than Nothing exactly when due() said so.
TEST(SchedulerDue, SaysWhetherARunWouldInstallAsTheRunDecides)
{
    // For each case, due() agrees with what a run then does.
    struct Case {
        const char *what;
        int policy;
        int installedDaysAgo;
        std::int32_t secondsSinceInstall;
        bool due;
    };
    const Case cases[] = {
        {"same day, never change", 0, 0, 100000, false},
        {"a new day, never change", 0, 1, 10, true},
        {"30 min, 1800 s passed (not yet)", 2, 0, 1800, false},
        {"30 min, 1801 s passed", 2, 0, 1801, true},
        {"hourly, 1801 s passed", 3, 0, 1801, false},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        pdtest::TempCollection c;
        c.file("a.png");
        ConfigRecord config;
        config.changePolicy = k.policy;
        config.currentImage = c.path() + "/a.png";
        // A fixed date; the install date is installedDaysAgo days before it.
        const QDate today(2027, 3, 10);
        const QDate installed = today.addDays(-k.installedDaysAgo);
        config.installDay = installed.day();
        config.installMonth = installed.month();
        config.installYear = installed.year();
        // With lastInstallTime at 1000000 and the clock at 1000000 + secondsSinceInstall, the
        // elapsed time equals the row's value; for example, the hourly row at 1801 s is not due
        // because 3600 s must pass.
        config.lastInstallTime = 1000000;
        pdtest::FakeSteps steps;
        steps.today = today;
        steps.clock = 1000000 + k.secondsSinceInstall;
        const InstallEnvironment env = steps.environment(config);
        Scheduler scheduler;
        EXPECT_EQ(scheduler.due(config, env), k.due);
        SchedulerInput input;
        input.directoryText = c.path();
        input.environment = env;
        const SchedulerRun run = scheduler.tick(config, input);
        EXPECT_EQ(run.rule != SchedulerRun::Nothing, k.due);
    }
}
