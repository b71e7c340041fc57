/*
 * Tests SingleInstanceLock's lock file and its exclusivity. The fixture points XDG_RUNTIME_DIR at
 * a fresh temporary directory for each test and restores the old value afterwards. The tests check
 * where the path lands, how a name is kept inside the directory, refusal within one process and
 * across processes, release when the holder is killed, and that spawned programs do not keep the
 * lock. They also check that a planted symlink or a missing directory lets start-up go on without
 * a held lock. Forked children report back through exit statuses or pipes.
 */
#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, handed to posix_spawnp so the spawned shell sees the same variables as
// the test.
extern char **environ;

namespace {

class SingleInstanceLockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
        // Every lock file of a test lands in its own directory, so tests do not meet each other's
        // files or a real instance's.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path()));
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_oldRuntime); }

    // Runs fn in a forked child and returns its exit status.
    template <typename Fn> static int inChild(Fn fn)
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(fn());
        int status = 0;
        waitpid(pid, &status, 0);
        // A child killed by a signal gives -1, which no test expects, so a crash never passes for
        // a chosen status.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QTemporaryDir m_dir;
    QByteArray m_oldRuntime;
};

TEST_F(SingleInstanceLockTest, FileInRuntimeDirectory)
{
    // tryLock() without a name uses "PELLUCARION", the file checked below.
    EXPECT_EQ(SingleInstanceLock::lockFilePath(QStringLiteral("PELLUCARION")), m_dir.path() + "/PELLUCARION.lock");
    SingleInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    EXPECT_TRUE(lock.isHeld());
    EXPECT_TRUE(QFileInfo::exists(m_dir.path() + "/PELLUCARION.lock"));
}

TEST_F(SingleInstanceLockTest, TmpWhenRuntimeDirectoryUnset)
{
    qunsetenv("XDG_RUNTIME_DIR");
    // Without the variable the file goes in /tmp, with the user id in its name; uid 1000 gives
    // /tmp/PELLUCARION-1000.lock.
    EXPECT_EQ(SingleInstanceLock::lockFilePath(QStringLiteral("PELLUCARION")),
              QStringLiteral("/tmp/PELLUCARION-%1.lock").arg(getuid()));
}

TEST_F(SingleInstanceLockTest, NameCannotLeaveTheDirectory)
{
    // The slash is replaced, so "../x" becomes ".._x.lock" inside the runtime directory and not
    // one level up.
    EXPECT_EQ(SingleInstanceLock::lockFilePath(QStringLiteral("../x")), m_dir.path() + "/.._x.lock");
}

TEST_F(SingleInstanceLockTest, SecondLockInSameProcessRefusedUntilReleased)
{
    SingleInstanceLock first, second;
    ASSERT_TRUE(first.tryLock());
    // A second object in the same process is refused while the first holds the lock.
    EXPECT_FALSE(second.tryLock());
    EXPECT_FALSE(second.isHeld());
    first.release();
    EXPECT_TRUE(second.tryLock());
    EXPECT_TRUE(second.isHeld());
}

TEST_F(SingleInstanceLockTest, OtherNamesAreIndependent)
{
    SingleInstanceLock a, b;
    ASSERT_TRUE(a.tryLock(QStringLiteral("A")));
    EXPECT_TRUE(b.tryLock(QStringLiteral("B")));
    EXPECT_TRUE(b.isHeld());
}

TEST_F(SingleInstanceLockTest, SecondProcessRefused)
{
    SingleInstanceLock lock;
    ASSERT_TRUE(lock.tryLock());
    // The child exits 0 if it got the lock and 3 if refused; only 3 passes.
    EXPECT_EQ(inChild([] { SingleInstanceLock l; return l.tryLock() ? 0 : 3; }), 3);
}

TEST_F(SingleInstanceLockTest, ReleasedWhenHolderIsKilled)
{
    int ready[2];
    // The pipe makes the parent wait until the holder really has the lock, so the refusal below is
    // not a race.
    ASSERT_EQ(pipe(ready), 0);
    const pid_t holder = fork();
    if (holder == 0) {
        SingleInstanceLock l;
        const char ok = l.tryLock() && l.isHeld() ? 'y' : 'n';
        (void)!write(ready[1], &ok, 1);
        // Keeps the holder alive, and the lock held, until the SIGKILL below.
        pause();
        _exit(0);
    }
    // With the write end closed here, the read sees end-of-file if the holder dies before writing,
    // instead of blocking.
    close(ready[1]);
    char ok = 0;
    ASSERT_EQ(read(ready[0], &ok, 1), 1);
    close(ready[0]);
    ASSERT_EQ(ok, 'y');

    SingleInstanceLock mine;
    EXPECT_FALSE(mine.tryLock());
    // SIGKILL runs no destructor, so only the process ending can free the lock; waitpid makes sure
    // it has ended before the retry.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_TRUE(mine.tryLock());
    EXPECT_TRUE(mine.isHeld());
}

TEST_F(SingleInstanceLockTest, ProgramsStartedByTheHolderDoNotKeepIt)
{
    // Held through a pointer so the lock can be destroyed in the middle of the test.
    auto lock = std::make_unique<SingleInstanceLock>();
    ASSERT_TRUE(lock->tryLock());
    // The child says "ready" once it runs, so its exec (which closes O_CLOEXEC files) is over.
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    // The child must not keep the read end, or it would hold its own pipe open.
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t child = 0;
    const char *argv[] = {"sh", "-c", "echo ready; exec sleep 30", nullptr};
    ASSERT_EQ(posix_spawnp(&child, "sh", &actions, nullptr, const_cast<char **>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent's write end is closed, the read below ends if the child exits without
    // writing.
    close(out[1]);
    char ready[6] = {};
    // Five bytes, "ready", arrive only once the shell runs, so its exec has closed its
    // close-on-exec descriptors.
    EXPECT_EQ(read(out[0], ready, 5), 5);
    close(out[0]);

    const QString lockFile = SingleInstanceLock::lockFilePath(QStringLiteral("PELLUCARION"));
    // Every descriptor the child has open is a symlink under /proc; none may point at the lock
    // file.
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/%1/fd").arg(child)).entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        EXPECT_NE(fd.symLinkTarget(), lockFile) << "the child has the lock file open as " << fd.fileName().toStdString();
    lock.reset(); // the holder lets go; the child it started must not hold on
    SingleInstanceLock next;
    EXPECT_TRUE(next.tryLock());
    EXPECT_TRUE(next.isHeld());
    // The child would otherwise sleep for 30 seconds.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_F(SingleInstanceLockTest, PlantedSymlinkIsNotFollowed)
{
    const QString target = m_dir.path() + "/elsewhere";
    // The lock path is a symlink to a target that does not exist.
    ASSERT_TRUE(QFile::link(target, m_dir.path() + "/PELLUCARION.lock"));
    SingleInstanceLock lock;
    EXPECT_TRUE(lock.tryLock()); // start-up goes on ...
    EXPECT_FALSE(lock.isHeld()); // ... without a lock
    // The target was not created, so opening the lock file did not follow the link.
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(SingleInstanceLockTest, MissingDirectoryLetsStartUpGoOn)
{
    // The runtime directory named here does not exist.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.path() + "/missing"));
    SingleInstanceLock lock;
    EXPECT_TRUE(lock.tryLock());
    EXPECT_FALSE(lock.isHeld());
}

} // namespace
