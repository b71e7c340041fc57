#include "wallpaper/StandardEnvironment.h"

#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "events/Events.h"
#include "imaging/Decoder.h"
#include "platform/desktops/DesktopFactory.h"
#include "platform/desktops/DesktopState.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"
#include "wallpaper/Logging.h"
#include "wallpaper/MonitorFiles.h"
#include "wallpaper/WallpaperRecord.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>

const char *const calendarMonitorsKey = settingskeys::calendarMonitors;

namespace {

// What the composition found for the desktop setting that follows it: the backend and, with
// several monitors, each one's file.
struct MonitorPlan {
    std::shared_ptr<DesktopWallpaper> desktop;
    MonitorWallpapers wallpapers;
    // What the files about to be set were made for and which they are, for the record once the
    // desktop has them; reused: they were not composed for this setting.
    std::string madeFor;
    std::vector<std::string> files; // all beside the wallpaper file
    bool reused = false;
    std::string setBy; // the desktop that took them
    // For a desktop that keeps a wallpaper for its dark style: that file, and its monitors'.
    std::string darkFile;
    MonitorWallpapers darkWallpapers;
};

// A desktop with a wallpaper for each style gets both with Legibility=auto: the dark one composed
// for the dark style, so that the calendar's box and colours are chosen on the darkened picture.
bool composesBothStyles(const DesktopWallpaper *desktop)
{
    return Config.legibility == 1 && desktop && desktop->keepsDarkWallpaper();
}

std::shared_ptr<DesktopWallpaper> sessionDesktop()
{
    try {
        return createDesktopWallpaper(wallpaperCommandSetting());
    } catch (const DesktopError &) {
        return nullptr; // said when the desktop is set, after the file is written
    }
}

// The monitors a composition for desktop is made for: none (the screen alone) when not every monitor
// gets its own.
MonitorLayout layoutFor(const InstallEnvironment &e, const std::shared_ptr<DesktopWallpaper> &desktop)
{
    return !e.everyMonitor ? MonitorLayout() : desktop ? desktop->monitors() : findMonitors(DesktopBackend::None);
}

// The files a composition for layout writes: file alone for one monitor.
std::vector<std::string> filesFor(const MonitorLayout &layout, const std::string &file, bool spanned)
{
    if (layout.monitors.size() <= 1)
        return {file};
    std::vector<std::string> files = monitorFilePaths(layout, file);
    if (spanned)
        files.push_back(spannedFilePath(file));
    return files;
}

void writeRecord(MonitorPlan &plan)
{
    if (plan.madeFor.empty())
        return;
    WallpaperRecord record;
    record.fingerprint = plan.madeFor + filesFingerprint(plan.files);
    record.setAt = std::time(nullptr);
    record.reused = plan.reused;
    record.desktop = !plan.setBy.empty() ? plan.setBy : plan.desktop ? plan.desktop->name().toStdString() : std::string();
    plan.madeFor.clear();
    // Without a record the next start composes anew: slower, never wrong.
    const std::string path = wallpaperRecordPath(plan.files.front());
    if (!writeWallpaperRecord(path, record))
        qCDebug(lcWallpaper) << "cannot write" << QString::fromLocal8Bit(path) << std::strerror(errno);
}

} // namespace

