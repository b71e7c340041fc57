#pragma once
// Subcommands of pellucarion-diri-cli. Each lives in its own cmd_*.cpp: the table of its options
// and arguments (commandline/CommandLine.h) and the function that runs it, registered once:
//
//   const CliRegistration reg{{kProgram, "decode", QT_TRANSLATE_NOOP("Cli", "Decode a picture"), ...,
//                              {{'o', "output", Kind::File, "OUT.png", QT_TRANSLATE_NOOP("Cli", "the PNG to write"), true}},
//                              {{"PICTURE", Kind::File, "the picture to decode"}}},
//                             runDecode};
//
// The one parser reads the arguments against the table first: --help, usage errors and every
// value's form are handled there. run() gets what it read and returns the exit status: 0 success,
// 1 failure of the operation, 2 usage error (use usageError()). A new option is one row of the
// table; a new command is one file.

#include "commandline/CommandLine.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <string>
#include <vector>

// The tool's texts in the user's language: Cli::tr("..."), and QT_TRANSLATE_NOOP("Cli", ...) in the
// tables. Words a script may read (option names, "on" and "off" of autostart status) stay as they are.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

inline constexpr const char *kProgram = "pellucarion-diri-cli";
using cmdline::Kind;

struct CliCommand {
    cmdline::Table table;
    int (*run)(const cmdline::Arguments &args);
    QString (*epilog)() = nullptr; // more help after the options, made (and translated) when asked
};

std::vector<CliCommand> &cliCommands();

struct CliRegistration {
    CliRegistration(cmdline::Table table, int (*run)(const cmdline::Arguments &), QString (*epilog)() = nullptr)
    {
        cliCommands().push_back({std::move(table), run, epilog});
    }
};

// A path the program's libraries hand back (file-system bytes) as text for the user.
QString decodedPath(const std::string &bytes);

QTextStream &cliOut();
QTextStream &cliErr();
// Prints "pellucarion-diri-cli COMMAND: MESSAGE" and a hint to --help on stderr; returns 2.
int usageError(const char *command, const QString &message);
// Prints "pellucarion-diri-cli: MESSAGE" on stderr (one line); returns 1.
int failure(const QString &message);

// Writes data to path (the file-system bytes of an argument) through a locked temporary beside it,
// renamed over the old file once complete: as any tool makes a file (0666 less the umask, or the
// replaced file's mode), through a symbolic link. Returns false with errno's reason in error.
bool writeFileBytes(const std::string &path, const QByteArray &data, QString *error);

struct ConfigRecord;
struct OptionSetting;
struct ValueSetting;
// The rows of the opt-in calendar settings (settings/Options.h) for a command's table:
// --week-start DAY, --week-numbers, --no-week-numbers, --corner CORNER, --calendar-size PCT, ...,
// --months N, --calendar-font FAMILY, --title-colour #RRGGBB and the other colours.
std::vector<cmdline::Option> calendarOptions();
// The calendar flags given.
struct CalendarFlags {
    std::vector<const OptionSetting *> options;
    std::vector<const ValueSetting *> values;
    QString error; // a value refused, in words naming its flag; nothing is taken then
    bool empty() const { return options.empty() && values.empty(); }
    // Copies the given settings' values from one record to another.
    void copy(const ConfigRecord &from, ConfigRecord &to) const;
};
// Puts the values of those given into record. A colour must be #rrggbb, a font family installed.
CalendarFlags takeCalendarFlags(const cmdline::Arguments &args, ConfigRecord &record);

// --events SOURCE, repeatable: the event sources for this run instead of the saved EventSources.
cmdline::Option eventsOption();
// The sources given with --events, else the saved ones.
QStringList eventSources(const cmdline::Arguments &args);

// -v: the program's own log (the pd.* categories, debug included) goes to stderr.
void cliSetVerbose();
// Whether -v was given, before the command or after it.
bool cliVerbose();
Q_DECLARE_LOGGING_CATEGORY(lcCli) // pd.cli

class BitmapComposer;
// The composition the launcher set going for `compose`, if any; the caller owns it from then on.
std::unique_ptr<BitmapComposer> takeEarlyComposition();
