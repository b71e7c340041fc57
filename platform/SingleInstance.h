#pragma once
// One running copy per user: an exclusive flock on $XDG_RUNTIME_DIR/NAME.lock
// (/tmp/NAME-<uid>.lock when XDG_RUNTIME_DIR is unset). Every login of a user shares that
// directory, so a second graphical login of the same user gets no copy of its own. The lock goes
// away with the process, however it ends; children do not inherit it.

#include <QString>

class SingleInstanceLock {
public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock(); // releases the lock
    SingleInstanceLock(const SingleInstanceLock &) = delete;
    SingleInstanceLock &operator=(const SingleInstanceLock &) = delete;

    // False only when another process (or another lock object) holds the lock. When the lock
    // file cannot be used at all (no such directory, someone else's file) it returns true
    // without holding anything, so that start-up goes on.
    bool tryLock(const QString &name = QStringLiteral("PELLUCARION"));
    bool isHeld() const { return m_fd >= 0; }
    void release();

    static QString lockFilePath(const QString &name);

private:
    int m_fd = -1;
};
