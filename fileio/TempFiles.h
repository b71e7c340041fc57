#pragma once
// Temporary files beside the file they will replace, and the sweep of those a crash left behind.
// Needs no Qt: the command-line tool writes bitmaps before it loads Qt.
//
// A writer holds an exclusive flock() on its temporary from creation until it is renamed or
// removed. A temporary whose lock can be taken is therefore no one's work in progress: its
// writer was killed, or the machine went down, before the rename.

#include <string>

// Creates and locks path + ".XXXXXX" (mode 0600). Returns the open descriptor and sets
// tempPath, or returns -1 with errno set.
int createLockedTemporary(const std::string &path, std::string &tempPath);

// Whether name is one of base's temporaries: base, a dot, and six letters or digits.
bool isTemporaryOf(const std::string &name, const std::string &base);

// Removes from dir the temporaries of base (see isTemporaryOf) that are regular files of this
// user and that no writer holds. Returns how many were removed.
int removeStaleTemporaries(const std::string &dir, const std::string &base);
