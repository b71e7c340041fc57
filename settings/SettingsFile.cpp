/*
 * Finds one key's raw value in an INI file's [General] part by scanning lines: blank and comment
 * lines are skipped, and each section header decides whether the lines after it count.
 */
#include "settings/SettingsFile.h"

#include <fstream>

namespace settingsfile {

namespace {

std::string trimmed(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

} // namespace

std::optional<std::string> rawIniValue(const std::string &file, const std::string &key)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::optional<std::string> value;
    bool general = true; // lines before any section belong to [General]
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = trimmed(line);
        if (t.empty() || t[0] == ';' || t[0] == '#')
            continue;
        // Only an exact "[General]" header reopens the part; any other header closes it.
        if (t[0] == '[') {
            general = t == "[General]";
            continue;
        }
        const auto eq = t.find('=');
        // Key names must match exactly, and a later duplicate overwrites an earlier one, so the
        // last wins.
        if (general && eq != std::string::npos && trimmed(t.substr(0, eq)) == key)
            value = trimmed(t.substr(eq + 1));
    }
    return value;
}

} // namespace settingsfile
