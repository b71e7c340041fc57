// The Hide button when the settings file cannot be written: the window still hides, the user is
// told once (not on every Hide), and told again only after a save has worked in between.
#include "app/Twall.h"
#include "dialogs/SBox.h"
#include "settings/Config.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

class HideWithUnwritableSettings : public ::testing::Test {
protected:
    void SetUp() override
    {
        Config = ConfigRecord{};
        std::error_code ec;
        std::filesystem::remove_all(settingsFilePath(), ec);
        Twall::overrideTrayAvailable(true);
        w = std::make_unique<Twall>();
        w->controller()->adjustEnvironment = [](InstallEnvironment &env) { env.setDesktop = [](const std::string &) {}; };
        w->FormCreate();
        w->Timer1Timer();
    }
    void TearDown() override
    {
        w.reset();
        Twall::overrideTrayAvailable(std::nullopt);
        std::error_code ec;
        std::filesystem::remove_all(settingsFilePath(), ec);
    }
    // The settings path becomes a directory that is not empty: nothing can be renamed over it.
    static void blockSettingsFile()
    {
        std::filesystem::create_directories(settingsFilePath() + "/blocker");
    }
    static void unblockSettingsFile() { std::filesystem::remove_all(settingsFilePath()); }

    // Shows the window, presses Hide; returns the text of the message box it opened, if any.
    QString hide()
    {
        w->ShowOptions1Click();
        QString text;
        bool open = false;
        QTimer::singleShot(0, [&] {
            if (SBox) {
                open = true;
                text = SBox->LabelText->text();
                SBox->SButton1Click();
            }
        });
        w->SButton1Click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->optionsShown());
        return open ? text : QString();
    }

    std::unique_ptr<Twall> w;
};

TEST_F(HideWithUnwritableSettings, UserIsToldOnceAndTheWindowHides)
{
    blockSettingsFile();
    const QString first = hide();
    EXPECT_EQ(first, QStringLiteral("The settings could not be saved to %1. They stay in effect until the program ends.")
                         .arg(QString::fromStdString(settingsFilePath())));
    EXPECT_FALSE(Config.busy);
    EXPECT_EQ(hide(), QString()); // not again on every Hide
    EXPECT_EQ(hide(), QString());
    EXPECT_TRUE(std::filesystem::is_directory(settingsFilePath() + "/blocker")); // nothing clobbered

    // Once a save works, a later failure is news again.
    unblockSettingsFile();
    EXPECT_EQ(hide(), QString());
    EXPECT_EQ(QFile(QString::fromStdString(settingsFilePath())).size(), settingsFileSize);
    unblockSettingsFile();
    blockSettingsFile();
    EXPECT_FALSE(hide().isEmpty());
}

} // namespace
