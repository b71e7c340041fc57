// pellucarion-diri-cli decode PICTURE -o OUT.png
#include "Command.h"
#include "PictureCommands.h"

#include "imaging/Decoder.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>

namespace {

const char kName[] = "decode";

void printHelp()
{
    cliOut() << Cli::tr("Usage: pellucarion-diri-cli decode PICTURE -o OUT.png\n"
                     "Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)\n"
                     "and write it as an 8-bit RGBA PNG.\n"
                     "\n"
                     "  -o, --output FILE  the PNG to write (required)\n"
                     "  -h, --help         show this help\n");
    cliOut().flush();
}

// A decoded picture (bottom row first, B,G,R,A) as RGBA PNG.
bool writePicturePng(const Picture &pic, const QString &path, QString *error)
{
    // QImage's ARGB32 is B,G,R,A in memory on little-endian machines, our byte order; rows flip.
    QImage image(pic.width, pic.height, QImage::Format_ARGB32);
    if (image.isNull()) {
        *error = Cli::tr("Not enough memory for a %1 x %2 picture").arg(pic.width).arg(pic.height);
        return false;
    }
    for (std::int32_t r = 0; r < pic.height; ++r) {
        const std::uint8_t *src = pic.pictureRow(r);
        auto *dst = reinterpret_cast<QRgb *>(image.scanLine(r));
        for (std::int32_t x = 0; x < pic.width; ++x, src += 4)
            dst[x] = qRgba(src[2], src[1], src[0], src[3]);
    }
    // Fast deflate: writing dominated the command's time at the default level, and the files are
    // working copies rather than archives. (Qt maps quality 80 to zlib level 1.)
    QImageWriter writer(path, "png");
    writer.setQuality(80);
    if (!writer.write(image)) {
        *error = Cli::tr("Writing %1 failed").arg(path);
        return false;
    }
    return true;
}

} // namespace

int decodeToPng(const QString &picture, const QString &output, const std::function<Picture(const Picture &)> &change)
{
    try {
        const Picture pic = decodeFile(cliBytes(picture));
        QString error;
        if (!writePicturePng(change ? change(pic) : pic, output, &error))
            return failure(error);
    } catch (const DecoderError &e) {
        return failure(QString::fromStdString(e.message()));
    } catch (const std::exception &e) {
        return failure(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

int parsePictureArgs(const char *name, const QStringList &args, int positionals, QStringList *values,
                     QString *output, void (*help)())
{
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("-h") || a == QLatin1String("--help")) {
            help();
            return 0;
        }
        if (a == QLatin1String("-o") || a == QLatin1String("--output")) {
            if (i + 1 >= args.size())
                return usageError(name, Cli::tr("option '%1' needs a file name").arg(a));
            *output = args[++i];
        } else if (a.startsWith(QLatin1String("--output="))) {
            *output = a.mid(9);
        } else if (a.startsWith(QLatin1Char('-')) && a.size() > 1) {
            return usageError(name, Cli::tr("unknown option '%1'").arg(a));
        } else {
            values->append(a);
        }
    }
    if (values->size() != positionals)
        return usageError(name, values->size() < positionals ? Cli::tr("missing arguments")
                                                             : Cli::tr("too many arguments"));
    if (output->isEmpty())
        return usageError(name, Cli::tr("the output file is missing (-o OUT.png)"));
    return -1;
}

static int runDecode(const QStringList &args)
{
    QStringList values;
    QString output;
    const int status = parsePictureArgs(kName, args, 1, &values, &output, printHelp);
    if (status >= 0)
        return status;
    return decodeToPng(values[0], output);
}

static const CliRegistration reg{kName, "PICTURE -o OUT.png", QT_TRANSLATE_NOOP("Cli", "Decode a picture and write it as PNG"), runDecode};
