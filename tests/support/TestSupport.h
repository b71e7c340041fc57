#pragma once
#include <QByteArray>
#include <QString>

namespace pdtest {
// The source tree, for fixtures (PD_SOURCE_DIR is set by CTest).
QString sourceDir();
QString binaryDir();
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
} // namespace pdtest
