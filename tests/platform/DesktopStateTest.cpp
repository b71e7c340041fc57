// The user's wallpaper kept for restore: which pictures are the program's own, which kept states
// can be put back, reading the state file safely, and the first writer's record staying.
#include "platform/DesktopError.h"
#include "platform/desktops/DesktopState.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <sys/stat.h>
#include <thread>
#include <vector>

#define G_SETTINGS_ENABLE_BACKEND
#include <gio/gio.h>

namespace {

// Parses JSON text into an object; malformed text or a non-object top level gives a null document,
// whose object() is empty, so the cases below can be written as plain literals.
QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

// A path counts as the program's own only when it sits directly in the wallpaper's directory, ends
// in .bmp, and is named after the wallpaper's stem alone or with a dash and a non-empty suffix. A
// doubled slash in the directory or "./" before the name still matches. A subdirectory, another
// directory, another extension or a prefix before the stem does not, and neither does an empty
// path.
TEST(DesktopState, EveryPictureTheProgramWritesIsItsOwn)
{
    const std::string wallpaper = "/home/me/.local/share/pellucarion-diri/Pellucarion.bmp";
    const QString dir = QStringLiteral("/home/me/.local/share/pellucarion-diri/");
    struct Case {
        QString path;
        bool ours;
    };
    // "Pellucarion-.bmp" fails because nothing follows the dash, "Pellucarionx.bmp" because
    // something other than a dash follows the stem, and "Pellucarion-monitors.list" because of its
    // extension.
    const Case cases[] = {
        {dir + "Pellucarion.bmp", true},
        {dir + "./Pellucarion.bmp", true}, // the other spelling the backends write
        {dir + "Pellucarion-all.bmp", true},
        {dir + "./Pellucarion-all.bmp", true},
        {dir + "Pellucarion-HDMI-1.bmp", true},
        {dir + "Pellucarion-DP-1-2.bmp", true},
        {dir + "Pellucarion-dark.bmp", true}, // the dark style's, and its monitors'
        {dir + "./Pellucarion-dark-all.bmp", true},
        {dir + "Pellucarion-dark-HDMI-1.bmp", true},
        {QStringLiteral("/home/me/Pictures/Pellucarion-dark.bmp"), false},
        {QStringLiteral("/home/me/.local/share//pellucarion-diri/Pellucarion-all.bmp"), true},
        {QStringLiteral("/home/me/Pictures/Pellucarion-all.bmp"), false},
        {dir + "sub/Pellucarion-all.bmp", false},
        {dir + "Pellucarion.jpg", false},
        {dir + "Pellucarion-all.png", false},
        {dir + "Pellucarion-.bmp", false},
        {dir + "Pellucarionx.bmp", false},
        {dir + "My-Pellucarion-all.bmp", false},
        {dir + "Pellucarion-monitors.list", false},
        {QString(), false},
    };
    // The path goes into the failure message so that a failing case names itself.
    for (const Case &c : cases)
        EXPECT_EQ(isOurWallpaper(c.path, wallpaper), c.ours) << c.path.toStdString();
}

// A GNOME state is judged by the "shown" URI of picture-uri. An Xfce state is judged by a backdrop
// last-image value. A state reduced to {"showedOurs": true} says it outright, whatever the
// backend.
TEST(DesktopState, AKeptStateOfTheProgramsOwnPictureHoldsNothingOfTheUsers)
{
    const std::string wallpaper = "/data/Pellucarion.bmp";
    // "value" holds the setting in GVariant text form, with single quotes, while "shown" holds the
    // bare URI.
    const QJsonObject spanned = json(R"({"schema": "org.gnome.desktop.background", "keys": {
        "picture-uri": {"set": true, "value": "'file:///data/Pellucarion-all.bmp'", "shown": "file:///data/Pellucarion-all.bmp"}}})");
    // Pellucarion-all.bmp is not the wallpaper path itself but lies beside it with a suffix, so it
    // still counts as the program's own.
    EXPECT_TRUE(keptStateShowsOurs(DesktopBackend::Gnome, spanned, wallpaper));
    const QJsonObject users = json(R"({"schema": "org.gnome.desktop.background", "keys": {
        "picture-uri": {"set": true, "value": "'file:///home/me/lake.jpg'", "shown": "file:///home/me/lake.jpg"}}})");
    EXPECT_FALSE(keptStateShowsOurs(DesktopBackend::Gnome, users, wallpaper));
    EXPECT_TRUE(keptStateShowsOurs(DesktopBackend::Gnome, json(R"({"showedOurs": true})"), wallpaper));
    const QJsonObject xfce = json(R"({"properties": {
        "/backdrop/screen0/monitorHDMI-1/workspace0/last-image": {"type": "s", "value": "/data/Pellucarion-HDMI-1.bmp"}}})");
    EXPECT_TRUE(keptStateShowsOurs(DesktopBackend::Xfce, xfce, wallpaper));
}

