/*
 * Tests installWallpaper and the install entry points built on it against FakeSteps, which records
 * every compose, save and desktop call together with a snapshot of the config at that moment. The
 * recorded order is compose, save, desktop. The picture and install date are written into the
 * config before composing, and lastInstallTime only once the desktop step is reached. From the
 * expectations, the fake's day is 15 and its clock reads 1000. Failures surface as InstallError,
 * which names the stage and gives a one-line message.
 */
#include "wallpaper/Installer.h"

#include "WallpaperTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using pdtest::FakeSteps;
using pdtest::TempCollection;

namespace {

// A config as if a picture had been installed earlier, with values that differ from the fake's
// (day 1 against 15, time 500 against 1000), so each assertion shows whether a field was
// rewritten.
ConfigRecord installedBefore()
{
    ConfigRecord c;
    c.currentImage = "/old/picture.png";
    c.installDay = 1;
    c.installMonth = 2;
    c.installYear = 1999;
    c.lastInstallTime = 500;
    return c;
}

} // namespace

// The compose snapshot already holds the new picture and day 15, so the composition draws from
// them. The desktop snapshot still holds time 500, so the time is written only after the desktop
// call.
TEST(Installer, WritesPictureAndDateBeforeComposingAndTheTimeOnlyAfterTheDesktop)
{
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    const InstallEnvironment env = steps.environment(config);
    installWallpaper(config, "/pics/new.png", env);

    ASSERT_EQ(steps.calls.size(), 3u);
    EXPECT_EQ(steps.calls[0].step, "compose");
    EXPECT_EQ(steps.calls[0].currentImage, "/pics/new.png");
    EXPECT_EQ(steps.calls[0].installDay, 15);
    EXPECT_EQ(steps.calls[1].step, "save");
    EXPECT_EQ(steps.calls[1].argument, env.wallpaperFile);
    EXPECT_EQ(steps.calls[2].step, "desktop");
    EXPECT_EQ(steps.calls[2].argument, env.wallpaperFile); // the very file that was saved
    EXPECT_EQ(steps.calls[2].lastInstallTime, 500);

    EXPECT_EQ(config.currentImage, "/pics/new.png");
    EXPECT_EQ(config.installDay, 15);
    EXPECT_EQ(config.installMonth, 11);
    EXPECT_EQ(config.installYear, 2000);
    EXPECT_EQ(config.lastInstallTime, 1000);
}

// An empty path is a no-op: no step runs and no config field moves.
TEST(Installer, EmptyPathChangesNothing)
{
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    installWallpaper(config, "", steps.environment(config));
    EXPECT_TRUE(steps.calls.empty());
    EXPECT_EQ(config.currentImage, "/old/picture.png");
    EXPECT_EQ(config.installYear, 1999);
    EXPECT_EQ(config.lastInstallTime, 500);
}

// Reinstalling the same picture is not skipped. The second run, with the clock at 90000 and day
// 16, saves and sets the desktop again and carries both values forward.
TEST(Installer, InstallingTheSamePictureAgainMovesDateAndTimeForward)
{
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    installWallpaper(config, "/pics/a.png", steps.environment(config));
    steps.clock = 90000;
    steps.today = QDate(2000, 11, 16);
    installWallpaper(config, "/pics/a.png", steps.environment(config));
    EXPECT_EQ(steps.count("save"), 2);
    EXPECT_EQ(steps.count("desktop"), 2);
    EXPECT_EQ(config.installDay, 16);
    EXPECT_EQ(config.lastInstallTime, 90000);
}

// One failing step per case. It gives the stage the error must carry, how many save and desktop
// calls the fake records (a failing call is still recorded) and lastInstallTime afterwards.
struct FailureCase {
    const char *name;
    bool failCompose, failSave, failDesktop;
    InstallError::Stage stage;
    int saves, desktops;
    std::int32_t lastInstallTime; // after the failure
};

class InstallFailure : public ::testing::TestWithParam<FailureCase> {};

