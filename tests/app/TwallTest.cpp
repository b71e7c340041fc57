/*
 * Drives the options window and its controller through the event loop to check start-up, the tray
 * toggle, saving settings, directory listing, installation, preview, the Calendar options window
 * and job queueing. Each test gets a default global Config, no settings or wallpaper file, a
 * forced tray answer and an empty picture directory; start() then builds the window, records
 * desktop calls in desktopSet, runs FormCreate and the first Timer1 tick, and waits for jobs.
 * Modal windows are answered from inside their own loops by zero-delay timers armed before the
 * call that opens them. HeldInstallation freezes a composition on the job thread so tests can
 * watch requests queue, merge or be dropped.
 */
#include "AccessibleTree.h"
#include "app/FormCalendar.h"
#include "app/FormPreview.h"
#include "app/Twall.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/HouseStyle.h"
#include "dialogs/SBox.h"
#include "dialogs/WebLinks.h"
#include "fileio/TempFiles.h"
#include "settings/Config.h"

#include "ImageSupport.h"
#include "TestSupport.h"

#include <QDate>
#include <QDir>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <condition_variable>
#include <ctime>
#include <map>
#include <unistd.h>
#include <mutex>
#include <sys/stat.h>
#include <tuple>

namespace {

// Converts to the 8-bit file-name encoding QFile uses, the form Config keeps its paths in, so
// comparisons with Config fields are byte for byte rather than through QString.
std::string bytes(const QString &s) { return QFile::encodeName(s).toStdString(); }

// Runs the event loop until `done` holds; false only if that never happens (a hang).
bool runUntil(const std::function<bool()> &done)
{
    // A budget of 60000 ms; each pass below processes events for at most 50 ms, so a condition
    // that never comes true ends the wait after about a minute instead of stalling the whole run.
    QDeadlineTimer hang(60000);
    while (!done() && !hang.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // Checked once more after the loop, so a condition that became true on the last pass still
    // counts even though the deadline has also expired.
    return done();
}

// Fixture shared by every TwallTest case; start() is separate from SetUp so a test can prepare
// files, settings or the tray answer before the window exists.
class TwallTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Config is a global; resetting it stops values left by an earlier test from reaching this
        // one.
        Config = ConfigRecord{};
        QFile::remove(QString::fromStdString(settingsFilePath()));
        QFile::remove(QString::fromStdString(wallpaperFilePath()));
        // The tray is reported present so the window starts hidden; tests of the no-tray path
        // switch the override to false before calling start().
        Twall::overrideTrayAvailable(true);
        ASSERT_TRUE(pictures.isValid());
        // canonicalPath resolves any symlink in the temporary path, so paths built from dir match
        // the ones the scanner lists and Config stores.
        dir = QDir(pictures.path()).canonicalPath();
    }
    void TearDown() override
    {
        // The window goes first, then the tray check returns to its real answer for the next test.
        w.reset();
        Twall::overrideTrayAvailable(std::nullopt);
    }

    // Builds the window and runs the start-up up to the first timer tick.
    void start(std::optional<bool> sessionBound = false)
    {
        // Assigning a new window destroys any earlier one still held in w.
        w = std::make_unique<Twall>();
        // The default argument is false, not empty, so a plain start() also installs a hook
        // answering false; only std::nullopt leaves the controller's own check in place.
        if (sessionBound)
            w->controller()->sessionBoundDesktop = [b = *sessionBound] { return b; };
        // The desktop is never touched; the wallpaper file is written to the test's data dir.
        w->controller()->adjustEnvironment = [this](InstallEnvironment &env) {
            // Each path the program would hand to the desktop is recorded instead; tests count
            // these entries to see how many compositions reached the desktop.
            env.setDesktop = [this](const std::string &file) { desktopSet.push_back(file); };
        };
        // FormCreate loads the settings into the window; the Timer1 tick after it runs the
        // start-up work, and Timer1 is not active afterwards.
        w->FormCreate();
        w->Timer1Timer();
        // A start-up installation or listing may still be running; waiting here lets each test
        // begin from an idle controller.
        waitForJobs();
    }
    void addPicture(const QString &name, bool valid = true)
    {
        // The name may include a subdirectory, such as "other/there.png", which must exist
        // already.
        const QString path = dir + QLatin1Char('/') + name;
        if (valid) {
            // A 64 × 40 picture of one colour, (10, 120, 200); darkenedOfInstalled looks for that
            // colour darkened on the wallpaper.
            QImage img(64, 40, QImage::Format_RGB32);
            img.fill(QColor(10, 120, 200));
            ASSERT_TRUE(img.save(path, "PNG"));
        } else {
            // A picture's name over text bytes: the listing accepts it by its extension, while
            // decoding it fails.
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("this is not a picture");
        }
    }
    QStringList listed() const
    {
        QStringList names;
        // Item texts in display order, so the tests see the sorting the listing applied.
        for (int i = 0; i < w->listBox->count(); ++i)
            names << w->listBox->item(i)->text();
        return names;
    }
    // Runs `action`, which opens the message box now or when its job ends; returns the box's
    // caption and text, closing it.
    std::pair<QString, QString> messageFrom(const std::function<void()> &action, bool *busyWhileOpen = nullptr)
    {
        std::pair<QString, QString> seen;
        bool closed = false;
        // Armed before action() runs, so the watcher fires from inside the box's modal loop
        // whether action() opens the box at once or only when its job ends.
        whenShown([] { return SBox != nullptr; }, [&] {
            seen = {SBox->LabelCaption->text(), SBox->LabelText->text()};
            // Read while the box is still open, since the busy flag is cleared once it closes.
            if (busyWhileOpen)
                *busyWhileOpen = Config.busy;
            SBox->SButton1Click();
            closed = true;
        });
        action();
        // Waits both for the box to be answered and for any job that action() started, so the
        // caller continues from an idle window.
        EXPECT_TRUE(runUntil([&] { return closed && !w->jobRunning(); }));
        return seen;
    }
    // Calls then() from the event loop (modal loops included) once shown() holds.
    void whenShown(std::function<bool()> shown, std::function<void()> then)
    {
        // Allocated on the heap and freed with deleteLater from its own slot, so it outlives this
        // call and can fire from any nested event loop.
        auto *watch = new QTimer;
        // With a zero interval the check runs on every pass of whichever loop is running, a
        // dialog's exec loop included.
        watch->setInterval(0);
        QObject::connect(watch, &QTimer::timeout, [watch, shown = std::move(shown), then = std::move(then)] {
            if (!shown())
                return;
            // Stopped before then() runs, so then() may open or close windows and spin loops
            // without the slot firing again.
            watch->stop();
            watch->deleteLater();
            then();
        });
        watch->start();
    }
    // Waits for the running installation, if any, to end.
    void waitForJobs() { ASSERT_TRUE(runUntil([&] { return !w->jobRunning() && !w->controller()->scanner().scanning(); })); }
    // Waits for the picture list to be filled by the listing under way.
    void waitForScan() { ASSERT_TRUE(runUntil([&] { return !w->controller()->scanner().scanning(); })); }
    QByteArray settingsBytes() const
    {
        QFile f(QString::fromStdString(settingsFilePath()));
        // A missing file gives an empty array, which tests read as nothing having been saved.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Deleted with everything in it when the fixture is destroyed.
    QTemporaryDir pictures;
    QString dir;
    std::unique_ptr<Twall> w;
    // Grows by one for each composition handed to the desktop; tests clear it between phases.
    std::vector<std::string> desktopSet;
};

// A kill or a power loss during a write left temporaries; the start-up removes them, but not the
// one another running copy (here the command-line tool) is writing.
TEST_F(TwallTest, StartUpRemovesStaleTemporaries)
{
    const std::string data = dataDirectory();
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(data)));
    // Each name is the wallpaper or settings file's name plus a random-looking suffix, the shape a
    // write's temporary has.
    const std::string stale[] = {data + "/Pellucarion.bmp.x1y2z3", data + "/pellucarionlite.cfg.a1b2c3"};
    for (const std::string &name : stale) {
        QFile f(QString::fromStdString(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // 8192 bytes, so the files are not empty and have to be deleted rather than overlooked.
        f.write(QByteArray(8192, 'x'));
    }
    std::string live;
    // The returned descriptor keeps the lock held (negative means it could not be made); while it
    // is open the start-up must leave `live` in place.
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
    // Timer1 runs the start-up once; Timer2 is the recurring tick that
    // SchedulerRunsOnlyWhileHidden drives by hand.
    EXPECT_FALSE(w->Timer1->isActive());
    EXPECT_TRUE(w->Timer2->isActive());
    EXPECT_EQ(w->size(), QSize(612, 326));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred with integer division: on a 1920 × 1080 screen the window sits at ((1920 − 612) / 2,
    // (1080 − 326) / 2) = (654, 377).
    EXPECT_EQ(w->pos(), QPoint((screen.width() - 612) / 2, (screen.height() - 326) / 2));
    EXPECT_EQ(w->Label1->text(), QStringLiteral("Pellucarion Diri 1.0"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Pellucarion Diri 1.0"));
    // No settings file: the samples of the installation directory.
    EXPECT_EQ(Config.collectionDir, defaultInstallDir() + "/Images");
    EXPECT_EQ(bytes(w->EditDirectory->text()), Config.collectionDir);
    EXPECT_NE(Config.startTime, 0);
    // No installation has happened, yet lastInstallTime starts equal to startTime.
    EXPECT_EQ(Config.lastInstallTime, Config.startTime);
    // Policy 0: nothing installed, nothing written.
    EXPECT_TRUE(Config.currentImage.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(wallpaperFilePath())));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settingsFilePath())));
    // Showing from the tray keeps the designed size.
    w->ShowOptions1Click();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(612, 326));
}

