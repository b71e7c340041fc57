/*
 * Derives the file names of the per-monitor, spanned and dark-style wallpapers from the primary
 * wallpaper path, all in the primary's directory. It also keeps a record file there of the extra
 * files written. recordMonitorFiles adds names before files are written, and
 * removeStaleMonitorFiles later deletes only recorded names outside keep. The record holds bare
 * file names, which are joined back to the primary's directory.
 */
#include "wallpaper/MonitorFiles.h"

#include "fileio/FileRecord.h"
#include "settings/Config.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// Caps a monitor's part of a file name at 64 bytes, however long the monitor's name.
constexpr std::size_t longestName = 64;

// "dir/Pellucarion.bmp" -> {"dir/", "Pellucarion"}
std::pair<std::string, std::string> dirAndStem(const std::string &primaryFile)
{
    // Only '/' separates: with no slash the directory is empty and the whole string is the name.
    const auto slash = primaryFile.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : primaryFile.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? primaryFile : primaryFile.substr(slash + 1);
    // Only a trailing ".bmp" on a longer name is cut: "x.png" stays "x.png", and a bare ".bmp"
    // stays whole.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".bmp") == 0)
        name.resize(name.size() - 4);
    return {dir, name};
}

// A monitor's name as part of a file name: letters, digits, ".", "_" and "-" as they are,
// every other byte "_".
std::string fileNamePart(const QString &monitorName)
{
    std::string part;
    // Works on UTF-8 bytes, so a non-ASCII character becomes one '_' per byte: "é" gives "__".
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

std::string darkFilePath(const std::string &primaryFile)
{
    const auto [dir, stem] = dirAndStem(primaryFile);
    return dir + stem + "-dark.bmp";
}

std::vector<std::string> monitorFilePaths(const MonitorLayout &layout, const std::string &primaryFile,
                                          const std::vector<std::string> &reserved)
{
    const auto [dir, stem] = dirAndStem(primaryFile);
    // A monitor called "dark" must not take the dark style's file.
    std::set<std::string> taken = {primaryFile, spannedFilePath(primaryFile), darkFilePath(primaryFile),
                                   spannedFilePath(darkFilePath(primaryFile))};
    // Reserved names join the clash set, which keeps the dark files clear of the light ones.
    taken.insert(reserved.begin(), reserved.end());
    std::vector<std::string> files;
    for (std::size_t i = 0; i < layout.monitors.size(); ++i) {
        if (i == layout.primaryIndex()) {
            files.push_back(primaryFile);
            continue;
        }
        const std::string part = fileNamePart(layout.monitors[i].name);
        std::string file = dir + stem + "-" + part + ".bmp";
        // Tries -2, -3 and so on until a name is free. Two monitors named HDMI-1 give P-HDMI-1.bmp
        // and P-HDMI-1-2.bmp, and a monitor named "all" gets P-all-2.bmp instead of the spanned
        // file.
        for (int n = 2; taken.count(file); ++n)
            file = dir + stem + "-" + part + "-" + std::to_string(n) + ".bmp";
        taken.insert(file);
        files.push_back(file);
    }
    return files;
}

std::string monitorRecordPath(const std::string &primaryFile)
{
    // With no directory in primaryFile, the record name stands alone, relative to the working
    // directory.
    return dirAndStem(primaryFile).first + monitorRecordFileName;
}

bool recordMonitorFiles(const std::string &primaryFile, const std::vector<std::string> &files)
{
    const std::string record = monitorRecordPath(primaryFile);
    // Only bare file names are stored and compared, so duplicates are judged by name alone; the
    // primary file is never recorded.
    std::vector<std::string> names = fileio::readFileRecord(record);
    const std::size_t known = names.size();
    for (const std::string &file : files)
        if (!file.empty() && file != primaryFile
            && std::find(names.begin(), names.end(), fs::path(file).filename().string()) == names.end())
            names.push_back(fs::path(file).filename().string());
    // When nothing new was added, the record is not rewritten and the call counts as success.
    return names.size() == known || fileio::writeFileRecord(record, names);
}

void removeStaleMonitorFiles(const std::string &primaryFile, const std::vector<std::string> &keep)
{
    const std::string dir = dirAndStem(primaryFile).first;
    const std::string record = monitorRecordPath(primaryFile);
    const std::string primaryName = fs::path(primaryFile).filename().string();
    std::vector<std::string> kept;
    for (const std::string &k : keep)
        if (!k.empty() && k != primaryFile)
            kept.push_back(fs::path(k).filename().string());
    // The new record starts from keep, so kept files are listed even if they were not before.
    std::vector<std::string> left = kept;
    for (const std::string &name : fileio::readFileRecord(record)) {
        if (name == primaryName || std::find(kept.begin(), kept.end(), name) != kept.end())
            continue;
        const fs::path file = fs::path(dir.empty() ? "." : dir) / name;
        std::error_code error;
        // symlink_status does not follow links, so a link is removed itself, not its target. A
        // remove that fails without an error, as for a file already gone, drops the name.
        const fs::file_status status = fs::symlink_status(file, error);
        // Gone already, or a directory in its place (no file of ours): out of the record.
        if (!fs::is_regular_file(status) && !fs::is_symlink(status))
            continue;
        // What cannot go now stays in the record for the next time.
        if (!fs::remove(file, error) && error)
            left.push_back(name);
    }
    fileio::writeFileRecord(record, left);
}
