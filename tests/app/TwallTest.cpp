#include "app/FormPreview.h"
#include "app/Twall.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/HouseStyle.h"
#include "dialogs/SBox.h"
#include "dialogs/WebLinks.h"
#include "platform/TempFiles.h"
#include "settings/Config.h"

#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <ctime>
#include <unistd.h>

namespace {

std::string bytes(const QString &s) { return QFile::encodeName(s).toStdString(); }

// Runs the event loop until `done` holds; false only if that never happens (a hang).
bool runUntil(const std::function<bool()> &done)
{
    QDeadlineTimer hang(60000);
    while (!done() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return done();
}

class TwallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Config = ConfigRecord{};
        QFile::remove(QString::fromStdString(settingsFilePath()));
        QFile::remove(QString::fromStdString(wallpaperFilePath()));
        Twall::overrideTrayAvailable(true);
        ASSERT_TRUE(pictures.isValid());
        dir = QDir(pictures.path()).canonicalPath();
    }
    void TearDown() override
    {
        w.reset();
        Twall::overrideTrayAvailable(std::nullopt);
    }

    // Builds the window and runs the start-up up to the first timer tick.
    void start()
    {
        w = std::make_unique<Twall>();
        // The desktop is never touched; the wallpaper file is written to the test's data dir.
        w->adjustEnvironment = [this](InstallEnvironment &env) {
            env.setDesktop = [this](const std::string &file) { desktopSet.push_back(file); };
        };
        w->FormCreate();
        w->Timer1Timer();
    }
    void addPicture(const QString &name, bool valid = true)
    {
        const QString path = dir + QLatin1Char('/') + name;
        if (valid) {
            QImage img(64, 40, QImage::Format_RGB32);
            img.fill(QColor(10, 120, 200));
            ASSERT_TRUE(img.save(path, "PNG"));
        } else {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("this is not a picture");
        }
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < w->listBox->count(); ++i)
            names << w->listBox->item(i)->text();
        return names;
    }
    // Runs `action`, which opens the message box; returns its caption and text, closing it.
    std::pair<QString, QString> messageFrom(const std::function<void()> &action, bool *busyWhileOpen = nullptr)
    {
        std::pair<QString, QString> seen;
        QTimer::singleShot(0, [&] {
            if (!SBox)
                return;
            seen = {SBox->LabelCaption->text(), SBox->LabelText->text()};
            if (busyWhileOpen)
                *busyWhileOpen = Config.busy;
            SBox->SButton1Click();
        });
        action();
        return seen;
    }
    QByteArray settingsBytes() const
    {
        QFile f(QString::fromStdString(settingsFilePath()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir pictures;
    QString dir;
    std::unique_ptr<Twall> w;
    std::vector<std::string> desktopSet;
};

// A kill or a power loss during a write left temporaries; the start-up removes them, but not the
// one another running copy (here the command-line tool) is writing.
TEST_F(TwallTest, StartUpRemovesStaleTemporaries)
{
    const std::string data = dataDirectory();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data)));
    const std::string stale[] = {data + "/Pellucarion.bmp.x1y2z3", data + "/pellucarionlite.cfg.a1b2c3"};
    for (const std::string &name : stale) {
        QFile f(QString::fromStdString(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    std::string live;
    const int held = createLockedTemporary(wallpaperFilePath(), live);
    ASSERT_GE(held, 0);
    start();
    for (const std::string &name : stale)
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(name))) << name;
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(live)));
    ::close(held);
    QFile::remove(QString::fromStdString(live));
}

TEST_F(TwallTest, StartsHiddenCentredAtItsDesignedSize)
{
    start();
    EXPECT_EQ(wall, w.get());
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->size(), QSize(612, 326));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w->pos(), QPoint((screen.width() - 612) / 2, (screen.height() - 326) / 2));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Pellucarion Diri 1.0"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pellucarion Diri 1.0"));
    // No settings file: the samples of the installation directory.
    EXPECT_EQ(Config.collectionDir, defaultInstallDir() + "/Images");
    EXPECT_EQ(bytes(w->EditDirectory->text()), Config.collectionDir);
    EXPECT_NE(Config.startTime, 0);
    EXPECT_EQ(Config.lastInstallTime, Config.startTime);
    // Policy 0: nothing installed, nothing written.
    EXPECT_TRUE(Config.currentImage.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(wallpaperFilePath())));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settingsFilePath())));
    w->ShowOptions1Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(612, 326));
}

