// pellucarion-diri-cli install PICTURE: one installation without the tray program.
#include "StandaloneInstallation.h"

#include "platform/Screen.h"
#include "settings/Config.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
#include "wallpaper/StandardEnvironment.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdlib>
#include <ctime>
#include <list>
#include <optional>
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

const std::vector<cmdline::Option> installOptions = {
    {0, "stretch", Kind::Flag, nullptr, "stretch the picture to the screen"},
    {0, "no-stretch", Kind::Flag, nullptr, "centre it unscaled (default: the saved setting, stretch when none)"},
    {0, "screen", Kind::Size, "WxH", "compose at this size instead of the primary screen's"},
    {'v', "verbose", Kind::Flag, nullptr, "print the installed picture"},
};

const char *const installEpilogue =
    "The wallpaper is composed at the primary screen's size with today's calendar, written to\n"
    "Pellucarion.bmp in the program's data directory, and set on the desktop; the settings file\n"
    "then records the picture and today's date.\n\n"
    "Exit status: 0 installed, 1 the installation failed, 2 usage error.";

} // namespace

// Shared by install, random and redraw: loads the settings file, installs and records the
// installation in the settings file once it is complete.
int runStandaloneInstallation(const cmdline::Arguments &args, StandalonePick pick)
{
    const bool random = pick == StandalonePick::Random;
    std::optional<bool> stretch;
    if (const char *given = args.lastGiven({"stretch", "no-stretch"}))
        stretch = qstrcmp(given, "stretch") == 0;
    std::optional<QSize> screen;
    if (args.isSet("screen"))
        screen = args.size("screen");
    const bool verbose = args.isSet("verbose");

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
            const std::string dir = args.positionals().isEmpty() ? Config.collectionDir : args.positionalBytes(0);
            installed = installRandomWallpaper(Config, dir, env);
            if (installed.empty())
                return failure(QStringLiteral("no pictures in '%1'").arg(QFile::decodeName(QByteArray::fromStdString(dir))));
        } else if (pick == StandalonePick::Current) {
            if (Config.currentImage.empty())
                return failure(QStringLiteral("no current picture to redraw: install one first"));
            installed = Config.currentImage;
            installWallpaper(Config, installed, env);
        } else {
            installed = absolute(args.positionalBytes(0));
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

cmdline::Table standaloneTable(const char *command, const char *summary, const char *description,
                               std::vector<cmdline::Positional> positionals)
{
    static std::list<std::string> texts; // the tables point into these for the program's life
    texts.push_back(std::string(description) + "\n\n" + installEpilogue);
    return {kProgram, command, summary, texts.back().c_str(), installOptions, std::move(positionals)};
}

static int runInstall(const cmdline::Arguments &args) { return runStandaloneInstallation(args, StandalonePick::Given); }

static const CliRegistration reg{
    standaloneTable("install", "Install a picture as the calendar wallpaper",
                    "Install PICTURE as the calendar wallpaper, as the tray program's Install button does.",
                    {{"PICTURE", Kind::File, "the picture"}}),
    runInstall};
