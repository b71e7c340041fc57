#include "wallpaper/MonitorFiles.h"

#include <algorithm>
#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t longestName = 64;

// "dir/Pellucarion.bmp" -> {"dir/", "Pellucarion"}
std::pair<std::string, std::string> dirAndStem(const std::string &primaryFile)
{
    const auto slash = primaryFile.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : primaryFile.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? primaryFile : primaryFile.substr(slash + 1);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0)
        name.resize(name.size() - 4);
    return {dir, name};
}

// A monitor's name as part of a file name: letters, digits, ".", "_" and "-" as they are,
// every other byte "_".
std::string fileNamePart(const QString &monitorName)
{
    std::string part;
    for (const char c : monitorName.toUtf8().toStdString()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        part += plain ? c : '_';
        if (part.size() == longestName)
            break;
    }
    return part.empty() ? std::string("monitor") : part;
}

} // namespace

std::string spannedFilePath(const std::string &primaryFile)
{
    const auto [dir, stem] = dirAndStem(primaryFile);
    return dir + stem + "-all.bmp";
}

std::vector<std::string> monitorFilePaths(const MonitorLayout &layout, const std::string &primaryFile)
{
    const auto [dir, stem] = dirAndStem(primaryFile);
    std::set<std::string> taken = {primaryFile, spannedFilePath(primaryFile)};
    std::vector<std::string> files;
    for (std::size_t i = 0; i < layout.monitors.size(); ++i) {
        if (i == layout.primaryIndex()) {
            files.push_back(primaryFile);
            continue;
        }
        const std::string part = fileNamePart(layout.monitors[i].name);
        std::string file = dir + stem + "-" + part + ".bmp";
        for (int n = 2; taken.count(file); ++n)
            file = dir + stem + "-" + part + "-" + std::to_string(n) + ".bmp";
        taken.insert(file);
        files.push_back(file);
    }
    return files;
}

void removeStaleMonitorFiles(const std::string &primaryFile, const std::vector<std::string> &keep)
{
    const auto [dir, stem] = dirAndStem(primaryFile);
    const std::string prefix = stem + "-";
    std::set<std::string> kept;
    for (const std::string &k : keep)
        kept.insert(fs::path(k).filename().string());
    std::error_code error;
    std::vector<fs::path> stale; // removed after the listing: a directory changed while read may skip names
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : fs::path(dir), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - 4, 4, ".bmp") != 0 || kept.count(name))
            continue;
        const fs::file_status status = it->symlink_status(error);
        if (error)
            break;
        if (fs::is_regular_file(status) || fs::is_symlink(status))
            stale.push_back(it->path());
    }
    for (const fs::path &file : stale) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}
