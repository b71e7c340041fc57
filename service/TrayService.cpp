/*
 * Client side of the tray program's D-Bus service: each call is a blocking session-bus message
 * that never starts the service. Replies are sorted into three outcomes: nobody there, an error
 * from the running program, or success with its arguments.
 */
#include "service/TrayService.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>

namespace {

bool noOwner(const QString &errorName)
{
    // Both names mean no process owns the service name, which the caller treats as no tray program
    // rather than as a failure.
    return errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
}

QDBusMessage methodCall(const QString &interface, const QString &method)
{
    QDBusMessage m = QDBusMessage::createMethodCall(QLatin1String(trayservice::serviceName),
                                                    QLatin1String(trayservice::objectPath), interface, method);
    // No bus activation: a tray program is started by the user or the session, never by a call.
    m.setAutoStartService(false);
    return m;
}

} // namespace

TrayReply TrayClient::call(const QString &method, const QVariantList &args, int timeoutMs)
{
    TrayReply r;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No session bus leaves reached false, as with no owner.
    if (!bus.isConnected())
        return r;
    QDBusMessage m = methodCall(QLatin1String(trayservice::interfaceName), method);
    m.setArguments(args);
    const QDBusMessage reply = bus.call(m, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage) {
        if (noOwner(reply.errorName()))
            return r;
        r.reached = true;
        r.errorName = reply.errorName();
        r.message = reply.errorMessage();
        // NoReply comes both on timeout and when the peer drops off the bus; asking running()
        // afterwards tells the two apart for the message.
        if (r.errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
            r.message = running() ? QCoreApplication::translate("TrayClient", "the running tray program did not answer in time")
                                  : QCoreApplication::translate("TrayClient", "the tray program ended before it was done");
        return r;
    }
    r.reached = true;
    r.ok = true;
    r.values = reply.arguments();
    return r;
}

void TrayClient::send(const QString &method)
{
    // Fire and forget: the result of send is ignored and nothing waits for an answer.
    QDBusConnection::sessionBus().send(methodCall(QLatin1String(trayservice::interfaceName), method));
}

QVariant TrayClient::property(const QString &name)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};
    QDBusMessage m = methodCall(QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    m << QLatin1String(trayservice::interfaceName) << name;
    const QDBusMessage reply = bus.call(m, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    // Properties.Get answers with the value wrapped in a D-Bus variant, which is unwrapped here.
    return reply.arguments().first().value<QDBusVariant>().variant();
}

bool TrayClient::running()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // isServiceRegistered is itself a blocking call to the bus daemon; a failed call reads as
    // false.
    return bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QLatin1String(trayservice::serviceName)).value();
}

bool TrayClient::waitUntilGone(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (running()) {
        // The deadline is checked only while the name is still owned, so a program that ends at
        // the last moment still gives true.
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}
