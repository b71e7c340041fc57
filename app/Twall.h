#pragma once
// The options window and the tray icon with its menu: the face of the wallpaper controller. Its
// controls hold the live collection directory, picture list and stretch switch, which the
// controller reads when a job starts.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "core/WallpaperController.h"
#include "dialogs/HouseStyle.h"
#include "wallpaper/Installer.h"

#include <functional>
#include <optional>
#include <string>

class Twall : public QWidget {
    Q_OBJECT
public:
    // Without a controller the window makes its own.
    explicit Twall(QWidget *parent = nullptr, WallpaperController *controller = nullptr);
    ~Twall() override;

    // Controls, as designed.
    QLabel *Label1, *Label10, *Label11, *Label12, *Label8, *Label2;
    QWidget *SButtonBrowse, *SButtonChanging, *SButtonStretch, *SButton2, *SButtonPreview, *SButton3,
        *SButtonInstall, *SButton4, *SButton1, *SButton10;
    QLineEdit *EditDirectory;
    QListWidget *listBox;
    QSystemTrayIcon *icon;
    QMenu *PopupMenu1;
    QAction *ShowOptions1, *CalendarOptions1, *Upgradetofullversion1, *VisitHomePage1, *DownloadWallpapers1,
        *ConsultOnlineHelp1, *Close1;
    QTimer *Timer1;
    QTimer *Timer2; // the controller's scheduler tick
    // Without a notification area at start: checks for one that comes up a moment after us.
    QTimer *trayWait = nullptr;
    int savedFormHeight = 0;

    // How the program was started (main.cpp): decides whether the window shows at start-up.
    enum class Start { User, Session, Show };
    Start start = Start::User;

    // Start-up: centring, titles, settings, the scan, time stamps, the start-up installation.
    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();

    // Window and tray handlers.
    void SButton1Click();  // Hide
    void SButton10Click(); // Close
    void ShowOptions1Click();
    // "Calendar options…": the calendar settings' window; each change redraws today's wallpaper.
    void CalendarOptions1Click();
    // done hears how the redraw ended: an empty message, or the failure (without done, a failure
    // is told as any job's).
    void calendarOptionsChanged(std::function<void(const QString &failure)> done = {});
    void iconClick();
    void iconMouseDown();
    void Close1Click(); // Exit
    void SButton2Click();
    void DownloadWallpapers1Click();
    void VisitHomePage1Click();
    void ConsultOnlineHelp1Click();
    void SButton3Click();
    void SButton4Click();
    void Upgradetofullversion1Click();
    void SButtonBrowseClick();
    void SButtonPreviewClick();
    void SButtonInstallClick();
    void SButtonChangingClick();
    void EditDirectoryChange();

    void settingsToControls();
    void controlsToSettings();
    void updateTrayMenu();

    // Collection, installation and composition: asked of the controller. Installations run on
    // its job thread and report their failures when they end.
    void scanCollection();
    void installRandomWallpaper();
    void installWallpaper(const std::string &path);
    void refreshCurrentWallpaper();

    WallpaperController *controller() const { return controller_; }
    // A click's request: dropped (false) while a job runs; with queue, it waits its turn.
    bool runInstallation(const InstallRequest &request, WallpaperController::Done done, bool queue = false);
    bool jobRunning() const { return controller_->busy(); }
    // Show over the session bus: shows the window, or raises it when it is shown.
    void showFromService();
    // Puts a random installation's listing of the collection into the picture list, when the
    // directory field still names that collection.
    void showListed(const InstallResult &result);

    // The directory field's text as file-system bytes (a directory loaded from the settings keeps
    // its bytes even when they are not valid UTF-8).
    std::string directoryText() const;
    // The selected picture's name as bytes; empty when nothing is selected.
    std::string selectedName() const;
    // Shown as the user sees it: visible and not minimised.
    bool optionsShown() const;
    // Shows an error raised inside a handler: in the message box while the window is shown, as
    // a tray notification while it is hidden.
    void showError(const QString &message);
    // The window a message box goes over: this one while it is shown, none while hidden.
    QWidget *messageOwner();

    // Whether the desktop has a notification area; tests may decide it instead.
    static bool trayAvailable();
    static void overrideTrayAvailable(std::optional<bool> available);
    // The installation as it would run now: the stretch box, the screen, today, the desktop.
    InstallEnvironment installEnvironment() const { return controller_->environment(); }

protected:
    // Drops input to the window while a job runs; Enter in the list installs the selected picture.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // Esc hides the window as the Hide button does.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setDirectoryText(const std::string &dir);
    void setKeyboardOrder();
    // Lists names and selects the entry that is `current`.
    void fillList(const std::vector<std::string> &names, const std::string &dir, const std::string &current);
    void showOptionsWindow();
    void hideOptionsWindow();
    void openModal(QDialog &dialog);
    // Writes the settings file; a failure is told to the user once, until a save succeeds again.
    void saveSettings();
    void trayWaitTick();
    void listed(const CollectionScanner::Listing &listing);

    static constexpr int trayWaitLimit = 12; // quarter seconds
    int trayWaitTicks_ = 0;

    std::optional<std::string> silentDir_; // the collection directory that did not answer, told once
    std::string shownDirBytes_;
    QString shownDirText_;
    bool ending_ = false;
    bool settingsSaveReported_ = false;
    WallpaperController *controller_ = nullptr;
    void setBusyLook(bool busy);
    house::WindowDragger dragger_;
};

extern Twall *wall;
