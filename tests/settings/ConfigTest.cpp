/*
 * Tests how ConfigRecord loads and saves the fixed 536-byte settings file, reads the install
 * directory from the QSettings store, and keeps the calendar options and values as words in that
 * store; it also tests the option tables' flag and word lookups. The ConfigFile fixture points
 * XDG_CONFIG_HOME at a private directory once per suite, resets the store before each test to hold
 * only InstalledDir=/opt/pd, and gives each test a fresh settings path that has no file yet.
 * validFile produces the bytes of a known record, and putLE patches 32-bit little-endian fields
 * into them, so tests can corrupt or cut a real file byte by byte.
 */
#include "settings/Config.h"
#include "settings/Options.h"

#include "TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Owned by the suite: made in SetUpTestSuite and deleted in TearDownTestSuite, which removes the
// directory together with the store files inside it.
QTemporaryDir *configHome = nullptr;

// Each call opens a new QSettings object on the same store file for the organisation and product
// names.
QSettings installSettings() { return QSettings(QString::fromUtf8(organizationName), QString::fromUtf8(productName)); }

class ConfigFile : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // QSettings reads its location once: point it at a private directory before first use.
        configHome = new QTemporaryDir;
        qputenv("XDG_CONFIG_HOME", configHome->path().toUtf8());
    }
    static void TearDownTestSuite()
    {
        delete configHome;
        configHome = nullptr;
    }
    void SetUp() override
    {
        // The store is emptied and then holds only InstalledDir; sync writes it to the file before
        // any test reads it.
        auto s = installSettings();
        s.clear();
        s.setValue("InstalledDir", "/opt/pd");
        s.sync();
        // Only the path is set; no settings file exists until a test writes one.
        file = dir.filePath("pellucarionlite.cfg").toStdString();
    }

    // Starts from a default record, so any field that neither the file nor the store sets shows
    // its default.
    ConfigRecord loaded() const
    {
        ConfigRecord c;
        c.loadFrom(file);
        return c;
    }

    std::string fileBytes() const { return pdtest::readFile(QString::fromStdString(file)).toStdString(); }
    void writeBytes(const std::string &bytes) const
    {
        pdtest::writeFile(QString::fromStdString(file), QByteArray::fromStdString(bytes));
    }

    QTemporaryDir dir;
    std::string file;
};

// Saves a known record into a throwaway directory that is deleted on return and hands back its
// bytes; a failed save marks the test as failed but still returns whatever could be read.
std::string validFile()
{
    ConfigRecord c;
    c.collectionDir = "/home/ann/Pictures";
    c.changePolicy = 3;
    c.currentImage = "/home/ann/Pictures/sea.jpg";
    c.stretch = false;
    c.installDay = 15;
    c.installMonth = 11;
    c.installYear = 2000;
    QTemporaryDir d;
    const std::string path = d.filePath("x.cfg").toStdString();
    EXPECT_TRUE(c.saveTo(path));
    return pdtest::readFile(QString::fromStdString(path)).toStdString();
}

// Writes v little-endian into s[offset] to s[offset + 3]; for example 2000 = 0x7D0 gives the bytes
// D0 07 00 00. The string must already hold those four bytes.
void putLE(std::string &s, int offset, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        s[offset + i] = char((v >> (8 * i)) & 0xFF);
}

} // namespace

TEST(Config, DefaultsAndConstants)
{
    ConfigRecord c;
    EXPECT_FALSE(c.registryFailed);
    EXPECT_EQ(c.calendarSize, 2);
    EXPECT_EQ(c.calendarPosition, 0);
    EXPECT_EQ(c.spareColor1, 0x0000FF00);
    EXPECT_EQ(c.spareColor2, 0x00FFFF00);
    EXPECT_EQ(c.spare4, 40);
    EXPECT_EQ(c.calendarFont, "Arial");
    EXPECT_TRUE(c.stretch);
    EXPECT_EQ(productTitle, "Pellucarion Diri 1.0");
    EXPECT_STREQ(policyCaptions[0], "Never Change - Use Current Image");
    EXPECT_STREQ(policyCaptions[4], "Change Every 6 hours");
    EXPECT_FLOAT_EQ(calendarSizeFactors[2], 0.8f);
}

