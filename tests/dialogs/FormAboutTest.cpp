/*
 * Tests the web links of the about and full-edition dialogs and the message box shown when a page
 * cannot be opened. The Links fixture installs a recording opener for each test and removes it
 * afterwards; with failing set, the opener reports failure later from the event loop. BoxWatcher
 * looks at the top-level widgets on every event-loop pass, records each visible message box once
 * and presses its close button on a later pass, so tests that open modal boxes run unattended.
 * Several tests write the global Config.installDir and clear it again at the end.
 */
#include "dialogs/FormAbout.h"
#include "dialogs/WebLinks.h"
#include "settings/Config.h"

#include "dialogs/SBox.h"

#include "TestSupport.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

class Links : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every URL is recorded; with failing set, the failure callback runs from a zero timer, so
        // the code under test hears of the failure only after the click handler has returned.
        weblinks::setOpener([this](const QUrl &url, std::function<void()> failed) {
            opened << url;
            if (failing) // as xdg-open tells it: after the click has returned
                QTimer::singleShot(0, failed);
        });
    }
    // Resetting the opener to null stops later code from calling a lambda that captured this
    // fixture after it is gone.
    void TearDown() override { weblinks::setOpener(nullptr); }
    QList<QUrl> opened;
    bool failing = false;
};

// A message box seen while it was open, then closed.
struct SeenBox {
    QString caption;
    QString text;
    QWidget *owner = nullptr;
    // Config.busy as it was while the box was open, so tests can check that the program is marked
    // busy during the box.
    bool busy = false;
};

// Notes every message box that opens while it lives, then closes it. It looks again after every
// pass of whichever event loop runs, so a box opened over another is seen and closed too.
class BoxWatcher {
public:
    // Polling starts at once, so a box opened by the next statement is caught on the first pass of
    // whatever loop runs it.
    BoxWatcher() { schedule(); }
    // Queued timers outlive the watcher; each holds a copy of this shared flag and does nothing
    // once it is false, so no callback touches a destroyed watcher.
    ~BoxWatcher() { *alive_ = false; }
    BoxWatcher(const BoxWatcher &) = delete;
    BoxWatcher &operator=(const BoxWatcher &) = delete;

    // Waits until `count` boxes have come and gone.
    bool waitFor(std::size_t count)
    {
        // True only when enough boxes were seen and none is still open; gives up after 60 seconds
        // and returns false.
        return QTest::qWaitFor([&] { return seen.size() >= count && openBoxes().isEmpty(); }, 60000);
    }
    std::vector<SeenBox> seen;
    std::function<void()> whileOpen; // runs once for each box, while it is open

private:
    static QList<TSBox *> openBoxes()
    {
        QList<TSBox *> boxes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *box = qobject_cast<TSBox *>(w); box && box->isVisible())
                boxes << box;
        return boxes;
    }
    void schedule()
    {
        // The shared_ptr is copied into the lambda, so the flag can still be read after the
        // watcher is destroyed.
        QTimer::singleShot(0, [this, alive = alive_] {
            if (*alive)
                tick();
        });
    }
    void tick()
    {
        schedule(); // first: a box opened below runs its own loop, in which the watch goes on
        for (TSBox *box : openBoxes()) {
            // A box is closed on the pass after the one that first saw it, so whileOpen runs and
            // the texts are read while it is still visible: seen on one pass, closed by
            // SButton1Click on the next.
            if (box->property("pdSeen").toBool()) {
                box->SButton1Click();
                continue;
            }
            // The mark is kept on the box itself, so each box is recorded once however many passes
            // see it.
            box->setProperty("pdSeen", true);
            seen.push_back({box->LabelCaption->text(), box->LabelText->text(), box->parentWidget(), Config.busy});
            if (whileOpen)
                whileOpen();
        }
    }
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

TEST_F(Links, HelpOpensTheLocalPageUnderTheInstallationDirectory)
{
    TFormAbout about(nullptr);
    // The path contains a space and reaches the opener as a local-file URL; with installDir empty,
    // the help path starts at the root, giving "/help/help.html".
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
    // Uses the same organisation and product names as the program, so WebHost set here changes the
    // host of the built page URLs; it is removed at the start and at the end so the default host
    // applies elsewhere.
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
        // The click is queued so that it runs inside exec's loop; Try it now closes the dialog,
        // which lets exec return.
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
        // While this dialog object lives the global FormFull points at it; the check after both
        // scopes shows it is null again once they are destroyed.
        EXPECT_EQ(FormFull, &full);
    }
    EXPECT_EQ(FormFull, nullptr);
}