TEST_F(TwallTest, StartUpInstallsOneRandomPictureUnlessThePolicyIsNever)
{
    addPicture(QStringLiteral("only.png"));
    for (int policy : {0, 1, 4}) {
        Config = ConfigRecord{};
        Config.collectionDir = bytes(dir);
        Config.changePolicy = policy;
        ASSERT_TRUE(Config.save());
        Config = ConfigRecord{};
        desktopSet.clear();
        start();
        EXPECT_EQ(desktopSet.size(), policy == 0 ? 0u : 1u) << "policy " << policy;
        EXPECT_EQ(Config.currentImage, policy == 0 ? std::string() : bytes(dir + QStringLiteral("/only.png")));
        EXPECT_EQ(w->selectedName(), "");  // the list was scanned before the installation
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(TwallTest, WithoutATrayTheWindowShowsAtStartAndHideMinimises)
{
    Twall::overrideTrayAvailable(false);
    start();
    EXPECT_FALSE(w->isVisible()); // a panel may still be starting
    // Counted in checks for a tray, not in wall-clock time: the window comes after a panel
    // starting with the session has had its seconds.
    int checks = 0;
    QObject::connect(w->trayWait, &QTimer::timeout, [&] { ++checks; });
    EXPECT_TRUE(runUntil([&] { return w->isVisible(); }));
    EXPECT_GE(checks * w->trayWait->interval(), 2500);
    EXPECT_FALSE(w->trayWait->isActive());
    EXPECT_TRUE(w->optionsShown());
    w->SButton1Click();
    EXPECT_FALSE(w->optionsShown());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(settingsFilePath())));
}

TEST_F(TwallTest, ATrayAppearingSoonAfterStartKeepsTheWindowHidden)
{
    Twall::overrideTrayAvailable(false);
    start();
    // The panel comes up after the second check; the program stops waiting at the next one.
    int checks = 0;
    QObject::connect(w->trayWait, &QTimer::timeout, [&] {
        if (++checks == 2)
            Twall::overrideTrayAvailable(true);
    });
    EXPECT_TRUE(runUntil([&] { return !w->trayWait->isActive(); }));
    EXPECT_EQ(checks, 3);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(TwallTest, ToggleShowsAndHidesAndCaptionFollows)
{
    start();
    w->updateTrayMenu();
    EXPECT_EQ(w->ShowOptions1->text(), QStringLiteral("Show Options"));
    EXPECT_TRUE(w->ShowOptions1->isEnabled());
    w->iconClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->ShowOptions1->text(), QStringLiteral("Hide Options"));
    w->ShowOptions1Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->ShowOptions1->text(), QStringLiteral("Show Options"));
    // Hiding through the tray saves.
    EXPECT_EQ(settingsBytes().size(), 536);
}

TEST_F(TwallTest, ToggleDoesNothingWhileBusy)
{
    start();
    w->ShowOptions1Click();
    ASSERT_TRUE(w->isVisible());
    Config.busy = true;
    w->iconMouseDown();
    EXPECT_FALSE(w->ShowOptions1->isEnabled());
    w->iconClick();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(settingsBytes().isEmpty());
    w->hide();
    w->ShowOptions1Click();
    EXPECT_FALSE(w->isVisible());
    Config.busy = false;
    w->updateTrayMenu();
    EXPECT_TRUE(w->ShowOptions1->isEnabled());
}

TEST_F(TwallTest, HideSavesTheControlsAndExitDoesNot)
{
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    house::setButtonChecked(w->SButtonStretch, false);
    w->Close1Click();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settingsFilePath())));

    w->ShowOptions1Click();
    w->SButton1Click();
    EXPECT_FALSE(w->isVisible());
    const QByteArray file = settingsBytes();
    ASSERT_EQ(file.size(), 536);
    EXPECT_EQ(file.left(16), QByteArray("**PELLUC_DIRI**\0", 16));
    ConfigRecord back;
    back.load();
    EXPECT_EQ(back.collectionDir, bytes(dir));
    EXPECT_FALSE(back.stretch);
}

