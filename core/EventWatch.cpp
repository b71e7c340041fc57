/*
 * Decides when the calendar days shown on the wallpaper need a redraw. setSources rebuilds the
 * file watcher, the timers and the feed fetcher. File events pass through a settle timer, and
 * they, finished feed fetches and the timer for the next agenda end all lead to check(). check()
 * works the days out on the global thread pool and posts them back to checked(). checked()
 * compares them with the days last drawn and emits daysChanged only for a changed result of a
 * check that asked to tell; a generation counter drops results worked out for an older source
 * list.
 */
#include "core/EventWatch.h"

#include "calendar/Calendar.h"
#include "events/Events.h"
#include "feeds/FeedFetcher.h"
#include "feeds/Feeds.h"
#include "settings/Config.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

// Compares field by field and the agenda entries in order, so two agendas with the same entries in
// a different order count as different.
bool sameDays(const CalendarDays &a, const CalendarDays &b)
{
    if (a.eventDays != b.eventDays || a.holidays != b.holidays || a.agendaMode != b.agendaMode
        || a.agendaLines != b.agendaLines || a.agenda.size() != b.agenda.size())
        return false;
    for (std::size_t i = 0; i < a.agenda.size(); ++i) {
        const AgendaEntry &x = a.agenda[i], &y = b.agenda[i];
        if (x.start != y.start || x.end != y.end || x.allDay != y.allDay || x.summary != y.summary)
            return false;
    }
    return true;
}

EventWatch::EventWatch(QObject *parent) : QObject(parent) {}

EventWatch::~EventWatch() = default;

void EventWatch::setSources(const QStringList &sources)
{
    if (sources == sources_)
        return;
    sources_ = sources;
    ++generation_; // a check under way is for the old list
    // Deleting these disconnects their lambdas, so no timer or fetch left from the old list can
    // still call check().
    delete files_;
    files_ = nullptr;
    delete fetcher_;
    fetcher_ = nullptr;
    delete settle_;
    settle_ = nullptr;
    delete refresh_;
    refresh_ = nullptr;
    delete agendaEnd_;
    agendaEnd_ = nullptr;
    // Cleared so the next result becomes the baseline instead of being compared with the days of
    // the old list.
    drawn_.reset();
    if (sources_.isEmpty())
        return;

    // Each file event restarts this single-shot timer, so the read happens once, settleMs after
    // the last event; for example, three writes 300 ms apart give one check about 1 s after the
    // third.
    settle_ = new QTimer(this);
    settle_->setSingleShot(true);
    settle_->setInterval(settleMs);
    connect(settle_, &QTimer::timeout, this, [this] {
        watchFiles(); // a file replaced by rename is a new file to watch
        check(true);
    });
    agendaEnd_ = new QTimer(this);
    agendaEnd_->setSingleShot(true);
    agendaEnd_->setTimerType(Qt::VeryCoarseTimer);
    connect(agendaEnd_, &QTimer::timeout, this, [this] { check(true); });
    watchFiles();

    bool addresses = false;
    // One address among the sources turns on fetching for the whole list; local files are still
    // watched through watchFiles.
    for (const QString &s : sources_)
        addresses = addresses || feeds::isAddress(s);
    if (addresses) {
        fetcher_ = new feeds::FeedFetcher(this);
        connect(fetcher_, &feeds::FeedFetcher::finished, this, [this](bool changed) {
            if (changed)
                check(true);
        });
        refresh_ = new QTimer(this);
        refresh_->setTimerType(Qt::VeryCoarseTimer);
        refresh_->setInterval(std::chrono::milliseconds(feeds::refreshInterval()));
        connect(refresh_, &QTimer::timeout, this, [this] { fetcher_->refresh(sources_, feeds::refreshInterval()); });
        refresh_->start();
        fetcher_->refresh(sources_, feeds::refreshInterval());
    }
    // false: this first result only sets the baseline for the days drawn now.
    check(false);
}

void EventWatch::drawn()
{
    // check(false) makes the result the new baseline without emitting, so later comparisons are
    // against what this redraw showed.
    if (!sources_.isEmpty())
        check(false);
}

