#pragma once
// Subcommands of pellucarion-diri-cli. Each lives in its own cmd_*.cpp and registers itself:
//
//   static const CliRegistration reg{"decode", "PICTURE -o OUT.png",
//                                    QT_TRANSLATE_NOOP("Cli", "Decode a picture"), runDecode};
//
// run() gets the arguments after the subcommand's name and returns the exit status:
// 0 success, 1 failure of the operation, 2 usage error (use usageError()).

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <string>
#include <vector>

// The tool's texts in the user's language: Cli::tr("..."). Words a script may read (option names,
// "on" and "off" of autostart status) stay as they are.
struct Cli {
    Q_DECLARE_TR_FUNCTIONS(Cli)
};

struct CliCommand {
    const char *name;
    const char *synopsis; // arguments, for the usage line
    const char *summary;  // one line for the tool's --help, marked with QT_TRANSLATE_NOOP("Cli", ...)
    int (*run)(const QStringList &args);
};

std::vector<CliCommand> &cliCommands();

struct CliRegistration {
    CliRegistration(const char *name, const char *synopsis, const char *summary, int (*run)(const QStringList &))
    {
        cliCommands().push_back({name, synopsis, summary, run});
    }
};

// A command-line argument as text, and back to the exact bytes it came as: use cliBytes() for
// every path handed to the program's libraries (names that are not UTF-8 survive).
QString cliArgument(const char *bytes);
std::string cliBytes(const QString &arg);

QTextStream &cliOut();
QTextStream &cliErr();
// Prints "pellucarion-diri-cli COMMAND: MESSAGE" and a hint to --help on stderr; returns 2.
int usageError(const char *command, const QString &message);
// Prints "pellucarion-diri-cli: MESSAGE" on stderr (one line); returns 1.
int failure(const QString &message);

struct ConfigRecord;
struct OptionSetting;
// The flags of the opt-in calendar settings: --week-start DAY, --week-numbers, --no-week-numbers,
// --corner CORNER, --calendar-size PERCENT (a word also as --flag=WORD). When args[i] is one, its
// value goes into record, i steps past its word, and the setting is returned; otherwise null, with
// *error saying what is wrong when it was such a flag with a wrong or missing word.
const OptionSetting *takeOptionFlag(const QStringList &args, int &i, ConfigRecord &record, QString *error);
// Their lines for a command's --help, each default described by defaults.
QString optionFlagsHelp(const QString &defaults);

class BitmapComposer;
// The composition the launcher set going for `compose`, if any; the caller owns it from then on.
std::unique_ptr<BitmapComposer> takeEarlyComposition();
