#pragma once
#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pdtest {
// The source tree, for fixtures (PD_SOURCE_DIR is set by CTest).
QString sourceDir();
QString binaryDir();
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
// The names in a directory, sorted.
std::vector<std::string> namesIn(const std::string &dir);

// A service or a program the test needs is missing here: the reason, for
// GTEST_SKIP() << pdtest::missing("..."). With CI=true, where scripts/deps/ has installed
// everything, it also records a failure, so that the test fails instead of being skipped.
// (A test that needs root or a feature of the processor skips with GTEST_SKIP alone.)
std::string missing(const std::string &reason);
// The same for a test program's own main: prints the reason and returns the exit status, 77
// (skipped for CTest) or, with CI=true, 1.
int exitMissing(const std::string &reason);

// Sets environment variables (a null value unsets one) for the life of the object, then puts
// back what was there.
class ScopedEnv {
public:
    ScopedEnv(std::initializer_list<std::pair<const char *, const char *>> settings);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv &) = delete;
    ScopedEnv &operator=(const ScopedEnv &) = delete;

private:
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};
} // namespace pdtest
