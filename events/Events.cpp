/*
 * Reads calendar sources (single files, folders of .ics files, fetched copies of web feeds, and
 * the desktop's calendar service) and turns their events into occurrences that overlap a window of
 * local days. FileReader splits each text into VEVENT and VTIMEZONE blocks, then parses each event
 * into a compact EventRecord and frees libical's tree at once. The zones stay alive in SourceData
 * until Expander has used them. Expander places single events, overrides and repeating events
 * against the window, applies EXDATE and RECURRENCE-ID, and caps rules that run away. readEvents
 * and readCalendarText first set libical up and take the local zone, then sort the results;
 * calendarDaysFor derives marked days and the agenda from the occurrences.
 */
#include "events/Events.h"

#include "events/eds/EdsModule.h"
#include "feeds/Feeds.h"

#include "fileio/Io.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLoggingCategory>
#include <QSettings>
#include <QTimeZone>
#include <QLocale>
#include <QUrl>
#include <libical/ical.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

Q_LOGGING_CATEGORY(lcEvents, "pd.events", QtInfoMsg)

namespace {

// The library's texts in the user's language.
struct Events {
    Q_DECLARE_TR_FUNCTIONS(Events)
};

void setUpLibical()
{
    // call_once applies the setting on the first read only.
    static std::once_flag once;
    // A damaged file must never abort the program.
    std::call_once(once, [] { icalerror_set_errors_are_fatal(0); });
}

struct ZoneDeleter {
    // The second argument asks libical to free the zone structure itself as well as its contents.
    void operator()(icaltimezone *zone) const { icaltimezone_free(zone, 1); }
};
using ZonePtr = std::unique_ptr<icaltimezone, ZoneDeleter>;

struct ComponentDeleter {
    void operator()(icalcomponent *c) const { icalcomponent_free(c); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// One VEVENT, kept small: the parsed component is freed at once, so that a calendar of a hundred
// thousand events never lives in memory as libical's tree.
struct EventRecord {
    QByteArray uid;
    QString summary;
    icaltimetype start{}; // zone set; none for floating times and dates
    bool allDay = false;
    qint64 length = 0; // days when allDay, else seconds
    std::optional<icaltimetype> recurrenceId;
    bool cancelled = false;
    std::unique_ptr<icalrecurrencetype> rule; // 2.9 KB each: only for the repeating ones
    std::vector<icaltimetype> rdates;
    std::vector<icaltimetype> exdates;
    // An RRULE or any RDATE makes the event repeat; EXDATE alone does not.
    bool repeats() const { return rule || !rdates.empty(); }
};


// Files of one source: their time zones live until its events are expanded.
struct SourceData {
    std::vector<EventRecord> events;
    // Owns the zones that the events' time values point at, so this has to outlive expansion,
    // where epochSeconds reads them.
    std::vector<ZonePtr> zones;
};

// Takes the date exactly as written, ignoring time and zone, so a UTC time keeps its UTC day.
QDate dateOf(const icaltimetype &t) { return QDate(t.year, t.month, t.day); }

// The local zone, taken once a read: Qt's local time asks the C library, which looks at
// /etc/localtime again for every conversion. Where Qt cannot tell the zone, local time it is.
QTimeZone localZone;

void takeLocalZone()
{
    localZone = QTimeZone::systemTimeZone();
    const QDateTime now = QDateTime::currentDateTime();
    // A system zone whose present offset disagrees with the C library's local time is dropped; the
    // empty QTimeZone then makes the helpers below fall back to Qt::LocalTime.
    if (!localZone.isValid() || localZone.offsetFromUtc(now) != now.offsetFromUtc())
        localZone = QTimeZone();
}

QDateTime localTime(QDate date, QTime time)
{
    return localZone.isValid() ? QDateTime(date, time, localZone) : QDateTime(date, time, Qt::LocalTime);
}

QDateTime localStartOfDay(QDate date) { return localZone.isValid() ? date.startOfDay(localZone) : date.startOfDay(); }

QDateTime localFromSeconds(qint64 seconds)
{
    return localZone.isValid() ? QDateTime::fromSecsSinceEpoch(seconds, localZone) : QDateTime::fromSecsSinceEpoch(seconds);
}

// The window, in local days and in seconds since the epoch.
struct Window {
    QDate from, to;
    qint64 start = 0, end = 0;
    // to is exclusive: a window from the 10th to the 12th covers the 10th and 11th, and start and
    // end are the epoch seconds of those two local midnights.
    Window(QDate f, QDate t)
        : from(f), to(t), start(localStartOfDay(f).toSecsSinceEpoch()), end(localStartOfDay(t).toSecsSinceEpoch())
    {
    }
};

// Seconds since the epoch of a time in its zone; a floating time is local.
qint64 epochSeconds(const icaltimetype &t)
{
    // A zoned time is converted with libical's own zone data; only floating times go through Qt's
    // local zone.
    if (t.zone)
        return qint64(icaltime_as_timet_with_zone(t, t.zone));
    return localTime(dateOf(t), QTime(t.hour, t.minute, t.second)).toSecsSinceEpoch();
}

// Text of several lines on one: each run of tabs and line breaks becomes one space.
QString oneLine(const char *text)
{
    // A null text gives an empty line.
    const QString s = QString::fromUtf8(text ? text : "");
    QString line;
    line.reserve(s.size());
    bool gap = false;
    // Only tabs, CR and LF form gaps, and spaces are kept as they are: "a", CR, LF, tab, "b", LF
    // gives "a b " with one trailing space.
    for (const QChar c : s) {
        if (c == u'\t' || c == u'\n' || c == u'\r') {
            gap = true;
            continue;
        }
        if (gap)
            line += u' ';
        gap = false;
        line += c;
    }
    if (gap)
        line += u' ';
    return line;
}

// ---- reading ------------------------------------------------------------------------------

class FileReader {
public:
    // One reader handles one file's text and keeps that file's own TZID map; a folder uses a new
    // reader for each file, all appending to the same data and report.
    FileReader(SourceData &data, SourceReport &report, const QString &label, const Window &window, events::Check check)
        : data_(data), report_(report), label_(label), window_(window), check_(check)
    {
    }

    // Works in two passes: a line scan records where each VEVENT and VTIMEZONE block begins and
    // ends without parsing, then every zone is parsed before any event, so that an event can use a
    // TZID defined anywhere in the file.
    void read(const char *text, std::size_t size)
    {
        std::string_view all(text, size);
        struct Block {
            std::size_t begin, end;
            bool complete;
        };
        std::vector<Block> events, timezones;
        constexpr std::size_t none = std::string_view::npos;
        std::size_t eventAt = none, zoneAt = none; // where the open block began
        bool first = true;
        // Lines are split at LF only; trailing CR, spaces and tabs are stripped before comparing,
        // so CRLF files and lines with trailing blanks still match.
        for (std::size_t at = 0; at < all.size();) {
            std::size_t next = all.find('\n', at);
            next = next == std::string_view::npos ? all.size() : next + 1;
            std::string_view line = all.substr(at, next - at);
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
                line.remove_suffix(1);
            if (first) {
                // A fixed three-byte prefix is removed from the first lines before the header
                // test.
                if (line.substr(0, 3) == "\xEF\xBB\xBF")
                    line.remove_prefix(3);
                // Blank lines before the header are skipped; the first line with text has to be
                // BEGIN:VCALENDAR, or the whole file is refused.
                if (line.empty()) {
                    at = next;
                    continue;
                }
                if (!same(line, "BEGIN:VCALENDAR")) {
                    problem(Events::tr("is not an iCalendar file"));
                    failed_ = true;
                    return;
                }
                first = false;
            }
            if (same(line, "BEGIN:VEVENT")) {
                // A BEGIN:VEVENT while another block is open closes the earlier block as
                // incomplete at this line, so a missing END:VEVENT loses only that event.
                if (eventAt != none)
                    events.push_back({eventAt, at, false});
                eventAt = at;
            } else if (same(line, "END:VEVENT") && eventAt != none) {
                events.push_back({eventAt, next, true});
                eventAt = none;
            } else if (same(line, "BEGIN:VTIMEZONE")) {
                // A repeated BEGIN:VTIMEZONE only moves the start; a zone that is never closed is
                // dropped.
                zoneAt = at;
            } else if (same(line, "END:VTIMEZONE") && zoneAt != none) {
                timezones.push_back({zoneAt, next, true});
                zoneAt = none;
            }
            at = next;
        }
        // first is still set when the text held nothing but blank lines, or nothing at all.
        if (first) {
            problem(Events::tr("is empty"));
            failed_ = true;
            return;
        }
        // An event still open at the end of the text is recorded as incomplete up to the end.
        if (eventAt != none)
            events.push_back({eventAt, all.size(), false});
        for (const Block &b : timezones)
            addZone(std::string(all.substr(b.begin, b.end - b.begin)));
        std::string chunk;
        for (const Block &b : events) {
            // Every block counts in report_.events, including those skipped as incomplete or as
            // outside the window.
            ++report_.events;
            if (!b.complete) {
                problem(Events::tr("an event is cut short (no END:VEVENT) and skipped"));
                continue;
            }
            const std::string_view block = all.substr(b.begin, b.end - b.begin);
            // The cheap text test applies only in Window mode; other check modes parse every
            // block.
            if (check_ == events::Check::Window && clearlyOutside(block))
                continue;
            // Copied into a reused string because libical parses NUL-terminated text, and a view
            // into the file has no terminator.
            chunk.assign(block);
            addEvent(chunk);
        }
    }

    bool failed() const { return failed_; }

private:
    // Lowercase ASCII letters in line are raised to capitals, but word is compared as given, so
    // word has to be written in capitals: "begin:vevent" matches "BEGIN:VEVENT".
    static bool same(std::string_view line, std::string_view word)
    {
        return line.size() == word.size()
            && std::equal(line.begin(), line.end(), word.begin(),
                          [](char a, char b) { return (a >= 'a' && a <= 'z' ? char(a - 32) : a) == b; });
    }

    // Whether a block is a single event whose days lie two or more days off the window, read from
    // its text alone: most of a large calendar is past, and libical's parse is what costs. Anything
    // unusual is left to the parse.
    bool clearlyOutside(std::string_view block) const
    {
        QDate start, end;
        bool hasDuration = false;
        std::size_t at = 0;
        while (at < block.size()) {
            std::size_t next = block.find('\n', at);
            next = next == std::string_view::npos ? block.size() : next + 1;
            // A folded line anywhere sends the whole block to the full parse rather than to this
            // scan.
            if (next < block.size() && (block[next] == ' ' || block[next] == '\t'))
                return false; // a folded line
            const std::string_view line = block.substr(at, next - at);
            at = next;
            const std::size_t nameEnd = line.find_first_of(";:");
            if (nameEnd == std::string_view::npos)
                continue;
            const std::string_view name = line.substr(0, nameEnd);
            // Repeating events and overrides can have occurrences far from DTSTART, so only plain
            // single events are judged here.
            if (same(name, "RRULE") || same(name, "RDATE") || same(name, "RECURRENCE-ID") || same(name, "EXRULE"))
                return false;
            if (same(name, "DURATION"))
                hasDuration = true;
            if (!same(name, "DTSTART") && !same(name, "DTEND"))
                continue;
            const std::size_t colon = line.rfind(':'); // after any quoted parameter
            // Fewer than eight characters after the colon cannot hold YYYYMMDD.
            if (colon == std::string_view::npos || line.size() < colon + 9)
                return false;
            int digits[8];
            for (int i = 0; i < 8; ++i) {
                const char c = line[colon + 1 + i];
                if (c < '0' || c > '9')
                    return false;
                digits[i] = c - '0';
            }
            // Only the YYYYMMDD part is read; time and zone are ignored, and the two-day margin
            // covers that. For example, DTSTART;TZID=X:20200105T090000 gives the 5th of January
            // 2020.
            const QDate date(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3], digits[4] * 10 + digits[5],
                             digits[6] * 10 + digits[7]);
            if (!date.isValid())
                return false;
            (same(name, "DTSTART") ? start : end) = date;
        }
        if (!start.isValid())
            return false;
        // Example: with a window ending (exclusive) on the 8th, a start on the 11th lies past the
        // 10th and is skipped, while a start on the 10th goes to the parse.
        if (start > window_.to.addDays(2))
            return true;
        // Without an end it lasts a day at most.
        const QDate last = end.isValid() ? end : hasDuration ? QDate() : start.addDays(1);
        // With a DURATION but no DTEND the end is unknown, so the event is kept. Example: with a
        // window from the 10th, last has to fall before the 8th; an event starting on the 6th
        // without an end has last on the 7th and is skipped, while one starting on the 7th is
        // kept.
        return last.isValid() && last < window_.from.addDays(-2);
    }

    void problem(const QString &text)
    {
        // Within a folder, the file's name prefixes each problem, as in "name.ics: is empty".
        const QString line = label_.isEmpty() ? text : QStringLiteral("%1: %2").arg(label_, text);
        qCWarning(lcEvents).noquote() << report_.source << line;
        report_.problems << line;
    }

    void addZone(const std::string &text)
    {
        // A block that fails to parse, or that is not a VTIMEZONE, is dropped without a problem
        // line.
        ComponentPtr comp(icalparser_parse_string(text.c_str()));
        if (!comp || icalcomponent_isa(comp.get()) != ICAL_VTIMEZONE_COMPONENT)
            return;
        icalproperty *id = icalcomponent_get_first_property(comp.get(), ICAL_TZID_PROPERTY);
        if (!id || !icalproperty_get_tzid(id))
            return;
        const QByteArray tzid(icalproperty_get_tzid(id));
        ZonePtr zone(icaltimezone_new());
        // On failure, both holders free what they hold.
        if (!icaltimezone_set_component(zone.get(), comp.get()))
            return;
        comp.release(); // the zone owns it now
        // The map keeps a pointer it does not own, while data_.zones owns the zone so that it
        // outlives this reader; a later definition with the same TZID replaces the earlier one in
        // the map.
        zones_.insert(tzid, zone.get());
        data_.zones.push_back(std::move(zone));
    }

    // The zone of a property's TZID: the file's own definition first, then the system's.
    icaltimezone *zoneOf(icalproperty *prop, bool *unknown)
    {
        icalparameter *param = icalproperty_get_first_parameter(prop, ICAL_TZID_PARAMETER);
        const char *tzid = param ? icalparameter_get_tzid(param) : nullptr;
        // No TZID, or an empty one, means a floating time: the result is nullptr and unknown is
        // left untouched.
        if (!tzid || !*tzid)
            return nullptr;
        if (icaltimezone *z = zones_.value(QByteArray(tzid)))
            return z;
        if (icaltimezone *z = icaltimezone_get_builtin_timezone_from_tzid(tzid))
            return z;
        if (icaltimezone *z = icaltimezone_get_builtin_timezone(tzid))
            return z;
        *unknown = true;
        unknownZone_ = QString::fromUtf8(tzid);
        return nullptr;
    }

    icaltimetype timeOf(icalproperty *prop, icaltimetype t, bool *unknown)
    {
        // Dates never carry a zone, and UTC times get libical's UTC zone whatever their TZID says.
        if (t.is_date)
            t.zone = nullptr;
        else if (icaltime_is_utc(t))
            t.zone = icaltimezone_get_utc_timezone();
        else
            t.zone = zoneOf(prop, unknown);
        return t;
    }

    void addEvent(const std::string &text)
    {
        ComponentPtr comp(icalparser_parse_string(text.c_str()));
        icalcomponent *c = comp.get();
        EventRecord e;
        // Names the event by summary, else by UID, else by a placeholder, from whatever was read
        // before the failure.
        const auto skip = [&](const QString &why) {
            const QString name = !e.summary.isEmpty() ? e.summary
                : !e.uid.isEmpty()                    ? QString::fromUtf8(e.uid)
                                                      : Events::tr("without a name");
            //: %1 is the event's summary or UID, %2 why it is skipped
            problem(Events::tr("event \"%1\" skipped: %2").arg(name, why));
        };
        // Nothing of the event is known yet, so such a block is reported as "without a name".
        if (!c || icalcomponent_isa(c) != ICAL_VEVENT_COMPONENT) {
            skip(Events::tr("it cannot be read"));
            return;
        }
        if (const char *uid = icalcomponent_get_uid(c))
            e.uid = uid;
        if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_SUMMARY_PROPERTY))
            e.summary = oneLine(icalproperty_get_summary(p));
        // libical drops a value it cannot read and leaves a note in its place.
        for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_XLICERROR_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_XLICERROR_PROPERTY)) {
            const char *note = icalproperty_get_xlicerror(p);
            const std::string_view n(note ? note : "");
            // Only notes that name a time or recurrence property skip the event; an unreadable
            // value in any other property leaves the event in.
            for (const char *name : {"DTSTART", "DTEND", "DURATION", "RRULE", "RDATE", "EXDATE", "RECURRENCE-ID"})
                if (n.find(name) != std::string_view::npos) {
                    skip(QString::fromUtf8(note).simplified());
                    return;
                }
        }
        icalproperty *startProp = icalcomponent_get_first_property(c, ICAL_DTSTART_PROPERTY);
        if (!startProp) {
            skip(Events::tr("it has no start (DTSTART)"));
            return;
        }
        bool unknown = false;
        e.start = timeOf(startProp, icalproperty_get_dtstart(startProp), &unknown);
        // Checked after timeOf, so a start with an unknown zone still passes, as a floating time.
        if (icaltime_is_null_time(e.start) || !icaltime_is_valid_time(e.start)) {
            skip(Events::tr("its start (DTSTART) cannot be read"));
            return;
        }
        // From here on, an all-day event's length counts days and a timed event's length counts
        // seconds.
        e.allDay = e.start.is_date;
        if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DTEND_PROPERTY)) {
            // There are four ways to measure the end: days between dates; a timed start and a date
            // end, both taken as UTC; floating or mixed times by wall clock; and two zoned times
            // in real seconds. Example: a start at 09:00 with an end on the next date gives 54000
            // seconds.
            const icaltimetype end = timeOf(p, icalproperty_get_dtend(p), &unknown);
            if (e.allDay)
                e.length = dateOf(e.start).daysTo(dateOf(end));
            else if (end.is_date)
                e.length = QDateTime(dateOf(e.start), QTime(e.start.hour, e.start.minute, e.start.second), Qt::UTC)
                               .secsTo(dateOf(end).startOfDay(Qt::UTC));
            else if (!e.start.zone || !end.zone) // floating: wall-clock difference
                e.length = qint64(icaltime_as_timet(end)) - qint64(icaltime_as_timet(e.start));
            else
                e.length = epochSeconds(end) - epochSeconds(e.start);
        } else if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_DURATION_PROPERTY)) {
            const icaldurationtype d = icalproperty_get_duration(p);
            const qint64 seconds = qint64(icaldurationtype_as_int(d));
            // For all-day events, seconds are cut down to whole days: P1D gives 1, and PT36H also
            // gives 1.
            e.length = e.allDay ? seconds / 86400 : seconds;
        } else {
            e.length = e.allDay ? 1 : 0; // a date alone is that day
        }
        if (e.length < 0) {
            skip(Events::tr("it ends before it starts"));
            return;
        }
        // A DTEND equal to a date DTSTART, or a duration under a day, still marks that one day.
        if (e.allDay && e.length == 0)
            e.length = 1;
        if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_RRULE_PROPERTY)) {
            e.rule = std::make_unique<icalrecurrencetype>(icalproperty_get_rrule(p));
            // libical returns a rule without a frequency when it cannot read one.
            if (e.rule->freq == ICAL_NO_RECURRENCE) {
                skip(Events::tr("its rule (RRULE) cannot be read"));
                return;
            }
        }
        for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype r = icalproperty_get_rdate(p);
            // An RDATE given as a period contributes its start.
            const icaltimetype t = icaltime_is_null_time(r.time) ? r.period.start : r.time;
            if (!icaltime_is_null_time(t))
                e.rdates.push_back(timeOf(p, t, &unknown));
        }
        for (icalproperty *p = icalcomponent_get_first_property(c, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(c, ICAL_EXDATE_PROPERTY))
            e.exdates.push_back(timeOf(p, icalproperty_get_exdate(p), &unknown));
        if (icalproperty *p = icalcomponent_get_first_property(c, ICAL_RECURRENCEID_PROPERTY))
            e.recurrenceId = timeOf(p, icalproperty_get_recurrenceid(p), &unknown);
        // Cancelled events are still kept: a cancelled override still removes its occurrence from
        // the series in expand.
        e.cancelled = icalcomponent_get_status(c) == ICAL_STATUS_CANCELLED;
        // One problem line per event, however many of its properties named unknown zones, naming
        // the last of them.
        if (unknown)
            //: %1 is the event's summary, %2 a time zone's name from the file
            problem(Events::tr("event \"%1\": unknown time zone %2, taken as local time").arg(e.summary, unknownZone_));
        data_.events.push_back(std::move(e));
    }

    SourceData &data_;
    SourceReport &report_;
    QString label_; // the file's name within a folder; empty for a file source
    const Window &window_;
    events::Check check_;
    QHash<QByteArray, icaltimezone *> zones_;
    QString unknownZone_;
    bool failed_ = false;
};

