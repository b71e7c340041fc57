/*
 * Builds the options window and the tray icon with its menu, and ties both to a
 * WallpaperController that scans the collection, runs installations and background tasks, and
 * reports back through signals. Settings live in the global Config: settingsToControls and
 * controlsToSettings copy them to and from the controls, and saveSettings writes them. FormCreate,
 * called after construction, loads the settings, fills the list and starts the controller; Timer1
 * then fires once to hide or show the window according to start. Config.busy marks a modal window
 * as open and disables the tray items that would open another.
 */
#include "app/Twall.h"

#include "app/FormCalendar.h"
#include "app/FormPreview.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/HouseStyle.h"
#include "dialogs/SBox.h"
#include "dialogs/WebLinks.h"
#include "compositor/Compositor.h"
#include "imaging/Decoder.h"
#include "settings/Config.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Scheduler.h"
#include "wallpaper/StandardEnvironment.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

// Set by the constructor and cleared by the destructor only when it still names that window.
Twall *wall = nullptr;

namespace {

const QColor windowColour = house::optionsBrown;

// Config.busy set for the life of a modal window, cleared even when the window throws.
class BusyScope {
public:
    // The previous value is restored, so a scope nested inside another leaves Config.busy true
    // when it ends.
    BusyScope() : was_(Config.busy) { Config.busy = true; }
    ~BusyScope() { Config.busy = was_; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool was_;
};

void styleField(QWidget *w)
{
    w->setFont(house::arial(13, false));
    // Base and Window both get the window colour so edit fields and lists blend into the
    // background.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, windowColour);
    p.setColor(QPalette::Window, windowColour);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Highlight, QColor(92, 125, 186));
    p.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(p);
}

// A plain QWidget is a client area to assistive tools; the options window is a window (a frame).
QAccessibleInterface *windowAccessible(const QString &className, QObject *object)
{
    // Returning null for every other class leaves them to Qt's other accessibility factories.
    if (className == QLatin1String("Twall") && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

// The policy captions are marked for translation where they are defined.
QString policyCaption(const char *caption) { return QCoreApplication::translate("Twall", caption); }
// The index goes straight into policyCaptions; settingsToControls keeps it within 0 to policyCount
// - 1 before calling.
QString policyCaption(int policy) { return policyCaption(policyCaptions[std::size_t(policy)]); }

// Paths stay byte strings in Config and the controller; these convert through Qt's local file-name
// encoding only at the controls.
QString fromBytes(const std::string &s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
std::string toBytes(const QString &s) { return QFile::encodeName(s).toStdString(); }

} // namespace

// Without an injected controller the window makes its own as a child, so Qt deletes it with the
// window.
Twall::Twall(QWidget *parent, WallpaperController *controller)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      controller_(controller ? controller : new WallpaperController(this))
{
    wall = this;
    setObjectName(QStringLiteral("wall"));
    // A function-local static runs the factory installation once per process, however many windows
    // are built.
    static const bool accessible = (QAccessible::installFactory(windowAccessible), true);
    Q_UNUSED(accessible);
    resize(612, 326);
    setFont(house::arial(13, false));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, windowColour);
    pal.setColor(QPalette::WindowText, house::aqua);
    setPalette(pal);
    setAutoFillBackground(true);
    setWindowIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")));

    const QFont regular = house::arial(13, false);
    Label1 = house::makeTitle(this, QRect(1, 1, 610, 16), QString(), house::titleBrown, house::arial(13, true),
                              house::orange);
    Label10 = house::makeLabel(this, 6, 20, tr("Wallpaper"), regular, house::aqua);
    Label11 = house::makeLabel(this, 10, 44, tr("Collection directory"), regular, house::aqua);
    Label12 = house::makeLabel(this, 10, 92, tr("Image Auto-Change policy"), regular, house::aqua);
    Label8 = house::makeLabel(this, 10, 148, tr("Stretching"), regular, house::aqua);
    Label2 = house::makeLabel(this, 400, 18, tr("Available wallpapers:"), regular, house::aqua);

    const house::ButtonLook blue{QColor(92, 125, 186), 7, 5, 0.5, 0.5, 20, house::aqua};
    SButtonBrowse = house::makeButton(this, QRect(308, 40, 73, 23), tr("Browse"), blue,
                                      tr("Click to browse for directory"), [this] { SButtonBrowseClick(); });
    EditDirectory = new QLineEdit(this);
    EditDirectory->setGeometry(10, 62, 373, 23);
    EditDirectory->setFrame(false);
    styleField(EditDirectory);
    // Every change of the field, typed or set through setDirectoryText, rescans the collection.
    connect(EditDirectory, &QLineEdit::textChanged, this, [this] { house::guard([this] { EditDirectoryChange(); }); });

    SButtonChanging = house::makeButton(this, QRect(8, 110, 375, 23), policyCaption(0), blue,
                                        tr("Click to adjust Changing Policy"),
                                        [this] { SButtonChangingClick(); });
    house::onDoubleClick(SButtonChanging, [this] { SButtonChangingClick(); });
    SButtonStretch = house::makeButton(this, QRect(8, 167, 375, 23), tr("Stretch wallpaper to fit the screen"),
                                       blue, tr("Click to switch stretching"), nullptr, true);
    SButton2 = house::makeButton(this, QRect(8, 215, 178, 24), tr("Get Cool Wallpapers"), blue,
                                 tr("Download Cool Wallpapers from Brastelmark"), [this] { SButton2Click(); });
    SButtonPreview = house::makeButton(this, QRect(258, 215, 124, 24), tr("Preview"), blue,
                                       tr("Preview selected image"), [this] { SButtonPreviewClick(); });
    SButton3 = house::makeButton(this, QRect(8, 245, 178, 24), tr("About / Help"), blue, QString(),
                                 [this] { SButton3Click(); });
    SButtonInstall = house::makeButton(this, QRect(258, 245, 124, 24), tr("Install"), blue,
                                       tr("Install selected image"), [this] { SButtonInstallClick(); });
    SButton4 = house::makeButton(this, QRect(47, 285, 300, 24), tr("Upgrade to Pellucarion Full version!"),
                                 blue, tr("Click to know the features of Pellucarion Full"),
                                 [this] { SButton4Click(); });

    listBox = new QListWidget(this);
    listBox->setGeometry(408, 44, 187, 233);
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setSelectionMode(QAbstractItemView::SingleSelection);
    listBox->setUniformItemSizes(true);
    styleField(listBox);

    SButton1 = house::makeButton(this, QRect(437, 289, 80, 24), tr("Hide"),
                                 house::ButtonLook{QColor(0, 119, 0), 7, 5, 0.6, 0.7, 20, house::aqua},
                                 tr("Hide to System Tray"), [this] { SButton1Click(); });
    SButton10 = house::makeButton(this, QRect(521, 289, 80, 24), tr("Close"),
                                  house::ButtonLook{QColor(128, 0, 0), 7, 5, 0.6, 0.7, 20, house::aqua},
                                  tr("Warning! This will CLOSE Pellucarion!"), [this] { SButton10Click(); });

    setKeyboardOrder();

    // The tray icon and its menu.
    PopupMenu1 = new QMenu(this);
    // Adds a menu action whose trigger calls the given member function on this window inside
    // house::guard.
    auto item = [this](const QString &caption, void (Twall::*handler)()) {
        QAction *a = PopupMenu1->addAction(caption);
        connect(a, &QAction::triggered, this, [this, handler] { house::guard([this, handler] { (this->*handler)(); }); });
        return a;
    };
    ShowOptions1 = item(tr("Show Options"), &Twall::ShowOptions1Click);
    CalendarOptions1 = item(tr("Calendar options\u2026"), &Twall::CalendarOptions1Click);
    Upgradetofullversion1 = item(tr("Upgrade to full version"), &Twall::Upgradetofullversion1Click);
    PopupMenu1->addSeparator();
    VisitHomePage1 = item(tr("Visit Home Page"), &Twall::VisitHomePage1Click);
    DownloadWallpapers1 = item(tr("Download Cool Wallpapers"), &Twall::DownloadWallpapers1Click);
    ConsultOnlineHelp1 = item(tr("Consult Online Help"), &Twall::ConsultOnlineHelp1Click);
    PopupMenu1->addSeparator();
    Close1 = item(tr("Exit"), &Twall::Close1Click);
    // The menu's captions and enabled states are refreshed just before it opens.
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { house::guard([this] { iconMouseDown(); }); });

    icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")), this);
    icon->setToolTip(QString::fromUtf8(productName));
    icon->setContextMenu(PopupMenu1);
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        house::guard([this, reason] {
            iconMouseDown();
            // Any activation refreshes the menu, but only Trigger, a plain click, toggles the
            // options window.
            if (reason == QSystemTrayIcon::Trigger)
                iconClick();
        });
    });
    icon->show();

    Timer1 = new QTimer(this);
    // A 1 ms single pass: the first timeout comes once the event loop runs, and Timer1Timer stops
    // the timer at once.
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { house::guard([this] { Timer1Timer(); }); });
    // The scheduler timer belongs to the controller; the window only starts it.
    Timer2 = controller_->schedulerTimer();
    Timer1->start();
    Timer2->start();
    trayWait = new QTimer(this);
    // Polled every 250 ms while waiting for a notification area to appear.
    trayWait->setInterval(250);
    connect(trayWait, &QTimer::timeout, this, [this] { house::guard([this] { trayWaitTick(); }); });

    // The destructor removes this reporter again.
    house::setErrorReporter([this](const QString &message) { showError(message); });

    // The controller reads the directory and stretch state from the controls whenever it needs
    // them, not from Config.
    controller_->inputs = [this] {
        return WallpaperController::Inputs{directoryText(), house::buttonChecked(SButtonStretch)};
    };
    controller_->windowShown = [this] { return optionsShown(); };
    connect(controller_, &WallpaperController::busyChanged, this, [this](bool busy) { setBusyLook(busy); });
    // Shown once the job has ended: a message box left open must not hold up the queue.
    connect(controller_, &WallpaperController::failed, this,
            [this](const QString &message) { QTimer::singleShot(0, this, [this, message] { showError(message); }); });
    connect(controller_, &WallpaperController::listed, this, [this](const CollectionScanner::Listing &l) { listed(l); });
    connect(controller_, &WallpaperController::jobEnded, this, [this](const InstallResult &r) { showListed(r); });
    connect(controller_, &WallpaperController::settingsReloaded, this, [this] {
        settingsToControls();
        scanCollection();
    });
    connect(controller_, &WallpaperController::showRequested, this, [this] { house::guard([this] { showFromService(); }); });
    connect(controller_, &WallpaperController::exitRequested, this, [this] { Close1Click(); });
    // An application-wide filter sees input meant for child widgets, which eventFilter drops while
    // a job runs.
    qApp->installEventFilter(this);

    // Seeded here, before FormCreate, so the start-up choice already draws from it.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

