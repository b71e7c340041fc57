// pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
#include "Command.h"

#include "imaging/Decoder.h"
#include "imaging/Resize.h"

#include <QFile>
#include <QRegularExpression>

bool writePicturePng(const Picture &pic, const QString &path, QString *error);
int parsePictureArgs(const char *name, const QStringList &args, int positionals, QStringList *values,
                     QString *output, void (*help)());

namespace {

const char kName[] = "resize";

void printHelp()
{
    cliOut() << "Usage: pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png\n"
             << "Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear\n"
             << "filter the wallpapers use, and write it as an 8-bit RGBA PNG.\n\n"
             << "  -o, --output FILE  the PNG to write (required)\n"
             << "  -h, --help         show this help\n";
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
        return usageError(kName, QStringLiteral("'%1' is not a size WIDTHxHEIGHT from 1x1 to 65535x65535 "
                                                "(at most 268435456 pixels)")
                                     .arg(values[1]));
    try {
        const Picture pic = decodeFile(cliBytes(values[0]));
        const Picture out = resizeBilinear(pic, width, height);
        QString error;
        if (!writePicturePng(out, output, &error))
            return failure(error);
    } catch (const DecoderError &e) {
        return failure(QString::fromStdString(e.message()));
    } catch (const std::exception &e) {
        return failure(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

} // namespace

static const CliRegistration reg{kName, "PICTURE WIDTHxHEIGHT -o OUT.png", "Decode a picture and resample it",
                                 runResize};