TEST_F(TwallTest, WindowManagerCloseHidesToTheTrayOrEndsWithoutOne)
{
    start();
    w->ShowOptions1Click();
    w->close(); // Alt+F4: like Hide while there is a tray
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(settingsBytes().size(), 536);

    QFile::remove(QString::fromStdString(settingsFilePath()));
    Twall::overrideTrayAvailable(false);
    w->ShowOptions1Click();
    w->close(); // like Close without a tray: saved, and the program ends
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(settingsBytes().size(), 536);
}

TEST_F(TwallTest, ErrorsGoToTheMessageBoxOnlyWhileTheWindowIsShown)
{
    start();
    bool boxShown = false;
    auto watch = [&] {
        QTimer::singleShot(0, [&] {
            boxShown = SBox != nullptr;
            if (SBox)
                SBox->SButton1Click();
        });
    };
    watch();
    w->showError(QStringLiteral("hidden")); // a tray notification, nothing modal
    QCoreApplication::processEvents();
    EXPECT_FALSE(boxShown);

    w->ShowOptions1Click();
    watch();
    w->showError(QStringLiteral("shown"));
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(Config.busy);
}

TEST_F(TwallTest, WebPagesThatCannotBeOpenedAreToldInTheMessageBox)
{
    start();
    weblinks::setOpener([](const QUrl &, std::function<void()> failed) { failed(); });
    struct Link {
        void (Twall::*handler)();
        bool windowShown;
        const char *path;
    };
    const Link links[] = {
        {&Twall::SButton2Click, true, "/quillornex/wallpaper.html"},
        {&Twall::DownloadWallpapers1Click, false, "/quillornex/wallpaper.html"},
        {&Twall::VisitHomePage1Click, false, "/quillornex/quillornex.html"},
        {&Twall::ConsultOnlineHelp1Click, true, "/quillornex/chelp/help.html"},
    };
    for (const Link &link : links) {
        if (w->optionsShown() != link.windowShown)
            w->ShowOptions1Click();
        QWidget *owner = reinterpret_cast<QWidget *>(1);
        QTimer::singleShot(0, [&] {
            if (SBox)
                owner = SBox->parentWidget();
        });
        const auto [caption, text] = messageFrom([&] { (w.get()->*link.handler)(); });
        EXPECT_EQ(caption, QStringLiteral("Error")) << link.path;
        EXPECT_EQ(text, QStringLiteral("Could not open this address in a web browser:\nhttp://www.brastelmark.example") +
                            QLatin1String(link.path));
        // Over the window while it is shown; on its own while the program sits in the tray.
        EXPECT_EQ(owner, link.windowShown ? w.get() : nullptr) << link.path;
        EXPECT_FALSE(Config.busy);
    }
    weblinks::setOpener(nullptr);
}