Twall::~Twall()
{
    qApp->removeEventFilter(this);
    house::setErrorReporter(nullptr);
    if (wall == this)
        wall = nullptr;
}

namespace {
// When set, replaces the system's answer in trayAvailable.
std::optional<bool> trayOverride;
}

bool Twall::trayAvailable() { return trayOverride ? *trayOverride : QSystemTrayIcon::isSystemTrayAvailable(); }

void Twall::overrideTrayAvailable(std::optional<bool> available) { trayOverride = available; }

void Twall::FormCreate()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Centred on the primary screen, or on a 1024 x 768 area at the origin without one;
    // savedFormHeight records the height Timer1Timer restores.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    savedFormHeight = height();

    Label1->setText(QString::fromStdString(productTitle));
    setWindowTitle(Label1->text());

    // What a kill or a power loss cut short in an earlier run (never another copy's write).
    removeStaleTemporaryFiles();
    // Settings load before the controls are filled, and the controls before the scan, since
    // scanCollection reads the directory from the field; the controller starts last.
    Config.load();
    settingsToControls();
    scanCollection();
    controller_->startUp();
}

void Twall::Timer1Timer()
{
    // Stopped first so the start-up step runs only once.
    Timer1->stop();
    hide();
    // Falls back to 326 when FormCreate never recorded a height.
    resize(width(), savedFormHeight > 0 ? savedFormHeight : 326);
    if (start == Start::Show) {
        showOptionsWindow();
        updateTrayMenu();
        return;
    }
    // Without a notification area the window is the only way in. A panel started with the same
    // session may come up a moment after us, so give it a few seconds before showing the window.
    // Not at login (the autostart entry): the window would pop up at every login; the
    // application menu brings it (through the running copy's service).
    if (!trayAvailable() && start == Start::User) {
        trayWaitTicks_ = 0;
        trayWait->start();
    }
}

