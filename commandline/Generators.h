#pragma once
// The man page and the bash and zsh completion of a program, written from its command tables.

#include "commandline/CommandLine.h"

#include <utility>
#include <vector>

namespace cmdline {

struct Program {
    const char *name;         // "pellucarion-diri-cli"
    const char *summary;      // the man page's NAME line
    const char *version;      // "Pellucarion Diri 1.0"
    const char *description;  // paragraphs separated by blank lines
    // A program with commands lists one table per command; one without has one table whose
    // command is null.
    std::vector<const Table *> commands;
    // Options of the program itself, instead of a command (--version).
    std::vector<Option> programOptions;
    // Further man page sections: title and paragraphs ("EXIT STATUS", "FILES", "SEE ALSO").
    std::vector<std::pair<const char *, const char *>> sections;
    // Options before a command, which then runs with them (-v).
    std::vector<Option> leadingOptions = {};
};

QString manPage(const Program &program);
QString bashCompletion(const Program &program);
QString zshCompletion(const Program &program);

} // namespace cmdline
