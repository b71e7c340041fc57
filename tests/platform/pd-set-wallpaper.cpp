// Test driver for the desktop backends:
//   pd-set-wallpaper [--backend NAME] FILE   set FILE as the wallpaper (NAME as printed by --which)
//   pd-set-wallpaper --which                 print the backend this session would use
//   pd-set-wallpaper --make FILE W H RRGGBB  write a 24-bit BMP: the colour, and a white square
//                                            in the top-right corner
//   pd-set-wallpaper --pixel PICTURE X Y     print the pixel as RRGGBB
//   pd-set-wallpaper --drawable-exists ID    exit 0 when the X server still has the pixmap ID
#include "platform/DesktopWallpaper.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <xcb/xcb.h>

static int usage()
{
    std::fprintf(stderr, "usage: pd-set-wallpaper [--backend NAME] FILE | --which | --make FILE W H RRGGBB | "
                         "--pixel PICTURE X Y\n");
    return 2;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--make") && args.size() == 5) {
        QImage image(args[2].toInt(), args[3].toInt(), QImage::Format_RGB32);
        image.fill(QColor(QLatin1Char('#') + args[4]));
        QPainter(&image).fillRect(image.width() * 3 / 4, 0, image.width() / 4, image.height() / 4, Qt::white);
        return image.save(args[1], "BMP") ? 0 : 1;
    }
    if (args.value(0) == QLatin1String("--pixel") && args.size() == 4) {
        const QImage image(args[1]);
        if (image.isNull())
            return 1;
        const QRgb p = image.pixel(args[2].toInt(), args[3].toInt());
        std::printf("%02x%02x%02x\n", qRed(p), qGreen(p), qBlue(p));
        return 0;
    }
    if (args.value(0) == QLatin1String("--drawable-exists") && args.size() == 2) {
        bool ok = false;
        const uint32_t id = args[1].toUInt(&ok, 0);
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        if (!ok || xcb_connection_has_error(c))
            return 2;
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
        const bool exists = g != nullptr;
        free(g);
        xcb_disconnect(c);
        return exists ? 0 : 1;
    }
    try {
        if (args.value(0) == QLatin1String("--which") && args.size() == 1) {
            std::printf("%s\n", qPrintable(desktopBackendName(chooseDesktopBackend(DesktopProbe::current()))));
            return 0;
        }
        std::unique_ptr<DesktopWallpaper> wallpaper;
        std::string file;
        if (args.value(0) == QLatin1String("--backend") && args.size() == 3) {
            for (int b = int(DesktopBackend::None); b <= int(DesktopBackend::X11Root); ++b)
                if (desktopBackendName(DesktopBackend(b)) == args[1])
                    wallpaper = createDesktopWallpaper(DesktopBackend(b));
            if (!wallpaper)
                return usage();
            file = argv[3];
        } else if (args.size() == 1 && !args[0].startsWith(QLatin1String("--"))) {
            wallpaper = createDesktopWallpaper();
            file = argv[1];
        } else {
            return usage();
        }
        std::printf("%s\n", qPrintable(wallpaper->name()));
        std::fflush(stdout);
        wallpaper->apply(file);
        return 0;
    } catch (const DesktopError &e) {
        std::fprintf(stderr, "pd-set-wallpaper: %s\n", e.what());
        return 1;
    }
}
