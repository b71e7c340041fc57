#include "Command.h"
#include "Launch.h"

#include "compositor/RowStream.h"

#include "settings/Config.h"
#include "settings/Options.h"
#include "translations/Translations.h"

#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// Arguments are file-system bytes. Bytes that are not UTF-8 are carried in the QString as lone
// surrogates U+DC80..U+DCFF (one per byte), so that a path survives the round trip unchanged.
namespace {

int utf8Length(const unsigned char *p, std::size_t left)
{
    const unsigned char c = p[0];
    int n = c < 0x80 ? 1 : (c >= 0xC2 && c <= 0xDF) ? 2 : (c >= 0xE0 && c <= 0xEF) ? 3 : (c >= 0xF0 && c <= 0xF4) ? 4 : 0;
    if (n == 0 || std::size_t(n) > left)
        return 0;
    for (int i = 1; i < n; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    // No overlong forms, no surrogates, nothing above U+10FFFF.
    if ((c == 0xE0 && p[1] < 0xA0) || (c == 0xED && p[1] >= 0xA0) || (c == 0xF0 && p[1] < 0x90) ||
        (c == 0xF4 && p[1] >= 0x90))
        return 0;
    return n;
}

} // namespace

QString cliArgument(const char *bytes)
{
    QString out;
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    std::size_t left = std::strlen(bytes);
    while (left > 0) {
        const int n = utf8Length(p, left);
        if (n > 0) {
            out += QString::fromUtf8(reinterpret_cast<const char *>(p), n);
        } else {
            out += QChar(char16_t(0xDC00 + *p));
        }
        const std::size_t used = n > 0 ? std::size_t(n) : 1;
        p += used;
        left -= used;
    }
    return out;
}

std::string cliBytes(const QString &arg)
{
    std::string out;
    for (qsizetype i = 0; i < arg.size(); ++i) {
        const QChar c = arg[i];
        if (c.isHighSurrogate() && i + 1 < arg.size() && arg[i + 1].isLowSurrogate()) {
            out += QStringView(arg).mid(i, 2).toUtf8().toStdString();
            ++i;
        } else if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF) {
            out += char(c.unicode() - 0xDC00);
        } else {
            out += QString(c).toUtf8().toStdString();
        }
    }
    return out;
}

int usageError(const char *command, const QString &message)
{
    cliErr() << "pellucarion-diri-cli " << command << ": " << message << "\n"
             << Cli::tr("Try 'pellucarion-diri-cli %1 --help'.").arg(QLatin1String(command)) << "\n";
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

const OptionSetting *takeOptionFlag(const QStringList &args, int &i, ConfigRecord &record, QString *error)
{
    const QString &arg = args[i];
    const qsizetype equals = arg.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? arg : arg.left(equals);
    bool off = false;
    const OptionSetting *setting = optionForFlag(name.toStdString(), &off);
    if (!setting)
        return nullptr;
    QStringList words;
    for (const char *word : setting->words)
        words << QString::fromLatin1(word);
    if (setting->onOff()) {
        if (equals >= 0) {
            *error = Cli::tr("%1 takes no value").arg(name);
            return nullptr;
        }
        setting->set(record, off ? 0 : 1);
        return setting;
    }
    QString word;
    if (equals >= 0)
        word = arg.mid(equals + 1);
    else if (i + 1 < args.size())
        word = args[++i];
    const int value = word.isNull() ? -1 : optionValue(*setting, word.toStdString());
    if (value < 0) {
        const QString last = words.takeLast();
        //: %2 is a list of the flag's values, %3 the last one (they stay English): --corner takes top-right, ... or bottom-left
        *error = Cli::tr("%1 takes %2 or %3").arg(name, words.join(QStringLiteral(", ")), last);
        return nullptr;
    }
    setting->set(record, value);
    return setting;
}

QString optionFlagsHelp(const QString &defaults)
{
    //: The flags and their values stay English; keep the columns.
    return Cli::tr(
               "  --week-start DAY      the first column: sunday, monday or locale (the locale's own first day)\n"
               "  --week-numbers        ISO 8601 week numbers left of the grid (--no-week-numbers: none)\n"
               "  --corner CORNER       top-right, top-left, bottom-right or bottom-left\n"
               "  --calendar-size PCT   40, 60, 80 or 100 percent of the largest calendar\n"
               "                        (%1)\n")
        .arg(defaults);
}

static void printHelp()
{
    auto commands = cliCommands();
    std::sort(commands.begin(), commands.end(),
              [](const CliCommand &a, const CliCommand &b) { return qstrcmp(a.name, b.name) < 0; });
    cliOut() << Cli::tr("Usage: pellucarion-diri-cli COMMAND [ARGS...]\n"
                        "Calendar wallpapers from the command line, with the same code as the tray program.\n\n"
                        "Commands:\n");
    for (const auto &c : commands)
        cliOut() << "  " << QString::fromLatin1(c.name).leftJustified(10) << " " << Cli::tr(c.summary) << "\n";
    cliOut() << Cli::tr("\n  --help     show this help; COMMAND --help shows a command's own\n"
                        "  --version  show the version\n");
    cliOut().flush();
}

namespace {

std::unique_ptr<BitmapComposer> early;

int cliMain(int argc, char **argv)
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
    translations::install();
    QStringList args;
    for (int i = 1; i < argc; ++i) // argv as left by Qt, which takes out its own options
        args << cliArgument(argv[i]);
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
        if (first != QLatin1String(c.name))
            continue;
        const int status = c.run(args);
#if !defined(__SANITIZE_ADDRESS__)
        if (first == QLatin1String("compose") && !early) {
            // The bitmap is in place and nothing else is held: leave without taking Qt and the
            // font database down piece by piece (about 5 ms, a twentieth of a composition).
            cliOut().flush();
            cliErr().flush();
            std::fflush(nullptr);
            std::_Exit(status);
        }
#endif
        return status;
    }
    cliErr() << "pellucarion-diri-cli: " << Cli::tr("unknown command '%1'").arg(first) << "\n"
             << Cli::tr("Try 'pellucarion-diri-cli --help'.") << "\n";
    return 2;
}

} // namespace

std::unique_ptr<BitmapComposer> takeEarlyComposition()
{
    return std::move(early);
}

extern "C" __attribute__((visibility("default"))) int pellucarionDiriCliMain(int argc, char **argv,
                                                                           BitmapComposer *started)
{
    early.reset(started);
    const int status = cliMain(argc, argv);
    early.reset(); // never taken: it stops and leaves nothing behind
    return status;
}
