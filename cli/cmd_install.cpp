// pellucarion-diri-cli install PICTURE, random, next, redraw: one installation, made by the
// running tray program when there is one (so that it keeps the new picture), alone otherwise.
#include "Command.h"
#include "InstallCommands.h"

#include "platform/DesktopStyle.h"
#include "platform/Screen.h"
#include "service/TrayService.h"
#include "settings/Config.h"
#include "feeds/FeedFetcher.h"
#include "feeds/Feeds.h"
#include "settings/Options.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
#include "wallpaper/Scheduler.h"
#include "wallpaper/StandardEnvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

} // namespace

cmdline::Table installTable(const char *command, const char *summary, const char *description,
                            std::vector<cmdline::Positional> positionals)
{
    std::vector<cmdline::Option> options = {
        {0, "stretch", Kind::Flag, nullptr, QT_TRANSLATE_NOOP("Cli", "stretch the picture to the screen")},
        {0, "no-stretch", Kind::Flag, nullptr,
         QT_TRANSLATE_NOOP("Cli", "centre it unscaled (default: the saved setting, stretch when none)")},
        {0, "screen", Kind::Size, "WxH",
         QT_TRANSLATE_NOOP("Cli", "compose one wallpaper at this size instead of the monitors' own")},
        {0, "calendar-monitors", Kind::Word, "primary|all",
         QT_TRANSLATE_NOOP("Cli", "the calendar on the primary monitor or on every one (default: the CalendarMonitors "
                                  "setting, primary when none)"),
         false, {"primary", "all"}},
        {'v', "verbose", Kind::Flag, nullptr,
         QT_TRANSLATE_NOOP("Cli", "print the installed picture, and say on stderr what is done")},
    };
    for (const cmdline::Option &o : calendarOptions())
        options.push_back(o);
    options.push_back(eventsOption());
    return {kProgram, command, summary, description, std::move(options), std::move(positionals), false,
            QT_TRANSLATE_NOOP("Cli",
                              "When the tray program runs, it makes the wallpaper (with its own settings) and keeps it;\n"
                              "otherwise this command does it alone: the wallpaper is composed at the primary screen's\n"
                              "size with today's calendar, written to Pellucarion.bmp in the program's data directory,\n"
                              "and set on the desktop; the settings file then records the picture and today's date.\n"
                              "With several monitors each gets its own wallpaper at its own size, the others' files\n"
                              "beside Pellucarion.bmp named after them (see the monitors command). --stretch,\n"
                              "--no-stretch, --screen, --calendar-monitors and the calendar flags make the command\n"
                              "work alone in any case; a running tray program then reads the settings file again.\n"
                              "\n"
                              "The calendar flags count for this installation only; without them the calendar is as\n"
                              "saved in Pellucarion Diri.conf, where the tray program's Calendar options window keeps it.\n"
                              "\n"
                              "Exit status: 0 installed, 1 the installation failed, 2 usage error.")};
}

namespace {

// The path as bus text, when the text names exactly these bytes.
std::optional<QString> busText(const std::string &bytes)
{
    const QString text = decodedPath(bytes);
    if (QFile::encodeName(text).toStdString() != bytes)
        return std::nullopt;
    return text;
}

// Why a listing found nothing. Asked only once the listing is back, so that a mount that is
// gone has already had its time limit.
QString noPictures(const std::string &dir)
{
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0) {
        if (errno == ENOENT)
            return Cli::tr("no such directory '%1'").arg(decodedPath(dir));
        return Cli::tr("cannot read the directory '%1': %2").arg(decodedPath(dir), QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!S_ISDIR(st.st_mode))
        return Cli::tr("'%1' is not a directory").arg(decodedPath(dir));
    return Cli::tr("no pictures in '%1'").arg(decodedPath(dir));
}

enum class MadeBy { ThisProcess, TrayProgram };

// -v: what was done and by whom on stderr, the picture on stdout for scripts.
int printInstalled(bool verbose, InstallMode mode, MadeBy by, const QString &picture)
{
    if (verbose) {
        qCInfo(lcCli).noquote() << QStringLiteral("%1 by %2: %3")
                                       .arg(mode == InstallMode::Redraw ? QLatin1String("redrawn") : QLatin1String("installed"),
                                            by == MadeBy::TrayProgram ? QLatin1String("the running tray program")
                                                                      : QLatin1String("this process"),
                                            picture);
        cliOut() << picture << "\n";
        cliOut().flush();
    }
    return 0;
}

// The tray program's answer as this command's: the same line on stderr and status.
int trayAnswer(const TrayReply &reply, bool verbose, InstallMode mode, const QString &picture)
{
    if (!reply.ok)
        return failure(reply.message);
    return printInstalled(verbose, mode, MadeBy::TrayProgram, reply.values.isEmpty() ? picture : reply.values.first().toString());
}

} // namespace

