// Installed files beside the executable: never looked up relative to the working directory.
#include "fileio/InstalledFiles.h"

#include <gtest/gtest.h>

TEST(InstalledFiles, OnlyUnderAnAbsoluteDirectory)
{
    const struct {
        const char *exeDir, *expected;
    } cases[] = {
        {"/usr/bin", "/usr/bin/../lib/x/m.so"},
        {"/", "/../lib/x/m.so"},
        {"", ""}, // /proc/self/exe unreadable: nothing, not "lib/x/m.so" in the working directory
        {"bin", ""},
        {"./bin", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fileio::installedFile(c.exeDir, "lib/x/m.so"), c.expected) << c.exeDir;
}

TEST(InstalledFiles, TheRunningProgramsDirectoryIsAbsolute)
{
    const std::string dir = fileio::executableDirectory();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir[0], '/');
    EXPECT_EQ(fileio::installedFile("m.so"), dir + "/../m.so");
}