// Whichever step fails, the picture and day are already new. Only the time depends on the stage:
// it stays 500 when compose or save fails, and becomes 1000 once the desktop step is reached.
TEST_P(InstallFailure, LeavesPictureAndDateNewAndTheRestAsItWas)
{
    const FailureCase &f = GetParam();
    FakeSteps steps;
    // failCompose takes text rather than a flag. Here it is "new", which appears in the path
    // installed below, or empty when no failure is wanted.
    steps.failCompose = f.failCompose ? "new" : "";
    steps.failSave = f.failSave;
    steps.failDesktop = f.failDesktop;
    ConfigRecord config = installedBefore();
    try {
        installWallpaper(config, "/pics/new.png", steps.environment(config));
        // Reached only when installWallpaper returns instead of throwing.
        FAIL() << "no error";
    } catch (const InstallError &e) {
        EXPECT_EQ(e.stage(), f.stage);
        EXPECT_EQ(e.picture(), "/pics/new.png");
        EXPECT_EQ(e.describe().find('\n'), std::string::npos);
    }
    EXPECT_EQ(steps.count("save"), f.saves);
    EXPECT_EQ(steps.count("desktop"), f.desktops);
    EXPECT_EQ(config.currentImage, "/pics/new.png");
    EXPECT_EQ(config.installDay, 15);
    EXPECT_EQ(config.lastInstallTime, f.lastInstallTime);
}

INSTANTIATE_TEST_SUITE_P(
    Installer, InstallFailure,
    ::testing::Values(FailureCase{"Compose", true, false, false, InstallError::Compose, 0, 0, 500},
                      FailureCase{"Save", false, true, false, InstallError::Save, 1, 0, 500},
                      // The bitmap is made: the interval restarts, and the user is told.
                      FailureCase{"Desktop", false, false, true, InstallError::Desktop, 1, 1, 1000}),
    [](const auto &info) { return std::string(info.param.name); });

// Each stage has its own wording, and the Desktop message leaves out the picture. Trailing line
// breaks are dropped and inner ones become spaces: "\r\n" gives the two spaces in "left  on".
// Paths with spaces are not quoted.
TEST(Installer, TheMessageNamesThePictureAndKeepsTheDecodersWordsOnOneLine)
{
    const std::string decoder = "Decoder error: Decoding png: Unexpected end of file.\n";
    EXPECT_EQ(InstallError("/pics/a b.png", InstallError::Compose, decoder).describe(),
              "Cannot make a wallpaper of /pics/a b.png: Decoder error: Decoding png: Unexpected end of file.");
    EXPECT_EQ(InstallError("/pics/a.png", InstallError::Save, "No space left\r\non device").describe(),
              "Cannot save the wallpaper of /pics/a.png: No space left  on device");
    EXPECT_EQ(InstallError("/pics/a.png", InstallError::Desktop, "dconf refused it\n").describe(),
              "Cannot set the desktop wallpaper: dconf refused it");
    EXPECT_EQ(pictureErrorLine(QStringLiteral("Cannot preview %1: %2"), "/pics/x.jpg", "Decoder error: Unknown file type.\n"),
              "Cannot preview /pics/x.jpg: Decoder error: Unknown file type.");
}

