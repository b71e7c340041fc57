#pragma once
#include <string>

// Whether the file can be opened for reading. Never blocks (a FIFO without a writer, a device);
// an empty path cannot be opened.
bool canOpenForReading(const std::string &path);