// An absolute XDG_DATA_HOME is used as given, while a relative one is ignored in favour of
// HOME/.local/share; the old value is put back at the end.
TEST(Config, DataDirectoryFollowsXdgDataHome)
{
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(dataDirectory(), "/srv/data/pellucarion-diri");
    EXPECT_EQ(settingsFilePath(), "/srv/data/pellucarion-diri/pellucarionlite.cfg");
    EXPECT_EQ(wallpaperFilePath(), "/srv/data/pellucarion-diri/Pellucarion.bmp");
    qputenv("XDG_DATA_HOME", "relative/is/ignored");
    EXPECT_EQ(dataDirectory(), qgetenv("HOME").toStdString() + "/.local/share/pellucarion-diri");
    qputenv("XDG_DATA_HOME", old);
}

TEST_F(ConfigFile, FirstRunWithoutInstallSettingOrFile)
{
    // With no InstalledDir and no file, registryFailed is set and both directories fall back to
    // the default install directory.
    installSettings().remove("InstalledDir");
    const ConfigRecord c = loaded();
    EXPECT_TRUE(c.registryFailed);
    EXPECT_EQ(c.installDir, defaultInstallDir());
    EXPECT_EQ(c.collectionDir, defaultInstallDir() + "/Images");
    EXPECT_EQ(c.changePolicy, 0);
    EXPECT_EQ(c.currentImage, "");
    EXPECT_TRUE(c.stretch);
    EXPECT_EQ(c.installDay, 0);
    EXPECT_EQ(c.installMonth, 0);
    EXPECT_EQ(c.installYear, 0);
}

TEST_F(ConfigFile, InstallDirFallsBackToTheDataBesideTheExecutable)
{
    // <prefix>/bin/program -> <prefix>/share/pellucarion-diri
    const std::string exeDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
    // The default install directory is derived from the running executable found through
    // /proc/self/exe: the parent of its directory, then share/pellucarion-diri.
    EXPECT_EQ(defaultInstallDir(),
              (std::filesystem::path(exeDir).parent_path() / "share" / "pellucarion-diri").string());
}

// The setting as a user may write it by hand, unquoted, and as Qt writes it.
TEST_F(ConfigFile, InstallSettingIsReadWhole)
{
    struct Case {
        const char *line; // after "InstalledDir="
        const char *installDir;
        bool failed;
    };
    // The value is read whole, commas, semicolons and hashes included; surrounding spaces are
    // trimmed, Qt's quotes are removed, a doubled backslash reads as one, and an empty value stays
    // empty without failure. A value Qt reads as a non-text type, the @Point one, counts as failed
    // and gives the default.
    const Case cases[] = {
        {"/opt/pd", "/opt/pd", false},
        {"/opt/Pellucarion, Diri", "/opt/Pellucarion, Diri", false},
        {"/opt/a,b,c", "/opt/a,b,c", false},
        {"/opt/pd;old", "/opt/pd;old", false},
        {"/opt/a, b; c # d", "/opt/a, b; c # d", false},
        {"  /opt/spaced  ", "/opt/spaced", false},
        {"/opt/B\xc3\xa4" "der", "/opt/B\xc3\xa4" "der", false},
        {"\"/opt/quoted, by Qt\"", "/opt/quoted, by Qt", false},
        {"/opt/back\\\\slash", "/opt/back\\slash", false},
        {"", "", false},
        {"@Point(1 2)", nullptr, true},
    };
    // The store's file under the private config home; writing it raw lets a case hold text exactly
    // as a user might type it.
    const QString file = configHome->path() + QStringLiteral("/Brastelmark Group/Pellucarion Diri.conf");
    int second = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.line);
        pdtest::writeFile(file, QByteArray("[General]\nWebHost=example.org\nInstalledDir=") + k.line + "\n");
        // QSettings rereads a file whose time stamp moved.
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // Each case moves the modification time one second further ahead, so every rewrite shows a
        // changed time stamp even when several happen within the same second.
        ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(++second), QFileDevice::FileModificationTime));
        f.close();
        const ConfigRecord c = loaded();
        EXPECT_EQ(c.registryFailed, k.failed);
        EXPECT_EQ(c.installDir, k.installDir ? std::string(k.installDir) : defaultInstallDir());
    }
}

