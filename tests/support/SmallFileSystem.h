#pragma once
// A small tmpfs mounted on a fresh directory in a private mount namespace, for tests of what the
// program does when a file system refuses a write. Needs root; unmounted when destroyed.

#include <QTemporaryDir>
#include <string>

namespace pdtest {

class SmallFileSystem {
public:
    // size as tmpfs takes it ("64k"). On failure, path() is empty and skipReason() says why when
    // the machine cannot do it at all (not root, no mount namespace); a failing mount is a test
    // failure instead.
    explicit SmallFileSystem(const char *size);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;

    const std::string &path() const { return path_; }
    const std::string &skipReason() const { return skipReason_; }

private:
    QTemporaryDir dir_;
    std::string path_, skipReason_;
};

} // namespace pdtest
