// Names with spaces, quotes, newlines, shell syntax and bytes that are not UTF-8, through the whole
// chain: the scan lists the picture, the installation composes and saves it, and the desktop
// command receives the wallpaper path as one argument, byte for byte. No name may run a command.
#include "platform/desktops/Backends.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
#include "wallpaper/StandardEnvironment.h"

#include "TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace {

struct OddName {
    const char *name;
    std::string folder;  // collection folder and data folder name
    std::string picture; // picture file name
    bool desktopTakesIt; // the desktop command can be given the path (valid UTF-8)
};

class OddPaths : public ::testing::TestWithParam<OddName> {};

TEST_P(OddPaths, ReachTheDesktopUnchangedAndRunNothing)
{
    const OddName &c = GetParam();
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string root = tmp.path().toStdString();
    const std::string collection = root + "/" + c.folder;
    const std::string data = root + "/data " + c.folder;
    ASSERT_TRUE(std::filesystem::create_directories(collection));
    const std::string source =
        (pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/png_rgb8.png")).toStdString();
    std::filesystem::copy_file(source, collection + "/" + c.picture);

    const std::vector<std::string> names = scanCollection(collection);
    ASSERT_EQ(names, std::vector<std::string>{c.picture});

    // The desktop: a recorder run without a shell, writing its argument as it came.
    const std::string record = root + "/recorded";
    const std::string recorder = root + "/recorder";
    std::ofstream(recorder) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << record << "'\n";
    ASSERT_EQ(chmod(recorder.c_str(), 0755), 0);
    std::shared_ptr<DesktopWallpaper> desktop =
        makeCommandWallpaper(QStringLiteral("recorder"), {QString::fromStdString(recorder), QStringLiteral("%f")});

    InstallEnvironment env = standardInstallEnvironment(true, QSize(64, 48), desktop);
    env.wallpaperFile = data + "/Pellucarion.bmp";
    ConfigRecord config;
    std::string message;
    try {
        EXPECT_EQ(installRandomWallpaper(config, collection, env), collection + "/" + c.picture);
    } catch (const InstallError &e) {
        message = e.describe();
        EXPECT_EQ(e.stage(), InstallError::Desktop) << message;
    }
    EXPECT_EQ(config.currentImage, collection + "/" + c.picture);
    EXPECT_TRUE(std::filesystem::is_regular_file(env.wallpaperFile));
    if (c.desktopTakesIt) {
        EXPECT_EQ(message, "");
        EXPECT_EQ(pdtest::readFile(QString::fromStdString(record)).toStdString(), env.wallpaperFile);
    } else {
        EXPECT_NE(message.find("not valid UTF-8"), std::string::npos) << message;
        EXPECT_FALSE(std::filesystem::exists(record));
    }
    // Nothing was run but the recorder: no name's shell text took effect.
    for (const auto &e : std::filesystem::directory_iterator(root)) {
        const std::string n = e.path().filename().string();
        EXPECT_TRUE(n == c.folder || n == "data " + c.folder || n == "recorder" || n == "recorded") << n;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Doors, OddPaths,
    ::testing::Values(
        OddName{"spaces", "my pictures", "a sunny day.png", true},
        OddName{"quotes", "it's \"here\"", "o'neil \"x\".png", true},
        OddName{"newline", "two\nlines", "pic\nture.png", true},
        OddName{"shell_syntax", "$(touch ran) `touch ran2`", "; touch ran3 &.png", true},
        OddName{"leading_dash", "-rf", "--help.png", true},
        OddName{"utf8", "Bilder \xc3\xa4\xc3\xb6", "\xe6\x97\xa5\xe6\x9c\xac.png", true},
        OddName{"latin1_bytes", "caf\xe9", "\xe9t\xe9.png", false}),
    [](const ::testing::TestParamInfo<OddName> &info) { return std::string(info.param.name); });

} // namespace
