/*
 * Exposes the options window on the session bus: properties read from Config and the window, and
 * methods that queue wallpaper jobs through Twall and answer later. Next, Redraw and Install mark
 * their call for a delayed reply, and reply() sends the answer from the job's completion callback.
 * notifyProperties compares a snapshot with the one last sent and emits PropertiesChanged with
 * only the differences, on each stateChanged from the window. publish() registers the object and
 * owns the service name.
 */
#include "app/TrayServiceAdaptor.h"

#include "app/Twall.h"
#include "service/TrayService.h"
#include "settings/Config.h"

#include <QDBusConnection>
#include <QDate>
#include <QFile>
#include <QLoggingCategory>

// Debug messages in this category are off unless enabled; info and above show by default.
Q_LOGGING_CATEGORY(lcService, "pd.service", QtInfoMsg)

namespace {

QString decoded(const std::string &bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

} // namespace

TrayServiceAdaptor::TrayServiceAdaptor(Twall *window) : QDBusAbstractAdaptor(window), window_(window)
{
    // Bus signals go out only through the explicit connections below, not by relaying every
    // matching signal of the window.
    setAutoRelaySignals(false);
    connect(window, &Twall::wallpaperChanged, this, &TrayServiceAdaptor::WallpaperChanged);
    connect(window, &Twall::stateChanged, this, &TrayServiceAdaptor::notifyProperties);
}

void TrayServiceAdaptor::notifyProperties()
{
    const QVariantMap now{{QStringLiteral("CurrentPicture"), currentPicture()},
                          {QStringLiteral("Policy"), policy()},
                          {QStringLiteral("LastError"), lastError()},
                          {QStringLiteral("InstallDate"), installDate()},
                          {QStringLiteral("Busy"), busy()}};
    QVariantMap changed;
    // Before the first send sent_ is empty, so every property counts as changed; later, when only
    // Busy flips, changed holds just Busy.
    for (auto it = now.cbegin(); it != now.cend(); ++it)
        if (sent_.value(it.key()) != it.value())
            changed.insert(it.key(), it.value());
    if (changed.isEmpty())
        return;
    // The whole snapshot is kept, and only when something differed, so a call with nothing new
    // sends nothing.
    sent_ = now;
    QDBusMessage signal = QDBusMessage::createSignal(QLatin1String(trayservice::objectPath),
                                                     QStringLiteral("org.freedesktop.DBus.Properties"),
                                                     QStringLiteral("PropertiesChanged"));
    // The arguments are the interface, the changed values, and an empty list of invalidated
    // properties.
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
    if (!bus.registerObject(QLatin1String(trayservice::objectPath), window_, QDBusConnection::ExportAdaptors)) {
        qCWarning(lcService) << "cannot register the object:" << bus.lastError().message();
        return false;
    }
    // The object is registered before the name is owned; if the name cannot be owned the object is
    // unregistered again so nothing stays half published.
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
QString TrayServiceAdaptor::lastError() const { return window_->lastError(); }

QString TrayServiceAdaptor::installDate() const
{
    const QDate d(Config.installYear, Config.installMonth, Config.installDay);
    // An impossible date, such as all fields zero, gives an empty string.
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

bool TrayServiceAdaptor::busy() const { return window_->jobRunning(); }
bool TrayServiceAdaptor::tray() const { return Twall::trayAvailable(); }

void TrayServiceAdaptor::Show()
{
    qCDebug(lcService) << "Show";
    window_->showFromService();
}

void TrayServiceAdaptor::reply(const QDBusMessage &message, const InstallResult &result, bool random)
{
    QDBusMessage answer;
    // Checked in order: a job error, then no picture chosen, then failure to store the
    // installation in settings; only when all pass does the caller get the picture's path.
    if (result.error) {
        answer = message.createErrorReply(QLatin1String(trayservice::errorFailed),
                                          QString::fromLocal8Bit(result.error->describe()));
    } else if (result.picture.empty()) {
        answer = message.createErrorReply(
            QLatin1String(trayservice::errorNoPictures),
            random ? tr("no pictures in '%1'").arg(decoded(window_->directoryText()))
                   : tr("nothing to redraw: the current picture is gone and there are no pictures in '%1'")
                         .arg(decoded(window_->directoryText())));
    } else if (!window_->storeInstallation()) {
        answer = message.createErrorReply(QLatin1String(trayservice::errorFailed),
                                          tr("the wallpaper is set, but the settings file %1 could not be written")
                                              .arg(decoded(settingsFilePath())));
    } else {
        answer = message.createReply(QVariantList{decoded(result.picture)});
    }
    QDBusConnection::sessionBus().send(answer);
}

QString TrayServiceAdaptor::Next(const QDBusMessage &message)
{
    qCDebug(lcService) << "Next";
    // The returned string is ignored; reply() answers this message once the queued job ends.
    message.setDelayedReply(true);
    window_->runInstallation({InstallRequest::Random, {}},
                             [this, message](const InstallResult &r) {
                                 // Next also refreshes the list from the job's scan before
                                 // answering.
                                 window_->showListed(r);
                                 reply(message, r, true);
                             },
                             true);
    return {};
}

QString TrayServiceAdaptor::Redraw(const QDBusMessage &message)
{
    qCDebug(lcService) << "Redraw";
    message.setDelayedReply(true);
    window_->runInstallation({InstallRequest::Refresh, {}}, [this, message](const InstallResult &r) { reply(message, r, false); },
                             true);
    return {};
}

void TrayServiceAdaptor::Install(const QString &path, const QDBusMessage &message)
{
    qCDebug(lcService) << "Install" << path;
    const std::string bytes = QFile::encodeName(path).toStdString();
    // Empty, relative or NUL-carrying paths are refused at once, without queueing a job or
    // delaying the reply.
    if (bytes.empty() || bytes[0] != '/' || bytes.find('\0') != std::string::npos) {
        QDBusConnection::sessionBus().send(message.createErrorReply(
            QLatin1String(trayservice::errorInvalidPath), tr("'%1' is not an absolute path").arg(path)));
        return;
    }
    message.setDelayedReply(true);
    window_->runInstallation({InstallRequest::Picture, bytes}, [this, message](const InstallResult &r) { reply(message, r, false); },
                             true);
}

void TrayServiceAdaptor::Reload(const QDBusMessage &message)
{
    qCDebug(lcService) << "Reload";
    message.setDelayedReply(true);
    // The reload runs after the jobs already queued, then acknowledges the call.
    window_->afterJobs([this, message] {
        window_->reloadSettings();
        QDBusConnection::sessionBus().send(message.createReply());
    });
}

void TrayServiceAdaptor::Exit()
{
    qCDebug(lcService) << "Exit";
    // Queued, so Close1Click runs from the event loop after this bus call has returned.
    QMetaObject::invokeMethod(window_, [w = window_] { w->Close1Click(); }, Qt::QueuedConnection);
}
