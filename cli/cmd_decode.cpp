// pellucarion-diri-cli decode PICTURE -o OUT.png
#include "Command.h"
#include "PictureCommands.h"

#include "imaging/Decoder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>

namespace {

const char kName[] = "decode";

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
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    QImageWriter writer(&png, "png");
    writer.setQuality(80);
    if (!writer.write(image) || !writeFileBytes(cmdline::toBytes(path), png.data(), nullptr)) {
        *error = Cli::tr("Writing %1 failed").arg(path);
        return false;
    }
    return true;
}

} // namespace

const cmdline::Option &pngOutputOption()
{
    static const cmdline::Option output{'o', "output", Kind::File, "OUT.png",
                                        QT_TRANSLATE_NOOP("Cli", "the PNG to write (required)"), true};
    return output;
}

int decodeToPng(const std::string &picture, const QString &output, const std::function<Picture(const Picture &)> &change)
{
    try {
        const Picture pic = decodeFile(picture);
        QString error;
        if (!writePicturePng(change ? change(pic) : pic, output, &error))
            return failure(error);
    } catch (const DecoderError &e) {
        return failure(QString::fromStdString(e.reason().empty() ? e.message() : e.message() + ": " + e.reason()));
    } catch (const std::exception &e) {
        return failure(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}

static int runDecode(const cmdline::Arguments &args)
{
    return decodeToPng(args.positionalBytes(0), args.value("output"));
}

static const CliRegistration reg{
    {kProgram, kName, QT_TRANSLATE_NOOP("Cli", "Decode a picture and write it as PNG"),
     QT_TRANSLATE_NOOP("Cli", "Decode PICTURE (BMP, TGA, TIFF, PICT, JPEG, PNG, EPS preview or PCX, told by its content)\n"
                              "and write it as an 8-bit RGBA PNG."),
     {pngOutputOption()},
     {{"PICTURE", Kind::File, "the picture to decode"}}},
    runDecode};