// Reads a file into text; false with the problem in why.
bool readCalendarFile(const QString &path, std::string &text, QString *why)
{
    // The size cap is applied when the file is opened; each kind of error becomes a translated
    // reason in why.
    const fileio::ReadFile file = fileio::openRegularFile(QFile::encodeName(path).toStdString(), events::kMaxCalendarFileSize);
    switch (file.error()) {
    case fileio::ReadFile::Error::None:
        break;
    case fileio::ReadFile::Error::CannotOpen:
        *why = Events::tr("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(file.systemError())));
        return false;
    case fileio::ReadFile::Error::NotRegular:
        *why = Events::tr("is not a regular file");
        return false;
    case fileio::ReadFile::Error::TooLarge:
        *why = Events::tr("is larger than %1 MiB").arg(events::kMaxCalendarFileSize >> 20);
        return false;
    }
    text.resize(std::size_t(file.size()));
    std::size_t got = 0;
    if (!fileio::readFull(file.fd(), text.data(), text.size(), got)) {
        *why = Events::tr("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // The text is cut to the number of bytes actually read.
    text.resize(got);
    return true;
}

// ---- expansion ----------------------------------------------------------------------------

// An instance's identity, to match EXDATE and RECURRENCE-ID: the day for dates, else the moment.
struct InstanceKey {
    bool date;
    qint64 value;
    // The date flag is compared first, so a day and a moment never compare equal even when their
    // numbers coincide.
    auto operator<=>(const InstanceKey &) const = default;
};

InstanceKey keyOf(const icaltimetype &t)
{
    // Dates are keyed by Julian day and times by epoch seconds, so the same instant written in two
    // zones gives the same key.
    return t.is_date ? InstanceKey{true, dateOf(t).toJulianDay()} : InstanceKey{false, epochSeconds(t)};
}

class Expander {
public:
    // Appends to out, which may already hold occurrences of earlier sources; every occurrence it
    // adds carries holiday.
    Expander(const Window &window, bool holiday, SourceReport &report, std::vector<Occurrence> &out)
        : window_(window), holiday_(holiday), report_(report), out_(out)
    {
    }

    // Two passes: every RECURRENCE-ID is collected by UID first, so an override anywhere in the
    // list, before or after its master, removes that occurrence of the master.
    void expand(std::vector<EventRecord> &events)
    {
        // The occurrences that overrides replace, by UID.
        QHash<QByteArray, std::set<InstanceKey>> replaced;
        for (const EventRecord &e : events)
            if (e.recurrenceId)
                replaced[e.uid].insert(keyOf(*e.recurrenceId));
        for (EventRecord &e : events) {
            // Overrides are placed as single events at their own DTSTART, not at their
            // RECURRENCE-ID.
            if (e.recurrenceId || !e.repeats()) {
                if (!e.cancelled)
                    addSingle(e);
                continue;
            }
            // A cancelled master drops its whole series; its overrides that are not cancelled were
            // placed above.
            if (e.cancelled)
                continue;
            const auto it = replaced.constFind(e.uid);
            expandRepeating(e, it == replaced.constEnd() ? nullptr : &*it);
        }
    }

private:
    enum class Place { Before, Near, After };
    // Where an occurrence starting at start lies, by its day alone: nothing a day or more off the
    // window needs its time zone.
    Place roughPlace(const EventRecord &e, const icaltimetype &start) const
    {
        const QDate day = dateOf(start);
        // For all-day events the test matches add's own test, so Before and After never drop
        // anything that add would keep.
        if (e.allDay)
            return day >= window_.to ? Place::After : day.addDays(e.length) <= window_.from ? Place::Before : Place::Near;
        // Example for a 3-hour event (0 whole days) with a window from the 10th to the 12th: a
        // start on the 14th is After and one on the 13th is Near; one on the 7th is Before because
        // 7 + 0 + 2 = 9 < 10, while one on the 8th is Near.
        if (day > window_.to.addDays(1))
            return Place::After;
        return day.addDays(e.length / 86400 + 2) < window_.from ? Place::Before : Place::Near;
    }

    // Adds the occurrence starting at start when it overlaps the window; false once the
    // occurrences start after it.
    bool add(const EventRecord &e, const icaltimetype &start)
    {
        Occurrence o;
        if (e.allDay) {
            const QDate first = dateOf(start);
            const QDate end = first.addDays(e.length);
            // Example: with a window from the 10th to the 12th (exclusive), an all-day event on
            // the 12th stops the walk, and a two-day event from the 9th, ending on the 11th, is
            // kept.
            if (first >= window_.to)
                return false;
            if (end <= window_.from)
                return true;
            o.start = localStartOfDay(first);
            o.end = localStartOfDay(end);
            o.allDay = true;
        } else {
            const qint64 s = epochSeconds(start);
            const qint64 end = s + e.length;
            // Returning false tells callers that every later start is also past the window, which
            // ends a rule's walk.
            if (s >= window_.end)
                return false;
            // One of no length counts at its moment.
            if (end <= window_.start && !(e.length == 0 && s >= window_.start))
                return true;
            // Example: with the window starting at 00:00, a zero-length reminder at exactly 00:00
            // is kept, while a one-hour event ending exactly at 00:00 is not.
            o.start = localFromSeconds(s);
            o.end = localFromSeconds(end);
        }
        o.summary = e.summary;
        o.holiday = holiday_;
        out_.push_back(std::move(o));
        return true;
    }

    bool addSingle(const EventRecord &e)
    {
        const Place place = roughPlace(e, e.start);
        // Before counts as true and After as false, in line with add's result.
        return place == Place::Near ? add(e, e.start) : place == Place::Before;
    }

    void expandRepeating(const EventRecord &e, const std::set<InstanceKey> *replaced)
    {
        // Excluded keys come from EXDATE; seen drops an instant produced twice, for example by
        // DTSTART and by an RDATE at the same moment.
        std::set<InstanceKey> excluded;
        for (const icaltimetype &t : e.exdates)
            excluded.insert(keyOf(t));
        std::set<InstanceKey> seen;
        int kept = 0;
        bool capped = false;
        // Returns false to stop the walk: on an After, at the first occurrence past the window, or
        // once the cap is reached.
        const auto take = [&](const icaltimetype &t) {
            const Place place = roughPlace(e, t);
            if (place != Place::Near)
                return place == Place::Before;
            const InstanceKey key = keyOf(t);
            // An EXDATE of a day takes out that day's occurrence of a timed event too.
            if (!seen.insert(key).second || excluded.count(key)
                || (!t.is_date && excluded.count(InstanceKey{true, dateOf(t).toJulianDay()}))
                || (replaced && replaced->count(key)))
                return true;
            // Only occurrences actually added count toward kMaxOccurrencesPerEvent; skipped ones,
            // and those outside the window, do not.
            const std::size_t before = out_.size();
            const bool more = add(e, t);
            if (out_.size() > before && ++kept >= events::kMaxOccurrencesPerEvent)
                capped = true;
            return more && !capped;
        };
        take(e.start); // the first occurrence, whether or not the rule yields it
        for (icaltimetype r : e.rdates) {
            if (r.is_date && !e.allDay) { // a day alone: the start's time of day
                r.is_date = 0;
                r.hour = e.start.hour;
                r.minute = e.start.minute;
                r.second = e.start.second;
                r.zone = e.start.zone;
            }
            // Once capped, later RDATEs and the rule are not walked.
            if (!capped)
                take(r);
        }
        if (e.rule && !capped)
            expandRule(e, take, &capped);
        // Both caps, occurrences and rule steps, lead to this same problem line.
        if (capped)
            //: %1 is the event's summary, %2 the number of occurrences kept
            problem(Events::tr("event \"%1\" repeats too often: only its first %2 occurrences in the window are kept")
                        .arg(e.summary)
                        .arg(events::kMaxOccurrencesPerEvent));
    }

    template <typename Take>
    void expandRule(const EventRecord &e, const Take &take, bool *capped)
    {
        // A rule from long ago jumps to the window instead of walking to it, two days and the
        // event's length early; COUNT has to be walked from the start.
        icaltimetype from = e.start;
        // Example: a weekly 90-minute event (0 whole days) with a window from the 10th jumps to
        // 00:00 on the 8th.
        const QDate day = window_.from.addDays(-((e.allDay ? e.length : e.length / 86400) + 2));
        from.year = day.year();
        from.month = day.month();
        from.day = day.day();
        from.hour = from.minute = from.second = 0;
        // Jumps only for rules without COUNT that start before that day; with COUNT, the iterator
        // has to count from DTSTART.
        const bool jump = e.rule->count == 0 && icaltime_compare(from, e.start) > 0;
        const qint64 unit = e.rule->freq == ICAL_SECONDLY_RECURRENCE ? 1
            : e.rule->freq == ICAL_MINUTELY_RECURRENCE              ? 60
            : e.rule->freq == ICAL_HOURLY_RECURRENCE                ? 3600
                                                                    : 0;
        icaltimetype begin = e.start;
        if (jump && unit && !e.allDay) {
            // libical's set_start loses the beat of hours, minutes and seconds: begin the rule
            // anew on its beat before the window instead. That beginning counts as an occurrence
            // whatever the rule says, but lies before the window.
            const qint64 beat = unit * std::max<qint64>(1, e.rule->interval);
            const qint64 first = qint64(icaltime_as_timet(e.start)); // wall-clock seconds
            begin = icaltime_from_timet_with_zone(time_t(first + (qint64(icaltime_as_timet(from)) - first) / beat * beat), 0,
                                                  nullptr);
            // The arithmetic uses wall-clock seconds without a zone; the start's zone is put back
            // so that the occurrences are read in it.
            begin.zone = e.start.zone;
        }
        icalrecur_iterator *it = icalrecur_iterator_new(*e.rule, begin);
        if (!it) {
            problem(Events::tr("event \"%1\": its rule (RRULE) cannot be followed, only its first occurrence is kept")
                        .arg(e.summary));
            return;
        }
        // Daily and longer frequencies jump with the iterator's own set_start.
        if (jump && !unit)
            icalrecur_iterator_set_start(it, from);
        int steps = 0;
        for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t); t = icalrecur_iterator_next(it)) {
            // Every occurrence gets DTSTART's zone, since the iterator's times are read in that
            // zone.
            t.zone = e.start.zone;
            if (!take(t))
                break;
            // kMaxRuleSteps ends the walk even while take keeps returning true, as it does for
            // occurrences before the window, excluded ones and replaced ones.
            if (++steps >= events::kMaxRuleSteps) {
                *capped = true;
                break;
            }
        }
        icalrecur_iterator_free(it);
    }

    void problem(const QString &text)
    {
        qCWarning(lcEvents).noquote() << report_.source << text;
        report_.problems << text;
    }

    const Window &window_;
    bool holiday_;
    SourceReport &report_;
    std::vector<Occurrence> &out_;
};

// Ties in start and end fall back to the summary; the stable sorts keep source order for full
// ties.
bool earlier(const Occurrence &a, const Occurrence &b)
{
    if (a.start != b.start)
        return a.start < b.start;
    if (a.end != b.end)
        return a.end < b.end;
    return a.summary < b.summary;
}

// Waits for the desktop's calendars: the registry first, then everything.
constexpr int kEdsRegistryTimeoutMs = 5000;
constexpr int kEdsTimeoutMs = 15000;

// The events of the desktop's calendars, asked of Evolution Data Server through its module, read
// as the texts of files would be.
void readDesktopCalendars(const EventSource &source, const Window &window, events::Check check, SourceData &data,
                          SourceReport &report)
{
    // An empty location asks for every calendar; the checks below rely on that.
    eds::Request request;
    request.calendar = source.location.toStdString();
    if (check == events::Check::Window) {
        // Two days on each side: the service may place floating times and days in another zone.
        request.from = window.start - 2 * 86400;
        request.to = window.end + 2 * 86400;
    }
    request.registryTimeoutMs = kEdsRegistryTimeoutMs;
    request.timeoutMs = kEdsTimeoutMs;
    std::string moduleError;
    // moduleError tells whether the module itself could be loaded; answer.status tells what the
    // service did.
    const eds::Answer answer = eds::readCalendars(request, &moduleError);
    const auto fail = [&](const QString &why) {
        report.failed = true;
        report.problems << why;
        qCWarning(lcEvents).noquote() << report.source << why;
    };
    if (!moduleError.empty()) {
        //: %1 is the system's reason
        fail(Events::tr("the desktop's calendars cannot be read: their module cannot be loaded (%1)")
                 .arg(QString::fromStdString(moduleError)));
        return;
    }
    switch (answer.status) {
    case eds::Status::Ok: break;
    case eds::Status::NotRunning: fail(Events::tr("the desktop's calendars (Evolution Data Server) are not running")); return;
    case eds::Status::NoAnswer:
        //: %1 is a number of seconds
        fail(Events::tr("the desktop's calendars (Evolution Data Server) do not answer (waited %1 seconds)")
                 .arg(kEdsRegistryTimeoutMs / 1000));
        return;
    case eds::Status::Failed:
        //: %1 is the service's own words
        fail(Events::tr("the desktop's calendars (Evolution Data Server) cannot be reached: %1")
                 .arg(QString::fromStdString(answer.error)));
        return;
    }
    // Asking for a calendar that is not there fails the source, and the problem line lists the
    // calendars that do exist, from answer.others.
    if (answer.calendars.empty() && !source.location.isEmpty()) {
        QStringList names;
        for (const std::string &name : answer.others)
            names << QString::fromStdString(name);
        if (names.isEmpty())
            //: %1 is the calendar's name or UID asked for
            fail(Events::tr("no calendar of the desktop is named %1 or has that UID (it has none)").arg(source.location));
        else
            //: %1 is the calendar's name or UID asked for, %2 the names of the calendars there are
            fail(Events::tr("no calendar of the desktop is named %1 or has that UID (it has: %2)")
                     .arg(source.location, names.join(QStringLiteral(", "))));
        return;
    }
    // One calendar asked for and found: the source names it already.
    const bool oneAsked = !source.location.isEmpty() && answer.calendars.size() == 1;
    int unread = 0;
    for (const eds::Calendar &calendar : answer.calendars) {
        const QString name = QString::fromStdString(calendar.name);
        // Unlike fail, problem only notes the trouble and does not mark the source failed.
        const auto problem = [&](const QString &why) {
            const QString line = oneAsked ? why : QStringLiteral("%1: %2").arg(name, why);
            report.problems << line;
            qCWarning(lcEvents).noquote() << report.source << line;
        };
        if (calendar.timedOut) {
            ++unread;
            //: of one of the desktop's calendars; %1 is a number of seconds
            problem(Events::tr("does not answer (waited %1 seconds)").arg(kEdsTimeoutMs / 1000));
        } else if (!calendar.error.empty()) {
            ++unread;
            problem(Events::tr("cannot be read: %1").arg(QString::fromStdString(calendar.error)));
        } else {
            // Each calendar's iCalendar text is read as a file's would be, labelled with the
            // calendar's name unless that one calendar was asked for.
            FileReader reader(data, report, oneAsked ? QString() : name, window, check);
            reader.read(calendar.ics.data(), calendar.ics.size());
        }
    }
    // The source fails only when every calendar went unread; while some were read, the others are
    // just problem lines.
    report.failed = unread > 0 && unread == int(answer.calendars.size());
}

// Each source adds exactly one SourceReport, in order, and its occurrences to the shared result; a
// failure still pushes the report.
void readSource(const QString &text, const Window &window, events::Check check, EventsRead &result)
{
    SourceReport report;
    report.source = text;
    EventSource source = EventSource::parse(text);
    // Desktop calendars skip the file reading below, but their events are expanded in the same
    // way.
    if (source.kind == EventSource::Kind::Eds) {
        SourceData data;
        readDesktopCalendars(source, window, check, data, report);
        Expander(window, source.holiday, report, result.occurrences).expand(data.events);
        result.reports.push_back(std::move(report));
        return;
    }
    if (source.kind == EventSource::Kind::Url) {
        // A password written into the address is never shown (nor used: see feeds/).
        if (feeds::hasPasswordInAddress(text))
            report.source = (source.holiday ? QStringLiteral("holidays:") : QString()) + feeds::sourceKey(text);
        // An address is read from its last fetched copy; the fetch is the caller's (feeds/).
        if (!feeds::isAddress(text)) {
            report.failed = true;
            report.problems << Events::tr("only http, https and webcal addresses are read");
            qCWarning(lcEvents).noquote() << report.source << report.problems.last();
            result.reports.push_back(std::move(report));
            return;
        }
        const feeds::FeedState state = feeds::feedState(text);
        // From here on, a web source is read like a local file, at the path of its cached copy.
        source.location = feeds::cachedCopy(text);
        if (!QFileInfo::exists(source.location)) {
            report.failed = true;
            report.problems << (state.error.isEmpty() ? Events::tr("not fetched yet")
                                                      : Events::tr("cannot be fetched: %1").arg(state.error));
            qCWarning(lcEvents).noquote() << feeds::sourceKey(text) << report.problems.last();
            result.reports.push_back(std::move(report));
            return;
        }
        // A failed fetch with an older copy on disk is only a problem line, not a failure.
        if (!state.error.isEmpty())
            //: %1 is what went wrong (the server's or the network's words), %2 when the copy was fetched
            report.problems << Events::tr("the last fetch failed (%1); the copy of %2 is used")
                                   .arg(state.error, QLocale().toString(state.changed.toLocalTime(), QLocale::ShortFormat));
    }
    SourceData data;
    const QFileInfo info(source.location);
    QString why;
    std::string content;
    // A folder reads every .ics file in name order, hidden ones included; a file that cannot be
    // read is a problem line, not a failure of the source.
    if (info.isDir()) {
        QDir dir(source.location);
        const QStringList names =
            dir.entryList({QStringLiteral("*.ics")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        // An unreadable folder marks the source failed, but the loop still runs over whatever
        // entryList returned.
        if (!dir.isReadable()) {
            report.failed = true;
            report.problems << Events::tr("the folder cannot be read");
        }
        for (const QString &name : names) {
            FileReader reader(data, report, name, window, check);
            if (readCalendarFile(dir.filePath(name), content, &why))
                reader.read(content.data(), content.size());
            else
                report.problems << QStringLiteral("%1: %2").arg(name, why);
        }
    } else if (!readCalendarFile(source.location, content, &why)) {
        report.failed = true;
        report.problems << why;
    } else {
        FileReader reader(data, report, QString(), window, check);
        reader.read(content.data(), content.size());
        // Only a single file can fail by its content, as not being a calendar or being empty.
        report.failed = reader.failed();
    }
    if (report.failed)
        qCWarning(lcEvents).noquote() << text << report.problems.join(QStringLiteral("; "));
    Expander(window, source.holiday, report, result.occurrences).expand(data.events);
    result.reports.push_back(std::move(report));
}

} // namespace

// Prefixes are taken in order: an optional holidays:, then eds:, each case-insensitive and
// trimmed. Example: "Holidays: ~/cal.ics" gives holiday true, the kind left at its default, and
// the home path followed by /cal.ics.
EventSource EventSource::parse(const QString &text)
{
    EventSource source;
    QString rest = text.trimmed();
    const QLatin1String holidays("holidays:");
    if (rest.startsWith(holidays, Qt::CaseInsensitive)) {
        source.holiday = true;
        rest = rest.mid(holidays.size()).trimmed();
    }
    const QLatin1String eds("eds:");
    if (rest.startsWith(eds, Qt::CaseInsensitive)) {
        source.kind = Kind::Eds;
        source.location = rest.mid(eds.size()).trimmed();
        return source;
    }
    const QUrl url(rest);
    // A scheme counts only when :// is present, so "C:/cal.ics" or "a:b" stays a path instead of
    // taking QUrl's scheme.
    const QString scheme = rest.contains(QLatin1String("://")) ? url.scheme().toLower() : QString();
    if (scheme == QLatin1String("file")) {
        source.location = url.toLocalFile();
    } else if (!scheme.isEmpty()) {
        source.kind = Kind::Url;
        source.location = rest;
    } else if (rest == QLatin1String("~") || rest.startsWith(QLatin1String("~/"))) {
        source.location = QDir::homePath() + rest.mid(1);
    } else {
        source.location = rest;
    }
    return source;
}

namespace events {

// The local zone is taken anew on each call, so a change of zone applies from the next read.
EventsRead readEvents(const QStringList &sources, QDate from, QDate to, Check check)
{
    setUpLibical();
    takeLocalZone();
    EventsRead result;
    const Window window(from, to);
    for (const QString &source : sources)
        readSource(source, window, check, result);
    // stable_sort keeps source order among occurrences that earlier finds equal.
    std::stable_sort(result.occurrences.begin(), result.occurrences.end(), earlier);
    return result;
}

std::vector<Occurrence> readCalendarText(const QByteArray &text, QDate from, QDate to, bool holiday, SourceReport &report,
                                         Check check)
{
    setUpLibical();
    takeLocalZone();
    const Window window(from, to);
    SourceData data;
    FileReader reader(data, report, QString(), window, check);
    reader.read(text.constData(), std::size_t(text.size()));
    report.failed = reader.failed();
    std::vector<Occurrence> out;
    Expander(window, holiday, report, out).expand(data.events);
    std::stable_sort(out.begin(), out.end(), earlier);
    return out;
}

QStringList savedEventSources()
{
    // Entries are trimmed, and blank ones are dropped.
    const QSettings store(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    QStringList sources;
    for (const QString &s : store.value(QLatin1String(settingskeys::eventSources)).toStringList())
        if (!s.trimmed().isEmpty())
            sources << s.trimmed();
    return sources;
}

QString occurrenceLine(const Occurrence &o)
{
    const auto format = [&o](const QDateTime &t) {
        // All-day ends are exclusive dates, so an event on the 5th prints the 5th and then the
        // 6th.
        return o.allDay ? t.date().toString(Qt::ISODate) : t.toString(QStringLiteral("yyyy-MM-ddTHH:mm"));
    };
    return format(o.start) + u'\t' + format(o.end) + u'\t' + o.summary;
}

} // namespace events

CalendarDays calendarDaysFor(const std::vector<Occurrence> &occurrences, QDate monthShown, const QDateTime &now,
                             CalendarDays::Agenda mode, int agendaDays, int agendaLines, int months)
{
    CalendarDays days;
    days.agendaMode = mode;
    days.agendaLines = agendaLines;
    const QDate first(monthShown.year(), monthShown.month(), 1);
    // Months below 1 count as 1; with months 2, the range runs from the 1st of monthShown's month
    // to the last day of the following month.
    const QDate last = first.addMonths(std::max(months, 1)).addDays(-1);
    std::set<QDate> eventDays, holidays;
    for (const Occurrence &o : occurrences) {
        const QDate start = o.start.date();
        // The day of an exclusive end is touched only when something of it passes.
        QDate end = o.end.date();
        // Example: an event from the 5th ending at local midnight of the 6th marks only the 5th,
        // while one ending at 00:30 on the 6th marks both days.
        if (o.end.time() == QTime(0, 0) && end > start)
            end = end.addDays(-1);
        // Holidays and other events are marked in separate sets, so a day can appear in both.
        std::set<QDate> &into = o.holiday ? holidays : eventDays;
        for (QDate d = std::max(start, first); d <= std::min(end, last); d = d.addDays(1))
            into.insert(d);
    }
    days.eventDays.assign(eventDays.begin(), eventDays.end());
    days.holidays.assign(holidays.begin(), holidays.end());
    // With agendaDays 1 the horizon is tomorrow's local midnight, so the agenda holds only events
    // starting before then.
    const QDateTime horizon = now.date().addDays(agendaDays).startOfDay();
    std::vector<const Occurrence *> coming;
    for (const Occurrence &o : occurrences)
        // Ongoing ones too; one of no length until its moment has passed.
        if (o.start < horizon && (o.end > now || (o.end == o.start && o.start >= now)))
            coming.push_back(&o);
    std::stable_sort(coming.begin(), coming.end(), [](const Occurrence *a, const Occurrence *b) { return earlier(*a, *b); });
    for (const Occurrence *o : coming) {
        // At most agendaLines entries; zero or a negative number gives an empty agenda.
        if (int(days.agenda.size()) >= agendaLines)
            break;
        days.agenda.push_back({o->start, o->end, o->allDay, o->summary});
    }
    return days;
}

CalendarDays calendarDaysOf(const QStringList &sources, const QDateTime &now, CalendarDays::Agenda mode, int agendaDays,
                            int agendaLines, int months)
{
    CalendarDays none;
    none.agendaMode = mode;
    none.agendaLines = agendaLines;
    // With no sources nothing is read, and the result carries only the agenda settings.
    if (sources.isEmpty())
        return none;
    const QDate today = now.date();
    const QDate monthStart(today.year(), today.month(), 1);
    // The read covers both the months shown and the agenda. Example: on the 28th of a 30-day
    // month, with months 1 and agendaDays 7, the month ends at the next 1st, but 8 days ahead is
    // the next month's 6th, and that later day is taken.
    const QDate to = std::max(monthStart.addMonths(std::max(months, 1)), today.addDays(std::max(agendaDays, 1) + 1));
    const EventsRead read = events::readEvents(sources, monthStart, to);
    // Today is passed as monthShown, so the days marked start at the current month.
    return calendarDaysFor(read.occurrences, today, now, mode, agendaDays, agendaLines, months);
}
