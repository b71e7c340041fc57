#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"

#include "DeadMount.h"
#include "WallpaperTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>

using pdtest::TempCollection;
using Names = std::vector<std::string>;

TEST(Collection, ListsTheEightExtensionsInAnyCaseSortedCaseInsensitively)
{
    TempCollection c;
    for (const char *name : {"b.png", "A.TGA", "c.Tiff", "d.jpeg", "E.jfif", "f.PCX", "g.bmp", "H.JPG", "photo.JPG"})
        c.file(name);
    // Near misses stay out: other extensions of readable formats, no dot, extension not at the end.
    for (const char *name : {"i.tif", "j.pct", "k.pict", "l.gif", "jpg", "m.jpgx", "n.jpg.txt", "o_png"})
        c.file(name);
    EXPECT_EQ(scanCollection(c.path()),
              (Names{"A.TGA", "b.png", "c.Tiff", "d.jpeg", "E.jfif", "f.PCX", "g.bmp", "H.JPG", "photo.JPG"}));
}

TEST(Collection, ListsHiddenFilesAndDirectoriesNamedLikePictures)
{
    TempCollection c;
    c.file(".hidden.png");
    c.file(".jpg");
    c.directory("old.jpg");
    c.directory("albums");
    c.file("z.bmp");
    EXPECT_EQ(scanCollection(c.path()), (Names{".hidden.png", ".jpg", "old.jpg", "z.bmp"}));
}

TEST(Collection, KeepsNamesThatAreNotUtf8ByteForByte)
{
    TempCollection c;
    const std::string latin1 = "caf\xe9.jpg"; // "café" in Latin-1: not valid UTF-8
    const std::string broken = "\xff\xfe.PNG";
    c.file(latin1);
    c.file(broken);
    c.file("a.png");
    const Names names = scanCollection(c.path());
    ASSERT_EQ(names.size(), 3u);
    EXPECT_NE(std::find(names.begin(), names.end(), latin1), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), broken), names.end());
    // The path built from a listed name opens the very file.
    for (const auto &name : names)
        EXPECT_TRUE(std::ifstream(joinPath(c.path(), name)).good()) << name;
}

TEST(Collection, MissingEmptyOrUnnamedDirectoryGivesAnEmptyList)
{
    TempCollection c;
    EXPECT_TRUE(scanCollection(c.path()).empty());
    EXPECT_TRUE(scanCollection(c.path() + "/missing").empty());
    EXPECT_TRUE(scanCollection(c.file("file.png")).empty()); // a file is no directory
    EXPECT_TRUE(scanCollection("").empty());
}

TEST(Collection, DirectoryTextIsUsedUnchanged)
{
    TempCollection c;
    c.file("a.png");
    const std::string withSlash = c.path() + "/";
    ASSERT_EQ(scanCollection(withSlash), Names{"a.png"});
    // The joined path keeps the doubled separator, and the current picture is found only when
    // it is spelled that way.
    EXPECT_EQ(findCurrentImage({"a.png"}, withSlash, c.path() + "//a.png"), 0);
    EXPECT_EQ(findCurrentImage({"a.png"}, withSlash, c.path() + "/a.png"), -1);
}

struct CurrentImageCase {
    const char *currentImage; // "DIR" stands for the directory text
    int expected;
};

class CurrentImage : public ::testing::TestWithParam<CurrentImageCase> {};

TEST_P(CurrentImage, SelectsOnlyTheExactPath)
{
    const Names names{"a.png", "B.jpg", "c.bmp"};
    std::string current = GetParam().currentImage;
    if (current.rfind("DIR", 0) == 0)
        current = "/pics" + current.substr(3);
    EXPECT_EQ(findCurrentImage(names, "/pics", current), GetParam().expected) << current;
}

INSTANTIATE_TEST_SUITE_P(Collection, CurrentImage,
                         ::testing::Values(CurrentImageCase{"DIR/B.jpg", 1}, CurrentImageCase{"DIR/a.png", 0},
                                           CurrentImageCase{"DIR/b.jpg", -1},  // other letter case
                                           CurrentImageCase{"/PICS/B.jpg", -1}, // directory spelled otherwise
                                           CurrentImageCase{"DIR//c.bmp", -1},
                                           CurrentImageCase{"DIR/c.bmp ", -1}, CurrentImageCase{"", -1},
                                           CurrentImageCase{"DIR/d.png", -1}));

TEST(Collection, RandomIndexIsRandModuloCount)
{
    std::srand(7);
    std::vector<int> expected;
    for (int i = 0; i < 20; ++i)
        expected.push_back(std::rand() % 5);
    std::srand(7);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(randomIndex(5), expected[std::size_t(i)]);

    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(randomIndex(1), 0);
    EXPECT_EQ(randomIndex(0), -1);
}

TEST(Collection, SortOrderIgnoresCaseAndIsTotal)
{
    Names names{"b.png", "B.png", "a.PNG", "A.png", "c.png"};
    std::sort(names.begin(), names.end(), collectionLess);
    EXPECT_EQ(names, (Names{"A.png", "a.PNG", "B.png", "b.png", "c.png"}));
}

TEST(Collection, AMountThatIsGoneGivesNoListAfterTheTimeLimitInsteadOfHanging)
{
    pdtest::DeadMount mount({"a.png", "b.jpg"});
    if (mount.path().empty())
        GTEST_SKIP() << mount.skipReason();
    // Alive: listed as usual.
    EXPECT_EQ(scanCollectionWithin(mount.path(), collectionScanLimitMs), (Names{"a.png", "b.jpg"}));
    mount.freeze();
    // Without the limit this call would not return until the mount came back.
    EXPECT_EQ(scanCollectionWithin(mount.path(), 200), std::nullopt);
    // Asked again while the first listing still hangs: no new wait, no new thread.
    EXPECT_EQ(scanCollectionWithin(mount.path(), 60000), std::nullopt);
    // A random installation from it fails instead of waiting for the mount.
    ConfigRecord config;
    try {
        installRandomWallpaper(config, mount.path(), InstallEnvironment{});
        ADD_FAILURE() << "no error";
    } catch (const InstallError &e) {
        EXPECT_EQ(e.describe(), "Cannot make a wallpaper of " + mount.path()
                                    + ": the collection directory does not answer (is it on a network drive that is gone?)");
    }
    EXPECT_TRUE(config.currentImage.empty());
    // Another directory is not held up by it.
    TempCollection c;
    c.file("z.png");
    EXPECT_EQ(scanCollectionWithin(c.path(), collectionScanLimitMs), (Names{"z.png"}));
}
