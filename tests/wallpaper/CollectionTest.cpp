#include "wallpaper/Collection.h"
#include "wallpaper/Installer.h"
#include "settings/Config.h"

#include "AsNormalUser.h"
#include "DeadMount.h"
#include "WallpaperTestSupport.h"

#include <QSettings>
#include <QTemporaryDir>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <gtest/gtest.h>

using pdtest::TempCollection;
using Names = std::vector<std::string>;

TEST(Collection, ListsThePictureExtensionsInAnyCaseSortedCaseInsensitively)
{
    TempCollection c;
    for (const char *name : {"b.png", "A.TGA", "c.Tiff", "d.jpeg", "E.jfif", "f.PCX", "g.bmp", "H.JPG", "photo.JPG",
                             "i.tif", "J.WEBP", "k.avif", "L.HEIC", "m.heif", "N.Jxl"})
        c.file(name);
    // Near misses stay out: other extensions of readable formats, no dot, extension not at the end.
    for (const char *name : {"j.pct", "k.pict", "l.gif", "jpg", "m.jpgx", "n.jpg.txt", "o_png", "p.webm", "q.jxll",
                             "r.heics", "tif"})
        c.file(name);
    EXPECT_EQ(scanCollection(c.path()),
              (Names{"A.TGA", "b.png", "c.Tiff", "d.jpeg", "E.jfif", "f.PCX", "g.bmp", "H.JPG", "i.tif", "J.WEBP",
                     "k.avif", "L.HEIC", "m.heif", "N.Jxl", "photo.JPG"}));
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
    // A scan of subfolders gives up the same way.
    EXPECT_EQ(scanCollectionWithin(mount.path(), 200, true), std::nullopt);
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
// A tree of folders: relative paths, each folder once however many links lead to it (loops end),
// regular files only, nothing outside the tree, no hidden folder, not the program's own data.
TEST(Collection, SubfoldersListRelativePathsAndEndLinkLoops)
{
    TempCollection c, elsewhere;
    c.file("a.jpg");
    c.directory("2024");
    c.file("2024/b.PNG");
    c.file("2024/notes.txt");
    c.directory("2024/summer");
    c.file("2024/summer/c.webp");
    c.directory("empty");
    elsewhere.file("e.heic");
    ASSERT_EQ(::symlink("..", (c.path() + "/2024/summer/up").c_str()), 0);   // a loop through the parent
    ASSERT_EQ(::symlink(".", (c.path() + "/self").c_str()), 0);              // a loop on itself
    ASSERT_EQ(::symlink("2024", (c.path() + "/again").c_str()), 0);          // a second way to a folder
    ASSERT_EQ(::symlink("2024/b.PNG", (c.path() + "/best.png").c_str()), 0); // a link to a picture inside
    const std::string notIn[][2] = {
        {elsewhere.path(), "linked"},                      // a folder out of the tree
        {elsewhere.path() + "/e.heic", "outside.heic"},    // a picture out of the tree
        {"/", "root"},                                     // the whole file system
        {"/nonexistent/pd", "gone.png"},                   // dangling, named like a picture
    };
    for (const auto &[target, name] : notIn)
        ASSERT_EQ(::symlink(target.c_str(), (c.path() + "/" + name).c_str()), 0) << name;
    ASSERT_EQ(::mkfifo((c.path() + "/pipe.jpg").c_str(), 0644), 0);
    c.directory("folder.png");
    c.directory(".cache");
    c.file(".cache/thumb.png");
    c.file(".hidden.png"); // a hidden file is a picture like any other
    // The program's data folder inside the collection: its wallpapers are not pictures of it.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(c.directory("share")));
    const std::string data = dataDirectory();
    std::filesystem::create_directories(data);
    std::ofstream(data + "/Pellucarion.bmp") << "x";
    std::ofstream(data + "/Pellucarion-HDMI-1.bmp") << "x";

    const Names all = scanCollection(c.path(), true);
    qputenv("XDG_DATA_HOME", dataHome);
    // "again" and "2024" are one folder: it is listed under the name met first in byte order.
    EXPECT_EQ(all, (Names{".hidden.png", "2024/b.PNG", "2024/summer/c.webp", "a.jpg", "best.png"}));
    for (const std::string &name : all)
        EXPECT_TRUE(std::ifstream(joinPath(c.path(), name)).good()) << name;
    // Without subfolders, every name of the folder as ever: gone.png, pipe.jpg, folder.png too.
    EXPECT_EQ(scanCollection(c.path()), (Names{".hidden.png", "a.jpg", "best.png", "folder.png", "gone.png",
                                               "outside.heic", "pipe.jpg"}));
    EXPECT_EQ(findCurrentImage(all, c.path(), c.path() + "/2024/summer/c.webp"), 2);
}

TEST(Collection, UnreadableSubfoldersArePassedOver)
{
    TempCollection c;
    c.file("a.jpg");
    c.directory("locked");
    c.file("locked/b.jpg");
    pdtest::openToEveryone(c.path());
    ::chmod((c.path() + "/locked").c_str(), 0);
    // Root reads every folder: the scan runs as a user whom the mode binds.
    const std::string failure = pdtest::asNormalUser([&]() -> std::string {
        const Names names = scanCollection(c.path(), true);
        return names == Names{"a.jpg"} ? "" : "listed " + std::to_string(names.size()) + " pictures";
    });
    ::chmod((c.path() + "/locked").c_str(), 0755);
    EXPECT_EQ(failure, "");
}

TEST(Collection, ListsAtMostTheCap)
{
    TempCollection c;
    c.directory("sub");
    for (std::size_t i = 0; i < maxCollectionEntries + 6; ++i) {
        const std::string path = c.path() + (i % 2 ? "/sub/" : "/") + std::to_string(i) + ".jpg";
        ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
    }
    EXPECT_EQ(scanCollection(c.path(), true).size(), maxCollectionEntries);
    EXPECT_EQ(scanCollection(c.path()).size(), (maxCollectionEntries + 6) / 2);
}

// The setting chooses the scan; it is read anew each time.
TEST(Collection, IncludeSubfoldersSettingChoosesTheScan)
{
    QTemporaryDir config;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    TempCollection c;
    c.file("a.jpg");
    c.directory("sub");
    c.file("sub/b.jpg");
    EXPECT_FALSE(includeSubfoldersSetting());
    EXPECT_EQ(scanConfiguredCollection(c.path()), Names{"a.jpg"});
    {
        QSettings settings(QStringLiteral("Brastelmark Group"), QStringLiteral("Pellucarion Diri"));
        settings.setValue(QLatin1String(includeSubfoldersKey), true);
    }
    EXPECT_TRUE(includeSubfoldersSetting());
    EXPECT_EQ(scanConfiguredCollection(c.path()), (Names{"a.jpg", "sub/b.jpg"}));
}

struct OtherThanCase {
    std::size_t count;
    int current;
};

class RandomOtherThan : public ::testing::TestWithParam<OtherThanCase> {};

// Never the current entry when there is another; otherwise the plain rule.
TEST_P(RandomOtherThan, NeverRepeatsWhenThereIsAChoice)
{
    const auto [count, current] = GetParam();
    std::srand(11);
    std::vector<int> seen(count, 0);
    for (int i = 0; i < 2000; ++i) {
        const int index = randomIndexOtherThan(count, current);
        ASSERT_GE(index, count ? 0 : -1);
        ASSERT_LT(index, int(count));
        if (count >= 2 && current >= 0 && current < int(count)) {
            ASSERT_NE(index, current);
        }
        if (index >= 0)
            ++seen[std::size_t(index)];
    }
    // Every other entry is drawn.
    for (std::size_t i = 0; i < count; ++i) {
        if (int(i) != current || count == 1) {
            EXPECT_GT(seen[i], 0) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Collection, RandomOtherThan,
                         ::testing::Values(OtherThanCase{0, -1}, OtherThanCase{1, 0}, OtherThanCase{2, 0},
                                           OtherThanCase{2, 1}, OtherThanCase{5, 0}, OtherThanCase{5, 4},
                                           OtherThanCase{5, 2}, OtherThanCase{5, -1}, OtherThanCase{5, 9}));
