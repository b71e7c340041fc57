#include "platform/Autostart.h"

#include "settings/Product.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString autostartDirectory()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return base + QStringLiteral("/autostart/");
}

// The old entry named the icon by the old name, which is no longer installed, and started the
// program without --autostart, so that a session without a tray would show the window at login.
// An Exec line that starts something else (the user's own) is left as it is.
QByteArray upgradedEntry(const QByteArray &entry)
{
    QList<QByteArray> lines = entry.split('\n');
    for (QByteArray &line : lines) {
        if (line.trimmed() == "Icon=pellucarion-diri") {
            line = QByteArray("Icon=") + product::applicationId;
            continue;
        }
        if (!line.startsWith("Exec=") || line.contains(" --autostart"))
            continue;
        const QByteArray command = line.mid(5).trimmed();
        const qsizetype end = command.startsWith('"') ? command.indexOf('"', 1) + 1 : command.indexOf(' ');
        QByteArray program = end > 0 ? command.left(end) : command;
        program.replace('"', "");
        if (program == "pellucarion-diri" || program.endsWith("/pellucarion-diri"))
            line = line.trimmed() + " --autostart";
    }
    return lines.join('\n');
}

bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

} // namespace

QString autostartEntryPath()
{
    return autostartDirectory() + QLatin1String(product::applicationId) + QStringLiteral(".desktop");
}

QString legacyAutostartEntryPath()
{
    return autostartDirectory() + QStringLiteral("pellucarion-diri.desktop");
}

bool migrateAutostartEntry(QString *error)
{
    const QString old = legacyAutostartEntryPath();
    const QFileInfo oldInfo(old);
    if (!oldInfo.exists() && !oldInfo.isSymLink())
        return true;
    const QString current = autostartEntryPath();
    if (!QFileInfo::exists(current)) {
        QFile in(old);
        if (!in.open(QIODevice::ReadOnly))
            return fail(error, QStringLiteral("cannot read %1: %2").arg(old, in.errorString()));
        QSaveFile out(current);
        if (!out.open(QIODevice::WriteOnly) || out.write(upgradedEntry(in.readAll())) < 0 || !out.commit())
            return fail(error, QStringLiteral("cannot write %1: %2").arg(current, out.errorString()));
    }
    if (!QFile::remove(old))
        return fail(error, QStringLiteral("cannot remove %1").arg(old));
    return true;
}
