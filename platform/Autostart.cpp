#include "platform/Autostart.h"

#include "settings/Config.h"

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

// The old entry named the icon by the old name, which is no longer installed.
QByteArray withNewIconName(const QByteArray &entry)
{
    QList<QByteArray> lines = entry.split('\n');
    for (QByteArray &line : lines)
        if (line.trimmed() == "Icon=pellucarion-diri")
            line = QByteArray("Icon=") + applicationId;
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
    return autostartDirectory() + QLatin1String(applicationId) + QStringLiteral(".desktop");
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
        if (!out.open(QIODevice::WriteOnly) || out.write(withNewIconName(in.readAll())) < 0 || !out.commit())
            return fail(error, QStringLiteral("cannot write %1: %2").arg(current, out.errorString()));
    }
    if (!QFile::remove(old))
        return fail(error, QStringLiteral("cannot remove %1").arg(old));
    return true;
}
