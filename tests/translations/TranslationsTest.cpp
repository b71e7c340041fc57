/*
 * Checks that translations::install switches the language of the running process's texts and that
 * the shipped set is exactly five languages. It also checks that messages built by InstallError
 * and by the desktop layer follow the installed language while a picture's path passes through as
 * raw bytes. Each test that installs a language holds a Restore, whose destructor installs English
 * again, so later tests in the same process see the code's own texts.
 */
#include "translations/Translations.h"
#include "platform/desktops/DesktopFactory.h"
#include "wallpaper/Installer.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

struct Restore {
    ~Restore() { translations::install(QLocale(QLocale::English)); }
};

TEST(Translations, ShipsGermanFrenchSpanishRussianAndJapanese)
{
    // The comparison holds only if shipped() returns the codes in this sorted order.
    EXPECT_EQ(translations::shipped(), (QStringList{"de", "es", "fr", "ja", "ru"}));
}

TEST(Translations, InstallsTheLanguageOfTheLocaleAndReplacesTheOneBefore)
{
    Restore restore;
    struct Case {
        QLocale locale;
        QString language;
        QString install; // "Install" in that language
    };
    // The cases run in order, each replacing what the previous one installed. pt_BR right after
    // ja_JP shows that a locale without a translation removes the Japanese one rather than keeping
    // it.
    const Case cases[] = {
        {QLocale(QStringLiteral("de_DE")), QStringLiteral("de"), QStringLiteral("Anwenden")},
        {QLocale(QStringLiteral("de_AT")), QStringLiteral("de"), QStringLiteral("Anwenden")},
        {QLocale(QStringLiteral("fr_CA")), QStringLiteral("fr"), QStringLiteral("Appliquer")},
        {QLocale(QStringLiteral("ja_JP")), QStringLiteral("ja"), QStringLiteral("壁紙に設定")},
        // No translation: the texts of the code, whatever was installed before.
        {QLocale(QStringLiteral("pt_BR")), QString(), QStringLiteral("Install")},
        {QLocale(QStringLiteral("ru_RU")), QStringLiteral("ru"), QStringLiteral("Установить")},
        {QLocale(QStringLiteral("en_GB")), QString(), QStringLiteral("Install")},
        {QLocale::c(), QString(), QStringLiteral("Install")},
    };
    for (const Case &c : cases) {
        // install returns the language code it loaded, or an empty string when none matches; de_AT
        // and fr_CA show that the region part is ignored.
        EXPECT_EQ(translations::install(c.locale), c.language) << c.locale.name().toStdString();
        EXPECT_EQ(QCoreApplication::translate("Twall", "Install"), c.install) << c.locale.name().toStdString();
    }
}

TEST(Translations, MessagesKeepThePicturesBytes)
{
    Restore restore;
    // Not UTF-8, and holding what looks like a place-holder.
    const std::string picture = "/tmp/50%2 \xE9t\xE9.jpg";
    const InstallError english(picture, InstallError::Compose, "damaged");
    EXPECT_EQ(english.describe(), "Cannot make a wallpaper of " + picture + ": damaged");
    translations::install(QLocale(QStringLiteral("de")));
    EXPECT_EQ(InstallError(picture, InstallError::Compose, "damaged").describe(),
              "Aus " + picture + " l\xC3\xA4sst sich kein Hintergrundbild machen: damaged");
    EXPECT_EQ(InstallError(picture, InstallError::Desktop, "no desktop").describe(),
              "Das Hintergrundbild des Desktops l\xC3\xA4sst sich nicht setzen: no desktop");
}

// The desktop layer's own words reach the user after the installation's lead-in, in the same
// language; only what a desktop service says itself stays English.
TEST(Translations, DesktopMessagesFollowTheLanguage)
{
    Restore restore;
    // Backend None makes createDesktopWallpaper throw DesktopError; without a throw the lambda
    // returns a text that no expectation matches.
    const auto desktopMessage = [] {
        try {
            createDesktopWallpaper(DesktopBackend::None, {});
        } catch (const DesktopError &e) {
            return InstallError("/tmp/a.jpg", InstallError::Desktop, e.what()).describe();
        }
        return std::string("no DesktopError");
    };
    EXPECT_EQ(desktopMessage(), "Cannot set the desktop wallpaper: No wallpaper backend was chosen.");
    translations::install(QLocale(QStringLiteral("de")));
    EXPECT_EQ(desktopMessage(),
              "Das Hintergrundbild des Desktops l\xC3\xA4sst sich nicht setzen: Es wurde kein Weg gew\xC3\xA4hlt, das "
              "Hintergrundbild zu setzen.");
    // Japanese after German: the second install replaces the first, and the desktop layer's own
    // sentence changes with it.
    translations::install(QLocale(QStringLiteral("ja")));
    EXPECT_EQ(desktopMessage(), "デスクトップの壁紙を設定できません: 壁紙を設定する方法が選ばれていません。");
}

} // namespace
