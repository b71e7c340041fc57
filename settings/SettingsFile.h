#pragma once
// The file operations behind the settings file (inside the settings library).

#include <cstddef>
#include <optional>
#include <string>

namespace settingsfile {

// Reads the whole file, at most `limit` bytes. A directory, a FIFO or a device is not a settings
// file: it counts as missing, and opening never blocks on it.
bool readSmallFile(const std::string &path, std::string &out, std::size_t limit);

// Where a save of path goes: path itself, or the file its symbolic links lead to (which need not
// exist yet). Empty when the links go round in a circle.
std::string followLinks(const std::string &path);

// Replaces the file at path, through its symbolic links, with data: written to a locked temporary
// beside it, flushed to the disk and renamed over it, so that a reader sees the old file or the
// new one, never a part. An existing file keeps its mode (and its owner where that can be set);
// a new one is private. Only a regular file that this user may read and write is replaced.
// On any failure the old file stays as it was and no temporary is left.
bool replaceFile(const std::string &path, const char *data, std::size_t size);

// The raw text of key in the [General] part of an INI file, spaces around it taken off;
// nothing when the file or the key is not there.
std::optional<std::string> rawIniValue(const std::string &file, const std::string &key);

} // namespace settingsfile