TEST_F(TwallTest, StartUpInstallsOneRandomPictureUnlessThePolicyIsNever)
{
    addPicture(QStringLiteral("only.png"));
    for (int policy : {0, 1, 4}) {
        // The policy reaches start() only through the saved file: the record is written and then
        // reset, so nothing in memory carries it.
        Config = ConfigRecord{};
        Config.collectionDir = bytes(dir);
        Config.changePolicy = policy;
        ASSERT_TRUE(Config.save());
        Config = ConfigRecord{};
        desktopSet.clear();
        start();
        // Policies 1 and 4 each install the only picture once; policy 0 installs nothing.
        EXPECT_EQ(desktopSet.size(), policy == 0 ? 0u : 1u) << "policy " << policy;
        EXPECT_EQ(Config.currentImage, policy == 0 ? std::string() : bytes(dir + QStringLiteral("/only.png")));
        EXPECT_EQ(w->selectedName(), "");  // the list was scanned before the installation
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(TwallTest, WithoutATrayTheWindowShowsAtStartAndHideMinimises)
{
    // With no tray the window is not shown at once; the program checks for a tray with trayWait
    // first.
    Twall::overrideTrayAvailable(false);
    start();
    EXPECT_FALSE(w->isVisible()); // a panel may still be starting
    // Counted in checks for a tray, not in wall-clock time: the window comes after a panel
    // starting with the session has had its seconds.
    int checks = 0;
    // Connected after start(), so only ticks from here are counted; checks times the interval is
    // the wait in the program's own terms, e.g. five checks of 500 ms for the 2500 ms bound.
    QObject::connect(w->trayWait, &QTimer::timeout, [&] { ++checks; });
    EXPECT_TRUE(runUntil([&] { return w->isVisible(); }));
    EXPECT_GE(checks * w->trayWait->interval(), 2500);
    EXPECT_FALSE(w->trayWait->isActive());
    EXPECT_TRUE(w->optionsShown());
    // Hide without a tray still hides the window and saves the settings.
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
    // Slots run in connection order, so on the second tick the program checks first and finds no
    // tray, then this slot makes one appear; the program sees it on the third tick and stops, with
    // checks at 3.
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
    // The caption is read only after updateTrayMenu has refreshed it.
    w->updateTrayMenu();
    EXPECT_EQ(w->ShowOptions1->text(), QStringLiteral("Show Options"));
    EXPECT_TRUE(w->ShowOptions1->isEnabled());
    // The icon click toggles the window like the menu item does.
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
    // Set by hand: the program treats itself as busy, as it does while a box or dialog is open.
    Config.busy = true;
    // Pressing the icon refreshes the menu, which disables the toggle while busy.
    w->iconMouseDown();
    EXPECT_FALSE(w->ShowOptions1->isEnabled());
    w->iconClick();
    EXPECT_TRUE(w->isVisible());
    // The refused toggle neither hid the window nor saved anything.
    EXPECT_TRUE(settingsBytes().isEmpty());
    w->hide();
    // Even hidden, the menu item leaves the window as it is while busy.
    w->ShowOptions1Click();
    EXPECT_FALSE(w->isVisible());
    Config.busy = false;
    // Once busy clears, refreshing the menu enables the toggle again.
    w->updateTrayMenu();
    EXPECT_TRUE(w->ShowOptions1->isEnabled());
}

TEST_F(TwallTest, HideSavesTheControlsAndExitDoesNot)
{
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    // Unchecked in the controls only; it reaches the file only through a save.
    house::setButtonChecked(w->SButtonStretch, false);
    // Close ends without saving: no settings file appears.
    w->Close1Click();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settingsFilePath())));

    w->ShowOptions1Click();
    w->SButton1Click();
    EXPECT_FALSE(w->isVisible());
    const QByteArray file = settingsBytes();
    // The saved record has a fixed size and opens with a 16-byte header that ends in a NUL byte.
    ASSERT_EQ(file.size(), 536);
    EXPECT_EQ(file.left(16), QByteArray("**PELLUC_DIRI**\0", 16));
    // A fresh record loaded from the file gets back the directory and the stretch flag set in the
    // controls.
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

    // The file is removed so the second check proves a new save rather than the first one.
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
    // Each call queues one check that, when the event loop next runs, notes whether a box exists
    // and dismisses it.
    auto watch = [&] {
        QTimer::singleShot(0, [&] {
            boxShown = SBox != nullptr;
            if (SBox)
                SBox->SButton1Click();
        });
    };
    watch();
    w->showError(QStringLiteral("hidden")); // a tray notification, nothing modal
    // Lets the queued check run; the window is hidden, so no box exists then and the error went to
    // the tray.
    QCoreApplication::processEvents();
    EXPECT_FALSE(boxShown);

    w->ShowOptions1Click();
    watch();
    // While the window is shown the box is modal; the queued check runs inside its loop, sees it
    // and closes it, which lets this call return.
    w->showError(QStringLiteral("shown"));
    EXPECT_TRUE(boxShown);
    // The busy flag held while the box was up is cleared after it closes.
    EXPECT_FALSE(Config.busy);
}

