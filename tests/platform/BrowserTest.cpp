/*
 * Tests openUrl, which reports through a callback whether an address was opened. A parameterised
 * table runs xdg-open in a narrowed environment against small shell scripts chosen through
 * $BROWSER. Each case checks the callback's value, whether a script ran, and the exact address it
 * received. Two plain tests cover cases settled before any program starts, where the callback must
 * already have fired when openUrl returns.
 */
#include "platform/Browser.h"

#include "TestSupport.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <optional>

namespace {

// A desktop that xdg-open knows nothing special about, with no display, so the browser it tries
// is only $BROWSER: nothing else on the machine is ever started.
struct OpenCase {
    const char *name;
    const char *browser; // a program in the test's directory, or null for none
    const char *url;
    // opened is the value the callback must report. browserRan tells whether the script must have
    // written the seen file.
    bool opened;
    bool browserRan;
};

// gtest prints only the case's name when a parameterised test fails.
void PrintTo(const OpenCase &c, std::ostream *os) { *os << c.name; }

class OpenUrl : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenUrl, TellsWhetherTheAddressWasOpened)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty())
        GTEST_SKIP() << pdtest::missing("xdg-open (xdg-utils) is not installed");
    const OpenCase &c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Browsers that note the address they were given and succeed or fail.
    const QString seen = dir.filePath(QStringLiteral("seen"));
    // The two scripts differ only in their exit status, 0 or 1. printf '%s' writes the first
    // argument without a newline, so the seen file can be compared with the address byte for byte.
    for (const auto &[name, status] : {std::pair{"browser", 0}, std::pair{"broken-browser", 1}}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        pdtest::writeFile(path, QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(seen).arg(status).toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // A null browser becomes a path in the test directory with no file behind it, so BROWSER is
    // set but names no program.
    const QByteArray browser = dir.filePath(QString::fromLatin1(c.browser ? c.browser : "no-such-browser")).toLocal8Bit();
    // The null values remove both display variables, as the OpenCase comment needs.
    pdtest::ScopedEnv env{{"XDG_CURRENT_DESKTOP", "X-Generic"}, {"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr},
                          {"BROWSER", browser.constData()}};

    std::optional<bool> opened;
    openUrl(QUrl(QString::fromUtf8(c.url)), [&](bool ok) { opened = ok; });
    // openUrl may answer later, so the event loop runs for up to 60 seconds until the callback has
    // set opened.
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.has_value(); }, 60000));
    EXPECT_EQ(*opened, c.opened);
    EXPECT_EQ(QFile::exists(seen), c.browserRan);
    if (c.browserRan) {
        // The first case's query string holds & and %20, which must reach the script unchanged.
        EXPECT_EQ(QString::fromUtf8(pdtest::readFile(seen)), QString::fromUtf8(c.url)) << "the address unchanged";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrl,
    ::testing::Values(
        OpenCase{"BrowserShowsIt", "browser", "http://www.brastelmark.example/quillornex/wallpaper.html?a=1&b=%20", true, true},
        OpenCase{"BrowserFails", "broken-browser", "http://www.brastelmark.example/quillornex/wallpaper.html", false, true},
        OpenCase{"NoBrowser", nullptr, "http://www.brastelmark.example/quillornex/quillornex.html", false, false},
        OpenCase{"MissingLocalFile", "browser", "file:///nonexistent-pd/help/help.html", false, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(OpenUrl, WithoutXdgOpenNorABrowserItFails)
{
    QTemporaryDir emptyPath;
    ASSERT_TRUE(emptyPath.isValid());
    // With PATH pointing at an empty directory no xdg-open can be found. Both browser variables
    // are cleared as well.
    pdtest::ScopedEnv env{{"PATH", emptyPath.path().toLocal8Bit().constData()}, {"BROWSER", nullptr},
                          {"DEFAULT_BROWSER", nullptr}};
    std::optional<bool> opened;
    openUrl(QUrl(QStringLiteral("http://www.brastelmark.example/")), [&](bool ok) { opened = ok; });
    // There is no waiting here: the callback must have run before openUrl returned.
    ASSERT_TRUE(opened.has_value()) << "known at once";
    EXPECT_FALSE(*opened);
}

TEST(OpenUrl, AnEmptyAddressFailsAtOnce)
{
    std::optional<bool> opened;
    openUrl(QUrl(), [&](bool ok) { opened = ok; });
    ASSERT_TRUE(opened.has_value());
    EXPECT_FALSE(*opened);
}

} // namespace
