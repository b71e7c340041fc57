// show: the options window of the running tray program, or the tray program started with it.

#include "Command.h"

#include "service/TrayService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace {

// Started as a desktop launcher starts a program: a session of its own and its output nowhere,
// so that it neither writes its log into this terminal nor ends when the terminal closes.
bool startInOwnSession(const QString &program, const QStringList &args)
{
    // Everything the child needs is made before the fork: after it, only calls safe there.
    std::vector<QByteArray> bytes{QFile::encodeName(program)};
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        if (::setsid() < 0)
            ::_exit(127);
        // Once more, so that the program is nobody's child here and never a zombie of ours.
        const pid_t grandchild = ::fork();
        if (grandchild != 0)
            ::_exit(grandchild < 0 ? 127 : 0);
        const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
        if (null < 0 || ::dup2(null, 0) < 0 || ::dup2(null, 1) < 0 || ::dup2(null, 2) < 0)
            ::_exit(127);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int runShow(const cmdline::Arguments &)
{
    const TrayReply reply = TrayClient::call(QStringLiteral("Show"), {}, 10000);
    if (reply.reached)
        return reply.ok ? 0 : failure(reply.message);
    const QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("pellucarion-diri"));
    if (!QFileInfo(program).isExecutable())
        return failure(Cli::tr("no tray program runs, and none is installed at %1").arg(program));
    qCInfo(lcCli) << "no tray program runs; starting" << program;
    if (!startInOwnSession(program, {QStringLiteral("--show")}))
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
