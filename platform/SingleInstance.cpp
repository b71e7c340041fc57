/*
 * Keeps one copy per user running by taking a non-blocking exclusive flock on a per-user lock
 * file. The descriptor stays open in m_fd for as long as the lock is held, and closing it drops
 * the lock. Once the lock is held, tryLock returns true at once; release and the destructor both
 * close the descriptor.
 */
#include "platform/SingleInstance.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString SingleInstanceLock::lockFilePath(const QString &name)
{
    // The name becomes one file name, never a path of its own.
    QString safe = name;
    // Slashes become underscores, and an empty name, . or .. gains a leading underscore: "a/b"
    // gives a_b and ".." gives _.. as the file name.
    safe.replace(QLatin1Char('/'), QLatin1Char('_'));
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_") + safe;
    const QByteArray runtimeDir = qgetenv("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty())
        return QFile::decodeName(runtimeDir) + QLatin1Char('/') + safe + QStringLiteral(".lock");
    // Without XDG_RUNTIME_DIR, the uid in the file name keeps different users' files in /tmp
    // apart.
    return QStringLiteral("/tmp/%1-%2.lock").arg(safe).arg(getuid());
}

bool SingleInstanceLock::tryLock(const QString &name)
{
    if (m_fd >= 0)
        return true;
    const QByteArray path = QFile::encodeName(lockFilePath(name));
    // O_NOFOLLOW and the owner test: in /tmp another user could plant the file or a link.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    // Failure to open is not taken to mean another copy is running; isHeld stays false.
    if (fd < 0)
        return true;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid()) {
        ::close(fd);
        return true;
    }
    int rc;
    // Retried only when a signal interrupts the call.
    do
        rc = flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        m_fd = fd;
        return true;
    }
    const int err = errno;
    ::close(fd);
    // Only EWOULDBLOCK, meaning someone else holds the lock, gives false; other flock errors let
    // start-up go on.
    return err != EWOULDBLOCK;
}

void SingleInstanceLock::release()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

SingleInstanceLock::~SingleInstanceLock()
{
    release();
}
