/*
 * Sets the wallpaper by running a configured program. Placeholders in the command line are
 * expanded with the image path, and the program runs with merged output and no input while this
 * thread waits. The wait is polled every 100 ms against a 30-second limit and a process-wide flag
 * that interruptDesktopCalls sets; either one kills the child. A failed start, crash, non-zero
 * exit, timeout or interruption becomes a DesktopError, and crashes and non-zero exits also carry
 * up to 400 characters of output.
 */
#include "platform/desktops/Backends.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <atomic>

namespace {

// Set once and never cleared, so after interruptDesktopCalls any later command still running after
// its first 100 ms wait is killed.
std::atomic<bool> interrupted{false};

class CommandWallpaper final : public DesktopWallpaper {
public:
    CommandWallpaper(QString name, QStringList commandLine)
        : m_name(std::move(name)), m_commandLine(std::move(commandLine))
    {
    }
    QString name() const override { return m_name; }

    void apply(const std::string &bmpPath) override { run(bmpPath, {}); }

    // Leaves it to pathquoting to decide from the command line whether the command takes a spanned
    // picture.
    bool spansMonitors() const override { return pathquoting::commandSpans(m_commandLine); }

    // "%f" is the primary monitor's file, "%F" the picture spanning all of them.
    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        run(wallpapers.primaryFile(), wallpapers.spanned);
    }

private:
    void run(const std::string &bmpPath, const std::string &spanned)
    {
        if (m_commandLine.isEmpty())
            throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper command is empty."));
        // QProcess takes QString arguments, so a path that is not UTF-8 could not be passed on
        // byte for byte.
        if (!pathquoting::isValidUtf8(bmpPath) || !pathquoting::isValidUtf8(spanned))
            throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper path is not valid UTF-8, so no command can be given it."));
        // An empty spanned path is passed as a null QString rather than an empty one.
        const QStringList argv = pathquoting::expandCommand(
            m_commandLine, QString::fromUtf8(bmpPath.data(), qsizetype(bmpPath.size())),
            spanned.empty() ? QString() : QString::fromUtf8(spanned.data(), qsizetype(spanned.size())));
        QProcess process;
        // Merged stdout and stderr are read together into the error text; stdin comes from the
        // null device, so the command gets end-of-file if it reads input.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        process.start(argv.first(), argv.mid(1));
        // Allows up to 10 seconds to start; a missing program fails here.
        if (!process.waitForStarted(10000))
            throw DesktopError(QCoreApplication::translate("DesktopError", "Could not start the wallpaper command %1: %2")
                                   .arg(argv.first(), process.errorString()));
        // Waited for in short steps, so that the program's end does not wait for the command.
        const QDeadlineTimer limit(30000);
        while (!process.waitForFinished(100)) {
            // waitForFinished also returns false once the process has ended, so the state check
            // ends the loop instead of spinning until the limit.
            if (process.state() == QProcess::NotRunning)
                break;
            if (interrupted.load() || limit.hasExpired()) {
                process.kill();
                // Gives the killed process up to 2 seconds to end before throwing.
                process.waitForFinished(2000);
                if (interrupted.load())
                    throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper command %1 was stopped: the program is ending.").arg(argv.first()));
                throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper command %1 did not finish within 30 seconds.").arg(argv.first()));
            }
        }
        // Output is read only after the command ends, then trimmed and cut to 400 characters.
        const QString output = QString::fromLocal8Bit(process.readAll()).trimmed().left(400);
        if (process.exitStatus() != QProcess::NormalExit)
            throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper command %1 crashed. %2").arg(argv.first(), output));
        // Any non-zero code fails: exit code 2 gives "failed (exit status 2)" followed by the
        // output.
        if (process.exitCode() != 0)
            throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper command %1 failed (exit status %2). %3")
                                   .arg(argv.first())
                                   .arg(process.exitCode())
                                   .arg(output));
    }

    QString m_name;
    QStringList m_commandLine;
};

} // namespace

// Only sets the flag; a running command is stopped at its next 100 ms check.
void interruptDesktopCalls() { interrupted.store(true); }

std::unique_ptr<DesktopWallpaper> makeCommandWallpaper(const QString &name, const QStringList &commandLine)
{
    return std::make_unique<CommandWallpaper>(name, commandLine);
}