TEST_F(TwallTest, BrowseTakesTheChosenDirectoryOnOkOnly)
{
    addPicture(QStringLiteral("here.png"));
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("other")));
    addPicture(QStringLiteral("other/there.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    const QString other = dir + QStringLiteral("/other");
    // Which button closes the dialog after moving its list to "other".
    const std::pair<const char *, bool> ways[] = {{"Cancel", false}, {"OK", true}};
    for (const auto &[button, taken] : ways) {
        bool busy = false;
        QTimer::singleShot(0, [&, button = button] {
            ASSERT_NE(FormSelDir, nullptr);
            busy = Config.busy;
            EXPECT_EQ(FormSelDir->DirectoryListBox1->directory().toStdString(), dir.toStdString())
                << "opens at the field's directory";
            FormSelDir->DirectoryListBox1->setDirectory(other);
            QWidget *b = QLatin1String(button) == QLatin1String("OK") ? FormSelDir->SButton1 : FormSelDir->SButton2;
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        });
        w->SButtonBrowseClick();
        EXPECT_TRUE(busy) << button;
        EXPECT_FALSE(Config.busy) << button;
        EXPECT_EQ(FormSelDir, nullptr) << button;
        EXPECT_EQ(w->EditDirectory->text().toStdString(), (taken ? other : dir).toStdString()) << button;
        EXPECT_EQ(listed().join(QLatin1Char(' ')).toStdString(), taken ? "there.png" : "here.png") << button;
    }
}

TEST_F(TwallTest, SettingsToControlsAndBack)
{
    start();
    Config.collectionDir = bytes(dir);
    Config.changePolicy = 3;
    Config.stretch = false;
    w->settingsToControls();
    EXPECT_EQ(w->EditDirectory->text(), dir);
    EXPECT_EQ(house::buttonCaption(w->SButtonChanging), QStringLiteral("Change Every Hour"));
    EXPECT_FALSE(house::buttonChecked(w->SButtonStretch));

    w->EditDirectory->setText(QStringLiteral("/somewhere/else"));
    house::setButtonChecked(w->SButtonStretch, true);
    w->controlsToSettings();
    EXPECT_EQ(Config.collectionDir, "/somewhere/else");
    EXPECT_TRUE(Config.stretch);
    EXPECT_EQ(Config.changePolicy, 3);
}

TEST_F(TwallTest, DirectoryBytesSurviveWhenNotValidUtf8)
{
    start();
    const std::string odd = bytes(dir) + "/caf\xe9";
    Config.collectionDir = odd;
    w->settingsToControls();
    w->controlsToSettings();
    EXPECT_EQ(Config.collectionDir, odd);
}

TEST_F(TwallTest, PolicyButtonCyclesThroughTheFivePolicies)
{
    start();
    const int first = Config.changePolicy;
    QStringList captions;
    for (int i = 0; i < 5; ++i) {
        w->SButtonChangingClick();
        captions << house::buttonCaption(w->SButtonChanging);
    }
    EXPECT_EQ(Config.changePolicy, first);
    EXPECT_EQ(captions, (QStringList{"Change On Startup", "Change Every 30 min", "Change Every Hour",
                                     "Change Every 6 hours", "Never Change - Use Current Image"}));
}

TEST_F(TwallTest, ScanListsPicturesSortedAndSelectsTheCurrentOne)
{
    addPicture(QStringLiteral("b.png"));
    addPicture(QStringLiteral("A.JPG"));
    addPicture(QStringLiteral("notes.txt"));
    addPicture(QStringLiteral("c.jpeg"));
    start();
    Config.currentImage = bytes(dir + QStringLiteral("/b.png"));
    w->EditDirectory->setText(dir); // the change handler scans
    EXPECT_EQ(listed(), (QStringList{"A.JPG", "b.png", "c.jpeg"}));
    EXPECT_EQ(w->selectedName(), "b.png");
    w->EditDirectory->setText(dir + QStringLiteral("/")); // spelled differently: no selection
    EXPECT_EQ(w->selectedName(), "");
}

TEST_F(TwallTest, InstallWithoutSelectionShowsTheMessageWhileBusy)
{
    start();
    w->ShowOptions1Click();
    bool busy = false;
    const auto [caption, text] = messageFrom([&] { w->SButtonInstallClick(); }, &busy);
    EXPECT_EQ(caption, QStringLiteral("Ooops!"));
    EXPECT_EQ(text, QStringLiteral("Please select an image."));
    EXPECT_TRUE(busy);
    EXPECT_FALSE(Config.busy);
    EXPECT_TRUE(Config.currentImage.empty());

    const auto preview = messageFrom([&] { w->SButtonPreviewClick(); });
    EXPECT_EQ(preview.second, QStringLiteral("Please select an image."));
}

TEST_F(TwallTest, InstallMakesThePictureCurrentAndWritesTheWallpaper)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    w->listBox->setCurrentRow(0);
    w->SButtonInstallClick();
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/sky.png")));
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    EXPECT_EQ(Config.installDay, tm.tm_mday);
    EXPECT_EQ(Config.installMonth, tm.tm_mon + 1);
    EXPECT_EQ(Config.installYear, tm.tm_year + 1900);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(wallpaperFilePath())));
    EXPECT_EQ(desktopSet, std::vector<std::string>{wallpaperFilePath()});
    EXPECT_GE(Config.lastInstallTime, Config.startTime);
}

TEST_F(TwallTest, PreviewShows640x480AndClosesOnAnyButton)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    w->listBox->setCurrentRow(0);
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QSize shown;
        bool busy = false;
        QTimer::singleShot(0, [&] {
            ASSERT_NE(FormPreview, nullptr);
            shown = FormPreview->size();
            busy = Config.busy;
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 100), QPointF(100, 100), button, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(FormPreview, &release);
        });
        w->SButtonPreviewClick();
        EXPECT_EQ(shown, QSize(640, 480));
        EXPECT_TRUE(busy);
        EXPECT_EQ(FormPreview, nullptr);
    }
    EXPECT_TRUE(Config.currentImage.empty()); // a preview installs nothing
}

