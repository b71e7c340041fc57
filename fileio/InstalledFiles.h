#pragma once
// Files installed with the program, found relative to its executable: <prefix>/bin/X and
// <prefix>/<libdir>/pellucarion-diri/..., the same layout in the build tree. Needs no Qt.

#include <string>

namespace fileio {

// The directory holding the running executable, absolute; empty when the kernel does not say
// (/proc not mounted, the executable deleted).
std::string executableDirectory();

// relative (such as "lib/pellucarion-diri/x.so") under the prefix of an executable in exeDir:
// exeDir/../relative. Empty when exeDir is not an absolute path: a module must never be looked up
// relative to the working directory, where anyone may have put one.
std::string installedFile(const std::string &exeDir, const std::string &relative);

// The same for the running executable.
std::string installedFile(const std::string &relative);

// The entry point `symbol` of the module installed at `relative`, loaded once by the caller and
// never unloaded (what a module hands out may outlive any caller). Null with error set: the
// system's reason it could not be loaded, or "PATH is of another build" when it lacks the entry.
void *installedModuleEntry(const std::string &relative, const char *symbol, std::string &error);

} // namespace fileio