void Twall::trayWaitTick()
{
    if (trayAvailable()) {
        trayWait->stop();
    } else if (++trayWaitTicks_ >= trayWaitLimit) {
        trayWait->stop();
        showOptionsWindow();
    }
}

void Twall::Timer2Timer() { controller_->schedulerTick(); }

void Twall::refreshCurrentWallpaper() { runInstallation({InstallRequest::Refresh, {}}, {}); }

bool Twall::runInstallation(const InstallRequest &request, WallpaperController::Done done, bool queue)
{
    const auto admitted = controller_->request(request, std::move(done), queue);
    // True when the request was accepted, run or queued; false when dropped or refused because a
    // job is running.
    return admitted != WallpaperController::Admission::Dropped && admitted != WallpaperController::Admission::Busy;
}

void Twall::setBusyLook(bool busy)
{
    if (busy)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

// A minimised window counts as hidden, so the tray caption offers Show Options.
bool Twall::optionsShown() const { return isVisible() && !isMinimized(); }

void Twall::showOptionsWindow()
{
    // show() alone would leave a minimised window minimised; showNormal restores it.
    if (isMinimized())
        showNormal();
    else
        show();
    // Every showing rescans, so the list matches the directory as it is now.
    scanCollection();
    raise();
    activateWindow();
}

void Twall::hideOptionsWindow()
{
    // Without a notification area, hiding would leave no way back: minimise instead.
    if (trayAvailable())
        hide();
    else
        showMinimized();
}

void Twall::saveSettings()
{
    // A successful save resets the flag, so the next failure is told again.
    if (Config.save()) {
        settingsSaveReported_ = false;
        return;
    }
    // Said once: Hide is pressed often, and the settings stay in effect while the program runs.
    if (settingsSaveReported_)
        return;
    settingsSaveReported_ = true;
    showError(tr("The settings could not be saved to %1. They stay in effect until the program ends.")
                  .arg(QFile::decodeName(QByteArray::fromStdString(settingsFilePath()))));
}

void Twall::SButton1Click()
{
    controlsToSettings();
    saveSettings();
    hideOptionsWindow();
    updateTrayMenu();
}

void Twall::SButton10Click()
{
    controlsToSettings();
    saveSettings();
    // Marks a real exit so closeEvent ends the program instead of hiding to the tray.
    ending_ = true;
    close();
}

void Twall::Close1Click()
{
    ending_ = true;
    close();
}

void Twall::closeEvent(QCloseEvent *event)
{
    // Closed by the window manager (Alt+F4): hide to the tray as the Hide button does, or end as
    // the Close button does when there is no tray to come back from.
    if (!ending_ && trayAvailable()) {
        // The close is refused and the window hides with saved settings, as with Hide.
        event->ignore();
        house::guard([this] { SButton1Click(); });
        return;
    }
    if (!ending_)
        house::guard([this] {
            // Ending without a tray saves too, but ignores the result: no message box is raised on
            // the way out.
            controlsToSettings();
            Config.save();
        });
    event->accept();
    // Every accepted close quits the event loop.
    QCoreApplication::quit();
}

void Twall::showFromService()
{
    // While a modal window is open the options window is only raised, not shown anew.
    if (!optionsShown() && !Config.busy)
        showOptionsWindow();
    else {
        raise();
        activateWindow();
    }
    updateTrayMenu();
}

void Twall::ShowOptions1Click()
{
    if (optionsShown()) {
        // With a modal window open the click does nothing, in either direction.
        if (Config.busy)
            return;
        hideOptionsWindow();
        controlsToSettings();
        // Hiding from the tray saves the controls just as the Hide button does.
        saveSettings();
    } else {
        if (Config.busy)
            return;
        showOptionsWindow();
    }
    updateTrayMenu();
}

void Twall::CalendarOptions1Click()
{
    if (Config.busy)
        return; // one of the program's windows is open, maybe this one
    TFormCalendar window(this);
    // Only a current picture that still opens is given to the preview; otherwise an empty path.
    const std::string current = currentPictureOpens(Config.currentImage) ? Config.currentImage : std::string();
    window.setPreview(current, installEnvironment());
    window.onChange = [this](TFormCalendar::Redrawn done) { calendarOptionsChanged(std::move(done)); };
    openModal(window);
    updateTrayMenu();
}

// Through the job queue, behind a job under way; changes in a row merge into one redraw. The
// failure is the Calendar options window's to tell, not the tray's.
void Twall::calendarOptionsChanged(std::function<void(const QString &failure)> done)
{
    // answered tells the controller whether a caller waits for the outcome; the callback turns a
    // job error into text and a clean result into empty text.
    const bool answered = bool(done);
    controller_->request({InstallRequest::Calendar, {}, answered}, [done = std::move(done)](const InstallResult &result) {
        if (done)
            done(result.error ? QString::fromLocal8Bit(result.error->describe()) : QString());
    });
}

void Twall::iconClick() { ShowOptions1Click(); }
void Twall::iconMouseDown() { updateTrayMenu(); }

void Twall::updateTrayMenu()
{
    // Both items open or show a window, so they stay disabled while a modal window is open.
    ShowOptions1->setEnabled(!Config.busy);
    CalendarOptions1->setEnabled(!Config.busy);
    // The first item's caption follows the window's state: Hide Options while shown, Show Options
    // otherwise.
    ShowOptions1->setText(optionsShown() ? tr("Hide Options") : tr("Show Options"));
}

void Twall::SButton2Click() { weblinks::open(weblinks::pageUrl(weblinks::wallpapersPath), this); }
// The tray menu's pages: while the window is hidden a failure is told on its own.
void Twall::DownloadWallpapers1Click() { weblinks::open(weblinks::pageUrl(weblinks::wallpapersPath), messageOwner()); }
void Twall::VisitHomePage1Click() { weblinks::open(weblinks::pageUrl(weblinks::homePagePath), messageOwner()); }
void Twall::ConsultOnlineHelp1Click() { weblinks::open(weblinks::pageUrl(weblinks::onlineHelpPath), messageOwner()); }

// While the window is hidden messages get no owner, so they do not hang on an invisible window.
QWidget *Twall::messageOwner() { return optionsShown() ? this : nullptr; }

void Twall::openModal(QDialog &dialog)
{
    // Config.busy stays set for exactly as long as exec() runs.
    BusyScope busy;
    dialog.exec();
}

void Twall::SButton3Click()
{
    TFormAbout about(this);
    openModal(about);
}

void Twall::SButton4Click()
{
    TFormFull full(this);
    openModal(full);
}

void Twall::Upgradetofullversion1Click() { SButton4Click(); }

void Twall::SButtonBrowseClick()
{
    TFormSelDir dialog(this);
    // A directory the dialog cannot open makes it start from the root instead.
    try {
        dialog.DirectoryListBox1->setDirectory(EditDirectory->text());
    } catch (const std::exception &) {
        dialog.DirectoryListBox1->setDirectory(QStringLiteral("/"));
    }
    openModal(dialog);
    // A nonzero result means a directory was chosen; only a different one is written, which
    // rescans through textChanged.
    if (dialog.result != 0) {
        const QString chosen = dialog.DirectoryListBox1->directory();
        if (EditDirectory->text() != chosen)
            EditDirectory->setText(chosen);
    }
}

void Twall::SButtonPreviewClick()
{
    const std::string name = selectedName();
    if (name.empty()) {
        // A message box counts as a modal window too, so Config.busy is set while it is open.
        BusyScope busy;
        showMessageBox(tr("Ooops!"), tr("Please select an image."), this);
        return;
    }
    // Composed on the job thread; the window ignores clicks meanwhile.
    const std::string path = joinPath(directoryText(), name);
    const InstallEnvironment env = installEnvironment();
    // The task fills these on the job thread and the completion reads them; shared ownership keeps
    // both alive in each lambda.
    auto bitmap = std::make_shared<QImage>();
    auto failure = std::make_shared<QString>();
    controller_->runTask(
        [path, env, bitmap, failure] {
            // Composed at 640 x 480, the preview window's fixed size, with the same environment an
            // installation would use.
            try {
                *bitmap = ::composeWallpaper(path, 640, 480, wallpaperContext(env, env.screen));
            } catch (const std::exception &e) {
                //: %1 is the picture's path, %2 the decoder's own words (English).
                *failure = QString::fromLocal8Bit(pictureErrorLine(tr("Cannot preview %1: %2"), path, errorText(e)));
            }
        },
        [this, bitmap, failure] {
            // Shown once the job has ended, so that requests over the bus need not wait for it.
            QTimer::singleShot(0, this, [this, bitmap, failure] {
                if (!failure->isEmpty()) {
                    showError(*failure);
                    return;
                }
                // The captured shared pointer keeps the image alive while the preview, which only
                // borrows it, is open.
                TFormPreview preview(this);
                preview.setBitmap(bitmap.get());
                openModal(preview);
            });
        });
}

void Twall::SButtonInstallClick()
{
    const std::string name = selectedName();
    if (name.empty()) {
        BusyScope busy;
        showMessageBox(tr("Ooops!"), tr("Please select an image."), this);
        return;
    }
    installWallpaper(joinPath(directoryText(), name));
}

void Twall::SButtonChangingClick()
{
    // cyclePolicy moves Config to the next policy and returns it; the change is saved only with
    // the other settings.
    house::setButtonCaption(SButtonChanging, policyCaption(cyclePolicy(Config)));
    emit controller_->stateChanged(); // the bus shows the policy
}

void Twall::EditDirectoryChange() { scanCollection(); }

void Twall::setKeyboardOrder()
{
    // The order of the work: where the pictures are, how they change, which one, what to do with
    // it; then the extras and leaving. The list has the focus when the window opens.
    const QList<QWidget *> order{EditDirectory, SButtonBrowse, SButtonChanging, SButtonStretch, listBox,
                                 SButtonPreview, SButtonInstall, SButton2, SButton3, SButton4, SButton1, SButton10};
    // Consecutive pairs chain the tab order from the directory field to Close.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Lets eventFilter turn Return and Enter in the list into Install.
    listBox->installEventFilter(this);
    house::showFocusFrame(listBox, house::aqua, 0); // the group's frame lies 4 pixels below the list
    listBox->setFocus();
    // The field and the list are named after their labels for assistive tools.
    EditDirectory->setAccessibleName(Label11->text());
    listBox->setAccessibleName(Label2->text());
}

void Twall::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape hides the window; with a modifier it goes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        house::guard([this] { SButton1Click(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void Twall::setDirectoryText(const std::string &dir)
{
    // The exact bytes are kept beside their displayed text, so a path whose bytes do not survive
    // decoding comes back unchanged while the field still shows it.
    shownDirBytes_ = dir;
    shownDirText_ = fromBytes(dir);
    EditDirectory->setText(shownDirText_);
}

std::string Twall::directoryText() const
{
    const QString text = EditDirectory->text();
    // If the user edited the field, its text is encoded afresh; otherwise the remembered bytes
    // come back.
    return text == shownDirText_ ? shownDirBytes_ : toBytes(text);
}

std::string Twall::selectedName() const
{
    std::string name;
    // The list allows one selection, so at most one item matches; its name comes from the stored
    // bytes, not the displayed text.
    for (int i = 0; i < listBox->count(); ++i)
        if (listBox->item(i)->isSelected())
            name = listBox->item(i)->data(Qt::UserRole).toByteArray().toStdString();
    return name;
}

void Twall::settingsToControls()
{
    setDirectoryText(Config.collectionDir);
    // A stored policy out of range shows the first caption; Config itself is left as loaded.
    const int policy = (Config.changePolicy >= 0 && Config.changePolicy < policyCount) ? Config.changePolicy : 0;
    house::setButtonCaption(SButtonChanging, policyCaption(policy));
    house::setButtonChecked(SButtonStretch, Config.stretch);
}

void Twall::controlsToSettings()
{
    // Only the directory and stretch are copied back; the policy button writes Config directly
    // when clicked.
    Config.collectionDir = directoryText();
    Config.stretch = house::buttonChecked(SButtonStretch);
}

void Twall::scanCollection() { controller_->scan(directoryText()); }

void Twall::listed(const CollectionScanner::Listing &listing)
{
    // A listing of a directory the field no longer names is old news.
    const std::string &dir = listing.directory;
    // Compared as bytes with what the field names now, so a listing that arrives after the user
    // typed another path is dropped.
    if (dir != directoryText())
        return;
    // A directory that did not answer has no names and gives an empty list.
    fillList(listing.names.value_or(std::vector<std::string>{}), dir, Config.currentImage);
    if (listing.names) {
        // Answering again clears the memory, so a later silence is reported anew.
        silentDir_.reset();
        return;
    }
    // A directory that does not answer (a network mount that is gone) is said once.
    if (silentDir_ == dir)
        return;
    silentDir_ = dir;
    showError(tr("The collection directory %1 does not answer (is it on a network drive that is gone?). "
                 "The picture list stays empty until it does.")
                  .arg(fromBytes(dir)));
}

void Twall::showListed(const InstallResult &result)
{
    // As when the list was scanned before the installation: the new picture is selected by the
    // next scan, not now.
    if (result.listed && directoryText() == result.directory)
        fillList(result.scanned, result.directory, result.previous);
}

void Twall::fillList(const std::vector<std::string> &names, const std::string &dir, const std::string &current)
{
    listBox->clear();
    for (const std::string &name : names) {
        auto *item = new QListWidgetItem(fromBytes(name), listBox);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        // Rows are a fixed 16 pixels high; width 0 leaves the width to the list.
        item->setSizeHint(QSize(0, 16));
    }
    // The row naming the current picture is selected when findCurrentImage finds it; otherwise
    // nothing is selected after the clear.
    if (const int row = findCurrentImage(names, dir, current); row >= 0)
        listBox->setCurrentRow(row);
}

void Twall::installRandomWallpaper()
{
    runInstallation({InstallRequest::Random, {}}, {});
}

void Twall::installWallpaper(const std::string &path)
{
    // An empty path requests nothing.
    if (path.empty())
        return;
    runInstallation({InstallRequest::Picture, path}, {});
}

void Twall::showError(const QString &message)
{
    // A message box when the window is shown or there is no usable tray icon; otherwise a tray
    // balloon for 15 seconds.
    if (optionsShown() || !trayAvailable() || !icon->isVisible()) {
        BusyScope busy;
        showMessageBox(tr("Error"), message, messageOwner());
    } else {
        icon->showMessage(QString::fromStdString(productTitle), message, QSystemTrayIcon::Warning, 15000);
    }
}

bool Twall::eventFilter(QObject *watched, QEvent *event)
{
    // While a job runs, the window's controls drop clicks and keys rather than keep them for
    // later: a click on the policy bar must not change the policy seconds afterwards.
    if (controller_->busy() && watched->isWidgetType() && watched != this) {
        auto *widget = static_cast<QWidget *>(watched);
        // Only the window's own controls are blocked; labels, other windows and the window itself
        // still get their events.
        if (widget->window() == this && !qobject_cast<QLabel *>(widget)) {
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::Wheel:
            case QEvent::Shortcut:
            case QEvent::ShortcutOverride:
                return true;
            default:
                break;
            }
        }
    }
    if (watched == listBox && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return or Enter in the list installs the selected picture, and the key goes no further.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            house::guard([this] { SButtonInstallClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void Twall::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Painted over the whole window each time: the outer frame in orange, then the two group
    // frames in aqua.
    p.fillRect(rect(), windowColour);
    house::drawFrame(p, rect(), house::orange);            // Shape1
    house::drawFrame(p, QRect(4, 36, 387, 163), house::aqua); // Shape2
    house::drawFrame(p, QRect(400, 36, 203, 245), house::aqua); // Shape3
}

void Twall::mousePressEvent(QMouseEvent *event)
{
    // A press the dragger does not consume goes on to QWidget; move and release below follow the
    // same rule.
    if (!dragger_.press(this, event))
        QWidget::mousePressEvent(event);
}

void Twall::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragger_.move(this, event))
        QWidget::mouseMoveEvent(event);
}

void Twall::mouseReleaseEvent(QMouseEvent *event)
{
    if (!dragger_.release(event))
        QWidget::mouseReleaseEvent(event);
}
