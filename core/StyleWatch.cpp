/*
 * Tracks whether the desktop's colour scheme is dark by reading a setting over the session D-Bus
 * and listening for its change signal. setActive connects or disconnects the signal and starts an
 * asynchronous read. Replies and signals both go through take(), which emits changed only when the
 * dark flag flips. A generation counter discards replies to a read started before the last change
 * of activation.
 */
#include "core/StyleWatch.h"

#include "platform/DesktopStyle.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>

namespace {

QDBusConnection bus() { return QDBusConnection::sessionBus(); }

bool connectSignal(QObject *receiver, bool on)
{
    const QString service = QString::fromLatin1(desktopstyle::service), path = QString::fromLatin1(desktopstyle::path),
                  interface = QString::fromLatin1(desktopstyle::interface), name = QStringLiteral("SettingChanged");
    const char *slot = SLOT(settingChanged(QDBusMessage));
    // The signal's signature ssv: namespace, key and value as a variant, matching the three
    // arguments settingChanged checks.
    const QString signature = QStringLiteral("ssv");
    return on ? bus().connect(service, path, interface, name, signature, receiver, slot)
              : bus().disconnect(service, path, interface, name, signature, receiver, slot);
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
    if (!connectSignal(this, true))
        qWarning("StyleWatch: cannot listen to the settings portal: %s", qPrintable(bus().lastError().message()));
    read(true);
}

void StyleWatch::read(bool readOne)
{
    // Asynchronous: the portal may have to be started first, and the program goes on meanwhile.
    auto *watcher = new QDBusPendingCallWatcher(bus().asyncCall(desktopstyle::readCall(readOne), 5000), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, readOne, generation = generation_] {
        watcher->deleteLater();
        // This reply belongs to a read from before the last setActive, so it is ignored.
        if (generation != generation_)
            return;
        const QDBusMessage reply = watcher->reply();
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            take(desktopstyle::schemeValue(reply.arguments().constFirst()));
        else if (readOne && reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            read(false); // an older portal
    });
}

void StyleWatch::settingChanged(const QDBusMessage &message)
{
    const QList<QVariant> args = message.arguments();
    if (active_ && args.size() == 3 && args[0].toString() == QLatin1String(desktopstyle::nameSpace)
        && args[1].toString() == QLatin1String(desktopstyle::key))
        take(desktopstyle::schemeValue(args[2]));
}

void StyleWatch::take(std::optional<unsigned> scheme)
{
    if (!scheme)
        return;
    // Only the value 1 sets dark and every other value clears it; an absent value changes nothing,
    // and so does a value that matches the current flag.
    const bool dark = *scheme == 1;
    if (dark == dark_)
        return;
    dark_ = dark;
    emit changed();
}
