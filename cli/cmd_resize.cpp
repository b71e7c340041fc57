// pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
#include "Command.h"
#include "PictureCommands.h"

#include "imaging/Resize.h"

#include <QFile>
#include <QRegularExpression>

namespace {

const char kName[] = "resize";

void printHelp()
{
    cliOut() << Cli::tr("Usage: pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png\n"
                     "Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear\n"
                     "filter the wallpapers use, and write it as an 8-bit RGBA PNG.\n"
                     "\n"
                     "  -o, --output FILE  the PNG to write (required)\n"
                     "  -h, --help         show this help\n");
    cliOut().flush();
}

int runResize(const QStringList &args)
{
    QStringList values;
    QString output;
    const int status = parsePictureArgs(kName, args, 2, &values, &output, printHelp);
    if (status >= 0)
        return status;
    static const QRegularExpression sizePattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const auto m = sizePattern.match(values[1]);
    const int width = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int height = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (width < 1 || height < 1 || !Picture::sizeAllowed(width, height))
        return usageError(kName, Cli::tr("'%1' is not a size WIDTHxHEIGHT from 1x1 to 65535x65535 "
                                                "(at most 268435456 pixels)")
                                     .arg(values[1]));
    return decodeToPng(values[0], output,
                       [&](const Picture &pic) { return resizeBilinear(pic, width, height); });
}

} // namespace

static const CliRegistration reg{kName, "PICTURE WIDTHxHEIGHT -o OUT.png", QT_TRANSLATE_NOOP("Cli", "Decode a picture and resample it"),
                                 runResize};