// The replacement save writes "new" into the wallpaper file. After the first install, composing
// bad.png throws, and the file must still hold "new", so a failed composition never truncates or
// overwrites the previous wallpaper. The picture field still moves to bad.png, as in the failure
// cases.
TEST(Installer, FailedCompositionLeavesTheWallpaperFileAlone)
{
    FakeSteps steps;
    ConfigRecord config;
    InstallEnvironment env = steps.environment(config);
    env.save = [](const QImage &, const std::string &file) { std::ofstream(file, std::ios::binary) << "new"; };
    installWallpaper(config, "/pics/good.png", env);
    EXPECT_THROW(installWallpaper(config, "/pics/bad.png", env), InstallError);
    std::ifstream in(env.wallpaperFile, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(content, "new");
    EXPECT_EQ(config.currentImage, "/pics/bad.png");
}

// With no selection the button does nothing and returns false. With one, the path is built from
// the typed directory, not the saved collectionDir.
TEST(Installer, InstallButtonNeedsASelectionAndUsesTheDirectoryText)
{
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    config.collectionDir = "/saved/dir";
    const InstallEnvironment env = steps.environment(config);
    EXPECT_FALSE(installSelectedWallpaper(config, "/typed/dir", "", env));
    EXPECT_TRUE(steps.calls.empty());
    EXPECT_EQ(config.currentImage, "/old/picture.png");

    EXPECT_TRUE(installSelectedWallpaper(config, "/typed/dir", "a.png", env));
    EXPECT_EQ(steps.installed(), std::vector<std::string>{"/typed/dir/a.png"});
}

TEST(Installer, RandomInstallationPicksFromTheSortedListNeverTheCurrentPicture)
{
    TempCollection c;
    for (const char *name : {"d.png", "B.jpg", "a.bmp", "C.TGA", "e.tif", "f.gif"})
        c.file(name);
    // The expected list: f.gif is not listed, and the order ignores case (a, B, C, d, e).
    const std::vector<std::string> sorted{"a.bmp", "B.jpg", "C.TGA", "d.png", "e.tif"};
    FakeSteps steps;
    ConfigRecord config;
    const InstallEnvironment env = steps.environment(config);

    // The first draw has no current picture in the list: rand() modulo 5; each later one draws
    // among the other four, in list order.
    std::srand(42);
    std::vector<std::string> expected;
    int current = -1;
    for (int i = 0; i < 8; ++i) {
        // Skipping over the current index keeps the draw uniform over the other four. Example:
        // with current 2, a draw of 2 becomes 3 and a draw of 1 stays 1.
        int index = current < 0 ? std::rand() % 5 : std::rand() % 4;
        if (current >= 0 && index >= current)
            ++index;
        expected.push_back(c.path() + "/" + sorted[std::size_t(index)]);
        current = index;
    }
    // Reseeding gives installRandomWallpaper the same rand() sequence as the loop above. This
    // holds only if it calls rand() once per draw and takes it modulo the count, as modelled.
    std::srand(42);
    std::vector<std::string> scanned;
    for (int i = 0; i < 8; ++i)
        installRandomWallpaper(config, c.path(), env, &scanned);
    EXPECT_EQ(steps.installed(), expected);
    EXPECT_EQ(scanned, sorted);
    for (std::size_t i = 1; i < expected.size(); ++i)
        EXPECT_NE(expected[i], expected[i - 1]);
}

// An empty or missing collection returns "" and touches nothing. With a single picture, the rule
// against the current picture gives way, so the same file, with an upper-case JPEG extension, is
// installed every time.
TEST(Installer, RandomInstallationWithOnePictureOrNone)
{
    TempCollection c;
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    const InstallEnvironment env = steps.environment(config);
    EXPECT_EQ(installRandomWallpaper(config, c.path(), env), "");
    EXPECT_EQ(installRandomWallpaper(config, c.path() + "/missing", env), "");
    EXPECT_TRUE(steps.calls.empty());
    EXPECT_EQ(config.currentImage, "/old/picture.png");

    const std::string only = c.file("only.JPEG");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(installRandomWallpaper(config, c.path(), env), only);
    EXPECT_EQ(steps.count("desktop"), 5);
}

// Composing straight into the file: one step in place of compose and save, whose errors keep the
// stage they name; the data directory is there before it runs.
struct OneStepCase {
    const char *name;
    int fail; // 0 none, else the stage thrown
    InstallError::Stage stage;
};

class InstallInOneStep : public ::testing::TestWithParam<OneStepCase> {};

// When composeToFile is set, it replaces compose and save, so neither fake step runs. An error it
// throws keeps its own stage, Save included.
TEST_P(InstallInOneStep, ReplacesComposeAndSave)
{
    const OneStepCase &c = GetParam();
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    InstallEnvironment env = steps.environment(config);
    std::vector<std::string> written;
    env.composeToFile = [&](const std::string &picture, const InstallEnvironment &, const std::string &file) {
        // installWallpaper must create the wallpaper file's directory before calling the one-step
        // composer.
        EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(file).parent_path()));
        if (c.fail)
            throw InstallError(picture, c.stage, "no room");
        written.push_back(file);
    };
    try {
        installWallpaper(config, "/pics/new.png", env);
        EXPECT_EQ(c.fail, 0);
    } catch (const InstallError &e) {
        EXPECT_NE(c.fail, 0);
        EXPECT_EQ(e.stage(), c.stage);
    }
    EXPECT_EQ(steps.count("compose") + steps.count("save"), 0);
    EXPECT_EQ(config.currentImage, "/pics/new.png");
    if (c.fail) {
        EXPECT_EQ(steps.count("desktop"), 0);
        EXPECT_EQ(config.lastInstallTime, 500);
    } else {
        EXPECT_EQ(written, std::vector<std::string>{env.wallpaperFile});
        EXPECT_EQ(steps.count("desktop"), 1);
        EXPECT_EQ(config.lastInstallTime, 1000);
    }
}