TEST_F(TwallTest, AnUnreadablePictureIsReportedByNameAndTheProgramGoesOn)
{
    addPicture(QStringLiteral("broken.jpg"), false);
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    w->listBox->setCurrentRow(0);
    const QString picture = dir + QStringLiteral("/broken.jpg");
    // The picture named, then the decoder's own words.
    const std::pair<void (Twall::*)(), QString> buttons[] = {
        {&Twall::SButtonPreviewClick, QStringLiteral("Cannot preview %1: Decoder error: Unknown file type.").arg(picture)},
        {&Twall::SButtonInstallClick,
         QStringLiteral("Cannot make a wallpaper of %1: Decoder error: Unknown file type.").arg(picture)},
    };
    for (const auto &[click, expected] : buttons) {
        const auto [caption, text] = messageFrom([&] { house::guard([&] { (w.get()->*click)(); }); });
        EXPECT_EQ(caption, QStringLiteral("Error"));
        EXPECT_EQ(text.toStdString(), expected.toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(Config.busy);
        EXPECT_EQ(FormPreview, nullptr);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(wallpaperFilePath())));
}

TEST_F(TwallTest, SchedulerRunsOnlyWhileHidden)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    Config.collectionDir = bytes(dir);
    w->settingsToControls();
    w->ShowOptions1Click();
    // No install date yet: the first tick while hidden redraws; not while shown.
    w->Timer2Timer();
    EXPECT_TRUE(Config.currentImage.empty());
    w->SButton1Click();
    w->Timer2Timer();
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/sky.png")));
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// Drags `target` from `local` by `delta` with the left button.
void drag(QWidget *target, const QPoint &local, const QPoint &delta)
{
    const QPoint global = target->mapToGlobal(local);
    sendMouse(target, QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, local + delta / 2, global + delta / 2, Qt::NoButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseMove, local + delta, global + delta, Qt::NoButton, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, local + delta, global + delta, Qt::LeftButton, Qt::NoButton);
}

TEST_F(TwallTest, DraggingTheTitleOrBackgroundMovesTheWindowAButtonDoesNot)
{
    start();
    w->ShowOptions1Click();
    const QPoint start = w->pos();
    drag(w->Label1, QPoint(300, 8), QPoint(40, 25));
    EXPECT_EQ(w->pos(), start + QPoint(40, 25));
    drag(w.get(), QPoint(200, 205), QPoint(-10, 5)); // background between the frames
    EXPECT_EQ(w->pos(), start + QPoint(30, 30));
    drag(w->SButtonChanging, QPoint(100, 10), QPoint(50, 50));
    EXPECT_EQ(w->pos(), start + QPoint(30, 30));
    EXPECT_EQ(w->SButtonChanging->pos(), QPoint(8, 110)); // back in its place after the press
}

TEST_F(TwallTest, DesignedPlacesOfTheControls)
{
    start();
    EXPECT_EQ(w->Label1->geometry(), QRect(1, 1, 610, 16));
    EXPECT_EQ(w->EditDirectory->geometry(), QRect(10, 62, 373, 23));
    EXPECT_EQ(w->listBox->geometry(), QRect(408, 44, 187, 233));
    EXPECT_EQ(w->SButtonBrowse->geometry(), QRect(308, 40, 73, 23));
    EXPECT_EQ(w->SButtonChanging->geometry(), QRect(8, 110, 375, 23));
    EXPECT_EQ(w->SButtonStretch->geometry(), QRect(8, 167, 375, 23));
    EXPECT_EQ(w->SButton1->geometry(), QRect(437, 289, 80, 24));
    EXPECT_EQ(w->SButton10->geometry(), QRect(521, 289, 80, 24));
    EXPECT_EQ(w->SButton4->geometry(), QRect(47, 285, 300, 24));
    const QStringList items{"Show Options", "Upgrade to full version", "", "Visit Home Page",
                            "Download Cool Wallpapers", "Consult Online Help", "", "Exit"};
    QStringList menu;
    for (QAction *a : w->PopupMenu1->actions())
        menu << a->text();
    EXPECT_EQ(menu, items);
}

} // namespace