TEST_F(ConfigFile, InstallSettingOfTheOrganisationIsReadWholeToo)
{
    installSettings().remove("InstalledDir");
    installSettings().sync();
    {
        // The organisation-wide store, which has an empty application name, is made through
        // QSettings so its file exists, then overwritten raw; the product store has no
        // InstalledDir, so the value can come only from this file.
        QSettings organisation(QString::fromUtf8(organizationName), QString());
        organisation.setValue("Unrelated", 1);
        organisation.sync();
        pdtest::writeFile(organisation.fileName(), "[General]\nInstalledDir=/srv/pd, shared;copy\n");
    }
    const ConfigRecord c = loaded();
    EXPECT_FALSE(c.registryFailed);
    EXPECT_EQ(c.installDir, "/srv/pd, shared;copy");
    // Removed so later tests do not find this InstalledDir.
    QFile::remove(QSettings(QString::fromUtf8(organizationName), QString()).fileName());
}

// Without a settings file, collectionDir is installDir + "/Images"; an empty installDir still
// counts as set, giving "/Images" with no failure.
TEST_F(ConfigFile, InstallSettingWithoutFile)
{
    ConfigRecord c = loaded();
    EXPECT_FALSE(c.registryFailed);
    EXPECT_EQ(c.installDir, "/opt/pd");
    EXPECT_EQ(c.collectionDir, "/opt/pd/Images");

    auto s = installSettings();
    s.setValue("InstalledDir", "");
    s.sync();
    c = loaded();
    EXPECT_FALSE(c.registryFailed);
    EXPECT_EQ(c.installDir, "");
    EXPECT_EQ(c.collectionDir, "/Images");
}

// Layout: 15 magic characters and a NUL in bytes 0 to 15, collectionDir in a 250-byte field at 16,
// changePolicy at 266 (16 + 250), currentImage in a 250-byte field at 270, stretch in a four-byte
// slot at 520 (270 + 250), then day, month and year at 524, 528 and 532. Every other byte is zero.
TEST_F(ConfigFile, SaveWritesTheFixedLayout)
{
    const std::string bytes = validFile();
    ASSERT_EQ(bytes.size(), 536u);
    EXPECT_EQ(0, std::memcmp(bytes.data(), "**PELLUC_DIRI**\0", 16));

    std::string expected(536, '\0');
    std::memcpy(expected.data(), "**PELLUC_DIRI**", 15);
    std::memcpy(expected.data() + 16, "/home/ann/Pictures", 18);
    putLE(expected, 266, 3);
    std::memcpy(expected.data() + 270, "/home/ann/Pictures/sea.jpg", 26);
    expected[520] = 0; // stretch off
    putLE(expected, 524, 15);
    putLE(expected, 528, 11);
    putLE(expected, 532, 2000);
    EXPECT_EQ(bytes, expected);
}

TEST_F(ConfigFile, RoundTrip)
{
    ConfigRecord c;
    c.collectionDir = "/data/pics with spaces/\"quoted\"";
    c.changePolicy = 4;
    c.currentImage = "/data/\xff\xfe latin1 \xe9.jpg"; // not UTF-8: kept byte for byte
    c.stretch = false;
    c.installDay = 29;
    c.installMonth = 2;
    c.installYear = 2024;
    // Written into the record only to show that saving ignores it: it reads back as the default 2.
    c.calendarSize = 0; // not stored
    ASSERT_TRUE(c.saveTo(file));
    EXPECT_EQ(fileBytes().size(), 536u);

    const ConfigRecord r = loaded();
    EXPECT_EQ(r.collectionDir, c.collectionDir);
    EXPECT_EQ(r.changePolicy, 4);
    EXPECT_EQ(r.currentImage, c.currentImage);
    EXPECT_FALSE(r.stretch);
    EXPECT_EQ(r.installDay, 29);
    EXPECT_EQ(r.installMonth, 2);
    EXPECT_EQ(r.installYear, 2024);
    EXPECT_EQ(r.calendarSize, 2);
    EXPECT_EQ(r.calendarPosition, 0);
    // installDir comes from the store, not from the file.
    EXPECT_EQ(r.installDir, "/opt/pd");
}

TEST_F(ConfigFile, LongestStringThatFitsAndOneTooLong)
{
    ConfigRecord c;
    c.collectionDir = "/" + std::string(248, 'd');  // 249 bytes: fits with its NUL
    c.currentImage = "/" + std::string(249, 'p');   // 250 bytes: would be cut
    // The save still reports success with a value that does not fit its field.
    ASSERT_TRUE(c.saveTo(file));
    const ConfigRecord r = loaded();
    EXPECT_EQ(r.collectionDir, c.collectionDir);
    // A cut path would name another file; the value is not kept at all instead.
    EXPECT_EQ(r.currentImage, "");
}

