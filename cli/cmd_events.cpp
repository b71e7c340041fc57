// events [--from DATE] [--days N] [--events SOURCE]...: the occurrences of the user's events in a
// window of days, one a line, for scripts and for checking a source.

#include "Command.h"

#include "events/Events.h"
#include "feeds/FeedFetcher.h"
#include "feeds/FeedSecrets.h"
#include "feeds/Feeds.h"

#include <QFile>
#include <cstdio>

namespace {

// Thirty days: this month's calendar and the agenda's reach from any day of it.
constexpr int kDefaultDays = 30;
// Ten years: every rule is expanded within the window, so it is bounded too.
constexpr int kMaxDays = 3660;

// --store-secret ADDRESS: the password or token from standard input (never an argument, which
// other users see in the process list) into the desktop's secret store; an empty one removes it.
int storeSecret(const QString &address)
{
    if (!feeds::isAddress(address))
        return usageError("events", Cli::tr("--store-secret takes an http, https or webcal address"));
    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly))
        return failure(Cli::tr("cannot read standard input"));
    QByteArray secret = in.read(64 * 1024);
    while (secret.endsWith('\n') || secret.endsWith('\r'))
        secret.chop(1);
    QString error;
    if (!feeds::storeSecretNow(address, QString::fromUtf8(secret), &error))
        //: %1 is the secret store's own words
        return failure(Cli::tr("the secret store did not keep it: %1").arg(error));
    return 0;
}

int runEvents(const cmdline::Arguments &args)
{
    if (args.isSet("store-secret"))
        return storeSecret(args.value("store-secret"));
    const QDate from = args.isSet("from") ? args.date("from") : QDate::currentDate();
    int days = kDefaultDays;
    if (args.isSet("days")) {
        bool ok = false;
        days = args.value("days").toInt(&ok);
        if (!ok || days < 1 || days > kMaxDays)
            //: %1 is the largest number of days
            return usageError("events", Cli::tr("--days takes a number of days from 1 to %1").arg(kMaxDays));
    }
    const QStringList sources = eventSources(args);
    if (sources.isEmpty()) {
        cliErr() << "pellucarion-diri-cli: "
                 << Cli::tr("no event sources: give --events FILE or set EventSources in the settings") << "\n";
        cliErr().flush();
        return 0;
    }
    // Addresses are fetched now; one that fails leaves its last copy, which the reading says.
    feeds::refreshNow(sources, std::chrono::seconds(0));
    const EventsRead read = events::readEvents(sources, from, from.addDays(days));
    for (const Occurrence &o : read.occurrences)
        cliOut() << events::occurrenceLine(o) << "\n";
    cliOut().flush();
    bool failed = false;
    for (const SourceReport &r : read.reports) {
        for (const QString &p : r.problems)
            cliErr() << "pellucarion-diri-cli: " << r.source << ": " << p << "\n";
        failed = failed || r.failed;
    }
    cliErr().flush();
    return failed ? 1 : 0;
}

const CliRegistration reg{
    {kProgram, "events", QT_TRANSLATE_NOOP("Cli", "List the occurrences of the events in a window of days"),
     QT_TRANSLATE_NOOP("Cli", "Lists the occurrences of the events of the event sources that overlap the window of N days\n"
                              "from DATE, one a line, sorted by start: START, END and SUMMARY separated by tabs, in local\n"
                              "time as YYYY-MM-DDTHH:MM, or YYYY-MM-DD for all-day events; END is exclusive. The sources\n"
                              "are the --events given, else EventSources in the settings.\n\n"
                              "A damaged event or file is skipped with a line on stderr and the rest is listed; the exit\n"
                              "status is 1 when a source could not be read at all."),
     {{0, "from", Kind::Date, "YYYY-MM-DD", QT_TRANSLATE_NOOP("Cli", "the first day of the window (default: today)")},
      {0, "days", Kind::Text, "N", QT_TRANSLATE_NOOP("Cli", "the number of days of the window (default: 30)")},
      eventsOption(),
      {0, "store-secret", Kind::Text, "ADDRESS",
       QT_TRANSLATE_NOOP("Cli", "keep the password of ADDRESS (the user name is in it), or its token, read from "
                                "standard input, in the desktop's secret store; nothing listed")}},
     {}},
    runEvents};

} // namespace

cmdline::Option eventsOption()
{
    return {0, "events", Kind::File, "SOURCE",
            QT_TRANSLATE_NOOP("Cli", "an .ics file, a folder of them, an http, https or webcal address, or eds: (the "
                                     "desktop's calendars); holidays:SOURCE for holidays; repeatable; replaces EventSources")};
}

QStringList eventSources(const cmdline::Arguments &args)
{
    if (!args.isSet("events"))
        return events::savedEventSources();
    QStringList sources;
    for (const QString &v : args.values("events"))
        sources << decodedPath(cmdline::toBytes(v));
    return sources;
}
