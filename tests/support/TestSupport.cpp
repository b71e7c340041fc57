/*
 * Small helpers shared by the tests: directories taken from the environment, file reading and
 * writing that record a gtest failure instead of throwing, skip-or-fail reporting for missing
 * dependencies, scoped environment changes and sorted directory listings.
 */
#include "TestSupport.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <QFile>
#include <gtest/gtest.h>

namespace pdtest {
QString sourceDir() { return qEnvironmentVariable("PD_SOURCE_DIR", QStringLiteral(".")); }
QString binaryDir() { return qEnvironmentVariable("PD_BINARY_DIR", QStringLiteral(".")); }

namespace {
// Only the exact value "true" counts; CI=1 or CI=yes still skips.
bool missingFails() { return qgetenv("CI") == "true"; }
const char *const kMissingInCi = " (CI=true: a missing service or program fails the test; see scripts/deps/)";
} // namespace

std::string missing(const std::string &reason)
{
    if (missingFails())
        ADD_FAILURE() << reason << kMissingInCi;
    return reason;
}

int exitMissing(const std::string &reason)
{
    if (missingFails()) {
        std::fprintf(stderr, "FAIL: %s%s\n", reason.c_str(), kMissingInCi);
        return 1;
    }
    std::fprintf(stderr, "SKIP: %s\n", reason.c_str());
    return 77;
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        // On failure the result is an empty array, so an unreadable file and an empty one differ
        // only by the recorded failure.
        return {};
    }
    return f.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return;
    }
    f.write(bytes);
}

ScopedEnv::ScopedEnv(std::initializer_list<std::pair<const char *, const char *>> settings)
{
    for (const auto &[name, value] : settings) {
        std::optional<QByteArray> was;
        if (qEnvironmentVariableIsSet(name))
            was = qgetenv(name);
        // A repeated name is saved again with the value the first entry set. For example,
        // {{"A","1"},{"A","2"}} with A unset saves (A, none) then (A, "1"). Restoring in reverse
        // sets A to "1", then unsets it, ending on the original state.
        saved_.emplace_back(name, was);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
}

ScopedEnv::~ScopedEnv()
{
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (it->second)
            qputenv(it->first.constData(), *it->second);
        else
            qunsetenv(it->first.constData());
    }
}

std::vector<std::string> namesIn(const std::string &dir)
{
    std::vector<std::string> names;
    // directory_iterator throws filesystem_error when dir cannot be opened, and never yields "."
    // or "..".
    for (const auto &e : std::filesystem::directory_iterator(dir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace pdtest
