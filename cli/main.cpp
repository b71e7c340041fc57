#include "Command.h"

#include "settings/Config.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

std::vector<CliCommand> &cliCommands()
{
    static std::vector<CliCommand> commands;
    return commands;
}

QTextStream &cliOut()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream &cliErr()
{
    static QTextStream s(stderr);
    return s;
}

int usageError(const char *command, const QString &message)
{
    cliErr() << "pellucarion-diri-cli " << command << ": " << message << "\n"
             << "Try 'pellucarion-diri-cli " << command << " --help'.\n";
    cliErr().flush();
    return 2;
}

int failure(const QString &message)
{
    QString line = message.trimmed();
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    cliErr() << "pellucarion-diri-cli: " << line << "\n";
    cliErr().flush();
    return 1;
}

static void printHelp()
{
    auto commands = cliCommands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return qstrcmp(a.name, b.name) < 0; });
    cliOut() << "Usage: pellucarion-diri-cli COMMAND [ARGS...]\n"
             << "Calendar wallpapers from the command line, with the same code as the tray program.\n\n"
             << "Commands:\n";
    for (const auto &c : commands)
        cliOut() << "  " << QString::fromLatin1(c.name).leftJustified(10) << " " << c.summary << "\n";
    cliOut() << "\n  --help     show this help; COMMAND --help shows a command's own\n"
             << "  --version  show the version\n";
    cliOut().flush();
}

int main(int argc, char **argv)
{
    // Text drawing needs a QGuiApplication; no window is ever shown, so any platform serves.
    // A list lets Qt fall back when a display's plugin is missing or the display is gone (cron):
    // the tool must never abort for want of a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        QByteArray platforms;
        if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            platforms += "wayland;";
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            platforms += "xcb;";
        qputenv("QT_QPA_PLATFORM", platforms + "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
            qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    }
    // The tool speaks for itself on stderr; Qt's own chatter (a missing XDG_RUNTIME_DIR under
    // cron, font notes) would break the one-line error convention. PD_QT_DEBUG shows it again.
    if (qEnvironmentVariableIsEmpty("PD_QT_DEBUG"))
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &msg) {
            if (type == QtFatalMsg)
                std::fprintf(stderr, "%s\n", qPrintable(msg));
        });
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        printHelp();
        return 2;
    }
    const QString first = args.takeFirst();
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        printHelp();
        return 0;
    }
    if (first == QLatin1String("--version")) {
        cliOut() << "pellucarion-diri-cli " << productVersion << "\n";
        return 0;
    }
    for (const auto &c : cliCommands()) {
        if (first == QLatin1String(c.name))
            return c.run(args);
    }
    cliErr() << "pellucarion-diri-cli: unknown command '" << first << "'\n"
             << "Try 'pellucarion-diri-cli --help'.\n";
    return 2;
}
