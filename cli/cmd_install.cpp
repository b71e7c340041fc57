// pellucarion-diri-cli install PICTURE: one installation without the tray program.
#include "Command.h"

#include "platform/Screen.h"
#include "settings/Config.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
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

enum class StandalonePick { Given, Random, Current };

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

void printHelp(StandalonePick pick)
{
    if (pick == StandalonePick::Current)
        cliOut() << "Usage: pellucarion-diri-cli redraw [OPTIONS]\n"
                 << "Install the current picture (the last one installed, as the settings file records it)\n"
                 << "again with today's calendar, as the tray program's daily redraw does.\n";
    else if (pick == StandalonePick::Random)
        cliOut() << "Usage: pellucarion-diri-cli random [DIRECTORY] [OPTIONS]\n"
                 << "Install a random picture of DIRECTORY (default: the collection directory saved by\n"
                 << "Pellucarion Diri) as the calendar wallpaper, as the tray program's timed change does.\n";
    else
        cliOut() << "Usage: pellucarion-diri-cli install PICTURE [OPTIONS]\n"
                 << "Install PICTURE as the calendar wallpaper, as the tray program's Install button does.\n";
    cliOut() << "\nThe wallpaper is composed at the primary screen's size with today's calendar, written to\n"
             << "Pellucarion.bmp in the program's data directory, and set on the desktop; the settings file\n"
             << "then records the picture and today's date.\n\n"
             << "Options:\n"
             << "  --stretch       stretch the picture to the screen\n"
             << "  --no-stretch    centre it unscaled (default: the saved setting, stretch when none)\n"
             << "  --screen WxH    compose at this size instead of the primary screen's\n"
             << "  -v, --verbose   print the installed picture\n"
             << "  -h, --help      show this help\n\n"
             << "Exit status: 0 installed, 1 the installation failed, 2 usage error.\n";
    cliOut().flush();
}

} // namespace

// Shared by install and random: parses the options, loads the settings file, installs and
// records the installation in the settings file once it is complete.
int runStandaloneInstallation(const char *command, const QStringList &args, StandalonePick pick)
{
    const bool random = pick == StandalonePick::Random;
    std::optional<bool> stretch;
    std::optional<QSize> screen;
    bool verbose = false;
    QStringList operands;
    bool optionsEnded = false;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (optionsEnded || !a.startsWith(QLatin1Char('-')) || a == QLatin1String("-")) {
            operands << a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            printHelp(pick);
            return 0;
        } else if (a == QLatin1String("--stretch")) {
            stretch = true;
        } else if (a == QLatin1String("--no-stretch")) {
            stretch = false;
        } else if (a == QLatin1String("-v") || a == QLatin1String("--verbose")) {
            verbose = true;
        } else if (a == QLatin1String("--screen") || a.startsWith(QLatin1String("--screen="))) {
            QString value;
            if (a.startsWith(QLatin1String("--screen=")))
                value = a.mid(9);
            else if (i + 1 < args.size())
                value = args[++i];
            else
                return usageError(command, QStringLiteral("--screen needs a size WIDTHxHEIGHT"));
            screen = parseSize(value);
            if (!screen)
                return usageError(command, QStringLiteral("invalid screen size '%1' (expected WIDTHxHEIGHT)").arg(value));
        } else {
            return usageError(command, QStringLiteral("unknown option '%1'").arg(a));
        }
    }
    if (pick == StandalonePick::Current && !operands.isEmpty())
        return usageError(command, QStringLiteral("no PICTURE is taken: the current one is redrawn"));
    if (pick == StandalonePick::Given && operands.size() != 1)
        return usageError(command, operands.isEmpty() ? QStringLiteral("a PICTURE is needed")
                                                      : QStringLiteral("only one PICTURE is taken"));
    if (random && operands.size() > 1)
        return usageError(command, QStringLiteral("only one DIRECTORY is taken"));
    const std::vector<std::string> operandBytes = argumentBytes(operands);

    removeStaleTemporaryFiles();
    Config.load();
    if (!screen) {
        // Without a display the platform is offscreen, whose screen is made up.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            screen = QSize(1920, 1080);
        else
            screen = primaryScreenSize();
    }
    const InstallEnvironment env = standardInstallEnvironment(stretch.value_or(Config.stretch), *screen);

    std::string installed;
    try {
        if (random) {
            std::srand(unsigned(std::time(nullptr)));
            const std::string dir = operandBytes.empty() ? Config.collectionDir : operandBytes[0];
            installed = installRandomWallpaper(Config, dir, env);
            if (installed.empty())
                return failure(QStringLiteral("no pictures in '%1'").arg(QFile::decodeName(QByteArray::fromStdString(dir))));
        } else if (pick == StandalonePick::Current) {
            if (Config.currentImage.empty())
                return failure(QStringLiteral("no current picture to redraw: install one first"));
            installed = Config.currentImage;
            installWallpaper(Config, installed, env);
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
        return failure(QStringLiteral("the wallpaper is set, but the settings file %1 could not be written")
                           .arg(QFile::decodeName(QByteArray::fromStdString(settingsFilePath()))));
    if (verbose) {
        cliOut() << QFile::decodeName(QByteArray::fromStdString(installed)) << "\n";
        cliOut().flush();
    }
    return 0;
}

static int runInstall(const QStringList &args) { return runStandaloneInstallation("install", args, StandalonePick::Given); }

static const CliRegistration reg{"install", "PICTURE [--no-stretch] [--screen WxH]",
                                 "Install a picture as the calendar wallpaper", runInstall};