TEST_F(TwallTest, WebPagesThatCannotBeOpenedAreToldInTheMessageBox)
{
    start();
    // The opener reports failure at once, so every link ends in the error box.
    weblinks::setOpener([](const QUrl &, std::function<void()> failed) { failed(); });
    // A pointer to member lets one loop call window buttons and tray entries alike.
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
        // Puts the window in the state each link is used from: shown for window buttons, hidden
        // for tray entries.
        if (w->optionsShown() != link.windowShown)
            w->ShowOptions1Click();
        // A non-null value that matches neither expected owner, so the check below fails if the
        // single shot never found a box.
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
        // Busy is cleared after each box, so the next link starts from an idle window.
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
    waitForScan();
    const QString other = dir + QStringLiteral("/other");
    // Which button closes the dialog after moving its list to "other".
    const std::pair<const char *, bool> ways[] = {{"Cancel", false}, {"OK", true}};
    for (const auto &[button, taken] : ways) {
        bool busy = false;
        // Runs inside the directory dialog's modal loop, which SButtonBrowseClick enters.
        QTimer::singleShot(0, [&, button = button] {
            ASSERT_NE(FormSelDir, nullptr);
            busy = Config.busy;
            // The dialog opens at the field's directory, so moving to "other" is a real change.
            EXPECT_EQ(FormSelDir->DirectoryListBox1->directory().toStdString(), dir.toStdString())
                << "opens at the field's directory";
            FormSelDir->DirectoryListBox1->setDirectory(other);
            QWidget *b = QLatin1String(button) == QLatin1String("OK") ? FormSelDir->SButton1 : FormSelDir->SButton2;
            // A press and release at (20, 10) inside the button; the button acts on the release.
            QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
        });
        w->SButtonBrowseClick();
        // OK changes the field, and the field's change handler starts a new listing.
        waitForScan();
        EXPECT_TRUE(busy) << button;
        EXPECT_FALSE(Config.busy) << button;
        // The dialog's global pointer is cleared once it closes.
        EXPECT_EQ(FormSelDir, nullptr) << button;
        EXPECT_EQ(w->EditDirectory->text().toStdString(), (taken ? other : dir).toStdString()) << button;
        EXPECT_EQ(listed().join(QLatin1Char(' ')).toStdString(), taken ? "there.png" : "here.png") << button;
    }
}

TEST_F(TwallTest, SettingsToControlsAndBack)
{
    start();
    Config.collectionDir = bytes(dir);
    // Policy 3 shows "Change Every Hour"; the captions run 1 "On Startup", 2 "30 min", 3 "Hour", 4
    // "6 hours", 0 "Never Change".
    Config.changePolicy = 3;
    Config.stretch = false;
    // Copies Config into the field, the policy button's caption and the stretch box.
    w->settingsToControls();
    EXPECT_EQ(w->EditDirectory->text(), dir);
    EXPECT_EQ(house::buttonCaption(w->SButtonChanging), QStringLiteral("Change Every Hour"));
    EXPECT_FALSE(house::buttonChecked(w->SButtonStretch));

    // The path does not exist; the listing started by the change is waited for before reading the
    // controls back.
    w->EditDirectory->setText(QStringLiteral("/somewhere/else"));

    waitForScan();
    house::setButtonChecked(w->SButtonStretch, true);
    // Field and stretch box go back into Config; the policy comes from the button, which was not
    // touched.
    w->controlsToSettings();
    EXPECT_EQ(Config.collectionDir, "/somewhere/else");
    EXPECT_TRUE(Config.stretch);
    EXPECT_EQ(Config.changePolicy, 3);
}

TEST_F(TwallTest, DirectoryBytesSurviveWhenNotValidUtf8)
{
    start();
    // A lone byte above 0x7F is not valid UTF-8; the trip through the text field must give the
    // same bytes back.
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
    // Each click moves one policy on, wrapping after the fifth: from 0 the clicks give 1, 2, 3, 4
    // and back to 0.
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
    // Not listed: only picture extensions are taken.
    addPicture(QStringLiteral("notes.txt"));
    addPicture(QStringLiteral("c.jpeg"));
    start();
    // Set before the listing, so the listing can select it.
    Config.currentImage = bytes(dir + QStringLiteral("/b.png"));
    w->EditDirectory->setText(dir); // the change handler scans
    waitForScan();
    // Sorted without regard to case: "A.JPG" comes before "b.png".
    EXPECT_EQ(listed(), (QStringList{"A.JPG", "b.png", "c.jpeg"}));
    EXPECT_EQ(w->selectedName(), "b.png");
    // With a trailing slash the listed path no longer matches currentImage's bytes, so nothing is
    // selected.
    w->EditDirectory->setText(dir + QStringLiteral("/")); // spelled differently: no selection
    waitForScan();
    EXPECT_EQ(w->selectedName(), "");
}

TEST_F(TwallTest, InstallWithoutSelectionShowsTheMessageWhileBusy)
{
    start();
    w->ShowOptions1Click();
    bool busy = false;
    // Nothing is selected, so the box asks for a picture; busy is read while it is open.
    const auto [caption, text] = messageFrom([&] { w->SButtonInstallClick(); }, &busy);
    EXPECT_EQ(caption, QStringLiteral("Ooops!"));
    EXPECT_EQ(text, QStringLiteral("Please select an image."));
    EXPECT_TRUE(busy);
    EXPECT_FALSE(Config.busy);
    // The refused installation left no current picture.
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
    waitForScan();
    // Row 0 is the only picture.
    w->listBox->setCurrentRow(0);
    w->SButtonInstallClick();
    waitForJobs();
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/sky.png")));
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    // The install date is kept as a local calendar date: tm_mon counts from 0 and tm_year from
    // 1900, hence the +1 and +1900 below.
    localtime_r(&now, &tm);
    EXPECT_EQ(Config.installDay, tm.tm_mday);
    EXPECT_EQ(Config.installMonth, tm.tm_mon + 1);
    EXPECT_EQ(Config.installYear, tm.tm_year + 1900);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(wallpaperFilePath())));
    // Exactly one desktop call, with the wallpaper file's path.
    EXPECT_EQ(desktopSet, std::vector<std::string>{wallpaperFilePath()});
    EXPECT_GE(Config.lastInstallTime, Config.startTime);
}

TEST_F(TwallTest, PreviewShows640x480AndClosesOnAnyButton)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    // Each button in turn must close the preview.
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QSize shown;
        bool busy = false;
        whenShown([] { return FormPreview != nullptr; }, [&] {
            shown = FormPreview->size();
            busy = Config.busy;
            // A release carrying the button with no buttons still held, sent straight to the
            // preview.
            QMouseEvent release(QEvent::MouseButtonRelease, QPointF(100, 100), QPointF(100, 100), button, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(FormPreview, &release);
        });
        w->SButtonPreviewClick();
        // The preview opens after its job has ended: waiting for the job alone could leave it
        // to open later, under the next iteration's watcher.
        ASSERT_TRUE(runUntil([&] { return shown.isValid() && FormPreview == nullptr && !w->jobRunning(); }));
        // The preview is 640 × 480 though the picture is 64 × 40.
        EXPECT_EQ(shown, QSize(640, 480));
        EXPECT_TRUE(busy);
        EXPECT_EQ(FormPreview, nullptr);
    }
    EXPECT_TRUE(Config.currentImage.empty()); // a preview installs nothing
}

TEST_F(TwallTest, PreviewClosesOnEsc)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    bool opened = false;
    whenShown([] { return FormPreview != nullptr; }, [&] {
        opened = true;
        QTest::keyClick(FormPreview, Qt::Key_Escape);
    });
    w->SButtonPreviewClick(); // the preview opens once it is composed
    ASSERT_TRUE(runUntil([&] { return opened && !w->jobRunning() && FormPreview == nullptr; }));
    EXPECT_EQ(FormPreview, nullptr);
    // Esc reached the preview only; the options window stays shown.
    EXPECT_TRUE(w->isVisible()) << "Esc closed the preview only";
}