// With no NUL in the field, reading stops at its end at byte 266, so changePolicy after it is
// still read correctly.
TEST_F(ConfigFile, FieldWithoutTerminatorIsReadWithinItsField)
{
    std::string bytes = validFile();
    std::memset(bytes.data() + 16, 'x', 250); // no NUL anywhere in collectionDir
    writeBytes(bytes);
    const ConfigRecord r = loaded();
    EXPECT_EQ(r.collectionDir, std::string(250, 'x'));
    EXPECT_EQ(r.changePolicy, 3);
}

// The 16 magic bytes, NUL included, must match. On a mismatch every file field keeps its default,
// but collectionDir reads as empty instead of installDir + "/Images" as when there is no file;
// installDir still comes from the store.
TEST_F(ConfigFile, MagicMismatchKeepsDefaultsWithEmptyDirectory)
{
    std::string bytes = validFile();
    bytes[15] = '!'; // right 15 characters, no NUL after them
    writeBytes(bytes);
    ConfigRecord r = loaded();
    EXPECT_EQ(r.collectionDir, "");
    EXPECT_EQ(r.changePolicy, 0);
    EXPECT_EQ(r.currentImage, "");
    EXPECT_TRUE(r.stretch);
    EXPECT_EQ(r.installDir, "/opt/pd");

    writeBytes("PELLUC"); // shorter than the magic
    r = loaded();
    EXPECT_EQ(r.collectionDir, "");
}

// A field is taken only when the file holds all of it. For example 265 bytes stops one short of
// collectionDir's end at 266, and 519 stops one short of currentImage's end at 520. The stored
// stretch is false, so r.stretch reads false only once 524 bytes are present.
TEST_F(ConfigFile, ShortFileKeepsDefaultsOfMissingFields)
{
    const std::string full = validFile();
    struct Case {
        std::size_t length;
        bool dir, policy, image, stretch, day, month, year;
    };
    const Case cases[] = {
        {16, false, false, false, false, false, false, false},
        {265, false, false, false, false, false, false, false},
        {266, true, false, false, false, false, false, false},
        {270, true, true, false, false, false, false, false},
        {519, true, true, false, false, false, false, false},
        {520, true, true, true, false, false, false, false},
        {524, true, true, true, true, false, false, false},
        {531, true, true, true, true, true, false, false},
        {532, true, true, true, true, true, true, false},
        {536, true, true, true, true, true, true, true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.length);
        writeBytes(full.substr(0, k.length));
        const ConfigRecord r = loaded();
        EXPECT_EQ(r.collectionDir, k.dir ? "/home/ann/Pictures" : "");
        EXPECT_EQ(r.changePolicy, k.policy ? 3 : 0);
        EXPECT_EQ(r.currentImage, k.image ? "/home/ann/Pictures/sea.jpg" : "");
        EXPECT_EQ(r.stretch, !k.stretch);
        EXPECT_EQ(r.installDay, k.day ? 15 : 0);
        EXPECT_EQ(r.installMonth, k.month ? 11 : 0);
        EXPECT_EQ(r.installYear, k.year ? 2000 : 0);
    }
}

// Only the stored values 0 to 4 are kept; anything else, negative values included, reads as 0.
TEST_F(ConfigFile, PolicyOutsideItsRangeReadsAsNever)
{
    const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {4, 4}, {5, 0}, {-1, 0}, {INT32_MIN, 0}, {99, 0}};
    for (auto [stored, read] : cases) {
        std::string bytes = validFile();
        putLE(bytes, 266, std::uint32_t(stored));
        writeBytes(bytes);
        EXPECT_EQ(loaded().changePolicy, read) << stored;
    }
}

// Only byte 520 of the four-byte slot counts: 7 reads as on, and a 1 in byte 521 is ignored.
TEST_F(ConfigFile, StretchSlotReadsItsFirstByteOnly)
{
    std::string bytes = validFile();
    bytes[520] = 7;
    bytes[521] = bytes[522] = bytes[523] = 0;
    writeBytes(bytes);
    EXPECT_TRUE(loaded().stretch);
    bytes[520] = 0;
    bytes[521] = 1;
    writeBytes(bytes);
    EXPECT_FALSE(loaded().stretch);
}

