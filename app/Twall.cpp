#include "app/Twall.h"

#include "app/FormPreview.h"
#include "dialogs/FormAbout.h"
#include "dialogs/FormSelDir.h"
#include "dialogs/HouseStyle.h"
#include "dialogs/SBox.h"
#include "dialogs/WebLinks.h"
#include "compositor/Compositor.h"
#include "platform/Screen.h"
#include "settings/Config.h"
#include "wallpaper/Collection.h"
#include "wallpaper/Scheduler.h"
#include "wallpaper/StandardEnvironment.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

Twall *wall = nullptr;

namespace {

const QColor windowColour = house::optionsBrown;

// Config.busy set for the life of a modal window, cleared even when the window throws.
class BusyScope {
public:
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
    QPalette p = w->palette();
    p.setColor(QPalette::Base, windowColour);
    p.setColor(QPalette::Window, windowColour);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Highlight, QColor(92, 125, 186));
    p.setColor(QPalette::HighlightedText, Qt::white);
    w->setPalette(p);
}

QString fromBytes(const std::string &s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
std::string toBytes(const QString &s) { return QFile::encodeName(s).toStdString(); }

} // namespace

Twall::Twall(QWidget *parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    wall = this;
    setObjectName(QStringLiteral("wall"));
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
    Label10 = house::makeLabel(this, 6, 20, QStringLiteral("Wallpaper"), regular, house::aqua);
    Label11 = house::makeLabel(this, 10, 44, QStringLiteral("Collection directory"), regular, house::aqua);
    Label12 = house::makeLabel(this, 10, 92, QStringLiteral("Image Auto-Change policy"), regular, house::aqua);
    Label8 = house::makeLabel(this, 10, 148, QStringLiteral("Stretching"), regular, house::aqua);
    Label2 = house::makeLabel(this, 400, 18, QStringLiteral("Available wallpapers:"), regular, house::aqua);

    const house::ButtonLook blue{QColor(92, 125, 186), 7, 5, 0.5, 0.5, 20, house::aqua};
    SButtonBrowse = house::makeButton(this, QRect(308, 40, 73, 23), QStringLiteral("Browse"), blue,
                                      QStringLiteral("Click to browse for directory"), [this] { SButtonBrowseClick(); });
    EditDirectory = new QLineEdit(this);
    EditDirectory->setGeometry(10, 62, 373, 23);
    EditDirectory->setFrame(false);
    styleField(EditDirectory);
    connect(EditDirectory, &QLineEdit::textChanged, this, [this] { house::guard([this] { EditDirectoryChange(); }); });

    SButtonChanging = house::makeButton(this, QRect(8, 110, 375, 23), QString::fromLatin1(policyCaptions[0]), blue,
                                        QStringLiteral("Click to adjust Changing Policy"),
                                        [this] { SButtonChangingClick(); });
    house::onDoubleClick(SButtonChanging, [this] { SButtonChangingClick(); });
    SButtonStretch = house::makeButton(this, QRect(8, 167, 375, 23), QStringLiteral("Stretch wallpaper to fit the screen"),
                                       blue, QStringLiteral("Click to switch stretching"), nullptr, true);
    SButton2 = house::makeButton(this, QRect(8, 215, 178, 24), QStringLiteral("Get Cool Wallpapers"), blue,
                                 QStringLiteral("Download Cool Wallpapers from Brastelmark"), [this] { SButton2Click(); });
    SButtonPreview = house::makeButton(this, QRect(258, 215, 124, 24), QStringLiteral("Preview"), blue,
                                       QStringLiteral("Preview selected image"), [this] { SButtonPreviewClick(); });
    SButton3 = house::makeButton(this, QRect(8, 245, 178, 24), QStringLiteral("About / Help"), blue, QString(),
                                 [this] { SButton3Click(); });
    SButtonInstall = house::makeButton(this, QRect(258, 245, 124, 24), QStringLiteral("Install"), blue,
                                       QStringLiteral("Install selected image"), [this] { SButtonInstallClick(); });
    SButton4 = house::makeButton(this, QRect(47, 285, 300, 24), QStringLiteral("Upgrade to Pellucarion Full version!"),
                                 blue, QStringLiteral("Click to know the features of Pellucarion Full"),
                                 [this] { SButton4Click(); });

    listBox = new QListWidget(this);
    listBox->setGeometry(408, 44, 187, 233);
    listBox->setFrameShape(QFrame::NoFrame);
    listBox->setSelectionMode(QAbstractItemView::SingleSelection);
    listBox->setUniformItemSizes(true);
    styleField(listBox);

    SButton1 = house::makeButton(this, QRect(437, 289, 80, 24), QStringLiteral("Hide"),
                                 house::ButtonLook{QColor(0, 119, 0), 7, 5, 0.6, 0.7, 20, house::aqua},
                                 QStringLiteral("Hide to System Tray"), [this] { SButton1Click(); });
    SButton10 = house::makeButton(this, QRect(521, 289, 80, 24), QStringLiteral("Close"),
                                  house::ButtonLook{QColor(128, 0, 0), 7, 5, 0.6, 0.7, 20, house::aqua},
                                  QStringLiteral("Warning! This will CLOSE Pellucarion!"), [this] { SButton10Click(); });

    // The tray icon and its menu.
    PopupMenu1 = new QMenu(this);
    auto item = [this](const char *caption, void (Twall::*handler)()) {
        QAction *a = PopupMenu1->addAction(QString::fromLatin1(caption));
        connect(a, &QAction::triggered, this, [this, handler] { house::guard([this, handler] { (this->*handler)(); }); });
        return a;
    };
    ShowOptions1 = item("Show Options", &Twall::ShowOptions1Click);
    Upgradetofullversion1 = item("Upgrade to full version", &Twall::Upgradetofullversion1Click);
    PopupMenu1->addSeparator();
    VisitHomePage1 = item("Visit Home Page", &Twall::VisitHomePage1Click);
    DownloadWallpapers1 = item("Download Cool Wallpapers", &Twall::DownloadWallpapers1Click);
    ConsultOnlineHelp1 = item("Consult Online Help", &Twall::ConsultOnlineHelp1Click);
    PopupMenu1->addSeparator();
    Close1 = item("Exit", &Twall::Close1Click);
    connect(PopupMenu1, &QMenu::aboutToShow, this, [this] { house::guard([this] { iconMouseDown(); }); });

    icon = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/pellucarion-diri.png")), this);
    icon->setToolTip(QString::fromUtf8(productName));
    icon->setContextMenu(PopupMenu1);
    connect(icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        house::guard([this, reason] {
            iconMouseDown();
            if (reason == QSystemTrayIcon::Trigger)
                iconClick();
        });
    });
    icon->show();

    Timer1 = new QTimer(this);
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] { house::guard([this] { Timer1Timer(); }); });
    Timer2 = new QTimer(this);
    Timer2->setInterval(3000);
    connect(Timer2, &QTimer::timeout, this, [this] { house::guard([this] { Timer2Timer(); }); });
    Timer1->start();
    Timer2->start();
    trayWait = new QTimer(this);
    trayWait->setInterval(250);
    connect(trayWait, &QTimer::timeout, this, [this] { house::guard([this] { trayWaitTick(); }); });

    house::setErrorReporter([this](const QString &message) { showError(message); });

    // Seeded here, before FormCreate, so the start-up choice already draws from it.
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

