// The pid file of the swaybg the program started: only a regular file of this user's, never
// through a link (it may live in /tmp, where another user could put one first).
#include "platform/desktops/Backends.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string contents(const std::string &path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

TEST(SwaybgPidFile, WrittenAndReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("swaybg.pid"));
    EXPECT_EQ(readSwaybgPid(path), 0);
    ASSERT_TRUE(writeSwaybgPid(path, 4242));
    EXPECT_EQ(readSwaybgPid(path), 4242);
    ASSERT_TRUE(writeSwaybgPid(path, 7));
    EXPECT_EQ(readSwaybgPid(path), 7);
    EXPECT_EQ(QFile(path).permissions() & (QFile::ReadOther | QFile::WriteOther), 0);
}

TEST(SwaybgPidFile, NeitherThroughALinkNorAFifo)
{
    QTemporaryDir dir;
    const std::string victim = dir.filePath(QStringLiteral("victim")).toStdString();
    std::ofstream(victim) << "123\n";
    const QString link = dir.filePath(QStringLiteral("swaybg.pid"));
    ASSERT_EQ(::symlink(victim.c_str(), QFile::encodeName(link).constData()), 0);
    EXPECT_FALSE(writeSwaybgPid(link, 999));
    EXPECT_EQ(contents(victim), "123\n");
    EXPECT_EQ(readSwaybgPid(link), 0);

    const QString fifo = dir.filePath(QStringLiteral("fifo.pid"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(readSwaybgPid(fifo), 0); // at once, not waiting for a writer
    EXPECT_FALSE(writeSwaybgPid(fifo, 1));
}

TEST(SwaybgPidFile, AnotherUsersFileIsLeftAlone)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to give a file to another user";
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("swaybg.pid")).toStdString();
    std::ofstream(path) << "1\n";
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    EXPECT_EQ(readSwaybgPid(QString::fromStdString(path)), 0);
    EXPECT_FALSE(writeSwaybgPid(QString::fromStdString(path), 4242));
    EXPECT_EQ(contents(path), "1\n");
}
