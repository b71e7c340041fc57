/*
 * canOpenForReading returns false for a missing file and for an empty path, and true once the file
 * exists. It returns at once for a FIFO with no writer, and it accepts a name whose bytes are not
 * UTF-8.
 */
#include "platform/Files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

TEST(Files, CanOpenForReading)
{
    QTemporaryDir dir;
    const std::string file = QFile::encodeName(dir.path() + "/picture.jpg").toStdString();
    EXPECT_FALSE(canOpenForReading(file));
    QFile f(QString::fromStdString(file));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(canOpenForReading(file));
    EXPECT_FALSE(canOpenForReading(""));
}

TEST(Files, FifoWithoutWriterDoesNotBlock)
{
    QTemporaryDir dir;
    const std::string fifo = QFile::encodeName(dir.path() + "/fifo").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_TRUE(canOpenForReading(fifo)); // returns at once instead of waiting for a writer
}

TEST(Files, NonUtf8NameIsUsedAsBytes)
{
    QTemporaryDir dir;
    // "\xe9" alone is not valid UTF-8, so this name can only be found when it is passed on as raw
    // bytes.
    const std::string name = QFile::encodeName(dir.path()).toStdString() + "/caf\xe9.png";
    FILE *f = fopen(name.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_TRUE(canOpenForReading(name));
}
