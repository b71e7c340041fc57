#pragma once
// Subcommands of pellucarion-diri-cli. Each lives in its own cmd_*.cpp: the table of its options
// and arguments (commandline/CommandLine.h) and the function that runs it, registered once:
//
//   const CliRegistration reg{{kProgram, "decode", "Decode a picture and write it as PNG", "...",
//                              {{'o', "output", Kind::File, "OUT.png", "the PNG to write", true}},
//                              {{"PICTURE", Kind::File, "the picture to decode"}}},
//                             runDecode};
//
// The one parser reads the arguments against the table first: --help, usage errors and every
// value's form are handled there. run() gets what it read and returns the exit status: 0 success,
// 1 failure of the operation, 2 usage error (use usageError()). A new option is one row of the
// table; a new command is one file.

#include "commandline/CommandLine.h"

#include <QStringList>
#include <QTextStream>
#include <memory>
#include <string>
#include <vector>

inline constexpr const char *kProgram = "pellucarion-diri-cli";
using cmdline::Kind;

struct CliCommand {
    cmdline::Table table;
    int (*run)(const cmdline::Arguments &args);
    QString (*epilog)() = nullptr; // more help after the options, made when asked
};

std::vector<CliCommand> &cliCommands();

struct CliRegistration {
    CliRegistration(cmdline::Table table, int (*run)(const cmdline::Arguments &), QString (*epilog)() = nullptr)
    {
        cliCommands().push_back({std::move(table), run, epilog});
    }
};

QTextStream &cliOut();
QTextStream &cliErr();
// Prints "pellucarion-diri-cli COMMAND: MESSAGE" and a hint to --help on stderr; returns 2.
int usageError(const char *command, const QString &message);
// Prints "pellucarion-diri-cli: MESSAGE" on stderr (one line); returns 1.
int failure(const QString &message);

// Writes data to path (the file-system bytes of an argument) through a locked temporary beside it,
// renamed over the old file once complete. Returns false with errno's reason in error.
bool writeFileBytes(const std::string &path, const QByteArray &data, QString *error);

class BitmapComposer;
// The composition the launcher set going for `compose`, if any; the caller owns it from then on.
std::unique_ptr<BitmapComposer> takeEarlyComposition();
