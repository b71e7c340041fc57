/*
 * Quoting helpers turn picture paths into input for other programs: a string literal, a file URI,
 * sway command arguments, and command templates with %f and %F. Most tests run hostilePaths
 * through a helper and check that the output stays within its allowed bytes. They then undo the
 * quoting with a JSON parser, percent-decoding, or a model of sway's unquoting followed by
 * wordexp, and expect the original path back.
 */
#include "platform/desktops/PathQuoting.h"
#include "platform/DesktopError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>
#include <gtest/gtest.h>

#include <wordexp.h>

using namespace pathquoting;

namespace {

// These paths hold spaces, quotes, backslashes, shell expansion syntax, glob and brace characters,
// a trailing backslash, multibyte text and URI delimiters; each quoting must give them back
// unchanged.
const char *const hostilePaths[] = {
    "/home/ann/.local/share/pellucarion-diri/Pellucarion.bmp",
    "/home/a b/  two  spaces/x.bmp",
    "/tmp/quote\"d/it's/x.bmp",
    "/tmp/back\\slash\\\\/x\\\".bmp",
    "/tmp/$HOME/$(touch /tmp/pd-pwned)/`id`/${x}/$mod/x.bmp",
    "/tmp/semi;colon,comma/[brackets]/*?/~/{a,b}/x.bmp",
    "/tmp/end with backslash\\",
    "/tmp/back\\$mod/\\\\$HOME/x.bmp",
    "/tmp/\"); throw 1; (\"/x.bmp",
    "/tmp/caf\xc3\xa9/\xe6\x97\xa5\xe6\x9c\xac/\xf0\x9f\x98\x80.bmp",
    "/tmp/line\xe2\x80\xa8sep/x.bmp",
    "/tmp/%41%25/#frag?query=1&b/x.bmp",
};

TEST(PathQuoting, JsStringLiteralRoundTripsAndStaysOneToken)
{
    QStringList texts;
    for (const char *p : hostilePaths)
        texts << QString::fromUtf8(p);
    // Newline, carriage return, tab, a NUL and an empty string are added; the literal has to
    // escape the control characters to stay printable.
    texts << QStringLiteral("new\nline\r\ttab") << QString(QChar(0)) + "nul" << QString();
    for (const QString &text : texts) {
        const QByteArray literal = jsStringLiteral(text);
        SCOPED_TRACE(literal.toStdString());
        // Every byte must be printable ASCII, 0x20 to 0x7e, so non-ASCII and control characters
        // must come out as escapes.
        for (char c : literal)
            EXPECT_TRUE(c >= 0x20 && c < 0x7f) << "byte " << int(c);
        QJsonParseError error{};
        // Inside brackets the literal forms a JSON array; exactly one element shows that no
        // embedded quote split it.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + literal + "]", &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        ASSERT_EQ(doc.array().size(), 1);
        EXPECT_EQ(doc.array().at(0).toString(), text);
    }
}

TEST(PathQuoting, FileUriIsAsciiAndDecodesToTheSameBytes)
{
    std::vector<std::string> paths(std::begin(hostilePaths), std::end(hostilePaths));
    paths.push_back("/tmp/latin1-caf\xe9/x.bmp"); // not UTF-8: the bytes still survive
    paths.push_back("/tmp/new\nline/x.bmp");
    for (const std::string &path : paths) {
        const QByteArray uri = fileUri(path);
        SCOPED_TRACE(uri.toStdString());
        ASSERT_TRUE(uri.startsWith("file:///"));
        for (char c : uri)
            EXPECT_TRUE(c > 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '?' && c != '#');
        EXPECT_EQ(QByteArray::fromPercentEncoding(uri.mid(7)).toStdString(), path);
    }
    EXPECT_EQ(QUrl::fromEncoded(fileUri("/a b/caf\xc3\xa9.bmp")).toLocalFile(), QStringLiteral("/a b/café.bmp"));
}

TEST(PathQuoting, AlternateSpellingNamesTheSameFile)
{
    // A "./" is inserted before the last component: another string for the same file, matching the
    // "./" spellings that isOurWallpaper accepts.
    EXPECT_EQ(alternateSpelling("/data/Pellucarion.bmp"), "/data/./Pellucarion.bmp");
    EXPECT_EQ(alternateSpelling("/Pellucarion.bmp"), "/./Pellucarion.bmp");
}

// What sway makes of a quoted argument received over IPC: the outer quotes go, backslashes
// stay, and a "$" is replaced unless one backslash (not two) stands before it.
std::string swayArgument(const QByteArray &arg)
{
    EXPECT_TRUE(arg.startsWith('"') && arg.endsWith('"'));
    const QByteArray inner = arg.mid(1, arg.size() - 2);
    bool escaped = false;
    for (qsizetype i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"') {
            EXPECT_TRUE(escaped) << "unescaped quote ends the argument early at " << i;
        }
        if (inner[i] == '$') {
            // A "$" is protected only when exactly one backslash precedes it, since two
            // backslashes are an escaped backslash; a "$" directly followed by a single quote is
            // also accepted.
            const bool skipped = i > 0 && inner[i - 1] == '\\' && !(i > 1 && inner[i - 2] == '\\');
            EXPECT_TRUE(skipped || (i + 1 < inner.size() && inner[i + 1] == '\'')) << "open to variable replacement at " << i;
        }
        // A backslash escapes the next byte only when it is not escaped itself, so a run of
        // backslashes alternates between escaping and escaped.
        escaped = inner[i] == '\\' && !escaped;
    }
    return inner.toStdString();
}

