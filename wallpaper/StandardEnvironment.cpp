#include "wallpaper/StandardEnvironment.h"

#include "compositor/BmpWriter.h"
#include "compositor/Compositor.h"
#include "platform/DesktopWallpaper.h"

#include <ctime>

InstallEnvironment standardInstallEnvironment(bool stretch, const QSize &screen, std::shared_ptr<DesktopWallpaper> desktop)
{
    InstallEnvironment env;
    env.stretch = stretch;
    env.screen = screen;
    env.today = QDate::currentDate();
    env.locale = QLocale();
    env.now = [] { return std::int32_t(std::time(nullptr)); };
    env.wallpaperFile = wallpaperFilePath();
    env.compose = [](const std::string &picture, const InstallEnvironment &e) {
        return composeWallpaper(picture, e.screen.width(), e.screen.height(),
                                composeContextFromConfig(e.screen, e.today, e.locale, e.stretch));
    };
    env.save = [](const QImage &canvas, const std::string &file) { saveBmp(canvas, file); };
    env.setDesktop = [desktop](const std::string &file) {
        if (desktop)
            desktop->apply(file);
        else
            createDesktopWallpaper()->apply(file);
    };
    return env;
}
