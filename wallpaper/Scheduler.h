#pragma once
// The auto-change scheduler: one run per tick of the options window's 3-second timer, the daily
// redraw of the current picture, the timed random changes, and the policy button's cycling.

#include "Installer.h"

#include "settings/Config.h"

#include <QDate>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// Seconds between timed changes for a policy; 0 for the policies without one (0, 1, and any
// value outside the table).
std::int32_t policyInterval(std::int32_t policy);

// The policy after one click on the policy button: the next one, back to 0 after the last.
// A value outside the table (only a damaged settings file gives one) also becomes 0.
std::int32_t nextPolicy(std::int32_t policy);

// SButtonChangingClick: advances config.changePolicy and returns its caption.
const char *cyclePolicy(ConfigRecord &config);

// What one tick of the scheduler is given: the window's state at that moment.
struct SchedulerInput {
    bool windowVisible = false;
    std::string directoryText; // the directory field's text
    InstallEnvironment environment;
};

struct SchedulerRun {
    enum Rule { Skipped, Nothing, DateRule, TimedRule };
    Rule rule = Nothing;             // Skipped: window shown, or a run already in progress
    std::optional<InstallError> error; // the installation of this run failed
    bool reported = false;           // the failure was handed to the report callback
};

// Timer2Timer without the window. One object lives as long as the window; it holds the re-entry
// guard and the memory of the last failure.
//
// Failures: a failed installation clears the guard like any other end of a run, so later runs go
// on. It is reported once: the same picture failing with the same message on the same day, with
// no other installation in between, is not reported again; a refusal of the desktop counts as the
// same failure whatever the picture. A failed job leaves the record as it was, so nothing may
// retry on every tick: a date redraw that did not bring today's calendar waits dateRetrySeconds
// (timed changes go on meanwhile), and after a failed timed change the next timed attempt waits
// one more interval.
class Scheduler {
public:
    using Report = std::function<void(const InstallError &)>;

    // One run. report (may be empty) is called while the guard is still held, so a modal error
    // display that spins the event loop cannot start a second run underneath it.
    SchedulerRun tick(ConfigRecord &config, const SchedulerInput &input, const Report &report = {});

    bool running() const { return running_; }
    static constexpr std::int32_t dateRetrySeconds = 1800;
    // Whether a run now would install anything (a new day, or a timed change due); lets the
    // caller skip handing an idle run to another thread. Not while a run is in progress.
    bool due(const ConfigRecord &config, const InstallEnvironment &env) const;

private:
    struct Failure {
        std::string picture;
        std::string message;
        QDate day;
        std::int32_t installedBefore = 0; // lastInstallTime when the run began
        std::int32_t installedAfter = 0;  // and when it failed
    };

    bool running_ = false;
    std::optional<Failure> lastFailure_;
    std::optional<std::int32_t> failedTimedAttempt_; // when the last timed change failed
    struct DateAttempt {
        QDate day;
        std::int32_t at = 0;
    };
    std::optional<DateAttempt> failedDateAttempt_; // the last date redraw that left the date stale
    bool dateRuleWaits(const QDate &today, std::int32_t now) const;
};
