#include "Installer.h"

#include "Collection.h"

#include "fileio/Io.h"
#include "imaging/Decoder.h"

#include <QCoreApplication>

#include <ctime>
#include <filesystem>
#include <sys/stat.h>

InstallError::InstallError(std::string picture, Stage stage, const std::string &message)
    : std::runtime_error(message), picture_(std::move(picture)), stage_(stage)
{
}

namespace {

// The template with %1, %2 … replaced in one pass, so that a path holding "%2" stays as it is.
std::string fillIn(const std::string &text, const std::vector<std::string> &args)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && std::size_t(next - '1') < args.size()) {
            out += args[std::size_t(next - '1')];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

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

std::string pictureErrorLine(const QString &form, const std::string &picture, const std::string &message)
{
    // The form is translated; the picture keeps its file-system bytes and the cause its words.
    return oneLine(fillIn(form.toLocal8Bit().toStdString(), {picture, message}));
}

std::string InstallError::describe() const
{
    switch (stage_) {
    case Compose:
        return pictureErrorLine(QCoreApplication::translate("InstallError", "Cannot make a wallpaper of %1: %2"), picture_,
                                what());
    case Save:
        return pictureErrorLine(QCoreApplication::translate("InstallError", "Cannot save the wallpaper of %1: %2"), picture_,
                                what());
    case Desktop:
        break;
    }
    return oneLine(
        fillIn(QCoreApplication::translate("InstallError", "Cannot set the desktop wallpaper: %1").toLocal8Bit().toStdString(),
               {what()}));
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
        throw InstallError(picture, stage, errorText(e));
    }
}

std::int32_t stamp(const InstallEnvironment &env)
{
    return env.now ? env.now() : std::int32_t(std::time(nullptr));
}

void setDesktopAndStamp(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env);

// Hands env.wallpaperFile to the desktop and notes it in the record.
void setDesktop(const std::string &picture, const InstallEnvironment &env)
{
    runStep(picture, InstallError::Desktop, [&] {
        if (!env.setDesktop)
            throw std::runtime_error("no desktop to set");
        env.setDesktop(env.wallpaperFile);
    });
    if (env.recordSet)
        env.recordSet();
}

// Composes picture into env.wallpaperFile (and its monitors' files) and sets the desktop to it.
void composeAndSet(const std::string &picture, const InstallEnvironment &env, const std::function<void()> &setDesktop);

} // namespace

void installWallpaper(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env)
{
    if (picture.empty())
        return;
    config.currentImage = picture;
    config.installDay = env.today.day();
    config.installMonth = env.today.month();
    config.installYear = env.today.year();
    composeAndSet(picture, env, [&] { setDesktopAndStamp(config, picture, env); });
}

bool recomposeForMonitors(const ConfigRecord &config, const InstallEnvironment &env)
{
    const std::string picture = config.currentImage;
    if (!currentPictureOpens(picture))
        return false;
    composeAndSet(picture, env, [&] { setDesktop(picture, env); });
    return true;
}

namespace {

void composeAndSet(const std::string &picture, const InstallEnvironment &env, const std::function<void()> &setDesktop)
{
    if (env.composeToFile) {
        // The data directory is made on first use.
        runStep(picture, InstallError::Save, [&] {
            const std::filesystem::path dir = std::filesystem::path(env.wallpaperFile).parent_path();
            std::error_code ignored;
            if (!dir.empty())
                std::filesystem::create_directories(dir, ignored);
        });
        runStep(picture, InstallError::Compose, [&] { env.composeToFile(picture, env, env.wallpaperFile); });
        setDesktop();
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
    setDesktop();
}

void setDesktopAndStamp(ConfigRecord &config, const std::string &picture, const InstallEnvironment &env)
{
    try {
        setDesktop(picture, env);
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
    // A collection on a mount that is gone must not hold the installation (and every one queued
    // behind it) for good.
    std::optional<std::vector<std::string>> listed = scanConfiguredCollection(directoryText);
    if (!listed)
        throw InstallError(directoryText, InstallError::Compose,
                           QCoreApplication::translate("InstallError", "the collection directory does not answer "
                                                                       "(is it on a network drive that is gone?)")
                               .toLocal8Bit()
                               .toStdString());
    std::vector<std::string> names = std::move(*listed);
    // A change changes: the picture installed now is not drawn again.
    const int index = randomIndexOtherThan(names.size(), findCurrentImage(names, directoryText, config.currentImage));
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

bool currentPictureOpens(const std::string &path)
{
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false; // not even opened: a device or FIFO could block or have side effects
    return fileio::canOpenForReading(path);
}

void refreshCurrentWallpaper(ConfigRecord &config, const std::string &directoryText, const InstallEnvironment &env)
{
    if (currentPictureOpens(config.currentImage))
        installWallpaper(config, config.currentImage, env);
    else
        installRandomWallpaper(config, directoryText, env);
}

bool redrawForCalendarSettings(ConfigRecord &config, const InstallEnvironment &env)
{
    if (!currentPictureOpens(config.currentImage))
        return false;
    // The wallpaper shows today's calendar from here on, even when the desktop then refuses it.
    config.installDay = env.today.day();
    config.installMonth = env.today.month();
    config.installYear = env.today.year();
    return recomposeForMonitors(config, env);
}

bool setAgainAfterLogin(ConfigRecord &config, const std::string &directoryText, const InstallEnvironment &env)
{
    // The settings' date counts as well: the scheduler's first tick would otherwise redraw at once.
    const bool madeToday = env.today.day() == config.installDay && env.today.month() == config.installMonth
        && env.today.year() == config.installYear;
    if (madeToday && !config.currentImage.empty() && env.reusable && env.reusable(config.currentImage, env)) {
        setDesktop(config.currentImage, env);
        return true;
    }
    refreshCurrentWallpaper(config, directoryText, env);
    return false;
}
