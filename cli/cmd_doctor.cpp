// doctor: why the wallpaper does (not) change. Prints what the program would use and finds, and
// reads back what the desktop shows; exits 1 with the first problem and its fix in one sentence.

#include "Command.h"

#include "platform/DesktopState.h"
#include "platform/DesktopWallpaper.h"
#include "platform/SingleInstance.h"
#include "service/TrayService.h"
#include "settings/Config.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QtEndian>

namespace {

QString decoded(const std::string &bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

void line(const QString &what, const QString &text) { cliOut() << what.leftJustified(15) << text << "\n"; }

// A standard uncompressed BMP of width x height whose size matches its header; empty when good.
QString bmpProblem(const QString &path, QSize *size)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot be read: %1").arg(f.errorString());
    const QByteArray head = f.read(54);
    if (head.size() < 54 || !head.startsWith("BM"))
        return QStringLiteral("is not a BMP file");
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(head.constData() + at); };
    const auto s32 = [&](int at) { return qFromLittleEndian<qint32>(head.constData() + at); };
    if (u32(2) != quint64(f.size()))
        return QStringLiteral("is cut short (%1 of %2 bytes)").arg(f.size()).arg(u32(2));
    *size = QSize(s32(18), std::abs(s32(22)));
    return {};
}

int runDoctor(const cmdline::Arguments &)
{
    QString problem; // the first one found, with its fix
    auto found = [&problem](const QString &p) {
        if (problem.isEmpty())
            problem = p;
    };

    // The desktop.
    QString why;
    const DesktopProbe probe = DesktopProbe::current();
    const DesktopBackend backend = chooseDesktopBackend(probe, &why);
    if (backend == DesktopBackend::None) {
        line(QStringLiteral("desktop:"), QStringLiteral("none fits (%1)").arg(why));
        const QString conf = QSettings(QString::fromLatin1(organizationName), QString::fromLatin1(productName)).fileName();
        found(QStringLiteral("no way to set the wallpaper on this desktop: set WallpaperCommand in %1, "
                             "for example WallpaperCommand=feh --bg-scale %f.")
                  .arg(conf));
    } else {
        line(QStringLiteral("desktop:"), QStringLiteral("%1, because %2").arg(desktopBackendName(backend), why));
    }

    // The monitors, as the program sees them (the wallpaper is made for the primary one).
    const QList<QScreen *> screens = QGuiApplication::screens();
    if (QGuiApplication::platformName() == QLatin1String("offscreen") || screens.isEmpty()) {
        line(QStringLiteral("monitors:"), QStringLiteral("no display (the wallpaper is made at 1920x1080)"));
    } else {
        for (const QScreen *s : screens) {
            const QRect g = s->geometry();
            const QSize px = (QSizeF(g.size()) * s->devicePixelRatio()).toSize();
            line(QStringLiteral("monitor:"), QStringLiteral("%1 %2x%3 at %4,%5%6")
                                                  .arg(s->name())
                                                  .arg(px.width())
                                                  .arg(px.height())
                                                  .arg(g.x())
                                                  .arg(g.y())
                                                  .arg(s == QGuiApplication::primaryScreen() ? QStringLiteral(" (primary)") : QString()));
        }
    }

    // The tray program.
    SingleInstanceLock lock;
    const bool locked = !lock.tryLock(QStringLiteral("PELLUCARION"));
    lock.release();
    if (TrayClient::running()) {
        const int policy = TrayClient::property(QStringLiteral("Policy")).toInt();
        const QString picture = TrayClient::property(QStringLiteral("CurrentPicture")).toString();
        const QString date = TrayClient::property(QStringLiteral("InstallDate")).toString();
        const QString error = TrayClient::property(QStringLiteral("LastError")).toString();
        const bool tray = TrayClient::property(QStringLiteral("Tray")).toBool();
        line(QStringLiteral("tray program:"),
             QStringLiteral("runs%1; policy \"%2\"; picture %3, installed %4")
                 .arg(tray ? QString() : QStringLiteral(" (no notification area: reach it with 'pellucarion-diri-cli show')"),
                      QString::fromLatin1(policyCaptions[std::size_t(std::clamp(policy, 0, policyCount - 1))]),
                      picture.isEmpty() ? QStringLiteral("none yet") : picture, date.isEmpty() ? QStringLiteral("never") : date));
        if (!error.isEmpty()) {
            line(QStringLiteral("last error:"), error);
            found(QStringLiteral("the tray program's last installation failed (%1): fix that, then run "
                                 "'pellucarion-diri-cli redraw'.")
                      .arg(error));
        }
    } else if (locked) {
        line(QStringLiteral("tray program:"), QStringLiteral("runs, but is not on the session bus"));
        found(QStringLiteral("the tray program runs but cannot be reached over the session bus "
                             "(DBUS_SESSION_BUS_ADDRESS): end it from its menu and start it again in this session."));
    } else {
        line(QStringLiteral("tray program:"), QStringLiteral("not running (start it: pellucarion-diri; at login: "
                                                             "pellucarion-diri-cli autostart on)"));
    }

    // The files.
    const QString settings = decoded(settingsFilePath());
    ConfigRecord record;
    if (!QFileInfo::exists(settings)) {
        line(QStringLiteral("settings:"), QStringLiteral("%1 not written yet (defaults)").arg(settings));
    } else {
        QFile f(settings);
        const QByteArray data = f.open(QIODevice::ReadOnly) ? f.read(settingsFileSize + 1) : QByteArray();
        if (data.size() != settingsFileSize || !data.startsWith("**PELLUC_DIRI**")) {
            line(QStringLiteral("settings:"), QStringLiteral("%1 is damaged (%2 bytes)").arg(settings).arg(data.size()));
            found(QStringLiteral("the settings file %1 is damaged: delete it, and the program writes a new one "
                                 "the next time its window is hidden.")
                      .arg(settings));
        } else {
            record.load();
            line(QStringLiteral("settings:"), QStringLiteral("%1 valid; picture %2, installed %3")
                                                  .arg(settings,
                                                       record.currentImage.empty() ? QStringLiteral("none")
                                                                                   : decoded(record.currentImage),
                                                       QDate(record.installYear, record.installMonth, record.installDay)
                                                           .toString(Qt::ISODate)));
        }
    }
    const std::string wallpaper = wallpaperFilePath();
    const QString wallpaperText = decoded(wallpaper);
    const bool wallpaperMade = QFileInfo::exists(wallpaperText);
    if (!wallpaperMade) {
        line(QStringLiteral("wallpaper:"), QStringLiteral("%1 not made yet").arg(wallpaperText));
    } else {
        QSize size;
        const QString bad = bmpProblem(wallpaperText, &size);
        if (bad.isEmpty()) {
            line(QStringLiteral("wallpaper:"), QStringLiteral("%1 valid, %2x%3").arg(wallpaperText).arg(size.width()).arg(size.height()));
        } else {
            line(QStringLiteral("wallpaper:"), QStringLiteral("%1 %2").arg(wallpaperText, bad));
            found(QStringLiteral("the wallpaper file %1 %2: run 'pellucarion-diri-cli redraw' to make it again.")
                      .arg(wallpaperText, bad));
        }
    }

    // What the desktop shows now.
    if (backend != DesktopBackend::None && desktopStateReadable(backend)) {
        try {
            const QStringList shown = shownPictures(backend, readDesktopState(backend));
            QStringList others;
            for (const QString &p : shown)
                if (!isOurWallpaper(p, wallpaper))
                    others << p;
            if (shown.isEmpty())
                line(QStringLiteral("desktop shows:"), QStringLiteral("nothing that can be read back"));
            else if (others.isEmpty())
                line(QStringLiteral("desktop shows:"), QStringLiteral("%1 (ours)").arg(shown.first()));
            else {
                line(QStringLiteral("desktop shows:"), QStringLiteral("%1 (not ours)").arg(others.join(QStringLiteral(", "))));
                if (wallpaperMade)
                    found(QStringLiteral("the desktop shows %1 instead of the calendar wallpaper (set behind the "
                                         "program's back?): run 'pellucarion-diri-cli redraw' to set it again.")
                              .arg(others.first()));
            }
        } catch (const DesktopError &e) {
            line(QStringLiteral("desktop shows:"), QStringLiteral("cannot be read: %1").arg(QString::fromUtf8(e.what())));
            found(QStringLiteral("the desktop's settings cannot be read (%1): start the desktop's settings service "
                                 "or run in the desktop session.")
                      .arg(QString::fromUtf8(e.what())));
        }
    } else if (backend != DesktopBackend::None) {
        line(QStringLiteral("desktop shows:"), QStringLiteral("cannot be read back on %1").arg(desktopBackendName(backend)));
    }
    if (desktopStateReadable(backend)) {
        const std::optional<QJsonObject> kept = loadKeptState(backend);
        line(QStringLiteral("kept:"), !kept ? QStringLiteral("nothing")
                                     : kept->value(QStringLiteral("showedOurs")).toBool()
                                         ? QStringLiteral("nothing (the desktop showed the calendar wallpaper already)")
                                         : QStringLiteral("the desktop's own wallpaper (restore gives it back)"));
    }
    cliOut().flush();
    if (!problem.isEmpty())
        return failure(problem);
    cliOut() << "all is well\n";
    return 0;
}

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
