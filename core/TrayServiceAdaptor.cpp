/*
 * Puts the wallpaper controller on the session bus and turns each bus call into a controller
 * request. The constructor relays the controller's wallpaper signal and turns its state changes
 * into property notices; publish registers the object and then the name. Install, Next and Redraw
 * delay their reply and queue a request whose callback sends it, or answer with an error at once
 * when the controller refuses. Properties are read live from Config and the controller, and sent_
 * holds the last map sent so only differences go out.
 */
#include "core/TrayServiceAdaptor.h"

#include "core/WallpaperController.h"
#include "service/TrayService.h"
#include "settings/Config.h"

#include <QDBusConnection>
#include <QDate>
#include <QFile>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcService, "pd.service", QtInfoMsg)

namespace {

// Paths are kept as bytes; decodeName turns them into text with the local file-name encoding.
QString decoded(const std::string &bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

} // namespace

TrayServiceAdaptor::TrayServiceAdaptor(WallpaperController *controller, std::function<bool()> tray)
    : QDBusAbstractAdaptor(controller), controller_(controller), tray_(std::move(tray))
{
    // Signals are wired by hand: WallpaperChanged relays the controller's signal as it is, while
    // stateChanged only starts a comparison with what was sent.
    setAutoRelaySignals(false);
    connect(controller, &WallpaperController::wallpaperChanged, this, &TrayServiceAdaptor::WallpaperChanged);
    connect(controller, &WallpaperController::stateChanged, this, &TrayServiceAdaptor::notifyProperties);
}

void TrayServiceAdaptor::notifyProperties()
{
    // Tray is left out of this snapshot, so its changes are never announced.
    const QVariantMap now{{QStringLiteral("CurrentPicture"), currentPicture()},
                          {QStringLiteral("Policy"), policy()},
                          {QStringLiteral("LastError"), lastError()},
                          {QStringLiteral("InstallDate"), installDate()},
                          {QStringLiteral("Busy"), busy()}};
    QVariantMap changed;
    // A key missing from sent_ gives an invalid QVariant, which differs from any value, so the
    // call made by publish reports all five.
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (sent_.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    if (changed.isEmpty())
        return;
    // The whole snapshot is kept, not only the changed keys, so the next call compares against
    // every value as it is now.
    sent_ = now;
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(trayservice::objectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // PropertiesChanged takes the interface, the changed values and a list of invalidated names,
    // empty here.
    signal << QLatin1String(trayservice::interfaceName) << changed << QStringList();
    QDBusConnection::sessionBus().send(signal);
}

bool TrayServiceAdaptor::publish()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCWarning(lcService) << "no session bus, so no service:" << bus.lastError().message();
        return false;
    }
    // The object is registered before the name is taken, so a client that sees the name can call
    // at once; when the name cannot be taken, the object is unregistered again.
    if (!bus.registerObject(QLatin1String(trayservice::objectPath), controller_, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcService) << "cannot register the object:" << bus.lastError().message();
        return false;
    }
    if (!bus.registerService(QLatin1String(trayservice::serviceName))) {
        qCWarning(lcService) << "cannot own" << trayservice::serviceName << ":" << bus.lastError().message();
        bus.unregisterObject(QLatin1String(trayservice::objectPath));
        return false;
    }
    qCDebug(lcService) << "serving" << trayservice::serviceName;
    notifyProperties(); // the values the first change is told against
    return true;
}

QString TrayServiceAdaptor::currentPicture() const { return decoded(Config.currentImage); }
int TrayServiceAdaptor::policy() const { return Config.changePolicy; }
QString TrayServiceAdaptor::lastError() const { return controller_->lastError(); }

QString TrayServiceAdaptor::installDate() const
{
    // A date whose fields do not make a valid day, such as 0-0-0 before any installation, gives an
    // empty string.
    const QDate d(Config.installYear, Config.installMonth, Config.installDay);
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

bool TrayServiceAdaptor::busy() const { return controller_->busy(); }
// False when no callback was given.
bool TrayServiceAdaptor::tray() const { return tray_ && tray_(); }

void TrayServiceAdaptor::Show()
{
    qCDebug(lcService) << "Show";
    emit controller_->showRequested();
}

// Checks run in order: a job error; then an empty picture, which perform leaves when no desktop
// call succeeded; then writing the installation to the settings file. Only when all three pass
// does the caller get the picture's path.
void TrayServiceAdaptor::reply(const QDBusMessage &message, const InstallResult &result, bool random)
{
    QDBusMessage answer;
    const QString directory = decoded(controller_->collectionDirectory());
    if (result.error) {
        answer = message.createErrorReply(QLatin1String(trayservice::errorFailed),
                                          QString::fromLocal8Bit(result.error->describe()));
    } else if (result.picture.empty()) {
        answer = message.createErrorReply(
            QLatin1String(trayservice::errorNoPictures),
            random ? tr("no pictures in '%1'").arg(directory)
                   : tr("nothing to redraw: the current picture is gone and there are no pictures in '%1'").arg(directory));
    } else if (!controller_->storeInstallation()) {
        answer = message.createErrorReply(QLatin1String(trayservice::errorFailed),
                                          tr("the wallpaper is set, but the settings file %1 could not be written")
                                              .arg(decoded(settingsFilePath())));
    } else {
        answer = message.createReply(QVariantList{decoded(result.picture)});
    }
    QDBusConnection::sessionBus().send(answer);
}

void TrayServiceAdaptor::queue(const QDBusMessage &message, const InstallRequest &request, bool random)
{
    // The slot's return value is not sent; the callback, which holds its own copy of message,
    // sends the answer when the job ends.
    message.setDelayedReply(true);
    const auto admitted = controller_->request(
        request, [this, message, random](const InstallResult &r) { reply(message, r, random); }, true);
    // Started, Queued and Merged leave the answer to the callback. Busy comes when maxWaiting
    // outside requests already wait. Dropped, with queue true, happens only while the program is
    // exiting.
    if (admitted == WallpaperController::Admission::Busy) {
        QDBusConnection::sessionBus().send(message.createErrorReply(
            QLatin1String(trayservice::errorBusy),
            tr("too many requests are waiting; try again when the running ones are done")));
    } else if (admitted == WallpaperController::Admission::Dropped) {
        QDBusConnection::sessionBus().send(
            message.createErrorReply(QLatin1String(trayservice::errorFailed), tr("the program is ending")));
    }
}

QString TrayServiceAdaptor::Next(const QDBusMessage &message)
{
    qCDebug(lcService) << "Next";
    InstallRequest request{InstallRequest::Random, {}};
    // With answered set, the controller does not also emit failed(); the failure goes back in the
    // error reply.
    request.answered = true;
    queue(message, request, true);
    return {};
}

QString TrayServiceAdaptor::Redraw(const QDBusMessage &message)
{
    qCDebug(lcService) << "Redraw";
    InstallRequest request{InstallRequest::Refresh, {}};
    request.answered = true;
    queue(message, request, false);
    return {};
}

void TrayServiceAdaptor::Install(const QString &path, const QDBusMessage &message)
{
    qCDebug(lcService) << "Install" << path;
    const std::string bytes = QFile::encodeName(path).toStdString();
    // Checked on the encoded bytes: an empty path, one not starting with '/', or one holding a NUL
    // is refused at once without queueing. For example, "pics/a.jpg" fails here.
    if (bytes.empty() || bytes[0] != '/' || bytes.find('\0') != std::string::npos) {
        QDBusConnection::sessionBus().send(message.createErrorReply(
            QLatin1String(trayservice::errorInvalidPath), tr("'%1' is not an absolute path").arg(path)));
        return;
    }
    InstallRequest request{InstallRequest::Picture, bytes};
    request.answered = true;
    queue(message, request, false);
}

void TrayServiceAdaptor::Reload(const QDBusMessage &message)
{
    qCDebug(lcService) << "Reload";
    message.setDelayedReply(true);
    // Reload never answers Busy: reloads waiting in the queue merge into one read, and each caller
    // gets an empty reply once it is done.
    controller_->reloadSettings([message] { QDBusConnection::sessionBus().send(message.createReply()); });
}

void TrayServiceAdaptor::Exit()
{
    qCDebug(lcService) << "Exit";
    // exit drops every waiting job, stops both timers and emits exitRequested; a second call does
    // nothing.
    controller_->exit();
}
