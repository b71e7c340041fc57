// doctor: why the wallpaper does (not) change. Prints what the program would use and finds, and
// reads back what the desktop shows; exits 1 with the first problem and its fix in one sentence.

#include "Command.h"

#include "calendar/Calendar.h"
#include "events/Events.h"
#include "feeds/Feeds.h"
#include "platform/SingleInstance.h"
#include "platform/desktops/DesktopState.h"
#include "platform/desktops/DesktopWallpaper.h"
#include "service/TrayService.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "wallpaper/StandardEnvironment.h"
#include "wallpaper/WallpaperRecord.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtEndian>

namespace {

// Terminal columns: East Asian wide characters take two.
int columns(const QString &text)
{
    // Counts UTF-16 code units, so a character outside the Basic Multilingual Plane, stored as a
    // surrogate pair, counts one column per unit; for example "月曜" gives 4 and "ab" gives 2.
    int n = 0;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Code points outside these ranges, combining marks included, count as one column each.
        n += (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) || (u >= 0xAC00 && u <= 0xD7A3)
                || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60)
                || (u >= 0xFFE0 && u <= 0xFFE6)
            ? 2
            : 1;
    }
    return n;
}

// The labels' column fits the longest label of the user's language.
int labelWidth()
{
    // Computed once per process from the translated labels, at least 14 columns, plus one so the
    // widest label is still followed by a space; for example, if the widest translation takes 16
    // columns, every text starts 17 columns in.
    static const int width = [] {
        int widest = 14;
        for (const char *label : {QT_TRANSLATE_NOOP("Cli", "desktop:"), QT_TRANSLATE_NOOP("Cli", "monitors:"),
                                  QT_TRANSLATE_NOOP("Cli", "monitor:"), QT_TRANSLATE_NOOP("Cli", "tray program:"),
                                  QT_TRANSLATE_NOOP("Cli", "last error:"), QT_TRANSLATE_NOOP("Cli", "settings:"),
                                  QT_TRANSLATE_NOOP("Cli", "wallpaper:"), QT_TRANSLATE_NOOP("Cli", "desktop shows:"),
                                  QT_TRANSLATE_NOOP("Cli", "kept:"), QT_TRANSLATE_NOOP("Cli", "events:"),
                                  QT_TRANSLATE_NOOP("Cli", "calendar:"), QT_TRANSLATE_NOOP("Cli", "last set:")})
            widest = std::max(widest, columns(QCoreApplication::translate("Cli", label)));
        // The extra column is the gap between the widest label and its text.
        return widest + 1;
    }();
    return width;
}

// The label passed here is the untranslated source string; one not listed in labelWidth could be
// wider than the column, and then it still gets a single space. In English, "kept:" (5 columns) in
// a 15-column label field is followed by 10 spaces.
void line(const char *label, const QString &text)
{
    const QString what = QCoreApplication::translate("Cli", label);
    cliOut() << what << QString(std::max(1, labelWidth() - columns(what)), QLatin1Char(' ')) << text << "\n";
}

// A standard uncompressed BMP of width x height whose size matches its header; empty when good.
// The problem follows the file's name: "FILE is not a BMP file".
QString bmpProblem(const QString &path, QSize *size)
{
    // Returns a phrase meant to follow the file's name; *size is set only when the file passes
    // every check.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return Cli::tr("cannot be read: %1", "after a file's name").arg(f.errorString());
    // 54 bytes is the 14-byte file header plus the 40-byte info header; a shorter file, or one
    // that does not start with "BM", is rejected before any field is read.
    const QByteArray head = f.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return Cli::tr("is not a BMP file");
    // Header fields are little-endian: offset 2 holds the file size, 18 the width and 22 the
    // height. The height is negative for a top-down bitmap, which is why its absolute value is
    // taken.
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto s32 = [&](int at) { return qFromLittleEndian<qint32>(head.constData() + at); };
    // Both sides are widened to 64 bits before comparing. Any difference between the header's size
    // and the file's real size is reported with both numbers.
    if (u32(2) != quint64(f.size()))
        return Cli::tr("is cut short (%1 of %2 bytes)").arg(f.size()).arg(u32(2));
    *size = QSize(s32(18), std::abs(s32(22)));
    // An empty string means good, which callers test with isEmpty.
    return {};
}

