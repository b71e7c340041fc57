#include "dialogs/FormAbout.h"
#include "dialogs/WebLinks.h"
#include "settings/Config.h"

#include <QSettings>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class Links : public ::testing::Test {
protected:
    void SetUp() override
    {
        weblinks::setOpener([this](const QUrl &url) { opened << url; });
    }
    void TearDown() override { weblinks::setOpener(nullptr); }
    QList<QUrl> opened;
};

TEST_F(Links, HelpOpensTheLocalPageUnderTheInstallationDirectory)
{
    TFormAbout about(nullptr);
    Config.installDir = "/opt/pellucarion diri";
    about.SButton2Click();
    Config.installDir.clear();
    about.SButton2Click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(QStringLiteral("/opt/pellucarion diri/help/help.html")));
    EXPECT_EQ(opened[1].toLocalFile(), QStringLiteral("/help/help.html"));
}

TEST_F(Links, PagesOnTheConfiguredHost)
{
    QSettings store(QString::fromUtf8(organizationName), QString::fromUtf8(productName));
    store.remove(QStringLiteral("WebHost"));
    EXPECT_EQ(weblinks::pageUrl(weblinks::homePagePath).toString(),
              QStringLiteral("http://www.brastelmark.example/quillornex/quillornex.html"));
    store.setValue(QStringLiteral("WebHost"), QStringLiteral("mirror.example.org"));
    store.sync();
    EXPECT_EQ(weblinks::pageUrl(weblinks::onlineHelpPath).toString(),
              QStringLiteral("http://mirror.example.org/quillornex/chelp/help.html"));
    store.remove(QStringLiteral("WebHost"));
}

TEST_F(Links, AboutButtonsLeaveTheWindowOpen)
{
    TFormAbout about(nullptr);
    about.show();
    about.SButton3Click();
    about.SButton4Click();
    EXPECT_TRUE(about.isVisible());
    ASSERT_EQ(opened.size(), 2);
    EXPECT_TRUE(opened[0].path().endsWith(QLatin1String("/quillornex/chelp/help.html")));
    EXPECT_TRUE(opened[1].path().endsWith(QLatin1String("/quillornex/quillornex.html")));
    about.SButton1Click();
    EXPECT_FALSE(about.isVisible());
}

TEST_F(Links, TryItNowOpensThePageAndClosesNoLaterOnlyCloses)
{
    {
        TFormFull full(nullptr);
        QTimer::singleShot(0, [&] { full.SButton2Click(); });
        full.exec();
        ASSERT_EQ(opened.size(), 1);
        EXPECT_TRUE(opened[0].path().endsWith(QLatin1String("/quillornex/pellucarion.html")));
    }
    {
        TFormFull full(nullptr);
        QTimer::singleShot(0, [&] { full.SButton1Click(); });
        full.exec();
        EXPECT_EQ(opened.size(), 1);
        EXPECT_EQ(FormFull, &full);
    }
    EXPECT_EQ(FormFull, nullptr);
}

TEST(FormAbout, TextsSetOnShow)
{
    TFormAbout about(nullptr);
    about.show();
    EXPECT_EQ(about.Label1->text(), QStringLiteral("About / Help"));
    EXPECT_EQ(about.LabelApp->text(), QStringLiteral("Pellucarion Diri 1.0"));
    EXPECT_EQ(about.size(), QSize(414, 226));
    about.close();
}

} // namespace