TEST_F(TwallTest, AnUnreadablePictureIsReportedByNameAndTheProgramGoesOn)
{
    addPicture(QStringLiteral("broken.jpg"), false);
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    const QString picture = dir + QStringLiteral("/broken.jpg");
    // The picture named, then the decoder's own words.
    const std::pair<void (Twall::*)(), QString> buttons[] = {
        {&Twall::SButtonPreviewClick, QStringLiteral("Cannot preview %1: Decoder error: Unknown file type.").arg(picture)},
        {&Twall::SButtonInstallClick,
         QStringLiteral("Cannot make a wallpaper of %1: Decoder error: Unknown file type.").arg(picture)},
    };
    for (const auto &[click, expected] : buttons) {
        // house::guard wraps the click, so whatever it does with a failure, the box read by
        // messageFrom is the one the program showed.
        const auto [caption, text] = messageFrom([&] { house::guard([&] { (w.get()->*click)(); }); });
        EXPECT_EQ(caption, QStringLiteral("Error"));
        EXPECT_EQ(text.toStdString(), expected.toStdString());
        EXPECT_TRUE(w->isVisible());
        EXPECT_FALSE(Config.busy);
        EXPECT_EQ(FormPreview, nullptr);
    }
    // Neither failed attempt left a wallpaper file.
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
    waitForJobs();
    // While the window is shown the tick installs nothing.
    EXPECT_TRUE(Config.currentImage.empty());
    // Hide; the next tick runs the scheduler, and with no install date yet it installs the only
    // picture.
    w->SButton1Click();
    w->Timer2Timer();
    waitForJobs();
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/sky.png")));
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, const QPoint &global, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    // sendEvent delivers the event at once to the target, bypassing the window system's queue.
    QMouseEvent e(type, QPointF(local), QPointF(global), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// Drags `target` from `local` by `delta` with the left button.
void drag(QWidget *target, const QPoint &local, const QPoint &delta)
{
    // The global point is fixed at the press; each move adds the same delta to local and global
    // positions, half first, then the whole.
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
    // Dragging the title moves the window by the full delta.
    EXPECT_EQ(w->pos(), start + QPoint(40, 25));
    drag(w.get(), QPoint(200, 205), QPoint(-10, 5)); // background between the frames
    // The moves add up: (40, 25) + (−10, 5) = (30, 30) from the start.
    EXPECT_EQ(w->pos(), start + QPoint(30, 30));
    drag(w->SButtonChanging, QPoint(100, 10), QPoint(50, 50));
    // Dragging a button moves neither the window nor, once released, the button.
    EXPECT_EQ(w->pos(), start + QPoint(30, 30));
    EXPECT_EQ(w->SButtonChanging->pos(), QPoint(8, 110)); // back in its place after the press
}

TEST_F(TwallTest, KeyboardAloneChoosesAndInstallsAPicture)
{
    addPicture(QStringLiteral("a.png"));
    addPicture(QStringLiteral("b.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    // Keys go to the focus widget of the active window, so the window must be active before any
    // key is sent.
    ASSERT_TRUE(runUntil([&] { return QApplication::activeWindow() == w.get(); }));
    EXPECT_EQ(QApplication::focusWidget(), w->listBox) << "the list has the focus when the window opens";

    // Tab visits every control in the order of the work, then wraps round.
    auto key = [](int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); };
    // The cycle starts at the field; TabFocusReason is the reason Tab itself would give.
    w->EditDirectory->setFocus(Qt::TabFocusReason);
    const QList<QWidget *> order{w->EditDirectory, w->SButtonBrowse, w->SButtonChanging, w->SButtonStretch,
                                 w->listBox, w->SButtonPreview, w->SButtonInstall, w->SButton2,
                                 w->SButton3, w->SButton4, w->SButton1, w->SButton10, w->EditDirectory};
    QList<QWidget *> visited{QApplication::focusWidget()};
    // Twelve Tabs for thirteen entries: the last entry is the field again, which shows the wrap.
    for (int i = 1; i < order.size(); ++i) {
        key(Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    EXPECT_EQ(visited, order);

    // Arrows choose a picture; Tab, Tab and Space press Install.
    w->listBox->setFocus(Qt::TabFocusReason);
    // With no current row, the first Down lands on a.png and the second on b.png.
    key(Qt::Key_Down);
    key(Qt::Key_Down);
    EXPECT_EQ(w->selectedName(), "b.png");
    // Two Tabs go from the list through Preview to Install, as in the order above.
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->SButtonInstall);
    QTest::keyPress(w->SButtonInstall, Qt::Key_Space);
    EXPECT_TRUE(Config.currentImage.empty()) << "Space clicks on its release";
    // Held down, the button sits one pixel right and one down from (258, 245).
    EXPECT_EQ(w->SButtonInstall->pos(), QPoint(259, 246)) << "held down as under the mouse";
    // The release puts it back and clicks, which starts the installation.
    QTest::keyRelease(w->SButtonInstall, Qt::Key_Space);
    EXPECT_EQ(w->SButtonInstall->pos(), QPoint(258, 245));
    waitForJobs();
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/b.png")));

    // Enter in the list installs the selected picture.
    w->listBox->setFocus(Qt::TabFocusReason);
    // Up from b.png goes back to a.png, which Enter then installs.
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    waitForJobs();
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/a.png")));
    // Two desktop calls: b.png by the button, a.png by Enter.
    EXPECT_EQ(desktopSet.size(), 2u);

    // Space on the stretch box switches it; Esc hides the window and saves, as Hide does.
    w->SButtonStretch->setFocus(Qt::TabFocusReason);
    const bool stretch = house::buttonChecked(w->SButtonStretch);
    key(Qt::Key_Space);
    EXPECT_EQ(house::buttonChecked(w->SButtonStretch), !stretch);
    w->EditDirectory->setFocus(Qt::TabFocusReason);
    // Esc hides the window and saves, which ConfigRecord::load then reads back.
    key(Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    ConfigRecord back;
    back.load();
    EXPECT_EQ(back.stretch, !stretch);
    EXPECT_EQ(back.currentImage, bytes(dir + QStringLiteral("/a.png")));
}

TEST_F(TwallTest, EnterInTheListWithoutASelectionAsksForOne)
{
    start();
    w->ShowOptions1Click();
    // The temporary directory holds no picture, so the list stays empty.
    w->EditDirectory->setText(dir); // empty: nothing to select
    waitForScan();
    const auto seen = messageFrom([&] { QTest::keyClick(w->listBox, Qt::Key_Return); });
    EXPECT_EQ(seen.second, QStringLiteral("Please select an image."));
}

TEST_F(TwallTest, AssistiveToolsSeeEveryControlNamedWithItsRole)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    house::setButtonChecked(w->SButtonStretch, true);
    // The accessible hierarchy flattened; its first node is the window itself.
    const auto tree = pdtest::accessibleTree(w.get());
    ASSERT_FALSE(tree.empty());
    EXPECT_EQ(tree.front().role, QAccessible::Window);
    EXPECT_EQ(tree.front().name, QStringLiteral("Pellucarion Diri 1.0"));
    // At start the policy is 0, so the policy button is named "Never Change - Use Current Image".
    const std::map<QWidget *, std::pair<QAccessible::Role, QString>> expected{
        {w->SButtonBrowse, {QAccessible::Button, QStringLiteral("Browse")}},
        {w->EditDirectory, {QAccessible::EditableText, QStringLiteral("Collection directory")}},
        {w->SButtonChanging, {QAccessible::Button, QStringLiteral("Never Change - Use Current Image")}},
        {w->SButtonStretch, {QAccessible::CheckBox, QStringLiteral("Stretch wallpaper to fit the screen")}},
        {w->SButton2, {QAccessible::Button, QStringLiteral("Get Cool Wallpapers")}},
        {w->SButtonPreview, {QAccessible::Button, QStringLiteral("Preview")}},
        {w->SButton3, {QAccessible::Button, QStringLiteral("About / Help")}},
        {w->SButtonInstall, {QAccessible::Button, QStringLiteral("Install")}},
        {w->SButton4, {QAccessible::Button, QStringLiteral("Upgrade to Pellucarion Full version!")}},
        {w->listBox, {QAccessible::List, QStringLiteral("Available wallpapers:")}},
        {w->SButton1, {QAccessible::Button, QStringLiteral("Hide")}},
        {w->SButton10, {QAccessible::Button, QStringLiteral("Close")}},
        {w->Label12, {QAccessible::StaticText, QStringLiteral("Image Auto-Change policy")}},
    };
    for (const auto &[widget, want] : expected) {
        const pdtest::AccessibleNode *n = pdtest::nodeOf(tree, widget);
        ASSERT_NE(n, nullptr) << want.second.toStdString() << "\n" << pdtest::describe(tree).toStdString();
        EXPECT_EQ(n->role, want.first) << want.second.toStdString();
        EXPECT_EQ(n->name, want.second);
    }
    EXPECT_EQ(pdtest::nodeOf(tree, w->SButtonInstall)->description, QStringLiteral("Install selected image"))
        << "the hint describes the button";
    // The tree was taken with Stretch checked, so its node shows checkable and checked.
    const pdtest::AccessibleNode *stretch = pdtest::nodeOf(tree, w->SButtonStretch);
    EXPECT_TRUE(stretch->state.checkable);
    EXPECT_TRUE(stretch->state.checked);
    house::setButtonChecked(w->SButtonStretch, false);
    // The live interface is queried, since the tree is a snapshot taken before the change.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(w->SButtonStretch)->state().checked);
    // The policy button's name follows its caption.
    w->SButtonChangingClick();
    // One click from policy 0 gives policy 1, "Change On Startup".
    EXPECT_EQ(QAccessible::queryAccessibleInterface(w->SButtonChanging)->text(QAccessible::Name),
              QStringLiteral("Change On Startup"));

    bool itemNamed = false;
    for (const auto &n : tree) {
        // Only visible controls must carry a name.
        if (pdtest::isControlRole(n.role) && !n.state.invisible) {
            EXPECT_FALSE(n.name.trimmed().isEmpty()) << "unnamed control in\n" << pdtest::describe(tree).toStdString();
        }
        // The picture appears as a list item named by its file name.
        itemNamed = itemNamed || (n.role == QAccessible::ListItem && n.name == QStringLiteral("sky.png"));
    }
    EXPECT_TRUE(itemNamed) << "the pictures are the list's items";
}

TEST_F(TwallTest, DesignedPlacesOfTheControls)
{
    start();
    // Designed window coordinates, checked before any drag or resize.
    EXPECT_EQ(w->Label1->geometry(), QRect(1, 1, 610, 16));
    EXPECT_EQ(w->EditDirectory->geometry(), QRect(10, 62, 373, 23));
    EXPECT_EQ(w->listBox->geometry(), QRect(408, 44, 187, 233));
    EXPECT_EQ(w->SButtonBrowse->geometry(), QRect(308, 40, 73, 23));
    EXPECT_EQ(w->SButtonChanging->geometry(), QRect(8, 110, 375, 23));
    EXPECT_EQ(w->SButtonStretch->geometry(), QRect(8, 167, 375, 23));
    EXPECT_EQ(w->SButton1->geometry(), QRect(437, 289, 80, 24));
    EXPECT_EQ(w->SButton10->geometry(), QRect(521, 289, 80, 24));
    EXPECT_EQ(w->SButton4->geometry(), QRect(47, 285, 300, 24));
    // Empty strings stand for the menu's separators, whose actions have no text.
    const QStringList items{"Show Options", QStringLiteral("Calendar options\u2026"), "Upgrade to full version", "",
                            "Visit Home Page", "Download Cool Wallpapers", "Consult Online Help", "", "Exit"};
    QStringList menu;
    for (QAction *a : w->PopupMenu1->actions())
        menu << a->text();
    EXPECT_EQ(menu, items);
}

// Stores in QSettings under the organization and product names; the calendar settings live here,
// apart from the binary settings file.
QSettings store() { return QSettings(QString::fromUtf8(organizationName), QString::fromUtf8(productName)); }

// The pixels of the installed wallpaper darkened from the test pictures' (10, 120, 200).
QRect darkenedOfInstalled()
{
    const QImage wallpaper(QString::fromStdString(wallpaperFilePath()));
    // boxOfColour bounds the pixels of exactly that colour, so only the darkened area behind the
    // calendar is measured.
    return pdtest::boxOfColour(wallpaper, qRgb(6, 83, 139));
}

void click(QWidget *button)
{
    // Press and release at the centre, in local and global coordinates, like a real click.
    const QPoint at(button->width() / 2, button->height() / 2), global = button->mapToGlobal(at);
    sendMouse(button, QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton);
    sendMouse(button, QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton);
}

// The Calendar options window end to end, from the tray menu: a click on the corner bar moves the
// calendar of the installed wallpaper at once, and the picture, the settings file and the pace of
// the timed changes stay as they were.
TEST_F(TwallTest, CalendarOptionsMoveTheInstalledCalendar)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    w->SButtonInstallClick();
    waitForJobs();
    const std::string picture = Config.currentImage;
    ASSERT_FALSE(picture.empty());
    const QSize size = QImage(QString::fromStdString(wallpaperFilePath())).size();
    const QRect before = darkenedOfInstalled();
    ASSERT_TRUE(before.isValid());
    // For a 1024-pixel-wide wallpaper right() is 983: columns 984 to 1023, forty of them, stay
    // clear.
    EXPECT_EQ(before.right(), size.width() - 41); // top right, 40 pixels from the edges
    EXPECT_EQ(before.top(), 40);
    // A marker value: the calendar redraw must leave the scheduler's pace alone.
    Config.lastInstallTime = 12345;
    const QByteArray settingsBefore = settingsBytes();
    const std::size_t desktopCalls = desktopSet.size();

    QRect after;
    bool busy = false, itemEnabled = true, previewMoved = false;
    QString caption;
    // Runs inside the Calendar options window's modal loop, which trigger() enters.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FormCalendar, nullptr);
        busy = Config.busy;
        // The tray menu refreshed while the window is open has the Calendar options entry
        // disabled.
        w->updateTrayMenu();
        itemEnabled = w->CalendarOptions1->isEnabled();
        const QImage previewBefore = FormCalendar->preview();
        click(FormCalendar->buttons.at(2)); // Corner: top right -> top left
        caption = house::buttonCaption(FormCalendar->buttons.at(2));
        // The redraw runs on the job thread, the window open meanwhile.
        EXPECT_TRUE(runUntil([&] { return !w->jobRunning() && w->controller()->waiting() == 0; }));
        // The wallpaper file is read again after the redraw job has ended.
        after = darkenedOfInstalled();
        previewMoved = !previewBefore.isNull() && FormCalendar->preview() != previewBefore;
        // Closing ends the modal loop and lets trigger() return.
        click(FormCalendar->SButtonClose);
    });
    w->CalendarOptions1->trigger();

    EXPECT_EQ(FormCalendar, nullptr);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(itemEnabled);
    EXPECT_EQ(caption, QStringLiteral("Top left"));
    EXPECT_TRUE(previewMoved);
    // Moved to the top left corner, 40 pixels from both edges, at the same size.
    EXPECT_EQ(after, QRect(40, 40, before.width(), before.height()));
    // The redraw made exactly one more desktop call.
    EXPECT_EQ(desktopSet.size(), desktopCalls + 1);
    EXPECT_EQ(Config.calendarPosition, 1);
    // The corner is kept in QSettings as text, not in the binary settings file.
    EXPECT_EQ(store().value(QStringLiteral("CalendarCorner")).toString(), QStringLiteral("top-left"));
    // Nothing else: the same picture, the same pace, the settings file untouched.
    EXPECT_EQ(Config.currentImage, picture);
    EXPECT_EQ(Config.lastInstallTime, 12345);
    EXPECT_EQ(settingsBytes(), settingsBefore);
    EXPECT_FALSE(Config.busy);

    // The next start reads it back.
    w.reset();
    Config = ConfigRecord{};
    start();
    // A new start reads the corner back from QSettings.
    EXPECT_EQ(Config.calendarPosition, 1);
    // Removed so later tests start with the default corner.
    store().remove(QStringLiteral("CalendarCorner"));
}

// The picture list shows the focus as the buttons do, once the keyboard moves it: an aqua frame
// round the list while it has it, none while a button has it, none at the window's opening. The
// frame keeps clear of the group's frame round it.
TEST_F(TwallTest, ThePictureListShowsTheKeyboardFocus)
{
    start();
    w->ShowOptions1Click();
    waitForScan(); // showing lists the collection again
    QApplication::setActiveWindow(w.get());
    // Activation lets the list take the keyboard focus, as when the window opens for use.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    ASSERT_TRUE(w->listBox->hasFocus());
    const QRect list = w->listBox->geometry();
    const auto frameShown = [&](const QImage &img) {
        // A ring two pixels outside the list: for a list at (408, 44, 187, 233) it runs from x 406
        // to 596 and y 42 to 278, each side two pixels thick.
        const QRect ring = list.adjusted(-2, -2, 2, 2);
        for (int x = ring.left(); x <= ring.right(); ++x)
            for (int y : {ring.top(), ring.top() + 1, ring.bottom() - 1, ring.bottom()})
                if (img.pixel(x, y) != house::aqua.rgb())
                    return false;
        for (int y = ring.top(); y <= ring.bottom(); ++y)
            for (int x : {ring.left(), ring.left() + 1, ring.right() - 1, ring.right()})
                if (img.pixel(x, y) != house::aqua.rgb())
                    return false;
        return true;
    };
    const auto shot = [&] { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const QImage opened = shot();
    // At opening the list has the focus but draws no frame, since the keyboard did not move it
    // there.
    EXPECT_FALSE(frameShown(opened));

    QTest::keyClick(w->listBox, Qt::Key_Tab);
    ASSERT_TRUE(w->SButtonPreview->hasFocus());
    const QImage onButton = shot();
    EXPECT_FALSE(frameShown(onButton));

    // Backtab brings the focus back by keyboard, so the frame appears.
    QTest::keyClick(w->SButtonPreview, Qt::Key_Backtab);
    ASSERT_TRUE(w->listBox->hasFocus());
    const QImage onList = shot();
    EXPECT_TRUE(frameShown(onList));
    // One pixel below the ring the background shows, so the frame keeps clear of the group's
    // frame.
    EXPECT_EQ(onList.pixel(list.center().x(), list.bottom() + 3), house::optionsBrown.rgb());
    // To look at.
    const QString dir = pdtest::binaryDir() + QStringLiteral("/tests/app");
    QDir().mkpath(dir);
    EXPECT_TRUE(onButton.save(dir + QStringLiteral("/options-focus-button.png")));
    EXPECT_TRUE(onList.save(dir + QStringLiteral("/options-focus-list.png")));
}

// A current picture that no longer decodes: the Calendar options window says so in its status
// line (its preview keeps the calendar on the plain backdrop), and the redraw that fails after a
// change is told there too, not as a job's failure from the tray.
TEST_F(TwallTest, CalendarOptionsTellTheirFailuresInTheWindow)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    w->SButtonInstallClick();
    waitForJobs();
    ASSERT_FALSE(Config.currentImage.empty());
    // The same file overwritten with text: still listed, current, but no longer decodable.
    addPicture(QStringLiteral("sky.png"), false); // damaged since
    // Counts the controller's failed signal; it must stay at zero for the calendar window's
    // failures.
    QSignalSpy told(w->controller(), &WallpaperController::failed);

    QString atOpen, afterClick, afterSecond;
    bool previewShown = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FormCalendar, nullptr);
        atOpen = FormCalendar->LabelStatus->text();
        previewShown = !FormCalendar->preview().isNull();
        // The corner button starts a redraw that fails on the damaged picture.
        click(FormCalendar->buttons.at(2));
        EXPECT_TRUE(runUntil([&] { return !w->jobRunning() && w->controller()->waiting() == 0; }));
        QCoreApplication::processEvents();
        afterClick = FormCalendar->LabelStatus->text();
        // To look at.
        const QString file = pdtest::binaryDir() + QStringLiteral("/tests/app/calendar-options-failures.png");
        QDir().mkpath(QFileInfo(file).path());
        EXPECT_TRUE(FormCalendar->grab().save(file));
        // The picture mended: the next change draws, and the line is left with nothing to say
        // but the preview's own word about the picture as it was when the window opened.
        addPicture(QStringLiteral("sky.png"));
        // The picture has been written anew, so this redraw succeeds.
        click(FormCalendar->buttons.at(2));
        EXPECT_TRUE(runUntil([&] { return !w->jobRunning() && w->controller()->waiting() == 0; }));
        QCoreApplication::processEvents();
        afterSecond = FormCalendar->LabelStatus->text();
        click(FormCalendar->SButtonClose);
    });
    w->CalendarOptions1->trigger();

    EXPECT_TRUE(previewShown);
    EXPECT_TRUE(atOpen.contains(QStringLiteral("sky.png"))) << atOpen.toStdString();
    const QString redrawFailure = w->controller()->lastError();
    EXPECT_TRUE(redrawFailure.isEmpty()) << "the second redraw succeeded";
    // After the failed redraw the status is the opening message, a newline, then the redraw's
    // error, more than ten characters longer.
    EXPECT_TRUE(afterClick.startsWith(atOpen + QLatin1Char('\n'))) << afterClick.toStdString();
    EXPECT_GT(afterClick.size(), atOpen.size() + 10);
    // After the successful redraw only the opening message is left.
    EXPECT_EQ(afterSecond, atOpen);
    EXPECT_EQ(told.count(), 0) << "nothing told from the tray";
    // The initial installation plus the successful redraw; the failed redraw reached no desktop.
    EXPECT_EQ(desktopSet.size(), 2u); // the installation and the second redraw
    store().remove(QStringLiteral("CalendarCorner"));
}

