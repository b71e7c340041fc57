#include "wallpaper/StandardEnvironment.h"

#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "platform/DesktopState.h"
#include "platform/DesktopWallpaper.h"
#include "wallpaper/Logging.h"

#include <QDateTime>
#include <QFile>
#include <ctime>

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
    env.compose = [](const std::string &picture, const InstallEnvironment &e) {
        return composeWallpaper(picture, e.screen.width(), e.screen.height(),
                                composeContextFromConfig(e.screen, e.today, e.locale, e.stretch));
    };
    env.save = [](const QImage &canvas, const std::string &file) { saveBmp(canvas, file); };
    // Straight into the file: the desktop waits for the decoder rather than for a full canvas.
    env.composeToFile = [](const std::string &picture, const InstallEnvironment &e, const std::string &file) {
        try {
            composeWallpaperFile(picture, e.screen.width(), e.screen.height(),
                                 composeContextFromConfig(e.screen, e.today, e.locale, e.stretch), file);
        } catch (const BmpWriteError &error) {
            throw InstallError(picture, InstallError::Save, error.what());
        } catch (const std::exception &error) {
            throw InstallError(picture, InstallError::Compose, error.what());
        }
    };
    env.setDesktop = [desktop](const std::string &file) {
        if (desktop) {
            desktop->apply(file);
            return;
        }
        QString why;
        const DesktopBackend backend = chooseDesktopBackend(DesktopProbe::current(), &why);
        qCDebug(lcWallpaper).noquote() << "desktop backend" << desktopBackendName(backend) << "because" << why;
        if (backend == DesktopBackend::None)
            createDesktopWallpaper()->apply(file); // throws, naming the setting to use
        // The user's own wallpaper is kept before the first change, for `restore`.
        keepUsersWallpaper(backend, file);
        createDesktopWallpaper(backend)->apply(file);
    };
    return env;
}