// Every section prints its lines regardless of what earlier sections found. Because found keeps
// only the first problem, the order of the sections decides which fix is reported, and the exit
// status is 1 only when some section found a problem.
int runDoctor(const cmdline::Arguments &)
{
    QString problem; // the first one found, with its fix
    // Once a problem is kept, later ones are ignored, though their lines are still printed.
    auto found = [&problem](const QString &p) {
        if (problem.isEmpty())
            problem = p;
    };

    // The desktop.
    QString why;
    // The setting is read before probing because the probe and the backend choice take it into
    // account; its settingsFile is also the file the suggested fixes name.
    const WallpaperCommand command = wallpaperCommandSetting();
    const DesktopProbe probe = DesktopProbe::current(command);
    // why is filled with the chooser's reason, which is printed both for a chosen backend and when
    // none fits.
    const DesktopBackend backend = chooseDesktopBackend(probe, nullptr, &why);
    if (backend == DesktopBackend::None) {
        //: %1 is why (no desktop named, ...)
        line("desktop:", Cli::tr("none fits (%1)").arg(why));
        found(Cli::tr("no way to set the wallpaper on this desktop: set WallpaperCommand in %1, "
                      "for example WallpaperCommand=feh --bg-scale %f.")
                  .arg(command.settingsFile));
    } else {
        //: %1 is the backend's name (gnome, xfce, ...), which stays English; %2 is why
        line("desktop:", Cli::tr("%1, because %2").arg(desktopBackendName(backend), why));
    }

    // The monitors, as the program sees them (the wallpaper is made for the primary one).
    const QList<QScreen *> screens = QGuiApplication::screens();
    // With the offscreen platform, or when no screens are listed, no real monitor is known, and
    // the line gives the fallback size instead.
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || screens.isEmpty()) {
        line("monitors:", Cli::tr("no display (the wallpaper is made at 1920x1080)"));
    } else {
        for (const QScreen *s : screens) {
            const QRect g = s->geometry();
            // The geometry is in device-independent pixels; multiplying by the device pixel ratio
            // gives physical pixels, so 1280x720 at a ratio of 1.5 prints as 1920x1080.
            const QSize px = (QSizeF(g.size()) * s->devicePixelRatio()).toSize();
            //: %1 monitor name, %2x%3 its size, %4,%5 its position, %6 the " (primary)" below or nothing
            line("monitor:", Cli::tr("%1 %2x%3 at %4,%5%6")
                                                  .arg(s->name())
                                                  .arg(px.width())
                                                  .arg(px.height())
                                                  .arg(g.x())
                                                  .arg(g.y())
                                                  .arg(s == QGuiApplication::primaryScreen() ? Cli::tr(" (primary)") : QString()));
        }
    }

    // The tray program.
    SingleInstanceLock lock;
    // If tryLock fails, another process holds the PELLUCARION lock, which is taken to mean the
    // tray program runs even when it cannot be reached. The lock is released at once, so this
    // command does not keep holding it.
    const bool locked = !lock.tryLock(QStringLiteral("PELLUCARION"));
    lock.release();
    // The bus is tried first; the lock result is used only when the tray program cannot be reached
    // that way.
    if (TrayClient::running()) {
        // The policy is clamped to 0..policyCount-1 before it indexes policyCaptions, so an
        // out-of-range value still picks a caption; for example, 9 with 4 policies shows the last
        // one.
        const int policy = TrayClient::property(QStringLiteral("Policy")).toInt();
        const QString picture = TrayClient::property(QStringLiteral("CurrentPicture")).toString();
        const QString date = TrayClient::property(QStringLiteral("InstallDate")).toString();
        const QString error = TrayClient::property(QStringLiteral("LastError")).toString();
        const bool tray = TrayClient::property(QStringLiteral("Tray")).toBool();
        // The policy as the options window names it.
        //: %1 is the " (no notification area: ...)" below or nothing, %2 the policy's caption, %3 a file, %4 a date
        line("tray program:",
             Cli::tr("runs%1; policy \"%2\"; picture %3, installed %4")
                 .arg(tray ? QString() : Cli::tr(" (no notification area: reach it with 'pellucarion-diri-cli show')"),
                      QCoreApplication::translate("Twall", policyCaptions[std::size_t(std::clamp(policy, 0, policyCount - 1))]),
                      picture.isEmpty() ? Cli::tr("none yet") : picture, date.isEmpty() ? Cli::tr("never") : date));
        // A recorded installation error becomes the problem only if the desktop section found
        // none.
        if (!error.isEmpty()) {
            line("last error:", error);
            found(Cli::tr("the tray program's last installation failed (%1): fix that, then run "
                                 "'pellucarion-diri-cli redraw'.")
                      .arg(error));
        }
    } else if (locked) {
        // The lock is held but nothing answers on the bus, so the tray program cannot be queried
        // and must be restarted in this session.
        line("tray program:", Cli::tr("runs, but is not on the session bus"));
        found(Cli::tr("the tray program runs but cannot be reached over the session bus "
                             "(DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session."));
    } else {
        // A tray program that is not running is not counted as a problem.
        line("tray program:", Cli::tr("not running (start it: pellucarion-diri; at login: "
                                                             "pellucarion-diri-cli autostart on)"));
    }

    // The files.
    const QString settings = decodedPath(settingsFilePath());
    // record keeps its defaults unless the file passes the checks below and is loaded.
    ConfigRecord record;
    if (!QFileInfo::exists(settings)) {
        line("settings:", Cli::tr("%1 not written yet (defaults)").arg(settings));
    } else {
        QFile f(settings);
        // Reading one byte more than settingsFileSize lets a file that is too long show up as the
        // wrong size. A file that cannot be opened gives empty data and is reported as damaged
        // with 0 bytes.
        const QByteArray data = f.open(QIODevice::ReadOnly) ? f.read(settingsFileSize + 1) : QByteArray();
        // The file counts as valid only with exactly the expected size and the "**PELLUC_DIRI**"
        // signature at the start.
        if (data.size() != settingsFileSize || !data.startsWith("**PELLUC_DIRI**")) {
            line("settings:", Cli::tr("%1 is damaged (%2 bytes)").arg(settings).arg(data.size()));
            found(Cli::tr("the settings file %1 is damaged: delete it, and the program writes a new one "
                                 "the next time its window is hidden.")
                      .arg(settings));
        } else {
            // The bytes read above serve only the check; the record is filled by its own load.
            record.load();
            // The install date is built from three stored fields; an impossible date gives an
            // invalid QDate, whose ISO text is empty.
            line("settings:", Cli::tr("%1 valid; picture %2, installed %3")
                                                  .arg(settings,
                                                       record.currentImage.empty() ? Cli::tr("none")
                                                                                   : decodedPath(record.currentImage),
                                                       QDate(record.installYear, record.installMonth, record.installDay)
                                                           .toString(Qt::ISODate)));
        }
    }
    // The calendar's font and colours as kept: one the drawing cannot use is left for its default.
    const QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    // Each kept calendar value is checked only when it is present and not blank. These lines never
    // set the problem, because the drawing falls back to its own default.
    for (const ValueSetting *setting : valueSettings) {
        const QVariant value = store.value(QLatin1String(setting->key));
        const QString text = value.toString().trimmed();
        if (!value.isValid() || text.isEmpty())
            continue;
        // Font families are checked against the installed fonts; every other kind is checked as a
        // colour, where an empty valueSettingText means it cannot be used.
        if (setting->kind == ValueSetting::Kind::FontFamily) {
            if (!fontFamilyInstalled(text.toStdString()))
                //: %1 is the setting's name, %2 a font family
                line("calendar:", Cli::tr("%1: no font family '%2' is installed; the calendar uses its default font")
                                      .arg(QLatin1String(setting->key), text));
        } else if (valueSettingText(*setting, text.toStdString()).empty()) {
            //: %1 is the setting's name, %2 its value
            line("calendar:", Cli::tr("%1: '%2' is not a colour as #rrggbb; the calendar uses its own")
                                  .arg(QLatin1String(setting->key), text));
        }
    }
    // The byte path is kept for the record and ownership checks below; its decoded text is used
    // for messages and for Qt's file checks.
    const std::string wallpaper = wallpaperFilePath();
    const QString wallpaperText = decodedPath(wallpaper);
    const bool wallpaperMade = QFileInfo::exists(wallpaperText);
    // A wallpaper that has not been made yet is not a problem. wallpaperMade also decides, further
    // down, whether a foreign picture on the desktop counts as one.
    if (!wallpaperMade) {
        line("wallpaper:", Cli::tr("%1 not made yet").arg(wallpaperText));
    } else {
        QSize size;
        // bad is a phrase that follows the file name in both the line and the fix.
        const QString bad = bmpProblem(wallpaperText, &size);
        if (bad.isEmpty()) {
            line("wallpaper:", Cli::tr("%1 valid, %2x%3").arg(wallpaperText).arg(size.width()).arg(size.height()));
        } else {
            line("wallpaper:", QStringLiteral("%1 %2").arg(wallpaperText, bad));
            found(Cli::tr("the wallpaper file %1 %2: run 'pellucarion-diri-cli redraw' to make it again.")
                      .arg(wallpaperText, bad));
        }
    }

    // When the desktop last got the wallpaper, and whether it was composed for it.
    if (const std::optional<WallpaperRecord> set = readWallpaperRecord(wallpaperRecordPath(wallpaper))) {
        // setAt is in seconds since the epoch and is shown in local time, to the minute.
        const QString when = QDateTime::fromSecsSinceEpoch(set->setAt).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        // An empty desktop name in the record is shown as an unknown desktop.
        const QString desktop = set->desktop.empty() ? Cli::tr("an unknown desktop") : QString::fromStdString(set->desktop);
        //: %1 a date and time, %2 the desktop's name (X11 root window, sway, ...)
        line("last set:", set->reused ? Cli::tr("%1, %2 (files reused)").arg(when, desktop)
                                      : Cli::tr("%1, %2 (composed)").arg(when, desktop));
    } else {
        line("last set:", Cli::tr("not recorded"));
    }

    // What the desktop shows now.
    if (backend != DesktopBackend::None && desktopStateReadable(backend)) {
        try {
            // shownPictures turns the backend's current state into paths; every path that
            // isOurWallpaper rejects for this wallpaper counts as a foreign picture.
            const QStringList shown = shownPictures(backend, readDesktopState(backend));
            QStringList others;
            for (const QString &p : shown)
                if (!isOurWallpaper(p, wallpaper))
                    others << p;
            // With no paths, nothing could be read back; when all of them are ours, only the first
            // is printed.
            if (shown.isEmpty())
                line("desktop shows:", Cli::tr("nothing that can be read back"));
            else if (others.isEmpty())
                line("desktop shows:", Cli::tr("%1 (ours)").arg(shown.first()));
            else {
                line("desktop shows:", Cli::tr("%1 (not ours)").arg(others.join(QStringLiteral(", "))));
                // A foreign picture is reported as a problem only when our wallpaper file exists
                // to be set again.
                if (wallpaperMade)
                    found(Cli::tr("the desktop shows %1 instead of the calendar wallpaper (set behind the "
                                         "program's back?): run 'pellucarion-diri-cli redraw' to set it again.")
                              .arg(others.first()));
            }
        } catch (const DesktopError &e) {
            // A failure to read the desktop's state is both printed and offered as the problem.
            line("desktop shows:", Cli::tr("cannot be read: %1").arg(QString::fromUtf8(e.what())));
            found(Cli::tr("the desktop's settings cannot be read (%1): start the desktop's settings service "
                                 "or run in the desktop session.")
                      .arg(QString::fromUtf8(e.what())));
        }
    } else if (backend != DesktopBackend::None) {
        // Backends whose state cannot be read back get this line but no problem.
        line("desktop shows:", Cli::tr("cannot be read back on %1").arg(desktopBackendName(backend)));
    }
    // The kept state is looked at only for backends whose state is readable.
    if (desktopStateReadable(backend)) {
        QString keptProblem;
        const std::optional<QJsonObject> kept = loadKeptState(backend, &keptProblem);
        // Outcomes in order: the kept file could not be loaded; nothing is kept; what was kept
        // already showed our wallpaper, so restore has nothing of the desktop's own to give back;
        // or the desktop's own wallpaper is kept.
        line("kept:", !keptProblem.isEmpty() ? Cli::tr("cannot be used: %1").arg(keptProblem)
                          : !kept            ? Cli::tr("nothing")
                          : keptStateShowsOurs(backend, *kept, wallpaper)
                              ? Cli::tr("nothing (the desktop showed the calendar wallpaper already)")
                              : Cli::tr("the desktop's own wallpaper (restore gives it back)"));
        // Only an unusable kept file is a problem; having nothing kept is not.
        if (!keptProblem.isEmpty())
            found(Cli::tr("the kept wallpaper cannot be used (%1): restore cannot give the desktop's own "
                          "wallpaper back; move the file away.")
                      .arg(keptProblem));
    }
    // The event sources: what each gives, and what was skipped in it.
    const QDate today = QDate::currentDate();
    // The window is today to tomorrow with every check on; only the per-source reports are used
    // here, not the occurrences.
    const EventsRead read = events::readEvents(events::savedEventSources(), today, today.addDays(1), events::Check::Everything);
    // Caps the problem lines per source: a source with 8 problems prints 5, then "and 3 more
    // skipped".
    constexpr int shownProblems = 5;
    for (const SourceReport &r : read.reports) {
        // A source that could not be read prints all its problems on one line and skips its count.
        if (r.failed) {
            line("events:", QStringLiteral("%1: %2").arg(r.source, r.problems.join(QStringLiteral("; "))));
            found(Cli::tr("the event source %1 cannot be read (%2): fix it or take it out of EventSources in %3.")
                      .arg(r.source, r.problems.join(QStringLiteral("; ")), command.settingsFile));
            continue;
        }
        // Separate strings for one and for other counts let translations word each form properly.
        if (r.events == 1)
            //: %1 is an event source (a file or a folder)
            line("events:", Cli::tr("%1: one event").arg(r.source));
        else
            //: %1 is an event source (a file or a folder), %2 a number other than one
            line("events:", Cli::tr("%1: %2 events").arg(r.source).arg(r.events));
        // For an address, the line adds when its feed was last fetched and when its copy last
        // changed, in the local short format.
        if (feeds::isAddress(r.source)) {
            const feeds::FeedState state = feeds::feedState(r.source);
            //: %1 is a calendar's address, %2 when it was last fetched, %3 when its copy last changed
            line("events:", Cli::tr("%1: fetched %2, changed %3")
                                .arg(r.source, QLocale().toString(state.fetched.toLocalTime(), QLocale::ShortFormat),
                                     QLocale().toString(state.changed.toLocalTime(), QLocale::ShortFormat)));
        }
        // Only the first shownProblems problems are listed, in the report's order.
        for (int i = 0; i < std::min(int(r.problems.size()), shownProblems); ++i)
            line("events:", QStringLiteral("%1: %2").arg(r.source, r.problems.at(i)));
        if (r.problems.size() > shownProblems)
            //: %1 is an event source, %2 how many more events or files were skipped
            line("events:", Cli::tr("%1: and %2 more skipped").arg(r.source).arg(r.problems.size() - shownProblems));
    }

    // Standard output is flushed first, so the report comes before the problem that failure
    // prints.
    cliOut().flush();
    // The help text promises exit status 1 with the first problem and its fix on stderr.
    if (!problem.isEmpty())
        return failure(problem);
    cliOut() << Cli::tr("all is well") << "\n";
    return 0;
}

// The command takes no options or positionals, so runDoctor ignores its arguments.
const CliRegistration reg{
    {kProgram, "doctor", QT_TRANSLATE_NOOP("Cli", "Say why the wallpaper does or does not change"),
     QT_TRANSLATE_NOOP("Cli", "Prints the desktop backend and why it was chosen, the monitors, whether the tray program\n"
                              "runs (and its state, over the session bus), whether the settings and wallpaper files are\n"
                              "valid, and what the desktop shows now, saying whether it is the calendar wallpaper.\n"
                              "Exit status 0 when all is well; 1 with the first problem and its fix on stderr."),
     {},
     {}},
    runDoctor};

} // namespace