TEST(PathQuoting, SwayPathSurvivesUnquotingAndWordExpansion)
{
    for (const char *path : hostilePaths) {
        const QByteArray quoted = swayQuotedPath(path);
        SCOPED_TRACE(quoted.toStdString());
        const std::string word = swayArgument(quoted);
        EXPECT_EQ(word.find("  "), std::string::npos); // sway rewrites double spaces before wordexp
        wordexp_t w{};
        // WRDE_NOCMD: were the escaping wrong, this fails instead of running a command.
        ASSERT_EQ(wordexp(word.c_str(), &w, WRDE_NOCMD | WRDE_UNDEF), 0);
        // A single word shows that no unescaped space or other separator split the path.
        ASSERT_EQ(w.we_wordc, 1u);
        EXPECT_EQ(std::string(w.we_wordv[0]), std::string(path));
        wordfree(&w);
    }
}

TEST(PathQuoting, SwayRefusesControlCharacters)
{
    // No quoting is defined for control characters, so such paths raise DesktopError.
    EXPECT_THROW(swayQuotedPath("/tmp/new\nline.bmp"), DesktopError);
    EXPECT_THROW(swayQuotedPath("/tmp/tab\t.bmp"), DesktopError);
}

TEST(PathQuoting, SwayOutputNamesAreQuotedOrRefused)
{
    EXPECT_EQ(swayQuotedName(QStringLiteral("HDMI-A-1")), QByteArray("\"HDMI-A-1\""));
    EXPECT_EQ(swayQuotedName(QStringLiteral("Dell Inc. U2720Q 0x1")), QByteArray("\"Dell Inc. U2720Q 0x1\""));
    // Plain names are wrapped in double quotes, spaces and dots included; empty names and names
    // with a quote, "$", ";", a backslash or a newline are refused.
    for (const char *name : {"", "a\"b", "$mod", "a;exit", "back\\slash", "new\nline"})
        EXPECT_THROW(swayQuotedName(QString::fromUtf8(name)), DesktopError) << name;
}

struct ExpandCase {
    QStringList command;
    QStringList expected;
    // Left empty when a spanned picture changes nothing; commandSpans is then expected to be
    // false.
    QStringList spannedExpected = {}; // with a spanned picture; empty: the same as expected
};

class ExpandCommand : public ::testing::TestWithParam<ExpandCase> {};

// Each template is expanded once with only the primary picture and once with a spanned one. %f and
// %F become the path, and %% becomes %, while %x and a bare % stay as they are. A template without
// a substituted %f or %F gets the path appended, and an empty template stays empty. Without a
// spanned picture, %F takes the primary's file.
TEST_P(ExpandCommand, ReplacesPercentF)
{
    const ExpandCase &c = GetParam();
    EXPECT_EQ(expandCommand(c.command, QStringLiteral("/d/a b.bmp")), c.expected);
    EXPECT_EQ(expandCommand(c.command, QStringLiteral("/d/a b.bmp"), QStringLiteral("/d/all.bmp")),
              c.spannedExpected.isEmpty() ? c.expected : c.spannedExpected);
    EXPECT_EQ(commandSpans(c.command), !c.spannedExpected.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpandCommand,
    ::testing::Values(ExpandCase{{"feh", "--bg-scale", "%f"}, {"feh", "--bg-scale", "/d/a b.bmp"}},
                      ExpandCase{{"setter", "--file=%f", "--again=%f"}, {"setter", "--file=/d/a b.bmp", "--again=/d/a b.bmp"}},
                      ExpandCase{{"hsetroot", "-fill"}, {"hsetroot", "-fill", "/d/a b.bmp"}},
                      ExpandCase{{"echo", "100%%", "%f"}, {"echo", "100%", "/d/a b.bmp"}},
                      ExpandCase{{"echo", "%x", "50%"}, {"echo", "%x", "50%", "/d/a b.bmp"}},
                      // %F: one picture over every monitor; the primary's file while there is one.
                      ExpandCase{{"feh", "--no-xinerama", "--bg-fill", "%F"},
                                 {"feh", "--no-xinerama", "--bg-fill", "/d/a b.bmp"},
                                 {"feh", "--no-xinerama", "--bg-fill", "/d/all.bmp"}},
                      ExpandCase{{"set", "--primary=%f", "--all=%F"},
                                 {"set", "--primary=/d/a b.bmp", "--all=/d/a b.bmp"},
                                 {"set", "--primary=/d/a b.bmp", "--all=/d/all.bmp"}},
                      ExpandCase{{"echo", "%%F"}, {"echo", "%F", "/d/a b.bmp"}},
                      ExpandCase{{}, {}}));

TEST(PathQuoting, Utf8Check)
{
    // "\xc3\xa9" is a complete two-byte UTF-8 sequence, while "\xe9" alone is not.
    EXPECT_TRUE(isValidUtf8("/tmp/caf\xc3\xa9"));
    EXPECT_FALSE(isValidUtf8("/tmp/caf\xe9"));
}

} // namespace
