#pragma once
// A record of the files the program wrote into a directory, so that it later removes (or sweeps
// the temporaries of) those and only those, never a file that merely looks like one of its own.
// One file name a line, without directories. Needs no Qt.

#include <string>
#include <vector>

namespace fileio {

// The names in the record; empty when there is none. Lines that are not plain file names (empty,
// ".", "..", with a slash) are left out.
std::vector<std::string> readFileRecord(const std::string &recordPath);

// Replaces the record with names (duplicates once). False with errno set.
bool writeFileRecord(const std::string &recordPath, const std::vector<std::string> &names);

} // namespace fileio