void EventWatch::watchFiles()
{
    if (!files_) {
        files_ = new QFileSystemWatcher(this);
        // Both signals restart settle_ instead of calling check directly, so a burst of events
        // turns into one read.
        connect(files_, &QFileSystemWatcher::fileChanged, settle_, qOverload<>(&QTimer::start));
        connect(files_, &QFileSystemWatcher::directoryChanged, settle_, qOverload<>(&QTimer::start));
    }
    QStringList paths;
    for (const QString &s : sources_) {
        const EventSource source = EventSource::parse(s);
        if (source.kind != EventSource::Kind::File)
            continue;
        const QFileInfo info(source.location);
        if (info.isDir()) {
            // The folder for files coming and going, each file for edits in place.
            paths << info.absoluteFilePath();
            for (const QFileInfo &f : QDir(info.absoluteFilePath()).entryInfoList({QStringLiteral("*.ics")}, QDir::Files))
                paths << f.absoluteFilePath();
        } else {
            // The folder too: an editor that saves by rename leaves the old file's watch behind.
            paths << info.absoluteFilePath() << info.absolutePath();
        }
    }
    // A file inside a watched folder can be listed twice. Duplicates and paths already watched are
    // dropped, and paths that do not exist are skipped, because the watcher cannot add them.
    paths.removeDuplicates();
    QStringList watched = files_->files() + files_->directories();
    QStringList add;
    for (const QString &p : paths)
        if (!watched.contains(p) && QFileInfo::exists(p))
            add << p;
    if (!add.isEmpty())
        files_->addPaths(add);
}

void EventWatch::check(bool tellChange)
{
    // Taken now so that checked() ignores a result worked out for a source list that has since
    // been replaced.
    const int generation = generation_;
    // The QPointer lets the posted result be dropped if this object is deleted while the pool
    // thread works.
    QPointer<EventWatch> self(this);
    // The agenda's settings as the composition reads them, taken here, on the record's thread.
    const CalendarDays agenda = agendaFromConfig();
    const int agendaDays = Config.agendaDays, months = Config.months;
    // Reading a large calendar takes a while: never on the window's thread.
    QThreadPool::globalInstance()->start([self, sources = sources_, agenda, agendaDays, months, tellChange, generation] {
        const CalendarDays days = calendarDaysOf(sources, QDateTime::currentDateTime(), agenda.agendaMode, agendaDays,
                                                 agenda.agendaLines, months);
        QMetaObject::invokeMethod(
            self.data(),
            [self, days, tellChange, generation] {
                if (self)
                    self->checked(days, tellChange, generation);
            },
            Qt::QueuedConnection);
    });
}

void EventWatch::checked(const CalendarDays &days, bool tellChange, int generation)
{
    if (generation != generation_)
        return;
    // A change is reported only once a baseline exists, so the first result is never reported.
    const bool changed = drawn_ && !sameDays(*drawn_, days);
    // Without tellChange the result becomes the baseline directly; with it, drawn_ is replaced
    // only when the days differ, just before the emit.
    if (!tellChange || !drawn_)
        drawn_ = days;
    // Rescheduled for every result, so the timer follows the newest agenda.
    scheduleAgendaEnd(days);
    if (tellChange && changed) {
        drawn_ = days;
        emit daysChanged();
    }
}

void EventWatch::scheduleAgendaEnd(const CalendarDays &days)
{
    if (!agendaEnd_)
        return;
    agendaEnd_->stop();
    if (days.agendaMode == CalendarDays::Agenda::Off)
        return;
    // The agenda drops a line when it ends; the date's change is the scheduler's.
    const QDateTime now = QDateTime::currentDateTime();
    QDateTime next;
    // Finds the earliest end still to come; for example, at 13:00, entries ending at 14:00 and
    // 15:30 give 14:00.
    for (const AgendaEntry &e : days.agenda)
        if (e.end > now && (!next.isValid() || e.end < next))
            next = e.end;
    // Only an end later today is waited for, and the timer fires 1000 ms after it so the entry has
    // ended by the time of the check; for example, at 13:00 an end at 14:00 starts the timer at
    // 3,601,000 ms.
    if (next.isValid() && next.date() == now.date())
        agendaEnd_->start(std::chrono::milliseconds(std::max<qint64>(now.msecsTo(next), 0) + 1000));
}
