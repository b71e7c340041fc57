#include "Collection.h"

#include "platform/TimeLimit.h"
#include "settings/Config.h"
#include "wallpaper/Logging.h"

#include <QFile>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <mutex>
#include <set>

const std::array<const char *, 8> pictureExtensions = {"png", "tga", "tiff", "jpeg", "jfif", "pcx", "bmp", "jpg"};

namespace {

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

bool endsWithExtension(const std::string &name, const char *extension)
{
    const std::size_t n = std::strlen(extension);
    if (name.size() < n + 1 || name[name.size() - n - 1] != '.')
        return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (asciiLower(name[name.size() - n + i]) != extension[i])
            return false;
    }
    return true;
}

} // namespace

bool hasPictureExtension(const std::string &name)
{
    return std::any_of(pictureExtensions.begin(), pictureExtensions.end(),
                       [&](const char *e) { return endsWithExtension(name, e); });
}

namespace {

// Names compare as the window shows them (decoded from the locale's encoding), case-insensitively;
// equal texts fall back to the bytes so that the order never depends on the directory's.
struct SortKey {
    QString text;
    const std::string *bytes;
};

SortKey sortKey(const std::string &name) { return {QFile::decodeName(QByteArray::fromStdString(name)), &name}; }

bool keyLess(const SortKey &a, const SortKey &b)
{
    const int c = a.text.compare(b.text, Qt::CaseInsensitive);
    if (c != 0)
        return c < 0;
    return *a.bytes < *b.bytes;
}

} // namespace

bool collectionLess(const std::string &a, const std::string &b) { return keyLess(sortKey(a), sortKey(b)); }

std::vector<std::string> scanCollection(const std::string &directoryText)
{
    std::vector<std::string> names;
    if (directoryText.empty())
        return names;
    DIR *dir = opendir(directoryText.c_str());
    if (!dir)
        return names;
    std::vector<std::string> entries;
    while (const dirent *e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            entries.emplace_back(e->d_name);
    }
    closedir(dir);
    // One search per extension, in table order; a name ends in at most one of them.
    for (const char *extension : pictureExtensions) {
        for (const std::string &name : entries) {
            if (endsWithExtension(name, extension))
                names.push_back(name);
        }
    }
    // Each name is decoded once, not at every comparison: collections of thousands of files.
    std::vector<SortKey> keys;
    keys.reserve(names.size());
    for (const std::string &name : names)
        keys.push_back(sortKey(name));
    std::sort(keys.begin(), keys.end(), keyLess);
    std::vector<std::string> sorted;
    sorted.reserve(keys.size());
    for (const SortKey &k : keys)
        sorted.push_back(*k.bytes);
    return sorted;
}

int findCurrentImage(const std::vector<std::string> &names, const std::string &directoryText,
                     const std::string &currentImage)
{
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (joinPath(directoryText, names[i]) == currentImage)
            return int(i);
    }
    return -1;
}

int randomIndex(std::size_t count)
{
    if (count == 0)
        return -1;
    return int(std::size_t(std::rand()) % count);
}

namespace {
std::mutex stuckMutex;
std::set<std::string> stuckDirectories; // listings that outlived their time limit and still run
} // namespace

std::optional<std::vector<std::string>> scanCollectionWithin(const std::string &directoryText, int ms)
{
    {
        std::lock_guard lock(stuckMutex);
        if (stuckDirectories.count(directoryText))
            return std::nullopt;
    }
    auto finished = std::make_shared<bool>(false); // guarded by stuckMutex
    auto names = runWithin<std::vector<std::string>>(ms, [directoryText, finished] {
        std::vector<std::string> listed = scanCollection(directoryText);
        std::lock_guard lock(stuckMutex);
        *finished = true;
        stuckDirectories.erase(directoryText);
        return listed;
    });
    if (!names) {
        std::lock_guard lock(stuckMutex);
        if (!*finished)
            stuckDirectories.insert(directoryText);
        qCWarning(lcCollection) << "listing" << QFile::decodeName(QByteArray::fromStdString(directoryText))
                                << "took longer than" << ms << "ms; given up";
    }
    return names;
}
