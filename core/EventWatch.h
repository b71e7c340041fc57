#pragma once
// Keeps the days on the wallpaper current between redraws: the user's local calendar files and
// folders are watched, the calendars at an address fetched every EventRefreshMinutes, and the
// agenda's next line that ends is waited for. On any of these the days the calendar would show are
// worked out again (off the window's thread), and daysChanged() follows only when they differ
// from those drawn. Without sources it holds no watcher, no timer and no thread.

#include "calendar/Days.h"

#include <QObject>
#include <QStringList>
#include <optional>

class QFileSystemWatcher;
class QTimer;
namespace feeds {
class FeedFetcher;
}

class EventWatch : public QObject {
    Q_OBJECT
public:
    explicit EventWatch(QObject *parent = nullptr);
    ~EventWatch() override;

    // Watches these sources from now on (the same list again changes nothing); the days drawn
    // are those of this moment.
    void setSources(const QStringList &sources);
    // The wallpaper was drawn again with the days of this moment (a redraw for any reason).
    void drawn();

    // Quiet time after a file event before the calendars are read again (editors write in steps).
    static constexpr int settleMs = 1000;

signals:
    void daysChanged();

private:
    void check(bool tellChange);
    void checked(const CalendarDays &days, bool tellChange, int generation);
    void watchFiles();
    void scheduleAgendaEnd(const CalendarDays &days);

    QStringList sources_;
    QFileSystemWatcher *files_ = nullptr;
    feeds::FeedFetcher *fetcher_ = nullptr;
    QTimer *settle_ = nullptr;
    QTimer *refresh_ = nullptr;
    QTimer *agendaEnd_ = nullptr;
    std::optional<CalendarDays> drawn_;
    int generation_ = 0;
};

// Whether the calendar would look the same with either.
bool sameDays(const CalendarDays &a, const CalendarDays &b);
