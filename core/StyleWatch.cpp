#include "core/StyleWatch.h"

#include "platform/DesktopStyle.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

bool connectSignal(QObject *receiver, bool on)
{
    const QString service = QString::fromLatin1(desktopstyle::service), path = QString::fromLatin1(desktopstyle::path),
                  interface = QString::fromLatin1(desktopstyle::interface), name = QStringLiteral("SettingChanged");
    const char *slot = SLOT(settingChanged(QString, QString, QDBusVariant));
    return on ? bus().connect(service, path, interface, name, receiver, slot)
              : bus().disconnect(service, path, interface, name, receiver, slot);
}

} // namespace

StyleWatch::StyleWatch(QObject *parent) : QObject(parent) {}

StyleWatch::~StyleWatch()
{
    if (active_)
        connectSignal(this, false);
}

void StyleWatch::setActive(bool active)
{
    if (active == active_)
        return;
    active_ = active;
    ++generation_;
    if (!active) {
        connectSignal(this, false);
        return;
    }
    // Listening first, so that no change between the answer and the match is missed.
    connectSignal(this, true);
    read(true);
}

void StyleWatch::read(bool readOne)
{
    // Asynchronous: the portal may have to be started first, and the program goes on meanwhile.
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(desktopstyle::readCall(readOne), 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, readOne, generation = generation_] {
        watcher->deleteLater();
        if (generation != generation_)
            return;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            take(desktopstyle::schemeValue(reply.arguments().constFirst()));
        else if (readOne && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            read(false); // an older portal
    });
}

void StyleWatch::settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (active_ && nameSpace == QLatin1String(desktopstyle::nameSpace) && key == QLatin1String(desktopstyle::key))
        take(desktopstyle::schemeValue(QVariant::fromValue(value)));
}

void StyleWatch::take(std::optional<unsigned> scheme)
{
    if (!scheme)
        return;
    const bool dark = *scheme == 1;
    if (dark == dark_)
        return;
    dark_ = dark;
    emit changed();
}
