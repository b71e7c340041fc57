/*
 * Checks for plasmashell and talks to it over the session D-Bus. One call asks the bus whether the
 * service is registered. The other sends a script to evaluateScript and blocks for the reply,
 * turning a missing bus or an error reply into DesktopError.
 */
#include "platform/PlasmaShell.h"

#include "platform/DesktopError.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>

bool plasmaShellRunning()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // A disconnected bus or a missing bus interface counts as not running rather than as an error.
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(QStringLiteral("org.kde.plasmashell"));
}

QString evaluatePlasmaScript(const QString &script, int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma: no D-Bus session bus (%1).").arg(bus.lastError().message()));
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.kde.plasmashell"), QStringLiteral("/PlasmaShell"),
                                                       QStringLiteral("org.kde.PlasmaShell"),
                                                       QStringLiteral("evaluateScript"));
    call << script;
    // Blocks the caller for up to timeoutMs; a timeout comes back as an error reply and so also
    // throws.
    const QDBusMessage reply = bus.call(call, QDBus::Block, timeoutMs);
    if (reply.type() == QDBusMessage::ErrorMessage)
        throw DesktopError(QCoreApplication::translate("DesktopError", "KDE Plasma's shell did not take the wallpaper: %1").arg(reply.errorMessage()));
    // A reply with no arguments gives an empty string.
    return reply.arguments().value(0).toString();
}
