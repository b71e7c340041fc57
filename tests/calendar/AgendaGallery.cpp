// Composes a wallpaper with marked days, holidays and the agenda from a week of made-up events,
// for the pictures of the documentation (docs/images/make-agenda-images.sh):
//   pd-agenda-gallery PICTURE OUT.png LOCALE [titles|busy] [CORNER 0-3]
// The words come in LOCALE's language where the program has it; the day is 17 December 2026.
#include "compositor/Compositor.h"
#include "translations/Translations.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <map>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name is entry 0, so fewer than four entries means the picture, output or locale
    // is missing; a usage error exits with 2, a failed write with 1.
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: pd-agenda-gallery PICTURE OUT.png LOCALE [titles|busy] [CORNER]\n");
        return 2;
    }
    const QLocale locale(args.at(3));
    // The translations must be installed before the wallpaper is composed so that its words come
    // out in this locale's language.
    translations::install(locale);

    // Titles as someone of that language would write them; the second one runs too long.
    const std::map<QString, QStringList> titles = {
        {"en", {"Team stand-up", "Lunch with Anna at the harbour caf\u00e9 by the old lighthouse", "Christmas market",
                "Dentist", "Choir rehearsal", "Christmas Eve"}},
        {"de", {"Team-Besprechung", "Mittagessen mit Anna im Hafencaf\u00e9 am alten Leuchtturm", "Weihnachtsmarkt",
                "Zahnarzt", "Chorprobe", "Heiligabend"}},
        {"ja", {"\u30c1\u30fc\u30e0\u671d\u4f1a",
                "\u53e4\u3044\u706f\u53f0\u306e\u305d\u3070\u306e\u6e2f\u306e\u30ab\u30d5\u30a7\u3067\u30a2\u30f3\u30ca\u3068"
                "\u663c\u98df\u3092\u3068\u308b",
                "\u30af\u30ea\u30b9\u30de\u30b9\u30de\u30fc\u30b1\u30c3\u30c8", "\u6b6f\u533b\u8005",
                "\u5408\u5531\u306e\u7df4\u7fd2", "\u30af\u30ea\u30b9\u30de\u30b9\u30a4\u30d6"}},
        {"ar", {"\u0627\u062c\u062a\u0645\u0627\u0639 \u0627\u0644\u0641\u0631\u064a\u0642",
                "\u063a\u062f\u0627\u0621 \u0645\u0639 \u0622\u0646\u0627 \u0641\u064a \u0645\u0642\u0647\u0649 "
                "\u0627\u0644\u0645\u064a\u0646\u0627\u0621 \u0628\u062c\u0648\u0627\u0631 \u0627\u0644\u0645\u0646\u0627\u0631\u0629 "
                "\u0627\u0644\u0642\u062f\u064a\u0645\u0629",
                "\u0633\u0648\u0642 \u0639\u064a\u062f \u0627\u0644\u0645\u064a\u0644\u0627\u062f",
                "\u0637\u0628\u064a\u0628 \u0627\u0644\u0623\u0633\u0646\u0627\u0646",
                "\u0628\u0631\u0648\u0641\u0629 \u0627\u0644\u0643\u0648\u0631\u0627\u0644",
                "\u0644\u064a\u0644\u0629 \u0639\u064a\u062f \u0627\u0644\u0645\u064a\u0644\u0627\u062f"}},
    };
    // Only the language part picks the titles, e.g. "de_AT" gives "de"; a language without its own
    // list falls back to the English titles.
    const QString language = locale.name().section(QLatin1Char('_'), 0, 0);
    const QStringList names = titles.count(language) ? titles.at(language) : titles.at(QStringLiteral("en"));

    // A fixed day keeps every picture the same from run to run.
    const QDate today(2026, 12, 17);
    ComposeContext context;
    context.stretch = true;
    context.calendar.layout.screen = QSize(1280, 720);
    context.calendar.layout.today = today;
    context.calendar.layout.firstDayOfWeek = locale.firstDayOfWeek();
    // The optional fifth argument is the corner; toInt() gives 0 for a non-number, the same as
    // leaving it out.
    context.calendar.layout.calendarPosition = args.size() > 5 ? args.at(5).toInt() : 0;
    context.calendar.locale = locale;
    CalendarDays &days = context.calendar.days;
    // inDays counts from today; an invalid start time makes an all-day entry running from that
    // midnight to the next, otherwise minutes become seconds after the start. eventDays skips only
    // a repeat of its last date, so calls must come in date order.
    const auto add = [&](int inDays, QTime start, int minutes, int title) {
        AgendaEntry e;
        e.start = QDateTime(today.addDays(inDays), start.isValid() ? start : QTime(0, 0));
        e.allDay = !start.isValid();
        e.end = e.allDay ? QDateTime(today.addDays(inDays + 1), QTime(0, 0)) : e.start.addSecs(qint64(minutes) * 60);
        e.summary = names.at(title);
        days.agenda.push_back(e);
        if (days.eventDays.empty() || days.eventDays.back() != e.start.date())
            days.eventDays.push_back(e.start.date());
    };
    // Traced: 12:30 plus 90 minutes ends at 14:00 on 17 December; the all-day entry covers 18
    // December 00:00 to 19 December 00:00. The marked days become the 17th, 18th, 19th, 21st and
    // 24th.
    add(0, QTime(9, 30), 15, 0);
    add(0, QTime(12, 30), 90, 1);
    add(1, QTime(), 0, 2);
    add(2, QTime(10, 0), 45, 3);
    add(4, QTime(18, 30), 120, 4);
    add(7, QTime(), 0, 5);
    days.holidays = {QDate(2026, 12, 25), QDate(2026, 12, 26)};
    // Any fourth argument other than "busy", including a misspelling, gives the titles view.
    days.agendaMode = args.size() > 4 && args.at(4) == QLatin1String("busy") ? CalendarDays::Agenda::Busy
                                                                             : CalendarDays::Agenda::Titles;
    // Six lines, one for each added entry.
    days.agendaLines = 6;

    // The requested size equals the screen size given to the layout.
    const QImage wallpaper = composeWallpaper(args.at(1).toStdString(), 1280, 720, context);
    // QImage::save chooses the format from the file suffix when none is given.
    if (!wallpaper.save(args.at(2))) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args.at(2)));
        return 1;
    }
    return 0;
}
