#pragma once
// The settings store's INI text, read without QSettings (inside the settings library). The
// settings file itself is read and replaced through fileio/.

#include <cstddef>
#include <optional>
#include <string>

namespace settingsfile {

// The raw text of key in the [General] part of an INI file, spaces around it taken off;
// nothing when the file or the key is not there.
std::optional<std::string> rawIniValue(const std::string &file, const std::string &key);

} // namespace settingsfile