// A change that cannot be saved is told in the window too, not from the tray; it stays in effect.
TEST_F(TwallTest, CalendarOptionsTellAChangeThatCannotBeSaved)
{
    start();
    const QString file = store().fileName();
    QFile::remove(file);
    // A directory with a child now stands where the settings file would go, so no write can
    // replace it.
    ASSERT_TRUE(QDir().mkpath(file + QStringLiteral("/blocker"))); // nothing can replace it now
    QStringList reported;
    // Any error sent to the shared reporter lands here; the window must keep it to itself.
    house::setErrorReporter([&](const QString &message) { reported << message; });
    QString status;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FormCalendar, nullptr);
        // Monday first: a setting change with no picture to redraw, so only the save can fail.
        click(FormCalendar->buttons.at(0)); // Monday first
        status = FormCalendar->LabelStatus->text();
        click(FormCalendar->SButtonClose);
    });
    w->CalendarOptions1->trigger();
    // Removed before the remaining checks, so a failed expectation does not leave the directory
    // behind.
    EXPECT_TRUE(QDir(file).removeRecursively());
    EXPECT_TRUE(status.contains(file)) << status.toStdString();
    EXPECT_TRUE(reported.isEmpty()) << reported.join(QLatin1Char('\n')).toStdString();
    // The change stays in Config though it could not be saved.
    EXPECT_EQ(Config.weekStart, 1);
}

