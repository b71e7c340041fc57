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
