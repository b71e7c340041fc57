#pragma once
// What the decode and resize commands share.

#include "commandline/CommandLine.h"
#include "imaging/Picture.h"

#include <QString>
#include <string>
#include <functional>

// Decodes picture, hands it to change (when given) and writes the result to output as an RGBA
// PNG. Returns the exit status, having said what went wrong.
int decodeToPng(const std::string &picture, const QString &output,
                const std::function<Picture(const Picture &)> &change = {});

// -o, --output: the PNG both write.
const cmdline::Option &pngOutputOption();