// A calendar added in the Calendar options window is on the installed wallpaper at once (the
// redraw reads the list just saved); removed, the wallpaper is the one it was.
TEST_F(TwallTest, CalendarsAddedInCalendarOptionsAreDrawnOnTheWallpaper)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    w->SButtonInstallClick();
    waitForJobs();
    const QImage plain(QString::fromStdString(wallpaperFilePath()));
    ASSERT_FALSE(plain.isNull());
    // An event every day of this month: whatever today is, days are marked.
    const QDate first(QDate::currentDate().year(), QDate::currentDate().month(), 1);
    // Written in the picture directory, so it disappears with it.
    const QString calendar = QDir(pictures.path()).filePath(QStringLiteral("days.ics"));
    // A minimal iCalendar text with CRLF line ends: one all-day event from the first of the month,
    // repeating daily.
    pdtest::writeFile(calendar, "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:daily\r\n"
                                "DTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:"
                                    + first.toString(QStringLiteral("yyyyMMdd")).toLatin1()
                                    + "\r\nRRULE:FREQ=DAILY\r\nSUMMARY:Every day\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const std::size_t desktopCalls = desktopSet.size();

    QImage marked, removed;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FormCalendar, nullptr);
        // Adding a source saves the list and queues a redraw that reads it.
        FormCalendar->addSource(calendar);
        EXPECT_TRUE(runUntil([&] { return !w->jobRunning() && w->controller()->waiting() == 0; }));
        marked = QImage(QString::fromStdString(wallpaperFilePath()));
        click(FormCalendar->SButtonRemove);
        EXPECT_TRUE(runUntil([&] { return !w->jobRunning() && w->controller()->waiting() == 0; }));
        removed = QImage(QString::fromStdString(wallpaperFilePath()));
        click(FormCalendar->SButtonClose);
    });
    w->CalendarOptions1->trigger();

    EXPECT_NE(marked, plain);
    // Removing the source gives back the wallpaper pixel for pixel.
    EXPECT_EQ(removed, plain);
    // Two redraws, one for each change.
    EXPECT_EQ(desktopSet.size(), desktopCalls + 2);
    // With no source left the key is removed, not stored empty.
    EXPECT_FALSE(store().contains(QStringLiteral("EventSources")));
}