std::string compositionFingerprint(const std::string &picture, const InstallEnvironment &e, const MonitorLayout &layout,
                                   bool spanned)
{
    // What the pixels depend on: the picture, the day, the sizes, the calendar as the settings draw
    // it (every key of the settings store besides, so that no setting is forgotten here), the
    // event sources, and the monitors.
    const ComposeContext context = composeContextFromConfig(e.screen, e.today, e.locale, e.stretch);
    const LayoutContext &l = context.calendar.layout;
    std::string out = "picture " + fingerprintField(picture) + '\n' + filesFingerprint({picture});
    out += "day " + e.today.toString(Qt::ISODate).toStdString() + '\n';
    out += "screen " + std::to_string(e.screen.width()) + 'x' + std::to_string(e.screen.height()) + " stretch "
        + std::to_string(e.stretch) + " locale " + e.locale.name().toStdString() + '\n';
    out += "calendar size " + std::to_string(l.calendarSize) + " corner " + std::to_string(l.calendarPosition) + " first "
        + std::to_string(int(l.firstDayOfWeek)) + " numbers " + std::to_string(l.weekNumbers) + " agenda "
        + std::to_string(int(context.calendar.days.agendaMode)) + ' ' + std::to_string(context.calendar.days.agendaLines)
        + ' ' + std::to_string(Config.agendaDays) + " every " + std::to_string(e.calendarOnEveryMonitor) + " font "
        + fingerprintField(context.calendar.font) + '\n';
    for (const QString &source : e.eventSources)
        out += "events " + fingerprintField(source.toStdString()) + '\n';
    if (!e.eventSources.isEmpty()) {
        // The days the sources give now: a calendar changed while nobody was logged in, or an
        // agenda line that has ended since, makes another picture.
        const CalendarDays days = wallpaperContext(e, e.screen).calendar.days;
        for (const QDate &day : days.eventDays)
            out += "event " + day.toString(Qt::ISODate).toStdString() + '\n';
        for (const QDate &day : days.holidays)
            out += "holiday " + day.toString(Qt::ISODate).toStdString() + '\n';
        for (const AgendaEntry &a : days.agenda)
            out += "agenda " + a.start.toString(Qt::ISODate).toStdString() + ' ' + a.end.toString(Qt::ISODate).toStdString()
                + ' ' + std::to_string(a.allDay) + ' ' + fingerprintField(a.summary.toStdString()) + '\n';
    }
    QSettings store(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    QStringList keys = store.allKeys();
    keys.sort();
    for (const QString &key : keys)
        out += "setting " + fingerprintField(key.toStdString()) + '='
            + fingerprintField(store.value(key).toStringList().join(QChar(0x1f)).toStdString()) + '\n';
    out += "monitors " + std::to_string(e.everyMonitor) + " spanned " + std::to_string(spanned) + '\n';
    for (const Monitor &m : layout.monitors)
        out += "monitor " + fingerprintField(describeMonitor(m).toStdString()) + '\n';
    return out;
}

void addUserDays(ComposeContext &context, const QStringList &sources, const QDate &today, const QDateTime &clock)
{
    if (sources.isEmpty())
        return;
    // The agenda starts now, or at the start of the day asked for (a wallpaper of another day).
    const QDateTime now = clock.date() == today ? clock : today.startOfDay();
    CalendarDays &days = context.calendar.days;
    days = calendarDaysOf(sources, now, days.agendaMode, Config.agendaDays, days.agendaLines,
                          context.calendar.layout.months);
}

ComposeContext wallpaperContext(const InstallEnvironment &e, const QSize &screen)
{
    ComposeContext context = composeContextFromConfig(screen, e.today, e.locale, e.stretch);
    context.dark = e.darkStyle;
    addUserDays(context, e.eventSources, e.today,
                e.now ? QDateTime::fromSecsSinceEpoch(e.now()) : QDateTime::currentDateTime());
    return context;
}

MonitorWallpapers composeMonitorWallpapers(const std::string &picture, const InstallEnvironment &e,
                                           const std::string &file, const MonitorLayout &layout, bool spanned,
                                           const std::vector<std::string> &taken)
{
    MonitorWallpapers made;
    made.layout = layout;
    if (layout.monitors.size() <= 1) {
        // One monitor: the one screen, as it has always been composed. Its size is the desktop's
        // word where the desktop told it (a job without a display connection).
        const QSize screen = layout.monitors.empty() ? e.screen : layout.monitors.front().geometry.size();
        composeWallpaperFile(picture, screen.width(), screen.height(), wallpaperContext(e, screen), file);
        made.files = {file};
        return made;
    }
    made.files = monitorFilePaths(layout, file, taken);
    std::vector<WallpaperFile> files;
    for (std::size_t i = 0; i < layout.monitors.size(); ++i) {
        const QSize size = layout.monitors[i].geometry.size();
        files.push_back({size.width(), size.height(), e.calendarOnEveryMonitor || i == layout.primaryIndex(),
                         made.files[i]});
    }
    composeWallpaperFiles(picture, files, wallpaperContext(e, e.screen));
    if (spanned) {
        // Positions are device pixels on X11 (scale 1) but logical on Wayland: there they are
        // taken at the largest scale, so that no monitor's part covers another's.
        double scale = 1;
        for (const Monitor &m : layout.monitors)
            scale = std::max(scale, m.scale);
        const QPoint origin = layout.bounds().topLeft();
        std::vector<SpannedPart> parts;
        QSize size;
        for (std::size_t i = 0; i < layout.monitors.size(); ++i) {
            const QRect &g = layout.monitors[i].geometry;
            const QPoint place(int(std::lround((g.x() - origin.x()) * scale)), int(std::lround((g.y() - origin.y()) * scale)));
            parts.push_back({made.files[i], place});
            size = size.expandedTo(QSize(place.x() + g.width(), place.y() + g.height()));
        }
        made.spanned = spannedFilePath(file);
        composeSpannedFile(parts, size, made.spanned);
    }
    return made;
}

WallpaperCommand wallpaperCommandSetting()
{
    const QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    return WallpaperCommand::fromSetting(settings.value(QLatin1String(settingskeys::wallpaperCommand)).toString(),
                                         settings.fileName());
}

bool calendarOnEveryMonitorSetting()
{
    const QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    return settings.value(QLatin1String(calendarMonitorsKey)).toString().trimmed().compare(QLatin1String("all"), Qt::CaseInsensitive) == 0;
}

InstallEnvironment standardInstallEnvironment(bool stretch, const QSize &screen, std::shared_ptr<DesktopWallpaper> desktop)
{
    InstallEnvironment env;
    env.stretch = stretch;
    env.screen = screen;
    env.today = QDate::currentDate();
    env.now = [] { return std::int32_t(std::time(nullptr)); };
    // Test hook: when PELLUCARION_DIRI_TODAY_FILE names a file holding a date YYYY-MM-DD, that date
    // stands in for today, read anew each time (the end-to-end tests move it to force a new day);
    // "YYYY-MM-DD HH:MM:SS" sets the clock as well (local time), for the timed changes.
    // Unset, unreadable or not a date: the clock rules.
    if (const QByteArray file = qgetenv("PELLUCARION_DIRI_TODAY_FILE"); !file.isEmpty()) {
        QFile f(QFile::decodeName(file));
        if (f.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromLatin1(f.read(19));
            const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
            if (date.isValid())
                env.today = date;
            const QDateTime moment = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            if (date.isValid() && moment.isValid())
                env.now = [seconds = std::int32_t(moment.toSecsSinceEpoch())] { return seconds; };
        }
    }
    env.locale = QLocale();
    env.wallpaperFile = wallpaperFilePath();
    env.calendarOnEveryMonitor = calendarOnEveryMonitorSetting();
    env.eventSources = events::savedEventSources();
    env.compose = [](const std::string &picture, const InstallEnvironment &e) {
        return composeWallpaper(picture, e.screen.width(), e.screen.height(), wallpaperContext(e, e.screen));
    };
    env.save = [](const QImage &canvas, const std::string &file) { saveBmp(canvas, file); };
    const auto plan = std::make_shared<MonitorPlan>();
    // Straight into the file: the desktop waits for the decoder rather than for a full canvas.
    env.composeToFile = [plan, desktop](const std::string &picture, const InstallEnvironment &e, const std::string &file) {
        try {
            plan->desktop = desktop ? desktop : sessionDesktop();
            plan->wallpapers = {};
            plan->darkFile.clear();
            plan->darkWallpapers = {};
            const bool bothStyles = composesBothStyles(plan->desktop.get());
            const MonitorLayout layout = layoutFor(e, plan->desktop);
            // Recorded before they are written, so that a file or temporary a crash leaves is known.
            const bool spanned = plan->desktop && plan->desktop->spansMonitors();
            const std::string dark = darkFilePath(file);
            std::vector<std::string> files;
            if (layout.monitors.size() > 1) {
                files = monitorFilePaths(layout, file);
                if (spanned)
                    files.push_back(spannedFilePath(file));
            }
            if (bothStyles) {
                const std::vector<std::string> light = files;
                files.push_back(dark);
                if (layout.monitors.size() > 1) {
                    for (const std::string &f : monitorFilePaths(layout, dark, light))
                        files.push_back(f);
                    if (spanned)
                        files.push_back(spannedFilePath(dark));
                }
            }
            if (!files.empty() && !recordMonitorFiles(file, files))
                throw BmpWriteError("Cannot write " + monitorRecordPath(file) + ": " + std::strerror(errno));
            // Such a desktop picks the style's file itself: the first is the light style's.
            InstallEnvironment light = e;
            if (plan->desktop && plan->desktop->keepsDarkWallpaper())
                light.darkStyle = false;
            // Read before the composition reads the calendars: a change in between makes the
            // record disagree, never the picture.
            plan->madeFor.clear();
            std::string madeFor = compositionFingerprint(picture, e, layout, spanned);
            MonitorWallpapers made = composeMonitorWallpapers(picture, light, file, layout, spanned);
            std::vector<std::string> keep = made.files;
            keep.push_back(made.spanned);
            if (bothStyles) {
                InstallEnvironment darkEnv = e;
                darkEnv.darkStyle = true;
                MonitorWallpapers madeDark = composeMonitorWallpapers(picture, darkEnv, dark, layout, spanned, made.files);
                keep.insert(keep.end(), madeDark.files.begin(), madeDark.files.end());
                keep.push_back(madeDark.spanned);
                plan->darkFile = dark;
                if (madeDark.files.size() > 1)
                    plan->darkWallpapers = std::move(madeDark);
            }
            removeStaleMonitorFiles(file, keep);
            plan->madeFor = std::move(madeFor);
            plan->files = filesFor(layout, file, spanned);
            plan->reused = false;
            if (made.files.size() > 1)
                plan->wallpapers = std::move(made);
        } catch (const BmpWriteError &error) {
            throw InstallError(picture, InstallError::Save, error.what());
        } catch (const std::exception &error) {
            throw InstallError(picture, InstallError::Compose, errorText(error));
        }
    };
    env.setDesktop = [plan, desktop](const std::string &file) {
        std::shared_ptr<DesktopWallpaper> chosen = desktop;
        if (!chosen) {
            const WallpaperCommand command = wallpaperCommandSetting();
            QString why;
            const DesktopBackend backend = chooseDesktopBackend(DesktopProbe::current(command), &why);
            if (!plan->desktop) // else said when the composition chose it
                qCDebug(lcWallpaper).noquote() << "desktop backend" << desktopBackendName(backend) << "because" << why;
            if (backend == DesktopBackend::None)
                createDesktopWallpaper(command)->apply(file); // throws, naming the setting to use
            // The user's own wallpaper is kept before the first change, for `restore`.
            keepUsersWallpaper(backend, file);
            chosen = plan->desktop ? plan->desktop
                                   : std::shared_ptr<DesktopWallpaper>(createDesktopWallpaper(backend, command));
        }
        const bool monitors = plan->wallpapers.files.size() > 1 && plan->wallpapers.primaryFile() == file;
        // The dark style's file made with this one; for the file set again as it is, the one beside it.
        std::string dark = plan->darkFile;
        if (dark.empty() && composesBothStyles(chosen.get()) && QFileInfo(QFile::decodeName(QByteArray::fromStdString(darkFilePath(file)))).isFile())
            dark = darkFilePath(file);
        if (monitors && !dark.empty() && plan->darkWallpapers.files.size() > 1)
            chosen->applyMonitorsWithDark(plan->wallpapers, plan->darkWallpapers);
        else if (monitors)
            chosen->applyMonitors(plan->wallpapers);
        else if (!dark.empty())
            chosen->applyWithDark(file, dark);
        else
            chosen->apply(file);
        plan->setBy = chosen->name().toStdString();
    };
    env.reusable = [plan, desktop](const std::string &picture, const InstallEnvironment &e) {
        plan->desktop = desktop ? desktop : sessionDesktop();
        const MonitorLayout layout = layoutFor(e, plan->desktop);
        const bool spanned = plan->desktop && plan->desktop->spansMonitors();
        const std::vector<std::string> files = filesFor(layout, e.wallpaperFile, spanned);
        std::string madeFor = compositionFingerprint(picture, e, layout, spanned);
        const std::optional<WallpaperRecord> record = readWallpaperRecord(wallpaperRecordPath(e.wallpaperFile));
        if (!record || record->fingerprint != madeFor + filesFingerprint(files))
            return false;
        plan->wallpapers = {};
        if (layout.monitors.size() > 1) {
            plan->wallpapers.layout = layout;
            plan->wallpapers.files.assign(files.begin(), files.begin() + std::ptrdiff_t(layout.monitors.size()));
            if (spanned)
                plan->wallpapers.spanned = files.back();
        }
        plan->madeFor = std::move(madeFor);
        plan->files = files;
        plan->reused = true;
        return true;
    };
    env.recordSet = [plan] { writeRecord(*plan); };
    return env;
}
