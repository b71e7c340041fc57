// The record of the files the program wrote into a directory.
#include "fileio/FileRecord.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

TEST(FileRecord, KeepsPlainFileNamesOnce)
{
    QTemporaryDir tmp;
    const std::string record = QFile::encodeName(tmp.path()).toStdString() + "/record";
    EXPECT_TRUE(fileio::readFileRecord(record).empty());
    ASSERT_TRUE(fileio::writeFileRecord(record, {"a.bmp", "b c.bmp", "a.bmp", "", "..", "x/y.bmp", "n\nm"}));
    EXPECT_EQ(fileio::readFileRecord(record), (std::vector<std::string>{"a.bmp", "b c.bmp"}));
    // A record someone edited: only plain names in this directory count.
    std::ofstream(record) << "a.bmp\n../../etc/passwd\n/abs.bmp\n.\n\nb.bmp\na.bmp\n";
    EXPECT_EQ(fileio::readFileRecord(record), (std::vector<std::string>{"a.bmp", "b.bmp"}));
    // An empty record is no file at all.
    ASSERT_TRUE(fileio::writeFileRecord(record, {}));
    EXPECT_TRUE(fileio::readFileRecord(record).empty());
    EXPECT_FALSE(QFile::exists(QString::fromStdString(record)));
    ASSERT_TRUE(fileio::writeFileRecord(record, {}));
}
