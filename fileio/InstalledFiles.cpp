#include "fileio/InstalledFiles.h"

#include <dlfcn.h>
#include <unistd.h>

namespace fileio {

std::string executableDirectory()
{
    char self[4096];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0 || std::size_t(n) >= sizeof self - 1 || self[0] != '/')
        return {};
    std::string path(self, std::size_t(n));
    // A deleted executable is named "/path (deleted)": its directory is no place to trust.
    constexpr char deleted[] = " (deleted)";
    if (path.size() > sizeof deleted - 1 && path.compare(path.size() - (sizeof deleted - 1), sizeof deleted - 1, deleted) == 0)
        return {};
    path.resize(path.rfind('/'));
    return path.empty() ? std::string("/") : path;
}

std::string installedFile(const std::string &exeDir, const std::string &relative)
{
    if (exeDir.empty() || exeDir[0] != '/')
        return {};
    return exeDir + (exeDir.back() == '/' ? "../" : "/../") + relative;
}

std::string installedFile(const std::string &relative)
{
    return installedFile(executableDirectory(), relative);
}

void *installedModuleEntry(const std::string &relative, const char *symbol, std::string &error)
{
    // Beside the program as installed, the same in the build tree; never a relative path, which
    // would be looked up in the working directory.
    const std::string path = installedFile(relative);
    if (path.empty()) {
        error = "no absolute path to " + relative + ": /proc/self/exe is unreadable";
        return nullptr;
    }
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char *why = ::dlerror();
        error = why ? why : path;
        return nullptr;
    }
    void *entry = ::dlsym(handle, symbol);
    if (!entry)
        error = path + " is of another build";
    return entry;
}

} // namespace fileio
