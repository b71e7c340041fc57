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
#include "platform/Monitors.h"
#include "wallpaper/Installer.h"
#include "wallpaper/Scheduler.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

class JobRunner;

// One installation asked of the window: a picture, a random one of the collection, today's
// calendar on the current picture, or one scheduler run.
struct InstallRequest {
    enum Kind { Picture, Random, Refresh, Schedule, Reapply, Monitors }; // Reapply: the wallpaper file as it is;
    // Monitors: the current picture drawn again for a new monitor layout
    Kind kind = Picture;
    std::string picture; // Picture: the path
};

struct InstallResult {
    std::string picture;               // installed (or tried); empty when nothing was
    std::optional<InstallError> error; // the installation failed
    bool reported = false;             // the failure is one to tell the user (a scheduler repeats none)
    std::vector<std::string> scanned;  // Random: the collection as listed for the choice
    bool listed = false;               // scanned is set
    std::string directory;             // the collection directory the job was given
    std::string previous;              // the current picture before the job
};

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
    QAction *ShowOptions1, *CalendarOptions1, *Upgradetofullversion1, *VisitHomePage1, *DownloadWallpapers1,
        *ConsultOnlineHelp1, *Close1;
    QTimer *Timer1, *Timer2;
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
    // The monitors changed and settled: today's wallpaper is composed anew for them, without
    // touching the current picture, the install date or the timer.
    void monitorsSettled();
    // Quiet time after the last monitor event before the layout is read.
    static constexpr int monitorSettleMs = 500;

    // Window and tray handlers.
    void SButton1Click();  // Hide
    void SButton10Click(); // Close
    void ShowOptions1Click();
    // "Calendar options…": the calendar settings' window; each change redraws today's wallpaper.
    void CalendarOptions1Click();
    void calendarOptionsChanged();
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

    // Collection, installation and composition. The installations run on the job thread and
    // report their failures when they end.
    void scanCollection();
    void installRandomWallpaper();
    void installWallpaper(const std::string &path);
    void refreshCurrentWallpaper();
    QImage composeWallpaper(const std::string &path, int width, int height);

    // Starts request on the job thread; done gets the result on this thread. While another job
    // runs: with queue, it runs after that one (calls over the session bus); without, it is
    // dropped and false returned (a click while busy is ignored, not kept for later).
    using InstallDone = std::function<void(const InstallResult &)>;
    bool runInstallation(const InstallRequest &request, InstallDone done, bool queue = false);
    // Runs action now, or after the running job and those queued before it.
    void afterJobs(std::function<void()> action);
    // A job (installation, preview) is running.
    bool jobRunning() const;
    // The last installation's failure as told to the user; empty after a success.
    const QString &lastError() const { return lastError_; }
    // Ends the running job's hanging desktop call at exit; leaves the process at once when the
    // job cannot finish within a moment (files are replaced atomically, so they stay whole).
    void finishJobsForExit();
    // Reads the settings file again into the record and the controls.
    void reloadSettings();
    // Records the last installation in the settings file, as the command-line tool does when it
    // works alone; the rest of the file stays as it was (unsaved changes of the window too).
    bool storeInstallation();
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
    // The installation as it would run now: the stretch box, the screen, today, the desktop.
    InstallEnvironment installEnvironment() const;
    // Lets tests keep the installation away from the real desktop.
    std::function<void(InstallEnvironment &)> adjustEnvironment;
    static void overrideTrayAvailable(std::optional<bool> available);
    // Whether this session's desktop forgets the wallpaper at logout; tests may decide it.
    std::function<bool()> sessionBoundDesktop;
    // At start-up under "Never Change": today's wallpaper set again on such a desktop.
    void restoreAfterLogin();

signals:
    // An installation ended with picture as the wallpaper.
    void wallpaperChanged(const QString &picture);
    // Something the session-bus properties show may have changed (a job began or ended, the
    // policy, the settings read again).
    void stateChanged();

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

    static constexpr int trayWaitLimit = 12; // quarter seconds
    int trayWaitTicks_ = 0;
    QTimer *monitorSettle_ = nullptr;
    MonitorLayout knownMonitors_; // the layout the wallpaper was last made for

    std::optional<std::string> silentDir_; // the collection directory that did not answer, told once
    std::string shownDirBytes_;
    QString shownDirText_;
    bool ending_ = false;
    bool settingsSaveReported_ = false;
    Scheduler scheduler_;
    JobRunner *jobs_ = nullptr;
    std::deque<std::function<void()>> queued_;
    QString lastError_;
    void runQueued();
    void setBusyLook(bool busy);
    InstallResult performInstallation(const InstallRequest &request, ConfigRecord &config, const std::string &directory,
                                      const InstallEnvironment &env);
    house::WindowDragger dragger_;
};

extern Twall *wall;