// In the Succeeds case the stage is never used, since fail is 0.
INSTANTIATE_TEST_SUITE_P(Installer, InstallInOneStep,
                         ::testing::Values(OneStepCase{"Succeeds", 0, InstallError::Compose},
                                           OneStepCase{"ComposeFails", 1, InstallError::Compose},
                                           OneStepCase{"SaveFails", 1, InstallError::Save}),
                         [](const auto &info) { return std::string(info.param.name); });

// A new monitor layout redraws the current picture: composed and set again, and nothing of the
// settings changes, so neither the daily redraw nor the timed change moves.
TEST(Installer, RedrawForNewMonitorsChangesNoSetting)
{
    TempCollection dir;
    FakeSteps steps;
    ConfigRecord config = installedBefore();
    config.currentImage = dir.file("current.png");
    // A snapshot of the config, so that every field can be checked afterwards.
    const ConfigRecord before = config;
    // The clock and date are moved so that any write by the redraw would show.
    steps.clock = 99999;
    steps.today = QDate(2000, 11, 20);
    ASSERT_TRUE(recomposeForMonitors(config, steps.environment(config)));
    ASSERT_EQ(steps.calls.size(), 3u);
    EXPECT_EQ(steps.calls[0].step, "compose");
    EXPECT_EQ(steps.calls[0].argument, config.currentImage);
    EXPECT_EQ(steps.calls[2].step, "desktop");
    EXPECT_EQ(config.currentImage, before.currentImage);
    EXPECT_EQ(config.installDay, before.installDay);
    EXPECT_EQ(config.installMonth, before.installMonth);
    EXPECT_EQ(config.installYear, before.installYear);
    EXPECT_EQ(config.lastInstallTime, before.lastInstallTime);

    // Nothing to redraw: no current picture, or one that is gone (a redraw never picks another).
    for (const std::string &gone : {std::string(), dir.path() + "/gone.png", dir.directory("folder.png")}) {
        // A fresh fake for each case, so that the empty-calls check covers only that case.
        FakeSteps none;
        config.currentImage = gone;
        EXPECT_FALSE(recomposeForMonitors(config, none.environment(config))) << gone;
        EXPECT_TRUE(none.calls.empty()) << gone;
    }

    // A failure says which step, as an installation's does.
    FakeSteps failing;
    failing.failDesktop = true;
    config.currentImage = dir.file("current.png");
    try {
        recomposeForMonitors(config, failing.environment(config));
        FAIL() << "the desktop's refusal was not reported";
    } catch (const InstallError &e) {
        EXPECT_EQ(e.stage(), InstallError::Desktop);
    }
    // Unlike an installation, a redraw leaves the time alone even when the desktop step fails.
    EXPECT_EQ(config.lastInstallTime, before.lastInstallTime);
}
