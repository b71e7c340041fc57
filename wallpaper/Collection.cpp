#include "Collection.h"

#include "fileio/TimeLimit.h"
#include "settings/Config.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"
#include "wallpaper/Logging.h"

#include <QFile>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <utility>

const std::array<const char *, 14> pictureExtensions = {"png", "tga", "tiff", "jpeg", "jfif", "pcx", "bmp",
                                                        "jpg", "tif", "webp", "avif", "heic", "heif", "jxl"};
const char *const includeSubfoldersKey = settingskeys::includeSubfolders;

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

namespace {

// Every entry name of a directory but "." and ".."; false when it cannot be read.
bool readEntries(const std::string &path, std::vector<std::string> &entries)
{
    DIR *dir = opendir(path.c_str());
    if (!dir)
        return false;
    while (const dirent *e = readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
            entries.emplace_back(e->d_name);
    }
    closedir(dir);
    return true;
}

// A walk of the collection's tree: regular files only, never out of the tree (a link is followed
// when what it leads to lies inside), each folder once however many links lead to it (so link
// loops end), hidden folders and the program's own data folder passed over.
struct TreeWalk {
    std::string root;                         // the tree's real path, links resolved
    std::set<std::pair<dev_t, ino_t>> seen;   // folders read already, and the data folder
    std::vector<std::string> found;           // relative paths
    std::size_t foldersLeft = maxCollectionEntries; // a tree of empty folders ends too
    const std::atomic<bool> *cancelled = nullptr;

    bool inside(const std::string &path) const
    {
        char *real = ::realpath(path.c_str(), nullptr);
        if (!real)
            return false;
        const std::string r(real);
        std::free(real);
        return r == root || (r.size() > root.size() && r.compare(0, root.size(), root) == 0 && (root == "/" || r[root.size()] == '/'));
    }

    void walk(const std::string &base, const std::string &relative)
    {
        if (cancelled && cancelled->load(std::memory_order_relaxed))
            return;
        const std::string path = relative.empty() ? base : joinPath(base, relative);
        if (foldersLeft == 0)
            return;
        DIR *dir = opendir(path.c_str());
        if (!dir)
            return;
        std::vector<std::pair<std::string, unsigned char>> entries;
        while (const dirent *e = readdir(dir))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                entries.emplace_back(e->d_name, e->d_type);
        closedir(dir);
        --foldersLeft;
        // By bytes, so that what a capped scan keeps does not depend on the directory's order.
        std::sort(entries.begin(), entries.end());
        std::vector<std::string> folders;
        for (const auto &[name, type] : entries) {
            const std::string rel = relative.empty() ? name : relative + "/" + name;
            const std::string full = joinPath(base, rel);
            bool file = type == DT_REG, folder = type == DT_DIR;
            struct stat st;
            if (type == DT_LNK || type == DT_UNKNOWN || folder) {
                // What a link leads to counts only inside the tree; a dangling one is nothing.
                if (::stat(full.c_str(), &st) != 0 || (type != DT_DIR && !inside(full)))
                    continue;
                file = S_ISREG(st.st_mode);
                folder = S_ISDIR(st.st_mode);
            }
            if (file && hasPictureExtension(name)) {
                if (found.size() >= maxCollectionEntries)
                    return;
                found.push_back(rel);
            } else if (folder && name[0] != '.' && seen.insert({st.st_dev, st.st_ino}).second) {
                folders.push_back(rel);
            }
        }
        for (const std::string &folder : folders)
            walk(base, folder);
    }
};

std::vector<std::string> sortedForTheList(const std::vector<std::string> &names)
{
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

} // namespace

std::vector<std::string> scanCollection(const std::string &directoryText, bool includeSubfolders,
                                        const std::atomic<bool> *cancelled)
{
    std::vector<std::string> names;
    if (directoryText.empty())
        return names;
    if (includeSubfolders) {
        TreeWalk tree;
        tree.cancelled = cancelled;
        struct stat st;
        if (::stat(directoryText.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            return names;
        tree.seen.insert({st.st_dev, st.st_ino});
        if (char *real = ::realpath(directoryText.c_str(), nullptr)) {
            tree.root = real;
            std::free(real);
        }
        // The program's own wallpapers are no pictures of the collection.
        if (::stat(dataDirectory().c_str(), &st) == 0)
            tree.seen.insert({st.st_dev, st.st_ino});
        tree.walk(directoryText, {});
        return sortedForTheList(tree.found);
    }
    std::vector<std::string> entries;
    if (!readEntries(directoryText, entries))
        return names;
    // One search per extension, in table order; a name ends in at most one of them.
    for (const char *extension : pictureExtensions) {
        for (const std::string &name : entries) {
            if (endsWithExtension(name, extension) && names.size() < maxCollectionEntries)
                names.push_back(name);
        }
    }
    return sortedForTheList(names);
}

bool includeSubfoldersSetting()
{
    const QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    return settings.value(QLatin1String(includeSubfoldersKey), false).toBool();
}

std::optional<std::vector<std::string>> scanConfiguredCollection(const std::string &directoryText)
{
    const bool tree = includeSubfoldersSetting();
    return scanCollectionWithin(directoryText, tree ? collectionTreeScanLimitMs : collectionScanLimitMs, tree);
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
std::set<std::pair<std::string, bool>> stuckScans; // listings that outlived their time limit and still run

} // namespace

std::optional<std::vector<std::string>> scanCollectionWithin(const std::string &directoryText, int ms,
                                                             bool includeSubfolders)
{
    const std::pair<std::string, bool> key{directoryText, includeSubfolders};
    {
        std::lock_guard lock(stuckMutex);
        if (stuckScans.count(key))
            return std::nullopt;
    }
    auto finished = std::make_shared<bool>(false); // guarded by stuckMutex
    const std::function<std::vector<std::string>()> work = [key, finished] {
        std::vector<std::string> listed = scanCollection(key.first, key.second);
        std::lock_guard lock(stuckMutex);
        *finished = true;
        stuckScans.erase(key);
        return listed;
    };
    auto names = runWithin(ms, work);
    if (!names) {
        std::lock_guard lock(stuckMutex);
        if (!*finished)
            stuckScans.insert(key);
        qCWarning(lcCollection) << "listing" << QFile::decodeName(QByteArray::fromStdString(directoryText))
                                << "took longer than" << ms << "ms; given up";
    }
    return names;
}

int randomIndexOtherThan(std::size_t count, int current)
{
    if (count < 2 || current < 0 || std::size_t(current) >= count)
        return randomIndex(count);
    const int index = int(std::size_t(std::rand()) % (count - 1));
    return index >= current ? index + 1 : index;
}
