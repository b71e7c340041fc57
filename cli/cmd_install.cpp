// pellucarion-diri-cli install PICTURE, random, next, redraw: one installation, made by the
// running tray program when there is one (so that it keeps the new picture), alone otherwise.
#include "Command.h"
#include "InstallCommands.h"

#include "platform/Screen.h"
#include "service/TrayService.h"
#include "settings/Config.h"
#include "settings/Options.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
#include "wallpaper/Scheduler.h"
#include "wallpaper/StandardEnvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace {

// The arguments as the kernel passed them: a path that is not valid in the locale's encoding
// must reach the file system unchanged, and QString cannot carry such bytes.
std::vector<std::string> rawArguments()
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    const std::string all((std::istreambuf_iterator<char>(in)), {});
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < all.size()) {
        const std::size_t end = all.find('\0', start);
        out.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// The bytes of each argument, found in order among the raw ones; the decoded text's encoding
// when the process arguments cannot be read.
std::vector<std::string> argumentBytes(const QStringList &args)
{
    const std::vector<std::string> raw = rawArguments();
    std::vector<std::string> out;
    std::size_t pos = 0;
    for (const QString &arg : args) {
        std::string bytes = cliBytes(arg);
        for (std::size_t i = pos; i < raw.size(); ++i) {
            if (QFile::decodeName(QByteArray::fromStdString(raw[i])) == arg) {
                bytes = raw[i];
                pos = i + 1;
                break;
            }
        }
        out.push_back(std::move(bytes));
    }
    return out;
}

std::string absolute(const std::string &path)
{
    if (path.empty() || path[0] == '/')
        return path;
    // The tray program reopens the current picture later from another directory.
    char cwd[4096];
    if (!::getcwd(cwd, sizeof cwd))
        return path;
    return joinPath(cwd, path);
}

std::optional<QSize> parseSize(const QString &text)
{
    static const QRegularExpression re(QStringLiteral("^([1-9][0-9]{0,4})[xX]([1-9][0-9]{0,4})$"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QSize size(m.captured(1).toInt(), m.captured(2).toInt());
    if (size.width() > 16384 || size.height() > 16384)
        return std::nullopt;
    return size;
}

void printHelp(InstallMode mode)
{
    switch (mode) {
    case InstallMode::Random:
        cliOut() << Cli::tr("Usage: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]\n"
                            "Install a random picture of DIRECTORY (default: the collection directory of\n"
                            "Pellucarion Diri) as the calendar wallpaper, as the tray program's timed change does.\n");
        break;
    case InstallMode::Next:
        cliOut() << Cli::tr("Usage: pellucarion-diri-cli next [OPTIONS]\n"
                            "Install a random picture of the collection as the calendar wallpaper, as the tray\n"
                            "program's timed change does.\n");
        break;
    case InstallMode::Redraw:
        cliOut() << Cli::tr("Usage: pellucarion-diri-cli redraw [OPTIONS]\n"
                            "Draw today's calendar on the current picture again (a random picture of the\n"
                            "collection when the current one is gone), as the tray program does after midnight.\n");
        break;
    case InstallMode::Picture:
        cliOut() << Cli::tr("Usage: pellucarion-diri-cli install PICTURE [OPTIONS]\n"
                            "Install PICTURE as the calendar wallpaper, as the tray program's Install button does.\n");
        break;
    }
    cliOut() << Cli::tr("\n"
                        "When the tray program runs, it makes the wallpaper (with its own settings) and keeps it;\n"
                        "otherwise this command does it alone: the wallpaper is composed at the primary screen's\n"
                        "size with today's calendar, written to Pellucarion.bmp in the program's data directory,\n"
                        "and set on the desktop; the settings file then records the picture and today's date.\n"
                        "With several monitors each gets its own wallpaper at its own size, the others' files\n"
                        "beside Pellucarion.bmp named after them (see the monitors command). --stretch,\n"
                        "--no-stretch, --screen, --calendar-monitors and the calendar flags make the command\n"
                        "work alone in any case; a running tray program then reads the settings file again.\n"
                        "\n"
                        "Options:\n"
                        "  --stretch       stretch the picture to the screen\n"
                        "  --no-stretch    centre it unscaled (default: the saved setting, stretch when none)\n"
                        "  --screen WxH    compose one wallpaper at this size instead of the monitors' own\n"
                        "  --calendar-monitors primary|all\n"
                        "                  the calendar on the primary monitor or on every one (default: the\n"
                        "                  CalendarMonitors setting, primary when none)\n"
                        "  -v, --verbose   print the installed picture, and say on stderr what is done\n"
                        "  -h, --help      show this help\n"
                        "\n");
    cliOut() << Cli::tr("The calendar, for this installation only:\n")
             << optionFlagsHelp(Cli::tr("default: as saved in Pellucarion Diri.conf, where the tray program's\n"
                                        "                        Calendar options window keeps them"))
             << "\n"
             << Cli::tr("Exit status: 0 installed, 1 the installation failed, 2 usage error.\n");
    cliOut().flush();
}

} // namespace

namespace {

QString decoded(const std::string &bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

// The path as bus text, when the text names exactly these bytes.
std::optional<QString> busText(const std::string &bytes)
{
    const QString text = decoded(bytes);
    if (QFile::encodeName(text).toStdString() != bytes)
        return std::nullopt;
    return text;
}

int printInstalled(bool verbose, const QString &picture)
{
    if (verbose) {
        cliOut() << picture << "\n";
        cliOut().flush();
    }
    return 0;
}

// The tray program's answer as this command's: the same line on stderr and status.
int trayAnswer(const TrayReply &reply, bool verbose, const QString &picture)
{
    if (!reply.ok)
        return failure(reply.message);
    return printInstalled(verbose, reply.values.isEmpty() ? picture : reply.values.first().toString());
}

} // namespace

// Shared by install, random, next and redraw: parses the options; hands the installation to a
// running tray program, or loads the settings file, installs and records the installation in the
// settings file once it is complete.
int runInstallCommand(const char *command, const QStringList &args, InstallMode mode)
{
    const bool random = mode == InstallMode::Random;
    std::optional<bool> stretch;
    std::optional<QSize> screen;
    std::optional<bool> calendarEverywhere;
    bool verbose = false;
    QStringList operands;
    bool optionsEnded = false;
    ConfigRecord flagged; // values of the calendar flags given
    std::vector<const OptionSetting *> given;
    QString wrong;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            operands << a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            printHelp(mode);
            return 0;
        } else if (const OptionSetting *setting = takeOptionFlag(args, i, flagged, &wrong)) {
            given.push_back(setting);
        } else if (!wrong.isEmpty()) {
            return usageError(command, wrong);
        } else if (a == QLatin1String("--stretch")) {
            stretch = true;
        } else if (a == QLatin1String("--no-stretch")) {
            stretch = false;
        } else if (a == QLatin1String("-v") || a == QLatin1String("--verbose")) {
            verbose = true;
            cliSetVerbose();
        } else if (a == QLatin1String("--screen") || a.startsWith(QLatin1String("--screen="))) {
            QString value;
            if (a.startsWith(QLatin1String("--screen=")))
                value = a.mid(9);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return usageError(command, Cli::tr("--screen needs a size WIDTHxHEIGHT"));
            screen = parseSize(value);
            if (!screen)
                return usageError(command, Cli::tr("invalid screen size '%1' (expected WIDTHxHEIGHT)").arg(value));
        } else if (a == QLatin1String("--calendar-monitors") || a.startsWith(QLatin1String("--calendar-monitors="))) {
            const int eq = int(a.indexOf(QLatin1Char('=')));
            const QString value = eq > 0 ? a.mid(eq + 1) : (i + 1 < args.size() ? args[++i] : QString());
            if (value != QLatin1String("primary") && value != QLatin1String("all"))
                return usageError(command, Cli::tr("--calendar-monitors takes primary or all"));
            calendarEverywhere = value == QLatin1String("all");
        } else {
            return usageError(command, Cli::tr("unknown option '%1'").arg(a));
        }
    }
    if (mode == InstallMode::Picture && operands.size() != 1)
        return usageError(command, operands.isEmpty() ? Cli::tr("a PICTURE is needed")
                                                      : Cli::tr("only one PICTURE is taken"));
    if (random && operands.size() > 1)
        return usageError(command, Cli::tr("only one DIRECTORY is taken"));
    if ((mode == InstallMode::Next || mode == InstallMode::Redraw) && !operands.isEmpty())
        return usageError(command, Cli::tr("unexpected argument '%1'").arg(operands.first()));
    const std::vector<std::string> operandBytes = argumentBytes(operands);

    // The running tray program makes it, with its own settings, unless told otherwise here.
    const bool ownComposition = stretch || screen || calendarEverywhere || !given.empty();
    bool trayToReload = false;
    if (TrayClient::running()) {
        if (ownComposition) {
            trayToReload = true;
            qCInfo(lcCli) << "the tray program runs; working alone for the options given";
        } else if (mode == InstallMode::Next || (random && operandBytes.empty())) {
            const TrayReply reply = TrayClient::call(QStringLiteral("Next"));
            if (reply.reached)
                return trayAnswer(reply, verbose, {});
        } else if (mode == InstallMode::Redraw) {
            const TrayReply reply = TrayClient::call(QStringLiteral("Redraw"));
            if (reply.reached)
                return trayAnswer(reply, verbose, {});
        } else {
            std::string picture;
            if (random) {
                std::srand(unsigned(std::time(nullptr)));
                const std::optional<std::vector<std::string>> listed = scanConfiguredCollection(operandBytes[0]);
                if (!listed)
                    return failure(Cli::tr("Cannot make a wallpaper of %1: the collection directory does not "
                                           "answer (is it on a network drive that is gone?)")
                                       .arg(decoded(operandBytes[0])));
                const std::vector<std::string> &names = *listed;
                // As the tray program's own change: never the picture it shows now.
                ConfigRecord shown;
                shown.load();
                const std::string dir = absolute(operandBytes[0]);
                const int index = randomIndexOtherThan(names.size(), findCurrentImage(names, dir, shown.currentImage));
                if (index < 0)
                    return failure(Cli::tr("no pictures in '%1'").arg(decoded(operandBytes[0])));
                picture = joinPath(dir, names[std::size_t(index)]);
            } else {
                picture = absolute(operandBytes[0]);
            }
            if (const std::optional<QString> text = busText(picture)) {
                const TrayReply reply = TrayClient::call(QStringLiteral("Install"), {*text});
                if (reply.reached)
                    return trayAnswer(reply, verbose, *text);
            } else {
                // The bus carries text only: the program reads the settings file afterwards.
                trayToReload = true;
            }
        }
    }

    removeStaleTemporaryFiles();
    Config.load();
    for (const OptionSetting *setting : given)
        setting->set(Config, setting->get(flagged));
    const bool oneScreen = screen.has_value();
    if (!screen) {
        // Without a display the platform is offscreen, whose screen is made up.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            screen = QSize(1920, 1080);
        else
            screen = primaryScreenSize();
    }
    InstallEnvironment env = standardInstallEnvironment(stretch.value_or(Config.stretch), *screen);
    env.everyMonitor = !oneScreen;
    if (calendarEverywhere)
        env.calendarOnEveryMonitor = *calendarEverywhere;

    std::string installed;
    try {
        if (mode == InstallMode::Redraw) {
            bool set = false;
            InstallEnvironment redrawEnv = env;
            redrawEnv.setDesktop = [&set, inner = env.setDesktop](const std::string &file) {
                inner(file);
                set = true;
            };
            refreshCurrentWallpaper(Config, Config.collectionDir, redrawEnv);
            if (!set)
                return failure(Cli::tr("nothing to redraw: the current picture is gone and there are no pictures in '%1'")
                                   .arg(decoded(Config.collectionDir)));
            installed = Config.currentImage;
        } else if (random || mode == InstallMode::Next) {
            std::srand(unsigned(std::time(nullptr)));
            const std::string dir = operandBytes.empty() ? Config.collectionDir : operandBytes[0];
            installed = installRandomWallpaper(Config, dir, env);
            if (installed.empty())
                return failure(Cli::tr("no pictures in '%1'").arg(QFile::decodeName(QByteArray::fromStdString(dir))));
        } else {
            installed = absolute(operandBytes[0]);
            installWallpaper(Config, installed, env);
        }
    } catch (const InstallError &e) {
        // The settings file is left as it was: the tray program would otherwise redraw a picture
        // that failed.
        return failure(QString::fromLocal8Bit(e.describe()));
    } catch (const std::exception &e) {
        return failure(QString::fromLocal8Bit(e.what()));
    }
    if (!Config.save())
        return failure(Cli::tr("the wallpaper is set, but the settings file %1 could not be written")
                           .arg(QFile::decodeName(QByteArray::fromStdString(settingsFilePath()))));
    if (trayToReload) {
        // Otherwise the tray program would write its own picture back over this one.
        const TrayReply reply = TrayClient::call(QStringLiteral("Reload"), {}, 60000);
        if (reply.reached && !reply.ok)
            return failure(Cli::tr("the wallpaper is set, but the tray program did not read the settings file again: %1")
                               .arg(reply.message));
    }
    return printInstalled(verbose, decoded(installed));
}

static int runInstall(const QStringList &args) { return runInstallCommand("install", args, InstallMode::Picture); }

static const CliRegistration reg{"install",
                                 "PICTURE [--no-stretch] [--screen WxH] [--calendar-monitors primary|all] "
                                 "[--week-start DAY] [--week-numbers] [--corner CORNER] [--calendar-size PCT]",
                                 QT_TRANSLATE_NOOP("Cli", "Install a picture as the calendar wallpaper"), runInstall};