TEST_F(TwallTest, CalendarOptionsWithoutAPictureChangeOnlyTheSettings)
{
    start();
    QTimer::singleShot(0, [&] {
        ASSERT_NE(FormCalendar, nullptr);
        // Without a current picture the preview still draws the calendar.
        EXPECT_FALSE(FormCalendar->preview().isNull()); // a plain backdrop shows the calendar
        click(FormCalendar->buttons.at(1));             // week numbers on
        click(FormCalendar->buttons.at(0));             // Monday first
        click(FormCalendar->SButtonClose);
    });
    w->CalendarOptions1->trigger();
    EXPECT_TRUE(Config.weekNumbers);
    EXPECT_EQ(Config.weekStart, 1);
    // No picture: no desktop call and no wallpaper file.
    EXPECT_TRUE(desktopSet.empty());
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(wallpaperFilePath())));
    // The flag is stored as "true" and the weekday by name.
    EXPECT_EQ(store().value(QStringLiteral("WeekNumbers")).toString(), QStringLiteral("true"));
    EXPECT_EQ(store().value(QStringLiteral("WeekStart")).toString(), QStringLiteral("monday"));
    // Removed so later tests read the defaults.
    store().remove(QStringLiteral("WeekNumbers"));
    store().remove(QStringLiteral("WeekStart"));
}

} // namespace

