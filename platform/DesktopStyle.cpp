/*
 * Reads the desktop's color-scheme through the settings portal. readCall builds the message,
 * readPrefersDark sends it over the session bus, ReadOne first and Read where ReadOne is unknown,
 * and schemeValue unwraps the reply's first argument to a number.
 */
#include "platform/DesktopStyle.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariant>

namespace desktopstyle {

std::optional<unsigned> schemeValue(const QVariant &value)
{
    QVariant v = value;
    // At most four layers are unwrapped; a value still wrapped after that reaches the switch as no
    // number and gives nullopt.
    for (int depth = 0; depth < 4; ++depth) {
        if (v.metaType() == QMetaType::fromType<QDBusVariant>()) {
            v = qvariant_cast<QDBusVariant>(v).variant();
        } else if (v.metaType() == QMetaType::fromType<QDBusArgument>()) {
            // A variant inside a variant can arrive unread.
            const QDBusArgument argument = qvariant_cast<QDBusArgument>(v);
            // Anything other than a variant here is not a scheme value.
            if (argument.currentType() != QDBusArgument::VariantType)
                return std::nullopt;
            QDBusVariant inner;
            argument >> inner;
            v = inner.variant();
        } else {
            break;
        }
    }
    // Every integer type is accepted and brought to unsigned; anything else, a string included, is
    // no number.
    switch (v.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::Int:
    case QMetaType::UChar:
    case QMetaType::UShort:
    case QMetaType::Short:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
        return unsigned(v.toULongLong());
    default:
        return std::nullopt;
    }
}

QDBusMessage readCall(bool readOne)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(path),
                                                       QString::fromLatin1(interface),
                                                       readOne ? QStringLiteral("ReadOne") : QStringLiteral("Read"));
    // Namespace then key, the order both Read and ReadOne take.
    call << QString::fromLatin1(nameSpace) << QString::fromLatin1(key);
    return call;
}

std::optional<bool> readPrefersDark(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return std::nullopt;
    // Only an UnknownMethod error goes on to Read; a timeout, a missing portal or any other error
    // ends the search with nullopt, and so does Read failing too.
    for (bool readOne : {true, false}) {
        const QDBusMessage reply = bus.call(readCall(readOne), QDBus::Block, timeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
            if (const auto value = schemeValue(reply.arguments().constFirst()))
                return *value == 1;
            return std::nullopt;
        }
        // Only a portal that does not know ReadOne gets the older call.
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return std::nullopt;
    }
    return std::nullopt;
}

} // namespace desktopstyle