Twall::~Twall()
{
    house::setErrorReporter(nullptr);
    if (wall == this)
        wall = nullptr;
}

namespace {
std::optional<bool> trayOverride;
}

bool Twall::trayAvailable() { return trayOverride ? *trayOverride : QSystemTrayIcon::isSystemTrayAvailable(); }

void Twall::overrideTrayAvailable(std::optional<bool> available) { trayOverride = available; }

void Twall::FormCreate()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    savedFormHeight = height();

    Label1->setText(QString::fromStdString(productTitle));
    setWindowTitle(Label1->text());

    // What a kill or a power loss cut short in an earlier run (never another copy's write).
    removeStaleTemporaryFiles();
    Config.load();
    settingsToControls();
    scanCollection();
    const auto now = static_cast<std::int32_t>(std::time(nullptr));
    Config.startTime = now;
    Config.lastInstallTime = now;
    if (Config.changePolicy != 0)
        installRandomWallpaper();
}

void Twall::Timer1Timer()
{
    Timer1->stop();
    hide();
    resize(width(), savedFormHeight > 0 ? savedFormHeight : 326);
    // Without a notification area the window is the only way in. A panel started with the same
    // session may come up a moment after us, so give it a few seconds before showing the window.
    if (!trayAvailable()) {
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

void Twall::Timer2Timer()
{
    SchedulerInput input;
    input.windowVisible = optionsShown();
    if (!input.windowVisible) {
        input.directoryText = directoryText();
        input.environment = installEnvironment();
    }
    scheduler_.tick(Config, input, [this](const InstallError &e) { showError(QString::fromLocal8Bit(e.describe())); });
}

void Twall::refreshCurrentWallpaper()
{
    try {
        ::refreshCurrentWallpaper(Config, directoryText(), installEnvironment());
    } catch (const InstallError &e) {
        throw std::runtime_error(e.describe());
    }
}

bool Twall::optionsShown() const { return isVisible() && !isMinimized(); }

void Twall::showOptionsWindow()
{
    if (isMinimized())
        showNormal();
    else
        show();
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
    if (Config.save()) {
        settingsSaveReported_ = false;
        return;
    }
    // Said once: Hide is pressed often, and the settings stay in effect while the program runs.
    if (settingsSaveReported_)
        return;
    settingsSaveReported_ = true;
    showError(QStringLiteral("The settings could not be saved to %1. They stay in effect until the program ends.")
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
        event->ignore();
        house::guard([this] { SButton1Click(); });
        return;
    }
    if (!ending_)
        house::guard([this] {
            controlsToSettings();
            Config.save();
        });
    event->accept();
    QCoreApplication::quit();
}

void Twall::ShowOptions1Click()
{
    if (optionsShown()) {
        if (Config.busy)
            return;
        hideOptionsWindow();
        controlsToSettings();
        saveSettings();
    } else {
        if (Config.busy)
            return;
        showOptionsWindow();
    }
    updateTrayMenu();
}

void Twall::iconClick() { ShowOptions1Click(); }
void Twall::iconMouseDown() { updateTrayMenu(); }

void Twall::updateTrayMenu()
{
    ShowOptions1->setEnabled(!Config.busy);
    ShowOptions1->setText(optionsShown() ? QStringLiteral("Hide Options") : QStringLiteral("Show Options"));
}

void Twall::SButton2Click() { weblinks::open(weblinks::pageUrl(weblinks::wallpapersPath), this); }
// The tray menu's pages: while the window is hidden a failure is told on its own.
void Twall::DownloadWallpapers1Click() { weblinks::open(weblinks::pageUrl(weblinks::wallpapersPath), messageOwner()); }
void Twall::VisitHomePage1Click() { weblinks::open(weblinks::pageUrl(weblinks::homePagePath), messageOwner()); }
void Twall::ConsultOnlineHelp1Click() { weblinks::open(weblinks::pageUrl(weblinks::onlineHelpPath), messageOwner()); }

QWidget *Twall::messageOwner() { return optionsShown() ? this : nullptr; }

void Twall::openModal(QDialog &dialog)
{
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
    try {
        dialog.DirectoryListBox1->setDirectory(EditDirectory->text());
    } catch (const std::exception &) {
        dialog.DirectoryListBox1->setDirectory(QStringLiteral("/"));
    }
    openModal(dialog);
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
        BusyScope busy;
        showMessageBox(QStringLiteral("Ooops!"), QStringLiteral("Please select an image."), this);
        return;
    }
    const std::string path = joinPath(directoryText(), name);
    QImage bitmap;
    try {
        bitmap = composeWallpaper(path, 640, 480);
    } catch (const std::exception &e) {
        throw std::runtime_error(pictureErrorLine("Cannot preview ", path, e.what()));
    }
    TFormPreview preview(this);
    preview.setBitmap(&bitmap);
    openModal(preview);
}

void Twall::SButtonInstallClick()
{
    const std::string name = selectedName();
    if (name.empty()) {
        BusyScope busy;
        showMessageBox(QStringLiteral("Ooops!"), QStringLiteral("Please select an image."), this);
        return;
    }
    installWallpaper(joinPath(directoryText(), name));
}

void Twall::SButtonChangingClick()
{
    house::setButtonCaption(SButtonChanging, QString::fromLatin1(cyclePolicy(Config)));
}

void Twall::EditDirectoryChange() { scanCollection(); }

void Twall::setDirectoryText(const std::string &dir)
{
    shownDirBytes_ = dir;
    shownDirText_ = fromBytes(dir);
    EditDirectory->setText(shownDirText_);
}

std::string Twall::directoryText() const
{
    const QString text = EditDirectory->text();
    return text == shownDirText_ ? shownDirBytes_ : toBytes(text);
}

std::string Twall::selectedName() const
{
    std::string name;
    for (int i = 0; i < listBox->count(); ++i)
        if (listBox->item(i)->isSelected())
            name = listBox->item(i)->data(Qt::UserRole).toByteArray().toStdString();
    return name;
}

void Twall::settingsToControls()
{
    setDirectoryText(Config.collectionDir);
    const int policy = (Config.changePolicy >= 0 && Config.changePolicy < policyCount) ? Config.changePolicy : 0;
    house::setButtonCaption(SButtonChanging, QString::fromLatin1(policyCaptions[policy]));
    house::setButtonChecked(SButtonStretch, Config.stretch);
}

void Twall::controlsToSettings()
{
    Config.collectionDir = directoryText();
    Config.stretch = house::buttonChecked(SButtonStretch);
}

void Twall::scanCollection()
{
    const std::string dir = directoryText();
    const std::vector<std::string> names = ::scanCollection(dir);
    listBox->clear();
    for (const std::string &name : names) {
        auto *item = new QListWidgetItem(fromBytes(name), listBox);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        item->setSizeHint(QSize(0, 16));
    }
    if (const int current = findCurrentImage(names, dir, Config.currentImage); current >= 0)
        listBox->setCurrentRow(current);
}

void Twall::installRandomWallpaper()
{
    scanCollection();
    const int index = randomIndex(static_cast<std::size_t>(listBox->count()));
    if (index < 0)
        return;
    installWallpaper(joinPath(directoryText(), listBox->item(index)->data(Qt::UserRole).toByteArray().toStdString()));
}

void Twall::installWallpaper(const std::string &path)
{
    try {
        ::installWallpaper(Config, path, installEnvironment());
    } catch (const InstallError &e) {
        throw std::runtime_error(e.describe());
    }
}

QImage Twall::composeWallpaper(const std::string &path, int width, int height)
{
    const InstallEnvironment env = installEnvironment();
    return ::composeWallpaper(path, width, height,
                              composeContextFromConfig(env.screen, env.today, env.locale, env.stretch));
}

InstallEnvironment Twall::installEnvironment() const
{
    InstallEnvironment env = standardInstallEnvironment(house::buttonChecked(SButtonStretch), primaryScreenSize());
    if (adjustEnvironment)
        adjustEnvironment(env);
    return env;
}

void Twall::showError(const QString &message)
{
    if (optionsShown() || !trayAvailable() || !icon->isVisible()) {
        BusyScope busy;
        showMessageBox(QStringLiteral("Error"), message, messageOwner());
    } else {
        icon->showMessage(QString::fromStdString(productTitle), message, QSystemTrayIcon::Warning, 15000);
    }
}

void Twall::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), windowColour);
    house::drawFrame(p, rect(), house::orange);            // Shape1
    house::drawFrame(p, QRect(4, 36, 387, 163), house::aqua); // Shape2
    house::drawFrame(p, QRect(400, 36, 203, 245), house::aqua); // Shape3
}

void Twall::mousePressEvent(QMouseEvent *event)
{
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
