#include "fileio/InstalledFiles.h"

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

} // namespace fileio
