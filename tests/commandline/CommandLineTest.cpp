// The one parser every command goes through: each form of an option and its value reads the same.
#include "commandline/CommandLine.h"

#include <gtest/gtest.h>

using namespace cmdline;

namespace {

// Tests the shared command-line parser against one table: a required output option with short and
// long names, a size, a date, a word limited to two corners, and three flags, plus a required
// PICTURE and an optional EXTRA. Parameterised suites check that every spelling of an option
// yields the same value, and that each bad input gives one exact message and the right
// unknown-option bit. Separate tests cover where help wins, which of two flags was given last,
// case folding of words, size limits, the usage line and byte round trips.
const Table table{"tool", "cmd", "", "",
                  {{'o', "output", Kind::File, "FILE", "", true},
                   {0, "size", Kind::Size, "WxH", ""},
                   {0, "date", Kind::Date, "YYYY-MM-DD", ""},
                   {0, "corner", Kind::Word, "CORNER", "", false, {"top-left", "top-right"}},
                   {'v', "verbose", Kind::Flag, nullptr, ""},
                   {0, "stretch", Kind::Flag, nullptr, ""},
                   {0, "no-stretch", Kind::Flag, nullptr, ""}},
                  {{"PICTURE", Kind::File, ""}, {"EXTRA", Kind::Text, "", true}}};

// Splitting on single spaces and dropping empty parts means no argument can be empty or hold a
// space, so an empty value can only come from the = form, as in "--output= -o x".
QStringList split(const char *text)
{
    return QString::fromUtf8(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// size defaults to an empty string because value() of an option never given is expected to compare
// equal to "".
struct Form {
    const char *args;
    const char *output;  // the value of --output read
    const char *picture; // the first positional
    const char *size = "";
};

// Each Form is parsed with the shared table and must run, giving the expected output, first
// positional and size.
class Forms : public ::testing::TestWithParam<Form> {};

TEST_P(Forms, ReadTheSame)
{
    const Form &f = GetParam();
    const Parsed p = parse(table, split(f.args));
    ASSERT_EQ(p.outcome, Parsed::Run) << p.error.toStdString();
    EXPECT_EQ(p.arguments.value("output"), QString::fromUtf8(f.output));
    EXPECT_EQ(p.arguments.positionals().value(0), QString::fromUtf8(f.picture));
    EXPECT_EQ(p.arguments.value("size"), QString::fromUtf8(f.size));
}

// "-oout" glues a short option to its value, "--" makes every later word a positional even with a
// dash, a lone "-" is a positional, and when -o is repeated the last value ("b") is kept.
INSTANTIATE_TEST_SUITE_P(
    Parser, Forms,
    ::testing::Values(Form{"pic -o out", "out", "pic"}, Form{"pic --output out", "out", "pic"},
                      Form{"pic --output=out", "out", "pic"}, Form{"pic -oout", "out", "pic"},
                      Form{"-o out pic", "out", "pic"}, Form{"--output=out -- -pic", "out", "-pic"},
                      Form{"-o out -- --size 1x1", "out", "--size"}, Form{"- -o out", "out", "-"},
                      // A value may begin with a dash; an = value may be empty or hold another =.
                      Form{"pic -o -out", "-out", "pic"}, Form{"pic --output=a=b", "a=b", "pic"},
                      Form{"pic --output= -o x", "x", "pic"}, Form{"pic -o a -o b", "b", "pic"},
                      Form{"pic -o out --size 64x48", "out", "pic", "64x48"},
                      Form{"pic -o out --size=64X48", "out", "pic", "64X48"}));

// unknownOption defaults to false, so only the four cases naming an unrecognised option set it.
struct Refusal {
    const char *args;
    const char *error;
    bool unknownOption = false;
};

class Refusals : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refusals, SayWhy)
{
    const Refusal &r = GetParam();
    const Parsed p = parse(table, split(r.args));
    ASSERT_EQ(p.outcome, Parsed::UsageError);
    EXPECT_EQ(p.error.toStdString(), r.error);
    EXPECT_EQ(p.unknownOption, r.unknownOption);
}

// 32767x8193 fails only on area: 32767 * 8193 = 268460031, above 268435456. Cases are named by
// index because the argument strings hold characters a test name cannot.
INSTANTIATE_TEST_SUITE_P(
    Parser, Refusals,
    ::testing::Values(
        Refusal{"pic -o out --bogus", "unknown option '--bogus'", true},
        Refusal{"pic -o out --bogus=1", "unknown option '--bogus=1'", true},
        Refusal{"pic -o out -x", "unknown option '-x'", true},
        Refusal{"pic -o out -vv", "unknown option '-vv'", true},
        Refusal{"pic -o out --verbose=yes", "--verbose takes no value"},
        Refusal{"pic -o", "option '-o' needs a file name"},
        Refusal{"pic --output", "option '--output' needs a file name"},
        Refusal{"pic -o out --size", "--size takes WIDTHxHEIGHT, each 1 to 32767, at most 268435456 pixels in all"},
        Refusal{"pic -o out --size=0x5", "--size takes WIDTHxHEIGHT, each 1 to 32767, at most 268435456 pixels in all"},
        Refusal{"pic -o out --size 32768x1", "--size takes WIDTHxHEIGHT, each 1 to 32767, at most 268435456 pixels in all"},
        Refusal{"pic -o out --size 32767x8193", "--size takes WIDTHxHEIGHT, each 1 to 32767, at most 268435456 pixels in all"},
        Refusal{"pic -o out --size -5x5", "--size takes WIDTHxHEIGHT, each 1 to 32767, at most 268435456 pixels in all"},
        Refusal{"pic -o out --date 2026-02-30", "--date takes a date as YYYY-MM-DD"},
        Refusal{"pic -o out --corner middle", "--corner takes top-left or top-right"},
        Refusal{"pic -o out --corner", "--corner takes top-left or top-right"},
        Refusal{"-o out", "no PICTURE given"},
        Refusal{"pic", "the option --output FILE is missing"},
        Refusal{"a b c -o out", "too many arguments ('c')"},
        // Help first in line wins over what follows, an error before it does not.
        Refusal{"pic -o out --bogus --help", "unknown option '--bogus'", true}),
    [](const ::testing::TestParamInfo<Refusal> &info) { return "case" + std::to_string(info.index); });

// A usage error earlier on the line beats a later -h, and a --help that is consumed as -o's value
// or that follows -- is no request for help.
TEST(Parser, HelpWhereverItStandsUnlessAnErrorCameFirst)
{
    for (const char *args : {"--help", "-h", "pic --help", "pic -o out -h"})
        EXPECT_EQ(parse(table, split(args)).outcome, Parsed::Help) << args;
    // After an option that needs a value, --help is that value; after --, a positional.
    for (const char *args : {"pic -o out --size=bad -h", "-o --help", "-- x --help -o out"})
        EXPECT_EQ(parse(table, split(args)).outcome, Parsed::UsageError) << args;
}

// lastGiven reports whichever listed flag came last on the line, or nullptr when none was given.
TEST(Parser, TheLastOfTwoFlagsCounts)
{
    EXPECT_STREQ(parse(table, split("p -o o --stretch --no-stretch")).arguments.lastGiven({"stretch", "no-stretch"}),
                 "no-stretch");
    EXPECT_STREQ(parse(table, split("p -o o --no-stretch --stretch")).arguments.lastGiven({"stretch", "no-stretch"}),
                 "stretch");
    EXPECT_EQ(parse(table, split("p -o o")).arguments.lastGiven({"stretch", "no-stretch"}), nullptr);
}

// A word in any letter case is the table's word.
TEST(Parser, WordsInAnyCaseReadAsTheTableSpellsThem)
{
    // "ON" and "Top-Left" fold to the table's spelling, but "of" is refused, so a word must match
    // in full and a prefix is not enough.
    const Table words{"tool", "cmd", "", "", {{0, "corner", Kind::Word, "CORNER", "", false, {"top-left", "top-right"}}},
                      {{"ACTION", Kind::Word, "", false, {"on", "off"}}}};
    const Parsed p = parse(words, split("ON --corner=Top-Left"));
    ASSERT_EQ(p.outcome, Parsed::Run) << p.error.toStdString();
    EXPECT_EQ(p.arguments.positionals(), QStringList{"on"});
    EXPECT_EQ(p.arguments.value("corner"), QStringLiteral("top-left"));
    EXPECT_EQ(parse(words, split("of")).error.toStdString(), "unknown argument 'of'");
}

// 32767x8192 = 268427264 fits the limit; 16384x16385 = 268451840 does not, although neither side
// exceeds 32767.
TEST(Parser, SizeLimitsAreTheSameForOptionsAndArguments)
{
    QSize s;
    EXPECT_TRUE(parseSize(QStringLiteral("32767x8192"), s));
    EXPECT_EQ(s, QSize(32767, 8192));
    EXPECT_TRUE(parseSize(QStringLiteral("1x1"), s));
    // A sign, a missing side, a lone number, or a leading zero with a trailing space are all
    // refused, not trimmed.
    for (const char *bad : {"32768x1", "1x32768", "0x1", "32767x8193", "16384x16385", "x5", "5x", "5", "05x5 ", "+5x5"})
        EXPECT_FALSE(parseSize(QString::fromLatin1(bad), s)) << bad;
}

TEST(Parser, UsageLine)
{
    // Required positionals come first, optional ones in brackets, then each required option with
    // its metavariable, then [OPTIONS].
    EXPECT_EQ(usage(table), QStringLiteral("tool cmd PICTURE [EXTRA] -o FILE [OPTIONS]"));
}

// Every byte string comes back as it went in; text that is UTF-8 reads as that text.
TEST(Bytes, RoundTrip)
{
    // Byte 0 is skipped because c_str() would end the string before it.
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, char(b));
        EXPECT_EQ(toBytes(fromBytes(one.c_str())), one) << b;
    }
    // Sequences that are not valid UTF-8 must still come back byte for byte; valid ones decode to
    // their characters, and the stray byte in "caf" plus one byte becomes exactly one QChar.
    for (const char *s : {"caf\xe9.jpg", "\xed\xa0\x80 surrogate", "\xc0\xaf overlong", "\xf4\x90\x80\x80 too high",
                          "\xe2\x82", "ok \xe2\x82\xac \xf0\x9f\x98\x80", "\xff\xfe"})
        EXPECT_EQ(toBytes(fromBytes(s)), std::string(s)) << s;
    EXPECT_EQ(fromBytes("\xe2\x82\xac"), QString(QChar(0x20AC)));
    EXPECT_EQ(fromBytes("caf\xe9").size(), 4);
}

} // namespace
