// show: the options window of the running tray program, or the tray program started with it.

#include "Command.h"

#include "service/TrayService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

int runShow(const cmdline::Arguments &)
{
    const TrayReply reply = TrayClient::call(QStringLiteral("Show"), {}, 10000);
    if (reply.reached)
        return reply.ok ? 0 : failure(reply.message);
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("pellucarion-diri"));
    if (!QFileInfo(program).isExecutable())
        return failure(Cli::tr("no tray program runs, and none is installed at %1").arg(program));
    qCInfo(lcCli) << "no tray program runs; starting" << program;
    if (!QProcess::startDetached(program, {QStringLiteral("--show")}))
        return failure(Cli::tr("cannot start %1").arg(program));
    return 0;
}

const CliRegistration reg{
    {kProgram, "show", QT_TRANSLATE_NOOP("Cli", "Show the tray program's options window (starting it when needed)"),
     QT_TRANSLATE_NOOP("Cli", "Shows the options window of the running tray program; when none runs, starts the\n"
                              "tray program (the one installed beside this tool) with its window shown."),
     {},
     {}},
    runShow};

} // namespace