// keptStateProblem returns an empty string for a state that can be restored and a description
// otherwise. The cases reject GVariant text that does not parse, a value of another type than its
// key's, an option outside its choices, and a "set" or "showedOurs" that is not a boolean. They
// also reject a schema that is not the backend's and missing "keys" or "properties".
TEST(DesktopState, KeptStatesAreCheckedWhole)
{
    struct Case {
        const char *what;
        DesktopBackend backend;
        const char *state;
        bool valid;
    };
    // A key the program does not keep is not checked at all: color-shading-type holds a bare
    // number, not an object, yet the state passes. Plasma desktops need an id, and any image must
    // be text. Xfce type "i" needs a JSON number, "u" must not be negative, "d" is refused, and
    // properties outside /backdrop are not checked.
    const Case cases[] = {
        {"GNOME as read", DesktopBackend::Gnome, R"({"schema": "org.gnome.desktop.background", "keys": {
            "picture-options": {"set": true, "value": "'zoom'", "shown": "zoom"},
            "picture-uri": {"set": true, "value": "'file:///home/me/lake.jpg'", "shown": "file:///home/me/lake.jpg"},
            "picture-uri-dark": {"set": false, "shown": "file:///usr/share/backgrounds/dark.jpg"}}})", true},
        {"only noted that it showed ours", DesktopBackend::Xfce, R"({"showedOurs": true})", true},
        {"a key the program does not keep is left alone", DesktopBackend::Gnome,
         R"({"schema": "org.gnome.desktop.background", "keys": {"color-shading-type": 7}})", true},
        {"a value of the wrong type", DesktopBackend::Gnome, R"({"schema": "org.gnome.desktop.background", "keys": {
            "picture-uri": {"set": true, "value": "'file:///home/me/lake.jpg'"},
            "picture-uri-dark": {"set": true, "value": "42"}}})", false},
        {"not one of the choices", DesktopBackend::Gnome, R"({"schema": "org.gnome.desktop.background", "keys": {
            "picture-options": {"set": true, "value": "'sideways'"}}})", false},
        {"not a value at all", DesktopBackend::Mate, R"({"schema": "org.mate.background", "keys": {
            "picture-filename": {"set": true, "value": "'unclosed"}}})", false},
        {"set is not a yes or no", DesktopBackend::Gnome, R"({"schema": "org.gnome.desktop.background", "keys": {
            "picture-uri": {"set": "yes", "value": "'file:///a.jpg'"}}})", false},
        {"another schema", DesktopBackend::Cinnamon, R"({"schema": "org.gnome.desktop.background", "keys": {}})", false},
        {"no keys", DesktopBackend::Gnome, R"({"schema": "org.gnome.desktop.background"})", false},
        {"showedOurs not a yes or no", DesktopBackend::Gnome, R"({"showedOurs": "true"})", false},
        {"Plasma as read", DesktopBackend::Plasma, R"({"desktops": [
            {"id": 1, "screen": 0, "plugin": "org.kde.image", "image": "file:///a.jpg", "fillMode": "2"},
            {"id": 2, "screen": 1, "plugin": "org.kde.color"}]})", true},
        {"a Plasma desktop without an id", DesktopBackend::Plasma, R"({"desktops": [{"plugin": "org.kde.image"}]})", false},
        {"a Plasma image that is no text", DesktopBackend::Plasma,
         R"({"desktops": [{"id": 1, "plugin": "org.kde.image", "image": 5}]})", false},
        {"Xfce as read", DesktopBackend::Xfce, R"({"properties": {
            "/backdrop/screen0/monitorscreen/workspace0/last-image": {"type": "s", "value": "/home/me/lake.jpg"},
            "/backdrop/screen0/monitorscreen/workspace0/image-style": {"type": "i", "value": 5}}})", true},
        {"an Xfce key of no backdrop is left alone", DesktopBackend::Xfce,
         R"({"properties": {"/desktop-icons/style": {"type": "q", "value": []}}})", true},
        {"an Xfce number given as text", DesktopBackend::Xfce, R"({"properties": {
            "/backdrop/screen0/monitorscreen/workspace0/image-style": {"type": "i", "value": "5"}}})", false},
        {"an Xfce unsigned number below zero", DesktopBackend::Xfce, R"({"properties": {
            "/backdrop/screen0/monitorscreen/workspace0/image-style": {"type": "u", "value": -1}}})", false},
        {"an Xfce type that is never kept", DesktopBackend::Xfce, R"({"properties": {
            "/backdrop/screen0/monitorscreen/workspace0/image-style": {"type": "d", "value": 1.5}}})", false},
        {"no Xfce properties", DesktopBackend::Xfce, R"({"keys": {}})", false},
    };
    // keptStateProblem is called a second time only to put the problem text into the failure
    // message.
    for (const Case &c : cases)
        EXPECT_EQ(keptStateProblem(c.backend, json(c.state)).isEmpty(), c.valid)
            << c.what << ": " << keptStateProblem(c.backend, json(c.state)).toStdString();
}

