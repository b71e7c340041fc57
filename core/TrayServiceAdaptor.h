#pragma once
// The tray program's object on the session bus (service/TrayService.h gives the interface): each
// method asks the controller what the window or the tray menu asks it.

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QString>
#include <QVariantMap>

#include <functional>

class WallpaperController;
struct InstallResult;

class TrayServiceAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "net.brastelmark.PellucarionDiri")
    Q_PROPERTY(QString CurrentPicture READ currentPicture)
    Q_PROPERTY(int Policy READ policy)
    Q_PROPERTY(QString LastError READ lastError)
    Q_PROPERTY(QString InstallDate READ installDate)
    Q_PROPERTY(bool Busy READ busy)
    Q_PROPERTY(bool Tray READ tray)
public:
    // tray: whether the program has a notification-area icon.
    TrayServiceAdaptor(WallpaperController *controller, std::function<bool()> tray);

    // Takes the name on the session bus and serves the controller there. False when there is
    // no bus or the name is taken; the program then runs without the service.
    bool publish();

    QString currentPicture() const;
    int policy() const;
    QString lastError() const;
    QString installDate() const; // YYYY-MM-DD of the last installation, empty before the first
    bool busy() const;           // an installation or preview runs
    bool tray() const;           // the program has a notification-area icon

public slots:
    // Shows the options window (raises it when it is shown).
    void Show();
    // A random picture of the collection, as a timed change makes it; replies with its path.
    QString Next(const QDBusMessage &message);
    // Today's calendar on the current picture (a random one when it is gone); replies with it.
    QString Redraw(const QDBusMessage &message);
    // Makes path the wallpaper, as the Install button does.
    void Install(const QString &path, const QDBusMessage &message);
    // Reads the settings file again, after the running installation; replies once it is read.
    void Reload(const QDBusMessage &message);
    // Ends the program without saving, as the tray menu's Exit does. No reply: the caller
    // watches the name go.
    Q_NOREPLY void Exit();

signals:
    void WallpaperChanged(const QString &picture);

private:
    // Sends org.freedesktop.DBus.Properties.PropertiesChanged for the properties that changed
    // since the last time.
    void notifyProperties();
    QVariantMap sent_;
    void reply(const QDBusMessage &message, const InstallResult &result, bool random);
    // Queues a job whose answer is the reply; a full queue answers Busy at once.
    void queue(const QDBusMessage &message, const struct InstallRequest &request, bool random);
    WallpaperController *controller_;
    std::function<bool()> tray_;
};
