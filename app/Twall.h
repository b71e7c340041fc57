#pragma once
// The options window and the program's hub: its controls hold the live collection directory,
// picture list and stretch switch; the tray icon and its menu show and hide it.

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QWidget>

#include "dialogs/HouseStyle.h"
#include "wallpaper/Installer.h"
#include "wallpaper/Scheduler.h"

#include <functional>

#include <optional>
#include <string>

class Twall : public QWidget {
    Q_OBJECT
public:
    explicit Twall(QWidget *parent = nullptr);
    ~Twall() override;

    // Controls, as designed.
    QLabel *Label1, *Label10, *Label11, *Label12, *Label8, *Label2;
    QWidget *SButtonBrowse, *SButtonChanging, *SButtonStretch, *SButton2, *SButtonPreview, *SButton3,
        *SButtonInstall, *SButton4, *SButton1, *SButton10;
    QLineEdit *EditDirectory;
    QListWidget *listBox;
    QSystemTrayIcon *icon;
    QMenu *PopupMenu1;
    QAction *ShowOptions1, *Upgradetofullversion1, *VisitHomePage1, *DownloadWallpapers1, *ConsultOnlineHelp1,
        *Close1;
    QTimer *Timer1, *Timer2;
    // Without a notification area at start: checks for one that comes up a moment after us.
    QTimer *trayWait = nullptr;
    int savedFormHeight = 0;

    // Start-up: centring, titles, settings, the scan, time stamps, the start-up installation.
    void FormCreate();
    void Timer1Timer();
    void Timer2Timer();

    // Window and tray handlers.
    void SButton1Click();  // Hide
    void SButton10Click(); // Close
    void ShowOptions1Click();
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

    // Collection, installation and composition.
    void scanCollection();
    void installRandomWallpaper();
    void installWallpaper(const std::string &path);
    void refreshCurrentWallpaper();
    QImage composeWallpaper(const std::string &path, int width, int height);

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
    // The installation as it would run now: the stretch box, the screen, today, the desktop.
    InstallEnvironment installEnvironment() const;
    // Lets tests keep the installation away from the real desktop.
    std::function<void(InstallEnvironment &)> adjustEnvironment;
    static void overrideTrayAvailable(std::optional<bool> available);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void setDirectoryText(const std::string &dir);
    void showOptionsWindow();
    void hideOptionsWindow();
    void openModal(QDialog &dialog);
    // Writes the settings file; a failure is told to the user once, until a save succeeds again.
    void saveSettings();
    void trayWaitTick();

    static constexpr int trayWaitLimit = 12; // quarter seconds
    int trayWaitTicks_ = 0;

    std::string shownDirBytes_;
    QString shownDirText_;
    bool ending_ = false;
    bool settingsSaveReported_ = false;
    Scheduler scheduler_;
    house::WindowDragger dragger_;
};

extern Twall *wall;
