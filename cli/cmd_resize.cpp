// pellucarion-diri-cli resize PICTURE WIDTHxHEIGHT -o OUT.png
#include "Command.h"
#include "PictureCommands.h"

#include "imaging/Resize.h"

namespace {

int runResize(const cmdline::Arguments &args)
{
    QSize size;
    // The return value is ignored because the Kind::Size operand was already checked. Operand 1 is
    // WIDTHxHEIGHT, operand 0 the picture.
    cmdline::parseSize(args.positionals().at(1), size); // its form was checked by the parser
    return decodeToPng(args.positionalBytes(0), args.value("output"),
                       [&](const Picture &pic) { return resizeBilinear(pic, size.width(), size.height()); });
}

} // namespace

// pngOutputOption supplies -o. The operand order here matches the indices runResize reads.
static const CliRegistration reg{
    {kProgram, "resize", QT_TRANSLATE_NOOP("Cli", "Decode a picture and resample it"),
     QT_TRANSLATE_NOOP("Cli", "Decode PICTURE, resample it to exactly WIDTH x HEIGHT pixels with the two-pass bilinear\n"
                              "filter the wallpapers use, and write it as an 8-bit RGBA PNG."),
     {pngOutputOption()},
     {{"PICTURE", Kind::File, "the picture to resample"}, {"WIDTHxHEIGHT", Kind::Size, "the size to resample it to"}}},
    runResize};
