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

} // namespace

void addUserDays(ComposeContext &context, const QStringList &sources, const QDate &today, const QDateTime &clock)
{
    if (sources.isEmpty())
        return;
    // The agenda starts now, or at the start of the day asked for (a wallpaper of another day).
    const QDateTime now = clock.date() == today ? clock : today.startOfDay();
    CalendarDays &days = context.calendar.days;
    days = calendarDaysOf(sources, now, days.agendaMode, Config.agendaDays, days.agendaLines);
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
            const MonitorLayout layout = !e.everyMonitor ? MonitorLayout()
                : plan->desktop                          ? plan->desktop->monitors()
                                                         : findMonitors(DesktopBackend::None);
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
    };
    return env;
}