// Bytes past 536 are ignored, and the calendar layout fields keep their defaults.
TEST_F(ConfigFile, LayoutFieldsAreNeverTakenFromTheFile)
{
    std::string bytes = validFile();
    bytes.append(64, '\x01'); // a longer file from another edition
    writeBytes(bytes);
    const ConfigRecord r = loaded();
    EXPECT_EQ(r.calendarSize, 2);
    EXPECT_EQ(r.calendarPosition, 0);
    EXPECT_EQ(r.calendarFont, "Arial");
    EXPECT_EQ(r.installYear, 2000);
}

// The missing directories a and b are made; after the second save replaces the file, the single
// entry shows no temporary file remains.
TEST_F(ConfigFile, SaveCreatesTheDirectoryAndLeavesNoTemporaryFile)
{
    file = dir.filePath("a/b/pellucarionlite.cfg").toStdString();
    ConfigRecord c;
    ASSERT_TRUE(c.saveTo(file));
    ASSERT_TRUE(c.saveTo(file)); // replacing an existing file
    const auto entries = std::distance(std::filesystem::directory_iterator(dir.filePath("a/b").toStdString()),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1);
}

// (A settings path that is a directory, a FIFO or a device: tests/reliability/NotARegularFileTest.cpp.)
TEST_F(ConfigFile, SaveFailsWhenTheDirectoryCannotBeMade)
{
    // A file stands in its way.
    const std::string blocker = dir.filePath("blocker").toStdString();
    // A regular file named blocker sits where the directory must go, so the save fails and leaves
    // blocker's content as it was.
    pdtest::writeFile(QString::fromStdString(blocker), "x");
    EXPECT_FALSE(ConfigRecord{}.saveTo(blocker + "/pellucarionlite.cfg"));
    EXPECT_EQ(pdtest::readFile(QString::fromStdString(blocker)), "x");
}

namespace {

// Permission bits, setuid, setgid and sticky included. When stat fails the failure is recorded and
// the zeroed struct gives 0.
unsigned modeOf(const std::string &path)
{
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

// Differs from a default record in two fields, so a save can be seen to have taken effect.
ConfigRecord changedRecord()
{
    ConfigRecord c;
    c.collectionDir = "/changed/pictures";
    c.changePolicy = 4;
    return c;
}

} // namespace

// Dotfiles kept in a repository and linked into place stay linked; the file they lead to is
// replaced whole, keeping its mode.
TEST_F(ConfigFile, SaveWritesThroughASymbolicLink)
{
    const std::string dotfiles = dir.filePath("dotfiles").toStdString();
    const std::string data = dir.filePath("data").toStdString();
    std::filesystem::create_directories(dotfiles);
    std::filesystem::create_directories(data);
    const std::string real = dotfiles + "/real.cfg";
    ASSERT_TRUE(ConfigRecord{}.saveTo(real));
    ASSERT_EQ(chmod(real.c_str(), 0640), 0);
    file = data + "/pellucarionlite.cfg";
    // A relative link target is resolved from the link's own directory, data.
    std::filesystem::create_symlink("../dotfiles/real.cfg", file);

    ASSERT_TRUE(changedRecord().saveTo(file));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(std::filesystem::read_symlink(file), "../dotfiles/real.cfg");
    ConfigRecord r;
    r.loadFrom(real);
    EXPECT_EQ(r.collectionDir, "/changed/pictures");
    EXPECT_EQ(r.changePolicy, 4);
    EXPECT_EQ(modeOf(real), 0640u);
    // Only the real file sits in each directory, so no temporary file was left beside either the
    // link or its target.
    EXPECT_EQ(pdtest::namesIn(dotfiles), std::vector<std::string>{"real.cfg"});
    EXPECT_EQ(pdtest::namesIn(data), std::vector<std::string>{"pellucarionlite.cfg"});

    // A link whose file is not there yet: the file is made where it leads, privately.
    std::filesystem::remove(real);
    // The link now dangles; saving creates the file at its target with mode 0600.
    ASSERT_TRUE(changedRecord().saveTo(file));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(modeOf(real), 0600u);
    EXPECT_EQ(loaded().collectionDir, "/changed/pictures");

    // Links that go round in a circle lead nowhere: nothing is written, the links stay.
    const std::string a = data + "/a.cfg", b = data + "/b.cfg";
    // Two links pointing at each other never resolve to a file, so the save fails.
    std::filesystem::create_symlink("b.cfg", a);
    std::filesystem::create_symlink("a.cfg", b);
    EXPECT_FALSE(changedRecord().saveTo(a));
    EXPECT_TRUE(std::filesystem::is_symlink(a));
    EXPECT_TRUE(std::filesystem::is_symlink(b));
}

TEST_F(ConfigFile, SaveKeepsTheModeOfTheFile)
{
    ASSERT_TRUE(ConfigRecord{}.saveTo(file));
    // A freshly created file gets 0600; each mode set afterwards survives a replacing save, 0666
    // included.
    EXPECT_EQ(modeOf(file), 0600u); // a new file is private
    for (unsigned mode : {0644u, 0664u, 0640u, 0604u, 0600u, 0666u}) {
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(changedRecord().saveTo(file));
        EXPECT_EQ(modeOf(file), mode) << std::oct << mode;
    }
    EXPECT_EQ(loaded().collectionDir, "/changed/pictures");
}

// The opt-in calendar settings live in the settings store, as words; the 536-byte file never
// holds them.
struct OptionCase {
    const char *key;
    const char *stored; // null: not in the store
    // A pointer to the int32 member of ConfigRecord that the key fills, read through r.*c.field.
    std::int32_t ConfigRecord::*field;
    std::int32_t expected;
};

// Reuses the ConfigFile fixture, so every case starts from the reset store and a fresh file path.
class OptionSettings : public ConfigFile, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionSettings, ReadFromTheStore)
{
    const OptionCase &c = GetParam();
    {
        // The block ends this QSettings object before loaded runs; its destructor writes pending
        // changes out.
        auto s = installSettings();
        if (c.stored)
            s.setValue(QString::fromLatin1(c.key), QString::fromLatin1(c.stored));
    }
    const std::string bytes = validFile();
    writeBytes(bytes);
    const ConfigRecord r = loaded();
    EXPECT_EQ(r.*c.field, c.expected);
    // The file is still read as ever, and written the same.
    EXPECT_EQ(r.installYear, 2000);
    ASSERT_TRUE(r.saveTo(file));
    // Saving the loaded record gives back identical bytes, so no option enters the file.
    EXPECT_EQ(fileBytes(), bytes);
}