// Shared by install, random, next and redraw: hands the installation to a running tray program,
// or loads the settings file, installs and records the installation in the settings file once it
// is complete.
int runInstallCommand(const cmdline::Arguments &args, InstallMode mode)
{
    const bool random = mode == InstallMode::Random;
    std::optional<bool> stretch;
    if (const char *given = args.lastGiven({"stretch", "no-stretch"}))
        stretch = qstrcmp(given, "stretch") == 0;
    std::optional<QSize> screen;
    if (args.isSet("screen"))
        screen = args.size("screen");
    std::optional<bool> calendarEverywhere;
    if (args.isSet("calendar-monitors"))
        calendarEverywhere = args.value("calendar-monitors") == QLatin1String("all");
    const bool verbose = args.isSet("verbose") || cliVerbose();
    if (verbose)
        cliSetVerbose();
    ConfigRecord flagged; // values of the calendar flags given
    const CalendarFlags given = takeCalendarFlags(args, flagged);
    if (!given.error.isEmpty())
        return usageError(mode == InstallMode::Picture ? "install"
                              : random                   ? "random"
                              : mode == InstallMode::Next ? "next"
                                                          : "redraw",
                          given.error);
    std::vector<std::string> operandBytes;
    for (int i = 0; i < args.positionals().size(); ++i)
        operandBytes.push_back(args.positionalBytes(i));

    // The running tray program makes it, with its own settings, unless told otherwise here.
    const bool ownComposition = stretch || screen || calendarEverywhere || !given.empty() || args.isSet("events");
    bool trayToReload = false;
    if (TrayClient::running()) {
        if (ownComposition) {
            trayToReload = true;
            qCInfo(lcCli) << "the tray program runs; working alone for the options given";
        } else if (mode == InstallMode::Next || (random && operandBytes.empty())) {
            const TrayReply reply = TrayClient::call(QStringLiteral("Next"));
            if (reply.reached)
                return trayAnswer(reply, verbose, mode, {});
        } else if (mode == InstallMode::Redraw) {
            const TrayReply reply = TrayClient::call(QStringLiteral("Redraw"));
            if (reply.reached)
                return trayAnswer(reply, verbose, mode, {});
        } else {
            std::string picture;
            if (random) {
                std::srand(unsigned(std::time(nullptr)));
                const std::optional<std::vector<std::string>> listed = scanConfiguredCollection(operandBytes[0]);
                if (!listed)
                    return failure(Cli::tr("Cannot make a wallpaper of %1: the collection directory does not "
                                           "answer (is it on a network drive that is gone?)")
                                       .arg(decodedPath(operandBytes[0])));
                const std::vector<std::string> &names = *listed;
                // As the tray program's own change: never the picture it shows now.
                ConfigRecord shown;
                shown.load();
                const std::string dir = absolute(operandBytes[0]);
                const int index = randomIndexOtherThan(names.size(), findCurrentImage(names, dir, shown.currentImage));
                if (index < 0)
                    return failure(noPictures(operandBytes[0]));
                picture = joinPath(dir, names[std::size_t(index)]);
            } else {
                picture = absolute(operandBytes[0]);
            }
            if (const std::optional<QString> text = busText(picture)) {
                const TrayReply reply = TrayClient::call(QStringLiteral("Install"), {*text});
                if (reply.reached)
                    return trayAnswer(reply, verbose, mode, *text);
            } else {
                // The bus carries text only: the program reads the settings file afterwards.
                trayToReload = true;
            }
        }
    }

    removeStaleTemporaryFiles();
    Config.load();
    given.copy(flagged, Config);
    const bool oneScreen = screen.has_value();
    if (!screen)
        screen = primaryScreenSize();
    InstallEnvironment env = standardInstallEnvironment(stretch.value_or(Config.stretch), *screen);
    env.eventSources = eventSources(args);
    // Addresses fetched when their copy is older than the refresh interval; a failure keeps it.
    feeds::refreshNow(env.eventSources, feeds::refreshInterval());
    env.everyMonitor = !oneScreen;
    if (calendarEverywhere)
        env.calendarOnEveryMonitor = *calendarEverywhere;
    // With Legibility=auto, the style the desktop reports, as the tray program follows it.
    if (Config.legibility == 1)
        env.darkStyle = desktopstyle::readPrefersDark(2000).value_or(false);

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
                                   .arg(decodedPath(Config.collectionDir)));
            installed = Config.currentImage;
        } else if (random || mode == InstallMode::Next) {
            std::srand(unsigned(std::time(nullptr)));
            const std::string dir = operandBytes.empty() ? Config.collectionDir : operandBytes[0];
            installed = installRandomWallpaper(Config, dir, env);
            if (installed.empty())
                return failure(noPictures(dir));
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
                           .arg(decodedPath(settingsFilePath())));
    if (trayToReload) {
        // Otherwise the tray program would write its own picture back over this one.
        const TrayReply reply = TrayClient::call(QStringLiteral("Reload"), {}, 60000);
        if (reply.reached && !reply.ok)
            return failure(Cli::tr("the wallpaper is set, but the tray program did not read the settings file again: %1")
                               .arg(reply.message));
    }
    return printInstalled(verbose, mode, MadeBy::ThisProcess, decodedPath(installed));
}

static int runInstall(const cmdline::Arguments &args) { return runInstallCommand(args, InstallMode::Picture); }

static const CliRegistration reg{
    installTable("install", QT_TRANSLATE_NOOP("Cli", "Install a picture as the calendar wallpaper"),
                 QT_TRANSLATE_NOOP("Cli", "Install PICTURE as the calendar wallpaper, as the tray program's Install button does."),
                 {{"PICTURE", Kind::File, "the picture"}}),
    runInstall};