// An installation held on the job thread until the test lets it go.
class HeldInstallation {
public:
    // Must be called from adjustEnvironment, so each new job's environment gets the wrapper.
    void hold(InstallEnvironment &env)
    {
        // The original callable is copied into the wrapper, which calls it once the wait is over.
        auto inner = env.composeToFile;
        env.composeToFile = [this, inner](const std::string &p, const InstallEnvironment &e, const std::string &f) {
            // One mutex guards the three fields, written on the job thread and read on the test
            // thread.
            std::unique_lock lock(mutex_);
            entered_ = true;
            // Counts every composition that reaches the wrapper, held or not.
            ++entries_;
            changed_.notify_all();
            // Bounded, so that a composition started on the window's own thread cannot hang the test.
            changed_.wait_for(lock, std::chrono::seconds(10), [this] { return released_; });
            // Unlocked before composing, so the test thread can read entries() while the real
            // composition runs.
            lock.unlock();
            inner(p, e, f);
        };
    }
    bool entered()
    {
        std::lock_guard lock(mutex_);
        return entered_;
    }
    int entries()
    {
        std::lock_guard lock(mutex_);
        return entries_;
    }
    // released_ is never reset, so after release every later composition passes straight through.
    void release()
    {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool entered_ = false, released_ = false;
    int entries_ = 0;
};

TEST_F(TwallTest, ACalendarSettingRedrawsBehindTheRunningJobNotBesideIt)
{
    addPicture(QStringLiteral("sky.png"));
    addPicture(QStringLiteral("sea.png"));
    start();
    const std::string sky = bytes(dir + QStringLiteral("/sky.png")), sea = bytes(dir + QStringLiteral("/sea.png"));
    // Installed without a hold, so the held job below is the second one.
    ASSERT_TRUE(w->runInstallation({InstallRequest::Picture, sky}, {}));
    waitForJobs();
    HeldInstallation held;
    // Replaced after the first installation, so only jobs started from here are held.
    w->controller()->adjustEnvironment = [&](InstallEnvironment &env) {
        env.setDesktop = [this](const std::string &file) { desktopSet.push_back(file); };
        held.hold(env);
    };
    desktopSet.clear();
    // The third argument queues the request as one from the bus; it stops in the held composition.
    ASSERT_TRUE(w->runInstallation({InstallRequest::Picture, sea}, {}, true));
    ASSERT_TRUE(runUntil([&] { return held.entered(); }));
    // Three clicks in the Calendar options window while the installation runs: the window's
    // thread composes nothing itself, and the redraws wait and merge into one.
    for (int i = 0; i < 3; ++i)
        w->calendarOptionsChanged();
    // Only the held job has entered the composition: the window's thread composed nothing.
    EXPECT_EQ(held.entries(), 1);
    EXPECT_TRUE(desktopSet.empty());
    held.release();
    waitForJobs();
    // After release the three requests ran as one redraw, the second entry.
    EXPECT_EQ(held.entries(), 2);
    // Two desktop calls: sea.png, then the single redraw.
    EXPECT_EQ(desktopSet.size(), 2u);
    EXPECT_EQ(Config.currentImage, sea); // the redraw drew the picture installed before it
}

TEST_F(TwallTest, WhileAnInstallationRunsTheWindowAnswersButItsControlsIgnoreClicks)
{
    addPicture(QStringLiteral("sky.png"));
    start();
    HeldInstallation held;
    w->controller()->adjustEnvironment = [&](InstallEnvironment &env) {
        env.setDesktop = [this](const std::string &file) { desktopSet.push_back(file); };
        held.hold(env);
    };
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    w->listBox->setCurrentRow(0);
    const int policy = Config.changePolicy;
    // Clicked through mouse events, the same path a user takes.
    click(w->SButtonInstall);
    ASSERT_TRUE(runUntil([&] { return held.entered(); }));
    EXPECT_TRUE(w->jobRunning());
    // The busy cursor shows while the job runs.
    EXPECT_EQ(w->cursor().shape(), Qt::BusyCursor);

    // The event loop runs: clicks on the controls arrive and are dropped, not kept for later.
    click(w->SButtonChanging);
    // A second Install while the job runs is dropped, not queued.
    click(w->SButtonInstall);
    click(w->SButton10); // Close
    QCoreApplication::processEvents();
    // The policy click was dropped.
    EXPECT_EQ(Config.changePolicy, policy);
    // Close was dropped too: the window stays open.
    EXPECT_TRUE(w->isVisible());
    // The tray menu still works.
    w->iconMouseDown();
    // The tray toggle stays enabled during a job, unlike while Config.busy is set.
    EXPECT_TRUE(w->ShowOptions1->isEnabled());

    held.release();
    waitForJobs();
    EXPECT_EQ(Config.changePolicy, policy);
    // One desktop call: the dropped Install never ran.
    EXPECT_EQ(desktopSet.size(), 1u);
    EXPECT_EQ(Config.currentImage, bytes(dir + QStringLiteral("/sky.png")));
    EXPECT_NE(w->cursor().shape(), Qt::BusyCursor);
    click(w->SButtonChanging); // and the controls answer again
    // After the job the same click changes the policy.
    EXPECT_NE(Config.changePolicy, policy);
}

TEST_F(TwallTest, RequestsOverTheBusWaitForTheRunningInstallationClicksDoNot)
{
    addPicture(QStringLiteral("sky.png"));
    addPicture(QStringLiteral("sea.png"));
    start();
    HeldInstallation held;
    w->controller()->adjustEnvironment = [&](InstallEnvironment &env) {
        env.setDesktop = [this](const std::string &file) { desktopSet.push_back(file); };
        held.hold(env);
    };
    std::vector<std::string> order;
    // Records the picture each finished job installed, in completion order.
    auto note = [&](const InstallResult &r) { order.push_back(r.picture); };
    const std::string sky = bytes(dir + QStringLiteral("/sky.png")), sea = bytes(dir + QStringLiteral("/sea.png"));
    ASSERT_TRUE(w->runInstallation({InstallRequest::Picture, sky}, note));
    ASSERT_TRUE(runUntil([&] { return held.entered(); }));
    // Without the queue flag the request is refused while a job runs.
    EXPECT_FALSE(w->runInstallation({InstallRequest::Picture, sea}, note));      // a click: dropped
    EXPECT_TRUE(w->runInstallation({InstallRequest::Picture, sea}, note, true)); // the bus: queued
    bool reloaded = false;
    // Called once the queue has emptied, after the queued sea.png job.
    w->controller()->afterJobs([&] { reloaded = true; });
    QCoreApplication::processEvents();
    // Nothing finishes while the first job is held.
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(reloaded);
    held.release();
    ASSERT_TRUE(runUntil([&] { return order.size() == 2 && reloaded && !w->jobRunning(); }));
    // The queued request ran after the held one, in request order.
    EXPECT_EQ(order, (std::vector<std::string>{sky, sea}));
    EXPECT_EQ(Config.currentImage, sea);
    EXPECT_EQ(desktopSet.size(), 2u);
}

TEST_F(TwallTest, WhereTheDesktopForgetsTheWallpaperAtLogoutStartUpSetsTodaysAgain)
{
    addPicture(QStringLiteral("sky.png"));
    const std::string sky = bytes(dir + QStringLiteral("/sky.png"));
    const std::string file = wallpaperFilePath();
    const QDate today = QDate::currentDate();
    // Which file is there: a new composition replaces it (another inode, another time).
    const auto fileState = [&file] {
        // A missing file leaves the zero-initialised record, so its tuple still compares.
        struct stat st {};
        ::stat(file.c_str(), &st);
        // The inode and modification time together tell a file written anew from the same file
        // left in place.
        return std::tuple(st.st_ino, st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    };
    // Writes a settings file recording an installation on `installed`, then clears memory so
    // start() must read it.
    const auto settle = [&](const QDate &installed) {
        Config = ConfigRecord{};
        Config.collectionDir = bytes(dir);
        Config.currentImage = sky;
        Config.installDay = installed.day();
        Config.installMonth = installed.month();
        Config.installYear = installed.year();
        ASSERT_TRUE(Config.save());
        Config = ConfigRecord{};
    };
    struct Case {
        const char *what;
        bool sessionBound;
        QDate installed;
        const char *weekStart; // the setting changed after the last composition, or none
        // True when the start-up must write new files; false when it sets the existing ones again
        // or leaves them.
        bool recomposed;       // the files made anew, or set as they are
        std::size_t desktopCalls;
    };
    // Cases: today's files are set again; yesterday's are composed for today; a changed first
    // weekday forces a new composition; a desktop that keeps the wallpaper gets no call.
    const Case cases[] = {
        {"made today: the files as they are", true, today, nullptr, false, 1},
        {"made yesterday: composed for today", true, today.addDays(-1), nullptr, true, 1},
        {"made today for another first weekday: composed again", true, today, "monday", true, 1},
        {"a desktop that keeps it: nothing", false, today, nullptr, false, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Each case begins without the weekday setting.
        store().remove(QStringLiteral("WeekStart"));
        // The last session's start composed the wallpaper of today.
        QFile::remove(QString::fromStdString(file));
        // The previous session: a session-bound start with yesterday's date composes today's
        // wallpaper and sets it once.
        settle(today.addDays(-1));
        desktopSet.clear();
        start(true);
        ASSERT_EQ(desktopSet.size(), 1u);
        w.reset();

        // The next login.
        settle(k.installed);
        // Changed after that composition, so the files no longer match the settings.
        if (k.weekStart)
            store().setValue(QStringLiteral("WeekStart"), QString::fromLatin1(k.weekStart));
        // Written to disk before the new window reads QSettings.
        store().sync();
        const auto before = fileState();
        desktopSet.clear();
        start(k.sessionBound);
        EXPECT_EQ(desktopSet.size(), k.desktopCalls);
        // The file differs from the one recorded just before start exactly when the case expects a
        // new composition.
        EXPECT_EQ(fileState() != before, k.recomposed);
        EXPECT_EQ(Config.currentImage, sky);
        // The install date is today after a new composition, otherwise the settled date.
        EXPECT_EQ(QDate(Config.installYear, Config.installMonth, Config.installDay), k.recomposed ? today : k.installed);
        // The scheduler's first tick finds nothing left to do.
        w->controller()->schedulerTick();
        // The scheduler's tick right after start-up starts no job and queues none.
        EXPECT_FALSE(w->jobRunning());
        EXPECT_EQ(w->controller()->waiting(), 0u);
        EXPECT_EQ(desktopSet.size(), k.desktopCalls);
        w.reset();
    }
    store().remove(QStringLiteral("WeekStart"));
}

TEST_F(TwallTest, ARequestOverTheBusNeedNotWaitForThePreviewOrAnErrorBoxToClose)
{
    addPicture(QStringLiteral("sky.png"));
    addPicture(QStringLiteral("broken.jpg"), false);
    start();
    w->ShowOptions1Click();
    w->EditDirectory->setText(dir);
    waitForScan();
    const std::string sky = bytes(dir + QStringLiteral("/sky.png"));
    // sky.png opens the preview; broken.jpg opens the error box instead.
    for (const char *selected : {"sky.png", "broken.jpg"}) {
        SCOPED_TRACE(selected);
        w->listBox->setCurrentItem(w->listBox->findItems(QString::fromLatin1(selected), Qt::MatchExactly).first());
        std::vector<std::string> done;
        bool closed = false;
        // While the preview (or the box telling that the picture cannot be read) is open, an
        // installation asked over the bus runs to its end.
        whenShown([] { return FormPreview != nullptr || SBox != nullptr; }, [&] {
            // Asked from inside the preview's or the box's modal loop; the bus request runs to its
            // end while that window is still open.
            w->runInstallation({InstallRequest::Picture, sky}, [&](const InstallResult &r) { done.push_back(r.picture); },
                               true);
            EXPECT_TRUE(runUntil([&] { return !done.empty(); }));
            // A release on the preview's shape closes it, as any mouse button does.
            if (FormPreview)
                FormPreview->Shape1MouseUp(Qt::LeftButton);
            else
                SBox->SButton1Click();
            closed = true;
        });
        w->SButtonPreviewClick();
        // Waits for the dialog to close and the preview's own job to end before checking.
        ASSERT_TRUE(runUntil([&] { return closed && !w->jobRunning(); }));
        // The bus request finished exactly once, with the picture it asked for.
        EXPECT_EQ(done, std::vector<std::string>{sky});
    }
}