// Words are matched without regard to case ("Locale" gives 2) after trimming spaces; an unknown
// word gives the default. Sizes are words: "40" gives 0 and "100" gives 3. Counts are kept within
// their range: agendaDays 1 to 14, agendaLines up to 12, months 1 to 3; anything outside gives the
// default.
INSTANTIATE_TEST_SUITE_P(
    Words, OptionSettings,
    ::testing::Values(OptionCase{"WeekStart", nullptr, &ConfigRecord::weekStart, 0},
                      OptionCase{"WeekStart", "monday", &ConfigRecord::weekStart, 1},
                      OptionCase{"WeekStart", "Locale", &ConfigRecord::weekStart, 2},
                      OptionCase{"WeekStart", "tuesday", &ConfigRecord::weekStart, 0},
                      OptionCase{"CalendarCorner", nullptr, &ConfigRecord::calendarPosition, 0},
                      OptionCase{"CalendarCorner", "top-left", &ConfigRecord::calendarPosition, 1},
                      OptionCase{"CalendarCorner", "bottom-right", &ConfigRecord::calendarPosition, 2},
                      OptionCase{"CalendarCorner", " bottom-left ", &ConfigRecord::calendarPosition, 3},
                      OptionCase{"CalendarCorner", "middle", &ConfigRecord::calendarPosition, 0},
                      OptionCase{"CalendarSize", nullptr, &ConfigRecord::calendarSize, 2},
                      OptionCase{"CalendarSize", "40", &ConfigRecord::calendarSize, 0},
                      OptionCase{"CalendarSize", "100", &ConfigRecord::calendarSize, 3},
                      OptionCase{"CalendarSize", "2", &ConfigRecord::calendarSize, 2},
                      OptionCase{"CalendarSize", "", &ConfigRecord::calendarSize, 2},
                      OptionCase{"Agenda", nullptr, &ConfigRecord::agenda, 0},
                      OptionCase{"Agenda", "titles", &ConfigRecord::agenda, 1},
                      OptionCase{"Agenda", "Busy", &ConfigRecord::agenda, 2},
                      OptionCase{"Agenda", "on", &ConfigRecord::agenda, 0},
                      OptionCase{"AgendaDays", nullptr, &ConfigRecord::agendaDays, 7},
                      OptionCase{"AgendaDays", "1", &ConfigRecord::agendaDays, 1},
                      OptionCase{"AgendaDays", "14", &ConfigRecord::agendaDays, 14},
                      OptionCase{"AgendaDays", "15", &ConfigRecord::agendaDays, 7},
                      OptionCase{"AgendaDays", "0", &ConfigRecord::agendaDays, 7},
                      OptionCase{"AgendaLines", nullptr, &ConfigRecord::agendaLines, 6},
                      OptionCase{"AgendaLines", "12", &ConfigRecord::agendaLines, 12},
                      OptionCase{"AgendaLines", "13", &ConfigRecord::agendaLines, 6},
                      OptionCase{"Months", nullptr, &ConfigRecord::months, 1},
                      OptionCase{"Months", "3", &ConfigRecord::months, 3},
                      OptionCase{"Months", "4", &ConfigRecord::months, 1},
                      OptionCase{"Months", "0", &ConfigRecord::months, 1}),
    [](const auto &info) { return std::string(info.param.key) + std::to_string(info.index); });