// Each test gets a fresh temporary directory as XDG_STATE_HOME, so keptStateFile resolves inside
// it. Because dir is declared before env, it is built first and its path exists when env is set,
// and env is destroyed before the directory goes.
class KeptStateFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    pdtest::ScopedEnv env{{"XDG_STATE_HOME", QFile::encodeName(dir.path()).constData()}};
    // The Xfce backend is used throughout; the last test expects its file to be named
    // desktop-xfce.json.
    QString file() const { return keptStateFile(DesktopBackend::Xfce); }
    // The state directory must exist before anything is written; an ASSERT failure in SetUp stops
    // the test before its body runs.
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("pellucarion-diri")))); }
};

TEST_F(KeptStateFile, ReadAsASmallRegularFileOnly)
{
    QString problem;
    // No file yet: loadKeptState returns nothing, and problem stays empty because a missing file
    // is the normal first-run case.
    EXPECT_FALSE(loadKeptState(DesktopBackend::Xfce, &problem));
    EXPECT_TRUE(problem.isEmpty()) << "none kept is no problem";

    const char *valid = R"({"properties": {"/backdrop/screen0/monitorscreen/workspace0/image-style": {"type": "i", "value": 5}}})";
    pdtest::writeFile(file(), valid);
    EXPECT_EQ(loadKeptState(DesktopBackend::Xfce, &problem), json(valid));

    struct Case {
        const char *what;
        std::function<void()> make;
        const char *says;
    };
    // Each case replaces the state file with something that must be refused, and the problem text
    // must name the file and contain the given phrase. 2 << 20 is 2,097,152 bytes of padding, so
    // the size limit lies below that. For a wrong value kind, the problem quotes the property key.
    const Case cases[] = {
        {"a FIFO, which would wait for a writer",
         [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(file()).constData(), 0600), 0); }, "not a regular file"},
        {"a directory", [&] { ASSERT_TRUE(QDir().mkdir(file())); }, "not a regular file"},
        {"too large", [&] { pdtest::writeFile(file(), "{\"properties\": {}, \"x\": \"" + QByteArray(2 << 20, 'x') + "\"}"); },
         "too large"},
        {"not JSON", [&] { pdtest::writeFile(file(), "{\"properties\": "); }, "not a kept wallpaper"},
        {"a value of the wrong kind",
         [&] { pdtest::writeFile(file(), R"({"properties": {"/backdrop/a/last-image": {"type": "s", "value": 1}}})"); },
         "/backdrop/a/last-image"},
    };
    for (const Case &c : cases) {
        // Either a file or a directory may be left by the previous case; remove and rmdir each
        // simply fail on the other kind, so both are called.
        QFile::remove(file());
        QDir().rmdir(file());
        c.make();
        problem.clear();
        // A FIFO opened for reading would wait until a writer appears; the 20-second bound catches
        // a load that blocks.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(loadKeptState(DesktopBackend::Xfce, &problem)) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << c.what;
        EXPECT_TRUE(problem.contains(file())) << c.what << ": " << problem.toStdString();
        EXPECT_TRUE(problem.contains(QLatin1String(c.says))) << c.what << ": " << problem.toStdString();
    }
}

