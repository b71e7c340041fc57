#pragma once
// What the decode and resize commands share.

#include "imaging/Picture.h"

#include <QString>
#include <QStringList>
#include <functional>

// Parses "PICTURE [EXTRA] -o OUT"; returns -1 when the command should go on, else an exit status.
int parsePictureArgs(const char *name, const QStringList &args, int positionals, QStringList *values,
                     QString *output, void (*help)());

// Decodes picture, hands it to change (when given) and writes the result to output as an RGBA
// PNG. Returns the exit status, having said what went wrong.
int decodeToPng(const QString &picture, const QString &output,
                const std::function<Picture(const Picture &)> &change = {});
