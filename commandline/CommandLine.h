#pragma once
// One grammar for the command lines of both programs. Each command is a table of its options and
// positional arguments; one parser reads every table, so `--opt value`, `--opt=value`, `-o value`,
// `-oVALUE` and `--` behave the same everywhere. --help, the man pages and the shell completion
// are written from the same tables (Generators.h), so they cannot drift apart.
//
// The texts of a table (summary, description, each option's help) are English, marked with
// QT_TRANSLATE_NOOP("Cli", ...): --help and the parser's messages show them in the user's language
// (translations/), the man pages and the completion stay English. Names, value names and words
// are the same in every language.

#include "fileio/Limits.h"

#include <QDate>
#include <QSize>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <string>
#include <vector>

namespace cmdline {

// What a value is: the parser checks it, the completion offers it.
enum class Kind {
    Flag,      // no value
    File,      // a path
    Directory, // a path to a directory
    Size,      // WIDTHxHEIGHT, the same limits everywhere (kMaxSide, kMaxPixels)
    Date,      // YYYY-MM-DD
    Locale,    // a locale name, e.g. de_DE
    Word,      // one of Option::words / Positional::words, in any letter case; read as the table spells it
    Text,      // anything
};

// Every size on a command line: a BMP and QImage side, and the decoder's cap on pixels.
inline constexpr int kMaxSide = limits::kMaxSizeSide;
inline constexpr qint64 kMaxPixels = limits::kMaxSizePixels;

struct Option {
    char shortName;          // '\0' for none
    const char *name;        // the long name, without the dashes
    Kind kind;
    const char *valueName;   // the value in usage and help ("FILE", "WxH"); null for a flag
    const char *help;        // one line, QT_TRANSLATE_NOOP("Cli", ...)
    bool required = false;
    std::vector<const char *> words = {};
    bool hidden = false;     // read, but in no help, man page or completion
};

struct Positional {
    const char *name;        // "PICTURE"
    Kind kind;
    const char *help;
    bool optional = false;
    std::vector<const char *> words = {};
};

struct Table {
    const char *program;     // "pellucarion-diri-cli"
    const char *command;     // "compose"; null for a program without commands
    const char *summary;     // one line, for the list of commands
    const char *description; // the help's text, lines of at most 100 characters; paragraphs
                             // separated by blank lines
    std::vector<Option> options;
    std::vector<Positional> positionals;
    bool hidden = false;     // left out of the lists, the man page and the completion
    const char *more = nullptr; // paragraphs after the options, in the help and the man page
};

// -h, --help: every table has it.
const Option &helpOption();

class Arguments {
public:
    bool isSet(const char *name) const;
    // The value given last, or a null string.
    QString value(const char *name) const;
    // Every value given, in order, for an option that may be repeated.
    QStringList values(const char *name) const;
    // The value as the bytes it came as (for paths).
    std::string bytes(const char *name) const;
    QSize size(const char *name) const;
    QDate date(const char *name) const;
    // Of the options named, the one given last (--stretch, --no-stretch); null when none was.
    const char *lastGiven(std::initializer_list<const char *> names) const;
    const QStringList &positionals() const { return m_positionals; }
    std::string positionalBytes(int i) const;

private:
    friend struct Parser;
    std::vector<std::pair<std::string, QString>> m_values; // flags with an empty value
    QStringList m_positionals;
};

struct Parsed {
    enum Outcome { Run, Help, UsageError } outcome = Run;
    Arguments arguments;
    QString error;            // UsageError: what was wrong
    bool unknownOption = false;
};

Parsed parse(const Table &table, const QStringList &args);

// "Usage: program command PICTURE -o FILE [OPTIONS]" without the "Usage: ".
QString usage(const Table &table);
// The whole --help text, in the user's language.
QString helpText(const Table &table);
// The lines of --help that list these options ("  -o, --output FILE   the PNG to write").
QString optionLines(const std::vector<Option> &options);
// A table's text in the user's language.
QString translated(const char *text);

// WIDTHxHEIGHT within kMaxSide and kMaxPixels.
bool parseSize(const QString &text, QSize &size);

// A command-line argument as text, and back to the exact bytes it came as: bytes that are not
// UTF-8 ride in the text as lone surrogates U+DC80..U+DCFF, one per byte, so any path survives.
QString fromBytes(const char *bytes);
std::string toBytes(const QString &arg);

} // namespace cmdline
