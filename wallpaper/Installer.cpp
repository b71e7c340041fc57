#include "Installer.h"

#include "Collection.h"

#include <ctime>
#include <filesystem>

InstallError::InstallError(std::string picture, Stage stage, const std::string &message)
    : std::runtime_error(message), picture_(std::move(picture)), stage_(stage)
{
}

namespace {

std::string oneLine(std::string text)
{
    for (char &c : text) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    return text;
}

} // namespace

std::string pictureErrorLine(const std::string &lead, const std::string &picture, const std::string &message)
{
    return oneLine(lead + picture + ": " + message);
}

std::string InstallError::describe() const
{
    switch (stage_) {
    case Compose:
        return pictureErrorLine("Cannot make a wallpaper of ", picture_, what());
    case Save:
        return pictureErrorLine("Cannot save the wallpaper of ", picture_, what());
    case Desktop:
        break;
    }
    return oneLine(std::string("Cannot set the desktop wallpaper: ") + what());
}

namespace {

template <class Step>
void runStep(const std::string &picture, InstallError::Stage stage, Step &&step)
{
    try {
        step();
    } catch (const InstallError &) {
        throw;
    } catch (const std::exception &e) {
        throw InstallError(picture, stage, e.what());
    }
}

std::int32_t stamp(const InstallEnvironment &env)
{
    return env.now ? env.now() : std::int32_t(std::time(nullptr));
}

void setDesktopAndStamp(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env);

} // namespace

void installWallpaper(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env)
{
    if (picture.empty())
        return;
    config.currentImage = picture;
    config.installDay = env.today.day();
    config.installMonth = env.today.month();
    config.installYear = env.today.year();

    if (env.composeToFile) {
        // The data directory is made on first use.
        runStep(picture, InstallError::Save, [&] {
            const std::filesystem::path dir = std::filesystem::path(env.wallpaperFile).parent_path();
            std::error_code ignored;
            if (!dir.empty())
                std::filesystem::create_directories(dir, ignored);
        });
        runStep(picture, InstallError::Compose, [&] { env.composeToFile(picture, env, env.wallpaperFile); });
        setDesktopAndStamp(config, picture, env);
        return;
    }

    QImage canvas;
    runStep(picture, InstallError::Compose, [&] {
        if (!env.compose)
            throw std::runtime_error("no compositor");
        canvas = env.compose(picture, env);
    });
    runStep(picture, InstallError::Save, [&] {
        if (!env.save)
            throw std::runtime_error("no bitmap writer");
        // The data directory is made on first use.
        const std::filesystem::path dir = std::filesystem::path(env.wallpaperFile).parent_path();
        std::error_code ignored;
        if (!dir.empty())
            std::filesystem::create_directories(dir, ignored);
        env.save(canvas, env.wallpaperFile);
    });
    canvas = QImage(); // the composed canvas is large; free it before the desktop reads the file
    setDesktopAndStamp(config, picture, env);
}

namespace {

void setDesktopAndStamp(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env)
{
    try {
        runStep(picture, InstallError::Desktop, [&] {
            if (!env.setDesktop)
                throw std::runtime_error("no desktop to set");
            env.setDesktop(env.wallpaperFile);
        });
    } catch (...) {
        config.lastInstallTime = stamp(env);
        throw;
    }
    config.lastInstallTime = stamp(env);
}

} // namespace

std::string installRandomWallpaper(ConfigRecord &config, const std::string &directoryText,
                                   const InstallEnvironment &env, std::vector<std::string> *scanned)
{
    std::vector<std::string> names = scanCollection(directoryText);
    const int index = randomIndex(names.size());
    std::string picture = index < 0 ? std::string() : joinPath(directoryText, names[std::size_t(index)]);
    if (scanned)
        *scanned = std::move(names);
    if (!picture.empty())
        installWallpaper(config, picture, env);
    return picture;
}

bool installSelectedWallpaper(ConfigRecord &config, const std::string &directoryText,
                              const std::string &selectedName, const InstallEnvironment &env)
{
    if (selectedName.empty())
        return false;
    installWallpaper(config, joinPath(directoryText, selectedName), env);
    return true;
}
