// A collection of nothing but the newer formats (WebP, HEIC, AVIF, JPEG XL) is listed and installs
// through the real composition: each random change composes a different one into the wallpaper.
#include "platform/desktops/Backends.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
#include "wallpaper/StandardEnvironment.h"

#include "TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

TEST(FormatsInstall, CollectionOfNewerFormatsOnlyInstalls)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const std::string collection = tmp.path().toStdString() + "/photos";
    std::filesystem::create_directories(collection);
    const std::string fixtures = (pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures/formats/")).toStdString();
    const std::vector<std::string> files{"webp_lossy.webp", "heic_irot_imir.heic", "avif_lossy.avif", "jxl_lossy.jxl"};
    // Upper-case extensions too.
    const std::vector<std::string> names{"a.webp", "b.HEIC", "c.avif", "d.JXL"};
    for (std::size_t i = 0; i < files.size(); ++i)
        std::filesystem::copy_file(fixtures + files[i], collection + "/" + names[i]);
    ASSERT_EQ(scanCollection(collection), names);

    std::shared_ptr<DesktopWallpaper> desktop = makeCommandWallpaper(QStringLiteral("true"), {QStringLiteral("true")});
    InstallEnvironment env = standardInstallEnvironment(true, QSize(64, 48), desktop);
    env.wallpaperFile = tmp.path().toStdString() + "/data/Pellucarion.bmp";
    ConfigRecord config;
    std::set<std::string> installed;
    std::string previous;
    for (int i = 0; i < 12; ++i) {
        const std::string picture = installRandomWallpaper(config, collection, env);
        ASSERT_FALSE(picture.empty());
        EXPECT_NE(picture, previous) << "a change must change";
        previous = picture;
        installed.insert(picture);
        EXPECT_EQ(config.currentImage, picture);
        const QImage wallpaper(QString::fromStdString(env.wallpaperFile));
        ASSERT_EQ(wallpaper.size(), QSize(64, 48)) << picture;
        // The picture is there: the bottom-left corner (far from the calendar) is not black.
        EXPECT_NE(wallpaper.pixel(2, 45) & 0xFFFFFF, 0u) << picture;
    }
    EXPECT_GE(installed.size(), 3u);
}
