#include "platform/Browser.h"

#include <QDesktopServices>
#include <QList>
#include <QProcess>
#include <QStandardPaths>

namespace {

// xdg-open calls still running. They are left alone when the program ends, since on some desktops
// xdg-open waits for the browser it started; kept reachable so leak checkers do not count them.
QList<QProcess *> &running()
{
    static auto *list = new QList<QProcess *>;
    return *list;
}

} // namespace

void openUrl(const QUrl &url, std::function<void(bool opened)> done)
{
    auto tell = [done = std::move(done)](bool opened) {
        if (done)
            done(opened);
    };
    if (!url.isValid() || url.isEmpty()) {
        tell(false);
        return;
    }
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty()) {
        // Qt's own search for a browser; it can only tell whether one was started.
        tell(QDesktopServices::openUrl(url));
        return;
    }
    // QDesktopServices would start xdg-open detached and call that success even when xdg-open
    // then finds no browser; its exit status is what tells.
    auto *process = new QProcess;
    process->setProgram(xdgOpen);
    process->setArguments({url.toString(QUrl::FullyEncoded)}); // a scheme first: never an option
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels); // its own complaint stays on stderr
    running().append(process);
    auto finish = [process, tell](bool opened) {
        running().removeOne(process);
        process->deleteLater();
        tell(opened);
    };
    QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) // no finished() follows
            finish(false);
    });
    process->start();
}