TEST_F(Links, AnAddressThatCannotBeOpenedIsToldOverTheWindowThatAsked)
{
    failing = true;
    Config.installDir = "/opt/pellucarion diri";
    TFormAbout about(nullptr);
    about.show();
    const std::vector<std::pair<std::function<void()>, QString>> clicks = {
        {[&] { about.SButton2Click(); }, QStringLiteral("/opt/pellucarion diri/help/help.html")},
        {[&] { about.SButton3Click(); }, QStringLiteral("http://www.brastelmark.example/quillornex/chelp/help.html")},
        {[&] { about.SButton4Click(); }, QStringLiteral("http://www.brastelmark.example/quillornex/quillornex.html")},
    };
    // A new watcher for each click, so each address is checked against exactly one box.
    for (const auto &[click, address] : clicks) {
        BoxWatcher boxes;
        click();
        ASSERT_TRUE(boxes.waitFor(1)) << address.toStdString();
        ASSERT_EQ(boxes.seen.size(), 1u);
        EXPECT_EQ(boxes.seen[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes.seen[0].text, QStringLiteral("Could not open this address in a web browser:\n") + address);
        EXPECT_EQ(boxes.seen[0].owner, &about);
        EXPECT_TRUE(boxes.seen[0].busy);
        // The program is busy only while the box is open: set while it shows, cleared once it is
        // gone.
        EXPECT_FALSE(Config.busy);
        EXPECT_TRUE(about.isVisible());
    }
    Config.installDir.clear();
}

TEST_F(Links, TryItNowThatCannotOpenTellsItOverTheWindowBelow)
{
    failing = true;
    QWidget options;
    BoxWatcher boxes;
    {
        // The full-edition dialog is parented to options, and the box must be owned by options
        // rather than by the dialog that asked.
        TFormFull full(&options);
        QTimer::singleShot(0, [&] { full.SButton2Click(); });
        full.exec();
    }
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_EQ(boxes.seen[0].text,
              QStringLiteral("Could not open this address in a web browser:\nhttp://www.brastelmark.example/quillornex/pellucarion.html"));
    EXPECT_EQ(boxes.seen[0].owner, &options);
}

TEST_F(Links, NoBoxForAnOpenedPageAndOneForALinkClickedTwice)
{
    TFormAbout about(nullptr);
    {
        BoxWatcher boxes;
        about.SButton3Click();
        // One event-loop pass gives the watcher a look; with the opener not failing, no box
        // appears.
        QCoreApplication::processEvents();
        EXPECT_TRUE(boxes.seen.empty());
    }
    // Home clicked twice, then Online Help; all three fail, the later two while the first box is
    // open: Home is told once, Online Help in a box of its own.
    std::vector<std::function<void()>> failures;
    // This opener keeps each failure callback instead of firing it, so the test decides when each
    // failure is reported.
    weblinks::setOpener([&](const QUrl &, std::function<void()> failed) { failures.push_back(failed); });
    about.SButton4Click();
    about.SButton4Click();
    about.SButton3Click();
    ASSERT_EQ(failures.size(), 3u);
    BoxWatcher boxes;
    // While the first box is open, the second Home failure and the Online Help failure are fired;
    // only two boxes are expected, since the repeated Home failure adds no box of its own.
    boxes.whileOpen = [&] {
        if (boxes.seen.size() == 1) {
            failures[1]();
            failures[2]();
        }
    };
    failures[0]();
    ASSERT_TRUE(boxes.waitFor(2));
    // One more pass, so that a third box, if one were opened, is seen before the count is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(boxes.seen.size(), 2u);
    EXPECT_TRUE(boxes.seen[0].text.endsWith(QLatin1String("/quillornex/quillornex.html")));
    EXPECT_TRUE(boxes.seen[1].text.endsWith(QLatin1String("/quillornex/chelp/help.html")));
}

// The program's own opener where no browser can be found: xdg-open on a desktop it knows nothing
// about, with no display and a $BROWSER that does not exist.
TEST(LinksWithoutABrowser, TheAddressIsToldInTheMessageBox)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The path points inside an empty temporary directory, so no program exists there.
    const QByteArray browser = dir.filePath(QStringLiteral("no-such-browser")).toLocal8Bit();
    pdtest::ScopedEnv env{{"XDG_CURRENT_DESKTOP", "X-Generic"}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr},
                          {"BROWSER", browser.constData()}};
    TFormAbout about(nullptr);
    about.show();
    BoxWatcher boxes;
    // No opener is installed in this test, so the click goes to the program's own opener, which
    // must report the failure in a box.
    about.SButton4Click();
    ASSERT_TRUE(boxes.waitFor(1));
    EXPECT_EQ(boxes.seen[0].text,
              QStringLiteral("Could not open this address in a web browser:\nhttp://www.brastelmark.example/quillornex/quillornex.html"));
    EXPECT_EQ(boxes.seen[0].owner, &about);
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
