#include "platform/desktops/Backends.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Other wlroots compositors (Hyprland, river, labwc, wayfire, ...) have no wallpaper of their
// own: a swaybg process draws it. We start a new one for every change (it reads the file anew)
// and then end the one we started last time, found through a pid file and checked by its
// command line so that a reused pid is never hit.

namespace {

QString pidFilePath()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return QFile::decodeName(runtime) + QStringLiteral("/pellucarion-diri-swaybg.pid");
    return QStringLiteral("/tmp/pellucarion-diri-swaybg-%1.pid").arg(getuid());
}

// Opens the pid file only when it is a regular file of this user's, never through a link: in /tmp
// another user could have put one there first.
int openOwnPidFile(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

qint64 readSwaybgPid(const QString &path)
{
    const int fd = openOwnPidFile(path, O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return 0;
    char text[32] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    return n > 0 ? QByteArray(text, int(n)).trimmed().toLongLong() : 0;
}

bool writeSwaybgPid(const QString &path, qint64 pid)
{
    const int fd = openOwnPidFile(path, O_WRONLY | O_CREAT | O_NONBLOCK); // a FIFO must not hold us
    if (fd < 0)
        return false;
    const QByteArray text = QByteArray::number(pid) + '\n';
    const bool written = ::ftruncate(fd, 0) == 0 && ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

namespace {

QList<QByteArray> commandLineOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QByteArray data = f.readAll();
    if (data.endsWith('\0'))
        data.chop(1);
    return data.split('\0');
}

bool isOurSwaybg(qint64 pid, const std::string &bmpPath)
{
    const QList<QByteArray> argv = commandLineOf(pid);
    if (argv.isEmpty() || !argv.first().endsWith("swaybg"))
        return false;
    return argv.contains(QByteArray(bmpPath.data(), qsizetype(bmpPath.size())));
}

class SwaybgWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("swaybg"); }

    void apply(const std::string &bmpPath) override
    {
        MonitorWallpapers one;
        one.layout = tidyMonitors({Monitor{QStringLiteral("*"), QRect(0, 0, 1, 1), 1, true}}, QString());
        one.files = {bmpPath};
        applyMonitors(one);
    }

    MonitorLayout monitors() const override { return findMonitors(DesktopBackend::Wlroots); }

    // One swaybg for every output: "-o NAME -i FILE -m fit" for each.
    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        const std::string &bmpPath = wallpapers.primaryFile();
        const QString swaybg = QStandardPaths::findExecutable(QStringLiteral("swaybg"));
        if (swaybg.isEmpty())
            throw DesktopError(QCoreApplication::translate("DesktopError", "swaybg is not installed; it draws the wallpaper on this Wayland desktop."));
        if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            throw DesktopError(QCoreApplication::translate("DesktopError", "swaybg needs a Wayland session (WAYLAND_DISPLAY is not set)."));
        QStringList arguments;
        for (std::size_t i = 0; i < wallpapers.layout.monitors.size(); ++i) {
            const std::string &file = wallpapers.files.at(i);
            if (!pathquoting::isValidUtf8(file))
                throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper path is not valid UTF-8, so swaybg cannot be given it."));
            // "fit" shows the whole picture on outputs of another shape, as the other backends do.
            arguments << QStringLiteral("-o") << wallpapers.layout.monitors[i].name << QStringLiteral("-i")
                      << QString::fromUtf8(file.data(), qsizetype(file.size())) << QStringLiteral("-m")
                      << QStringLiteral("fit");
        }

        const qint64 previous = readSwaybgPid(pidFilePath());

        QProcess process;
        process.setProgram(swaybg);
        process.setArguments(arguments);
        process.setStandardInputFile(QProcess::nullDevice());
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        qint64 pid = 0;
        if (!process.startDetached(&pid))
            throw DesktopError(QCoreApplication::translate("DesktopError", "Could not start swaybg."));
        // swaybg that cannot reach the compositor or read the file exits at once.
        QThread::msleep(400);
        if (!isOurSwaybg(pid, bmpPath))
            throw DesktopError(QCoreApplication::translate("DesktopError", "swaybg stopped at once: the compositor may not support it."));
        if (previous > 0 && previous != pid && isOurSwaybg(previous, bmpPath))
            ::kill(pid_t(previous), SIGTERM);
        writeSwaybgPid(pidFilePath(), pid);
    }
};

} // namespace

std::unique_ptr<DesktopWallpaper> makeSwaybgWallpaper()
{
    return std::make_unique<SwaybgWallpaper>();
}