TEST_F(ConfigFile, WeekNumbersOnOrOff)
{
    // Only the word "true" turns week numbers on; "yes" reads as off.
    EXPECT_FALSE(loaded().weekNumbers);
    installSettings().setValue("WeekNumbers", "true");
    EXPECT_TRUE(loaded().weekNumbers);
    installSettings().setValue("WeekNumbers", "yes"); // not a word of the setting
    EXPECT_FALSE(loaded().weekNumbers);
}

TEST_F(ConfigFile, OptionSavedAsItsWordAndReadBack)
{
    ConfigRecord c;
    c.weekStart = 1;
    c.weekNumbers = true;
    c.calendarPosition = 3;
    c.calendarSize = 0;
    // saveOption writes each setting as its word and leaves the other keys of the store alone.
    for (const OptionSetting *setting : optionSettings)
        ASSERT_TRUE(c.saveOption(*setting));
    auto s = installSettings();
    EXPECT_EQ(s.value("WeekStart").toString(), "monday");
    EXPECT_EQ(s.value("WeekNumbers").toString(), "true");
    EXPECT_EQ(s.value("CalendarCorner").toString(), "bottom-left");
    EXPECT_EQ(s.value("CalendarSize").toString(), "40");
    EXPECT_EQ(s.value("InstalledDir").toString(), "/opt/pd"); // the rest of the store stays
    const ConfigRecord r = loaded();
    EXPECT_EQ(r.weekStart, 1);
    EXPECT_TRUE(r.weekNumbers);
    EXPECT_EQ(r.calendarPosition, 3);
    EXPECT_EQ(r.calendarSize, 0);
    // A value without a word of its own is saved as the default's.
    c.calendarPosition = 9;
    ASSERT_TRUE(c.saveOption(calendarCornerSetting));
    EXPECT_EQ(installSettings().value("CalendarCorner").toString(), "top-right");
}

// The font and the colours: kept as given (a colour in lower case), read back; what is no value
// of theirs reads as unset, the calendar as designed.
TEST_F(ConfigFile, ValuesSavedAndReadBack)
{
    EXPECT_EQ(loaded().titleColour, "");
    EXPECT_EQ(loaded().calendarFontFamily, "");
    ConfigRecord c;
    c.calendarFontFamily = "Liberation Serif";
    c.titleColour = "#12AB9f";
    // The font is kept as given and a colour is lowered; an empty value is not written, and
    // clearing one later removes its key.
    c.eventColour = "#000000";
    for (const ValueSetting *setting : valueSettings)
        ASSERT_TRUE(c.saveValue(*setting));
    auto s = installSettings();
    EXPECT_EQ(s.value("CalendarFont").toString(), "Liberation Serif");
    EXPECT_EQ(s.value("TitleColour").toString(), "#12ab9f");
    EXPECT_EQ(s.value("EventColour").toString(), "#000000");
    EXPECT_FALSE(s.contains("DigitColour")); // unset stays out of the file
    const ConfigRecord r = loaded();
    EXPECT_EQ(r.calendarFontFamily, "Liberation Serif");
    EXPECT_EQ(r.titleColour, "#12ab9f");
    EXPECT_EQ(r.eventColour, "#000000");
    EXPECT_EQ(r.digitColour, "");
    // Back to the default: the key goes.
    c.titleColour.clear();
    ASSERT_TRUE(c.saveValue(titleColourSetting));
    EXPECT_FALSE(installSettings().contains("TitleColour"));

    // A stored colour is trimmed and lowered; only "#" followed by exactly six hex digits is kept,
    // and anything else reads as unset.
    const struct {
        const char *stored, *read;
    } colours[] = {{" #FFaa00 ", "#ffaa00"}, {"#12345", ""}, {"red", ""}, {"#GGGGGG", ""}, {"#1234567", ""}, {"", ""}};
    for (const auto &colour : colours) {
        installSettings().setValue("HolidayColour", colour.stored);
        EXPECT_EQ(loaded().holidayColour, colour.read) << colour.stored;
    }
}

