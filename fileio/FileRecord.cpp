#include "fileio/FileRecord.h"

#include <cerrno>
#include <unistd.h>

#include "fileio/AtomicFile.h"
#include "fileio/Io.h"

#include <algorithm>
#include <sstream>

namespace fileio {

namespace {

// A record of a few dozen monitors' files; anything far larger is not one.
constexpr std::size_t kLargestRecord = 64 * 1024;

bool plainName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos;
}

} // namespace

std::vector<std::string> readFileRecord(const std::string &recordPath)
{
    std::string text;
    std::vector<std::string> names;
    if (!readFileHead(recordPath, text, kLargestRecord))
        return names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (plainName(line) && std::find(names.begin(), names.end(), line) == names.end())
            names.push_back(line);
    return names;
}

bool writeFileRecord(const std::string &recordPath, const std::vector<std::string> &names)
{
    // Nothing to remember: no record lies about in the data folder (one monitor never has one).
    if (names.empty())
        return ::unlink(recordPath.c_str()) == 0 || errno == ENOENT;
    std::string text;
    std::vector<std::string> written;
    for (const std::string &name : names) {
        if (!plainName(name) || name.find('\n') != std::string::npos
            || std::find(written.begin(), written.end(), name) != written.end())
            continue;
        written.push_back(name);
        text += name + '\n';
    }
    return replaceFile(recordPath, text.data(), text.size(), FileKind::Settings);
}

} // namespace fileio
