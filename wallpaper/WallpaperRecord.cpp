/*
 * Stores and reads back the record of a wallpaper setting as plain text: a head line "set SECONDS
 * composed|reused DESKTOP", then the fingerprint verbatim to the end. filesFingerprint builds that
 * fingerprint from each file's stat data, and fingerprintField keeps free text in one line, so the
 * head line's newline is the only split the reader needs.
 */
#include "wallpaper/WallpaperRecord.h"

#include "fileio/AtomicFile.h"
#include "fileio/Io.h"
#include "settings/Product.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

// A fingerprint of a few dozen monitors' lines; anything far larger is not a record of ours.
constexpr std::size_t largestRecord = 64 * 1024;
constexpr char setPrefix[] = "set ";

std::string baseName(const std::string &path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string wallpaperRecordPath(const std::string &primaryFile)
{
    const auto slash = primaryFile.rfind('/');
    // With no slash, the bare record name is returned, relative to the working directory.
    return (slash == std::string::npos ? std::string() : primaryFile.substr(0, slash + 1)) +
           product::wallpaperRecordFileName;
}

std::string fingerprintField(const std::string &text)
{
    std::string out;
    for (const char c : text) {
        // Escaping the backslash too keeps a real "\n" in a name apart from an escaped line break.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string filesFingerprint(const std::vector<std::string> &files)
{
    std::string out;
    for (const std::string &file : files) {
        out += "file " + fingerprintField(baseName(file));
        struct stat st;
        // A failed stat and a non-regular file both read as missing, so either differs from a
        // present file's line.
        if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
            out += " missing\n";
            continue;
        }
        // For example "file a.bmp 1200 17.5 42": size, then modification seconds.nanoseconds (not
        // zero-padded), then inode.
        out += ' ' + std::to_string(st.st_size) + ' ' + std::to_string(st.st_mtim.tv_sec) + '.' +
               std::to_string(st.st_mtim.tv_nsec) + ' ' + std::to_string(st.st_ino) + '\n';
    }
    return out;
}

std::optional<WallpaperRecord> readWallpaperRecord(const std::string &path)
{
    // "set SECONDS composed|reused DESKTOP", then the fingerprint.
    std::string text;
    // Reading one byte past the limit is what lets an oversized file be told apart and refused.
    if (!fileio::readFileHead(path, text, largestRecord + 1) || text.size() > largestRecord)
        return std::nullopt;
    const auto end = text.find('\n');
    if (end == std::string::npos || text.compare(0, sizeof setPrefix - 1, setPrefix) != 0)
        return std::nullopt;
    const std::string head = text.substr(sizeof setPrefix - 1, end - (sizeof setPrefix - 1));
    WallpaperRecord record;
    char *rest = nullptr;
    record.setAt = std::strtoll(head.c_str(), &rest, 10);
    const std::string how = rest && *rest == ' ' ? std::string(rest + 1) : std::string();
    const auto space = how.find(' ');
    const std::string word = how.substr(0, space);
    // strtoll leaves rest at the start when no digits are found, so a head without a number is
    // refused.
    if (rest == head.c_str() || (word != "reused" && word != "composed"))
        return std::nullopt;
    record.reused = word == "reused";
    // The desktop is everything after the word, spaces included.
    record.desktop = space == std::string::npos ? std::string() : how.substr(space + 1);
    record.fingerprint = text.substr(end + 1);
    return record;
}

bool writeWallpaperRecord(const std::string &path, const WallpaperRecord &record)
{
    std::string desktop = record.desktop;
    // A line break in the name would end the head line early, and the reader would take the rest
    // as fingerprint.
    for (char &c : desktop)
        if (c == '\n')
            c = ' ';
    const std::string text = setPrefix + std::to_string(record.setAt) + (record.reused ? " reused " : " composed ") +
                             desktop + '\n' + record.fingerprint;
    return fileio::replaceFile(path, text.data(), text.size(), fileio::FileKind::Settings);
}
