// Each monitor's wallpaper file beside Pellucarion.bmp, and the files of monitors that are gone.
#include "wallpaper/MonitorFiles.h"

#include "settings/Config.h"

#include "TestSupport.h"
#include "WallpaperTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using pdtest::namesIn;
using pdtest::TempCollection;

namespace {

MonitorLayout layoutOf(std::vector<const char *> names, std::size_t primary)
{
    std::vector<Monitor> monitors;
    for (std::size_t i = 0; i < names.size(); ++i)
        monitors.push_back({QString::fromUtf8(names[i]), QRect(int(i) * 100, 0, 100, 100), 1, i == primary});
    return tidyMonitors(monitors, "test");
}

TEST(MonitorFiles, PrimaryKeepsTheWallpaperFileOthersAreNamedAfterTheirMonitor)
{
    const std::string primary = "/data/Pellucarion.bmp";
    const std::vector<std::string> files = monitorFilePaths(
        layoutOf({"HDMI-1", "DP-1", "../../etc/x", "Dell Inc. U2720Q", "\xc3\xa9" "cran", "all", "", "DP_1"}, 1), primary);
    const std::vector<std::string> expected = {
        "/data/Pellucarion-HDMI-1.bmp",  "/data/Pellucarion.bmp",       "/data/Pellucarion-.._.._etc_x.bmp",
        "/data/Pellucarion-Dell_Inc._U2720Q.bmp", "/data/Pellucarion-__cran.bmp",
        "/data/Pellucarion-all-2.bmp", // the spanned picture has "all"
        "/data/Pellucarion-monitor.bmp", "/data/Pellucarion-DP_1.bmp"};
    EXPECT_EQ(files, expected);
    EXPECT_EQ(spannedFilePath(primary), "/data/Pellucarion-all.bmp");
    // Names that come out the same are told apart.
    EXPECT_EQ(monitorFilePaths(layoutOf({"A", "a/b", "a:b"}, 0), primary),
              (std::vector<std::string>{primary, "/data/Pellucarion-a_b.bmp", "/data/Pellucarion-a_b-2.bmp"}));
    // A long name is cut.
    const std::string longName(300, 'x');
    const std::string file = monitorFilePaths(layoutOf({"A", longName.c_str()}, 0), primary)[1];
    EXPECT_EQ(file, "/data/Pellucarion-" + std::string(64, 'x') + ".bmp");
}

// The dark style's files: beside the light ones, never one of theirs, whatever the monitors are called.
TEST(MonitorFiles, DarkStyleFilesKeepClearOfTheLightOnes)
{
    const std::string primary = "/data/Pellucarion.bmp";
    const std::string dark = darkFilePath(primary);
    EXPECT_EQ(dark, "/data/Pellucarion-dark.bmp");
    EXPECT_EQ(spannedFilePath(dark), "/data/Pellucarion-dark-all.bmp");
    const MonitorLayout layout = layoutOf({"HDMI-1", "dark", "dark-all", "dark-HDMI-1"}, 0);
    const std::vector<std::string> light = monitorFilePaths(layout, primary);
    EXPECT_EQ(light, (std::vector<std::string>{primary, "/data/Pellucarion-dark-2.bmp", "/data/Pellucarion-dark-all-2.bmp",
                                               "/data/Pellucarion-dark-HDMI-1.bmp"}));
    // The dark set is made after the light one: its names step aside from every light file (and
    // from the names a dark set would keep for its own dark files).
    EXPECT_EQ(monitorFilePaths(layout, dark, light),
              (std::vector<std::string>{dark, "/data/Pellucarion-dark-dark-2.bmp", "/data/Pellucarion-dark-dark-all-2.bmp",
                                        "/data/Pellucarion-dark-dark-HDMI-1.bmp"}));
    const MonitorLayout plain = layoutOf({"HDMI-1", "DP-1"}, 1);
    EXPECT_EQ(monitorFilePaths(plain, dark, monitorFilePaths(plain, primary)),
              (std::vector<std::string>{"/data/Pellucarion-dark-HDMI-1.bmp", dark}));
}

TEST(MonitorFiles, GoneMonitorsFilesAreRemovedAndNothingElse)
{
    TempCollection dir;
    const std::string primary = dir.file("Pellucarion.bmp");
    const std::string kept = dir.file("Pellucarion-DP-1.bmp");
    const std::string link = dir.path() + "/Pellucarion-link.bmp";
    ASSERT_TRUE(recordMonitorFiles(primary, {primary, kept, dir.path() + "/Pellucarion-HDMI-1.bmp",
                                             dir.path() + "/Pellucarion-all.bmp", link,
                                             dir.path() + "/Pellucarion-dir.bmp", dir.path() + "/Pellucarion-gone.bmp"}));
    dir.file("Pellucarion-HDMI-1.bmp");
    dir.file("Pellucarion-all.bmp");
    dir.file("Pellucarion-DP-1.bmp.Xa12bc"); // another writer's temporary file
    dir.file("Pellucarion-notes.txt");
    dir.file("Pellucarion-notes.bmp"); // the user's own, named like a monitor's
    dir.file("pellucarionlite.cfg");
    dir.file("Other-HDMI-1.bmp");
    dir.directory("Pellucarion-dir.bmp");
    std::filesystem::create_symlink("/nonexistent", link);
    removeStaleMonitorFiles(primary, {primary, kept});
    EXPECT_EQ(namesIn(dir.path()),
              (std::vector<std::string>{"Other-HDMI-1.bmp", "Pellucarion-DP-1.bmp", "Pellucarion-DP-1.bmp.Xa12bc",
                                        "Pellucarion-dir.bmp", "Pellucarion-monitors.list", "Pellucarion-notes.bmp",
                                        "Pellucarion-notes.txt", "Pellucarion.bmp", "pellucarionlite.cfg"}));
    // One monitor left: every other monitor's file the program wrote goes.
    removeStaleMonitorFiles(primary, {});
    EXPECT_FALSE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(primary));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Pellucarion-notes.bmp"));
}

TEST(MonitorFiles, FilesNotInTheRecordAreNeverRemoved)
{
    TempCollection dir;
    const std::string primary = dir.file("Pellucarion.bmp");
    dir.file("Pellucarion-notes.bmp");
    dir.file("Pellucarion-HDMI-1.bmp"); // left by a program that kept no record
    removeStaleMonitorFiles(primary, {primary});
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Pellucarion-notes.bmp"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/Pellucarion-HDMI-1.bmp"));
}

TEST(MonitorFiles, StartUpSweepsTheTemporariesOfRecordedMonitorFiles)
{
    TempCollection home;
    const std::string data = home.directory("pellucarion-diri");
    const pdtest::ScopedEnv env{{"XDG_DATA_HOME", home.path().c_str()}};
    const std::string primary = data + "/Pellucarion.bmp";
    ASSERT_TRUE(recordMonitorFiles(primary, {primary, data + "/Pellucarion-HDMI-1.bmp", data + "/Pellucarion-all.bmp"}));
    // Tens of MB each, cut short by a kill: no writer holds them.
    for (const char *name : {"Pellucarion-HDMI-1.bmp.Ab12Cd", "Pellucarion-all.bmp.Zz99zz", "Pellucarion.bmp.Qq11qq",
                             "Pellucarion-made.txt.Rr22rr", "Pellucarion-notes.bmp.Ab12Cd"})
        home.file(std::string("pellucarion-diri/") + name);
    removeStaleTemporaryFiles();
    EXPECT_EQ(namesIn(data), (std::vector<std::string>{"Pellucarion-monitors.list", "Pellucarion-notes.bmp.Ab12Cd"}));
}

} // namespace
