#pragma once
// The record beside the wallpaper (Pellucarion-made.txt) of what its files were made for and when
// and how the desktop last got them. A desktop that forgets the wallpaper at logout gets the same
// files again at the next start when nothing they depend on has changed, instead of waiting for a
// new composition; doctor tells the last setting. Needs no Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct WallpaperRecord {
    // What the files were made for and their state on the disk when they were set, one item a
    // line; compared whole.
    std::string fingerprint;
    std::int64_t setAt = 0; // seconds since the epoch
    bool reused = false;    // handed to the desktop as they were, not composed for it
    std::string desktop;    // the backend's name, as DesktopWallpaper::name() says it
};

// The record's place beside primaryFile (the wallpaper file).
std::string wallpaperRecordPath(const std::string &primaryFile);

// Nothing when there is no record or it is not one.
std::optional<WallpaperRecord> readWallpaperRecord(const std::string &path);
// Replaces the record atomically. False with errno set.
bool writeWallpaperRecord(const std::string &path, const WallpaperRecord &record);

// One line per file: its name, size, modification time and inode, or that it is missing; what
// someone else's write, or a new composition, changes.
std::string filesFingerprint(const std::vector<std::string> &files);

// text with backslashes and line breaks escaped, so that it fits in one line of a fingerprint.
std::string fingerprintField(const std::string &text);
