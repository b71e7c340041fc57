#pragma once
// Replacing a file atomically: the new contents go to a locked temporary beside the file, are
// flushed to the disk and renamed over it, so that a reader (or a crash) sees the old file or the
// whole new one, never a part. The one writer of every file the program replaces; what differs
// between the kinds of file is spelled out in their rules below. Needs no Qt.

#include <cstddef>
#include <string>

namespace fileio {

enum class FileKind {
    Settings,   // the settings file, and the program's other small records of its own
    Wallpaper,  // Pellucarion.bmp, each monitor's and the spanned picture
    UserOutput, // a file the user named (the tool's -o)
};

struct ReplaceRule {
    enum class Mode {
        KeepOrPrivate, // the replaced file's mode (and owner where that can be set); new: 0600
        Readable,      // always 0644: the desktop reads it as any picture
        KeepOrUmask,   // the replaced file's mode; new: 0666 & ~umask, as any tool makes files
    };
    enum class Links {
        WriteThrough, // a symbolic link stays; the file it leads to is replaced
        Replace,      // the link itself is replaced by the file
    };
    enum class Flush {
        Full,     // fsync: data and metadata
        DataOnly, // the file's own data only, not the journal's load of other files' data
    };
    Mode mode;
    Links links;
    Flush flush;
    // Only a regular file this user may read and write is replaced (a rename needs only a
    // writable directory; the file's own rights decide here).
    bool needsAccess;
    // The directory is made when it is missing.
    bool makeDirectory;
    // Temporaries a killed writer left beside the file are removed first (files in folders the
    // program has no other moment to sweep).
    bool sweepFirst;
};

const ReplaceRule &ruleFor(FileKind kind);

// A replacement in progress. open() makes the locked temporary; the caller writes to fd();
// commit() flushes and renames it over the file. Destroyed without a commit, it removes the
// temporary (while still holding its lock, so that no sweep meets it free).
class AtomicFile {
public:
    AtomicFile(std::string path, FileKind kind);
    ~AtomicFile();
    AtomicFile(const AtomicFile &) = delete;
    AtomicFile &operator=(const AtomicFile &) = delete;

    // False with errno set when the file may not or cannot be replaced.
    bool open();
    int fd() const { return fd_; }
    // The file that will be replaced: the path, or where its links lead.
    const std::string &target() const { return target_; }
    // Waits until what is written so far is on the disk; errors are left to commit().
    void flushWritten() const;
    // Flushes, renames the temporary over the target and closes it. False with errno set; the
    // old file is then as it was and the temporary gone.
    bool commit();
    // The same where no file is at the name yet: the first of several writers wins. False with
    // errno EEXIST when a file is there; the temporary is then gone and the file untouched.
    bool commitNew();
    // Whether a failed commit() failed at the flush (else at the rename).
    bool flushFailed() const { return flushFailed_; }

private:
    // Removes the temporary and closes it, keeping errno; returns false.
    bool abandon();
    std::string path_, target_, temp_;
    const ReplaceRule &rule_;
    int fd_ = -1;
    bool committed_ = false;
    bool flushFailed_ = false;
};

// Replaces path with data as a file of kind. False with errno set; the old file then stays.
bool replaceFile(const std::string &path, const void *data, std::size_t size, FileKind kind);

// Where a write through path's symbolic links ends: path itself, or the file its links lead to
// (which need not exist yet). Empty when the links go round in a circle.
std::string followLinks(const std::string &path);

// The process's file-creation mask, read without changing it (another thread may be making files).
unsigned currentUmask();

} // namespace fileio
