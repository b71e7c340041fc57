#pragma once
// Runs a check as a user whom file permissions bind. Root passes every permission check, so as
// root the check runs in a child process that has become the user "nobody"; as anyone else, in a
// child process as that user. Files the check makes are its own.

#include <functional>
#include <string>

namespace pdtest {

// Runs body in a child process; body returns "" when all is well, otherwise what went wrong.
// Returns the same, or why the child could not run or did not finish.
std::string asNormalUser(const std::function<std::string()> &body);

// A directory the user of asNormalUser may write into: mode 0777.
void openToEveryone(const std::string &dir);

} // namespace pdtest
