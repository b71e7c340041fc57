#pragma once
// The collection directory: which of its entries are pictures, in the order the picture list
// shows them, and the random choice among them.
//
// Names and paths are the file system's bytes; nothing is re-encoded, so a name that is not
// valid UTF-8 comes back exactly as it is on disk.

#include <array>
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// The extensions searched, in the order of the searches: the original eight, then the other
// spelling of TIFF and the newer formats.
extern const std::array<const char *, 14> pictureExtensions;

// Most entries a scan lists; the rest of a larger tree is left out.
constexpr std::size_t maxCollectionEntries = 100000;

// Bare names of the entries of directoryText whose names end in "." and one of the extensions,
// compared without regard to case. Hidden files, and subdirectories named like pictures, are
// listed too. The directory text is used unchanged (relative to the working directory when it is
// relative); a missing, unreadable or empty directory gives an empty list, never an error.
// The names come sorted case-insensitively: the list box shows them in this order, and the
// selection and the random choice index into it.
//
// includeSubfolders: the pictures of every folder below too, as paths relative to directoryText
// ("2024/summer/a.jpg"): regular files only (no FIFO, folder or dangling link named like a
// picture), never out of the tree (a link counts when what it leads to lies inside), each folder
// once however many links lead to it (so link loops end), hidden folders and the program's data
// folder passed over, unreadable folders too, and at most maxCollectionEntries listed.
// cancelled: checked between folders; once it is set the walk stops and what it found so far is
// returned (the caller throws it away).
std::vector<std::string> scanCollection(const std::string &directoryText, bool includeSubfolders = false,
                                        const std::atomic<bool> *cancelled = nullptr);

// The opt-in setting IncludeSubfolders=true of QSettings("Brastelmark Group", "Pellucarion Diri").
extern const char *const includeSubfoldersKey;
bool includeSubfoldersSetting();

// scanCollection with a time limit: std::nullopt when the directory has not been listed within
// ms milliseconds (a network mount that is gone). Until that listing ends, later calls for the
// same directory give std::nullopt at once instead of waiting again. It blocks: a window lists
// the collection through the controller's scanner instead.
std::optional<std::vector<std::string>> scanCollectionWithin(const std::string &directoryText, int ms,
                                                             bool includeSubfolders = false);
// How long a listing is waited for: the one folder, and a tree of subfolders.
inline constexpr int collectionScanLimitMs = 3000;
inline constexpr int collectionTreeScanLimitMs = 30000;

// scanCollectionWithin as the settings ask, with the limit for that kind of scan.
std::optional<std::vector<std::string>> scanConfiguredCollection(const std::string &directoryText);

// True when name would be listed by scanCollection (extension test only).
bool hasPictureExtension(const std::string &name);

// Orders names as the picture list does: case-insensitively, ties broken by the bytes so that
// the order never depends on the order of the directory.
bool collectionLess(const std::string &a, const std::string &b);

// Index of the entry whose path, directoryText + "/" + name, is exactly currentImage;
// -1 when none is (another spelling of the same directory does not count).
int findCurrentImage(const std::vector<std::string> &names, const std::string &directoryText,
                     const std::string &currentImage);

// rand() modulo count; -1 when count is 0. The program seeds rand() once at start-up.
int randomIndex(std::size_t count);

// The random choice of a change: with two or more entries never current (the entry installed
// now, -1 when none is), rand() modulo count - 1 over the others in list order; otherwise
// randomIndex(count).
int randomIndexOtherThan(std::size_t count, int current);