// writeKeptState creates the file only when none exists. The first call gets Kept, later calls get
// WasThere, and the first content stays on disk. The mask checks that others can neither read nor
// write the file and the group cannot read it.
TEST_F(KeptStateFile, TheFirstWriterWins)
{
    const QJsonObject first = json(R"({"showedOurs": true})");
    ASSERT_EQ(writeKeptState(file(), first), KeepResult::Kept);
    EXPECT_EQ(writeKeptState(file(), json(R"({"properties": {}})")), KeepResult::WasThere);
    EXPECT_EQ(QJsonDocument::fromJson(pdtest::readFile(file())).object(), first);
    EXPECT_EQ(QFile(file()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);

    // Many first installations at once: one record, whole, and it is the one writer told Kept.
    for (int round = 0; round < 20; ++round) {
        ASSERT_TRUE(QFile::remove(file()));
        constexpr int writers = 8;
        // Every thread waits at the latch until all eight have arrived, so their writeKeptState
        // calls start together and overlap as much as possible.
        std::latch start(writers);
        std::vector<KeepResult> results(writers);
        std::vector<std::thread> threads;
        for (int i = 0; i < writers; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                results[i] = writeKeptState(file(), QJsonObject{{QStringLiteral("writer"), i}});
            });
        for (std::thread &t : threads)
            t.join();
        // toInt(-1) yields -1 when the file is missing or has no writer field, which the next
        // assertion reports.
        const int winner = QJsonDocument::fromJson(pdtest::readFile(file())).object().value(QStringLiteral("writer")).toInt(-1);
        ASSERT_GE(winner, 0) << "round " << round;
        // Exactly the writer whose record is on disk got Kept, and every other writer got
        // WasThere, so no two writers believe they wrote.
        for (int i = 0; i < writers; ++i)
            EXPECT_EQ(results[i], i == winner ? KeepResult::Kept : KeepResult::WasThere) << "round " << round << " writer " << i;
    }
    // After 21 rounds of writes, hidden entries included, only the state file remains in the
    // directory.
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("pellucarion-diri"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("desktop-xfce.json")})
        << "no temporaries left";
}

// With GSettings' memory backend, a state holding one invalid key throws DesktopError and changes
// none of the keys, not even those before the bad one. The corrected state then sets them.
TEST(DesktopState, AWrongValueRestoresNothing)
{
    // GSettings' own memory store, with the installed schema.
    const pdtest::ScopedEnv env{{"GSETTINGS_BACKEND", "memory"}};
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    // The lookup is recursive into parent sources; the test is skipped when the schema is not
    // installed, and the unref below drops only this lookup's reference.
    GSettingsSchema *schema = source ? g_settings_schema_source_lookup(source, "org.gnome.desktop.background", TRUE) : nullptr;
    if (!schema)
        GTEST_SKIP() << pdtest::missing("the schema org.gnome.desktop.background is not installed (gsettings-desktop-schemas)");
    g_settings_schema_unref(schema);
    GSettings *settings = g_settings_new("org.gnome.desktop.background");
    // These seed values differ from those in bad, so a partial restore would change
    // readDesktopState's result.
    g_settings_set_string(settings, "picture-uri", "file:///data/Pellucarion.bmp");
    g_settings_set_string(settings, "picture-options", "stretched");
    const QJsonObject before = readDesktopState(DesktopBackend::Gnome);

    // The keys go in name order: the bad one comes after two good ones.
    const QJsonObject bad = json(R"({"schema": "org.gnome.desktop.background", "keys": {
        "picture-options": {"set": true, "value": "'zoom'"},
        "picture-uri": {"set": true, "value": "'file:///home/me/lake.jpg'"},
        "picture-uri-dark": {"set": true, "value": "42"}}})");
    // "42" is GVariant text for an integer, but picture-uri-dark holds a string, so this entry is
    // refused.
    EXPECT_THROW(restoreDesktopState(DesktopBackend::Gnome, bad), DesktopError);
    // Equal to the snapshot: the two good keys before the bad one were not applied either.
    EXPECT_EQ(readDesktopState(DesktopBackend::Gnome), before);

    QJsonObject good = bad;
    QJsonObject keys = good.value(QStringLiteral("keys")).toObject();
    // An entry with "set": false needs no value, as in the first case of
    // KeptStatesAreCheckedWhole, so the state becomes valid.
    keys.insert(QStringLiteral("picture-uri-dark"), QJsonObject{{QStringLiteral("set"), false}});
    good.insert(QStringLiteral("keys"), keys);
    restoreDesktopState(DesktopBackend::Gnome, good);
    gchar *uri = g_settings_get_string(settings, "picture-uri");
    EXPECT_STREQ(uri, "file:///home/me/lake.jpg");
    g_free(uri);
    gchar *options = g_settings_get_string(settings, "picture-options");
    EXPECT_STREQ(options, "zoom");
    g_free(options);
    // The GSettings object was created by g_settings_new and is released here.
    g_object_unref(settings);
}

} // namespace