TEST(Options, ValueFlagsAndColours)
{
    EXPECT_EQ(valueSettingForFlag("--calendar-font"), &calendarFontSetting);
    EXPECT_EQ(valueSettingForFlag("--today-colour"), &todayColourSetting);
    // Only the spelling "colour" is a flag.
    EXPECT_EQ(valueSettingForFlag("--today-color"), nullptr);
    EXPECT_EQ(optionForFlag("--months"), &monthsSetting);
    EXPECT_STREQ(monthsSetting.words[std::size_t(defaultOptionIndex(monthsSetting))], "1");
    for (const char *good : {"#000000", "#FFFFFF", "#a1B2c3"})
        EXPECT_TRUE(validColour(good)) << good;
    for (const char *bad : {"", "#12345", "red", "#GGGGGG", "123456", "#1234567", "# 12345"})
        EXPECT_FALSE(validColour(bad)) << bad;
    // The font text is trimmed of its surrounding spaces.
    EXPECT_EQ(valueSettingText(calendarFontSetting, "  DejaVu Sans "), "DejaVu Sans");
}

TEST(Options, FlagsAndWords)
{
    bool off = true;
    // off is set only by the --no- form of an on/off setting and cleared for the plain flag.
    EXPECT_EQ(optionForFlag("--corner", &off), &calendarCornerSetting);
    EXPECT_FALSE(off);
    EXPECT_EQ(optionForFlag("--week-numbers", &off), &weekNumbersSetting);
    EXPECT_FALSE(off);
    EXPECT_EQ(optionForFlag("--no-week-numbers", &off), &weekNumbersSetting);
    EXPECT_TRUE(off);
    EXPECT_EQ(optionForFlag("--no-corner"), nullptr); // only on/off settings have a --no- form
    EXPECT_EQ(optionForFlag("--week"), nullptr);
    // optionValue gives a word's index without regard to case, and -1 for an unknown word; the
    // prefix "mon" is not accepted.
    EXPECT_EQ(optionValue(calendarSizeSetting, "80"), 2);
    EXPECT_EQ(optionValue(weekStartSetting, "MONDAY"), 1);
    EXPECT_EQ(optionValue(weekStartSetting, "mon"), -1);
    // The defaults draw the calendar as designed.
    EXPECT_STREQ(weekStartSetting.words[std::size_t(defaultOptionIndex(weekStartSetting))], "sunday");
    EXPECT_STREQ(calendarSizeSetting.words[std::size_t(defaultOptionIndex(calendarSizeSetting))], "80");
    EXPECT_STREQ(calendarCornerSetting.words[std::size_t(defaultOptionIndex(calendarCornerSetting))], "top-right");
    EXPECT_STREQ(agendaSetting.words[std::size_t(defaultOptionIndex(agendaSetting))], "off");
    EXPECT_STREQ(agendaDaysSetting.words[std::size_t(defaultOptionIndex(agendaDaysSetting))], "7");
    EXPECT_STREQ(agendaLinesSetting.words[std::size_t(defaultOptionIndex(agendaLinesSetting))], "6");
    // Counts are stored as themselves; one without a word reads as the default.
    EXPECT_EQ(optionForFlag("--agenda-days"), &agendaDaysSetting);
    ConfigRecord record;
    // A count is stored as itself (10 gives 10); optionIndex on a count with no word, such as 40,
    // gives the index of the default word "7".
    agendaDaysSetting.set(record, optionValue(agendaDaysSetting, "10"));
    EXPECT_EQ(record.agendaDays, 10);
    record.agendaDays = 40;
    EXPECT_EQ(optionIndex(agendaDaysSetting, record), optionValue(agendaDaysSetting, "7"));
}
