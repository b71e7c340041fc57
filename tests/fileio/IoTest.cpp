// Reading and writing in full, and opening a file for reading without blocking.
#include "fileio/Io.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>
#include <unistd.h>

// A missing file and an empty path cannot be opened; an empty file made with QFile can.
TEST(Io, CanOpenForReading)
{
    QTemporaryDir dir;
    const std::string file = QFile::encodeName(dir.path() + "/picture.jpg").toStdString();
    EXPECT_FALSE(fileio::canOpenForReading(file));
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(fileio::canOpenForReading(file));
    EXPECT_FALSE(fileio::canOpenForReading(""));
}

// Opening a FIFO for reading would wait for a writer; the call must return at once, or this test
// hangs.
TEST(Io, FifoWithoutWriterDoesNotBlock)
{
    QTemporaryDir dir;
    const std::string fifo = QFile::encodeName(dir.path() + "/fifo").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(fileio::canOpenForReading(fifo)); // returns at once instead of waiting for a writer
}

// The byte 0xE9 before '.png' is not valid UTF-8; the file is found only if the name is passed on
// as the same bytes.
TEST(Io, NonUtf8NameIsUsedAsBytes)
{
    QTemporaryDir dir;
    const std::string name = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9.png";
    FILE *f = fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_TRUE(fileio::canOpenForReading(name));
}

// The size limit is inclusive: five bytes pass a limit of 5 and fail one of 4. A FIFO, a directory
// and /dev/null are refused as not regular.
TEST(Io, OpenRegularFileRefusesWhatIsNoPictureFileWithoutBlocking)
{
    QTemporaryDir dir;
    const std::string base = QFile::encodeName(dir.path()).toStdString();
    const std::string fifo = base + "/fifo", file = base + "/file";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    FILE *f = fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("12345", f);
    fclose(f);
    using Error = fileio::ReadFile::Error;
    const struct {
        std::string path;
        std::int64_t maxSize;
        Error error;
    } cases[] = {
        {file, 5, Error::None},
        {file, 4, Error::TooLarge},
        {fifo, 100, Error::NotRegular}, // returns at once instead of waiting for a writer
        {base, 100, Error::NotRegular},
        {base + "/missing", 100, Error::CannotOpen},
        {"/dev/null", 100, Error::NotRegular},
    };
    for (const auto &c : cases) {
        const fileio::ReadFile opened = fileio::openRegularFile(c.path, c.maxSize);
        EXPECT_EQ(opened.error(), c.error) << c.path;
        EXPECT_EQ(bool(opened), c.error == Error::None) << c.path;
    }
    const fileio::ReadFile opened = fileio::openRegularFile(file, 5);
    EXPECT_EQ(opened.size(), 5);
    // Reads block again: a short read means the end of the file.
    EXPECT_EQ(fcntl(opened.fd(), F_GETFL) & O_NONBLOCK, 0);
    // Eight bytes for a five-byte file: a short read at the end still counts as success, with got
    // set to 5.
    char buf[8];
    std::size_t got = 0;
    EXPECT_TRUE(fileio::readFull(opened.fd(), buf, sizeof buf, got));
    EXPECT_EQ(std::string(buf, got), "12345");
    // Reads by position, three bytes from offset 2, whatever file offset the earlier read left.
    EXPECT_TRUE(fileio::preadFull(opened.fd(), buf, 3, 2, got));
    EXPECT_EQ(std::string(buf, got), "345");
}

// readFileHead replaces out with at most the limit's bytes: 4 gives 0123, 100 the whole ten bytes;
// a directory fails.
TEST(Io, ReadFileHeadTakesAtMostTheLimit)
{
    QTemporaryDir dir;
    const std::string file = QFile::encodeName(dir.path() + "/settings").toStdString();
    FILE *f = fopen(file.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fputs("0123456789", f);
    fclose(f);
    std::string out = "old";
    EXPECT_TRUE(fileio::readFileHead(file, out, 4));
    EXPECT_EQ(out, "0123");
    EXPECT_TRUE(fileio::readFileHead(file, out, 100));
    EXPECT_EQ(out, "0123456789");
    EXPECT_FALSE(fileio::readFileHead(QFile::encodeName(dir.path()).toStdString(), out, 100));
}

TEST(Io, WritesGoOutWholeThroughAPipeThatTakesThemInPieces)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    // More than a pipe holds at once: the writer must come back for the rest.
    const std::string data(256 * 1024, 'x');
    std::string read;
    // The writer runs in a child so the parent can drain the pipe meanwhile; one process writing
    // 256 KiB first would block for good.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        // _exit skips atexit handlers and stdio flushing in the child; the exit status carries the
        // result of writeAll.
        _exit(fileio::writeAll(fds[1], data.data(), data.size()) ? 0 : 1);
    }
    // With the parent's write end closed, the read sees end of file once the child exits instead
    // of waiting forever.
    close(fds[1]);
    std::vector<char> buf(data.size() + 1);
    std::size_t got = 0;
    EXPECT_TRUE(fileio::readFull(fds[0], buf.data(), buf.size(), got));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(got, data.size());
}
