#pragma once
// Subcommands of pellucarion-diri-cli. Each lives in its own cmd_*.cpp and registers itself:
//
//   static const CliRegistration reg{"decode", "PICTURE -o OUT.png", "Decode a picture", runDecode};
//
// run() gets the arguments after the subcommand's name and returns the exit status:
// 0 success, 1 failure of the operation, 2 usage error (use usageError()).

#include <QLoggingCategory>
#include <QStringList>
#include <QTextStream>
#include <memory>
#include <string>
#include <vector>

struct CliCommand {
    const char *name;
    const char *synopsis; // arguments, for the usage line
    const char *summary;  // one line for the tool's --help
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

// -v: the program's own log (the pd.* categories, debug included) goes to stderr.
void cliSetVerbose();
bool cliVerbose();
Q_DECLARE_LOGGING_CATEGORY(lcCli) // pd.cli

class BitmapComposer;
// The composition the launcher set going for `compose`, if any; the caller owns it from then on.
std::unique_ptr<BitmapComposer> takeEarlyComposition();
