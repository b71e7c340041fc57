// Test driver for the desktop backends:
//   pd-set-wallpaper [--backend NAME] FILE   set FILE as the wallpaper (NAME as printed by --which)
//   pd-set-wallpaper [--backend NAME] --monitors FILE...
//                                            set FILE i on monitor i of the backend's monitors
//                                            (made-up ones beyond those it reports)
//   pd-set-wallpaper --which                 print the backend this session would use
//   pd-set-wallpaper --make FILE W H RRGGBB  write a 24-bit BMP: the colour, and a white square
//                                            in the top-right corner
//   pd-set-wallpaper --pixel PICTURE X Y     print the pixel as RRGGBB
//   pd-set-wallpaper --drawable-exists ID    exit 0 when the X server still has the pixmap ID
//   pd-set-wallpaper --root-pixmap OUT.png   save the pixmap _XROOTPMAP_ID names (24-bit root)
//   pd-set-wallpaper --same-area BIG X Y SMALL
//                                            exit 0 when BIG's area at X,Y is SMALL's colours,
//                                            pixel for pixel; otherwise say where they differ
//   pd-set-wallpaper --black BIG X Y W H     exit 0 when that area of BIG is all black
#include "platform/desktops/DesktopFactory.h"
#include "settings/Product.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <xcb/xcb.h>

// Prints a one-line usage to stderr and returns 2, the status main gives for any argument list it
// does not accept.
static int usage()
{
    std::fprintf(stderr, "usage: pd-set-wallpaper [--backend NAME] FILE | --which | --make FILE W H RRGGBB | "
                         "--pixel PICTURE X Y\n");
    return 2;
}

// The user's command as the programs read it, so that a WallpaperCommand setting counts here too.
static WallpaperCommand storedCommand()
{
    // The same organisation and product names as the programs use, so this reads their settings
    // file; its file name goes to fromSetting with the value.
    const QSettings settings(QString::fromUtf8(product::organization), QString::fromUtf8(product::name));
    return WallpaperCommand::fromSetting(settings.value(QLatin1String(settingskeys::wallpaperCommand)).toString(),
                                         settings.fileName());
}

// Compares only the red, green and blue bytes, masking off alpha. Returns 1 if SMALL does not fit
// inside BIG at x0,y0: a 10x10 picture at 95,0 in a 100x100 one ends at x 104, so it fails before
// any pixel is read.
static int sameArea(const QImage &big, int x0, int y0, const QImage &small)
{
    if (!QRect(QPoint(0, 0), big.size()).contains(QRect(QPoint(x0, y0), small.size()))) {
        std::fprintf(stderr, "pd-set-wallpaper: %dx%d at %d,%d is outside the %dx%d picture\n", small.width(),
                     small.height(), x0, y0, big.width(), big.height());
        return 1;
    }
    long differ = 0;
    for (int y = 0; y < small.height(); ++y)
        for (int x = 0; x < small.width(); ++x) {
            const QRgb a = big.pixel(x0 + x, y0 + y) & 0xFFFFFF, b = small.pixel(x, y) & 0xFFFFFF;
            // differ++ == 0 holds only for the first mismatch, so one position is printed while
            // every mismatch is counted.
            if (a != b && differ++ == 0)
                std::fprintf(stderr, "pd-set-wallpaper: first difference at %d,%d: %06x, expected %06x\n", x0 + x,
                             y0 + y, a, b);
        }
    if (differ)
        std::fprintf(stderr, "pd-set-wallpaper: %ld pixels differ\n", differ);
    return differ ? 1 : 0;
}

// Returns 2 if there is no X connection, and 1 for a missing or non-24-bit root pixmap, a short
// image reply or a failed save.
static int saveRootPixmap(const QString &out)
{
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    // Passing 1 means only_if_exists, so the atom is looked up and never created; 13 is the length
    // of the name.
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 13, "_XROOTPMAP_ID"), nullptr);
    xcb_get_property_reply_t *prop = atom && atom->atom != XCB_NONE
        ? xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, atom->atom, XCB_ATOM_PIXMAP, 0, 1), nullptr)
        : nullptr;
    // One pixmap id is 4 bytes; any other length counts as no pixmap.
    const bool havePixmap = prop && xcb_get_property_value_length(prop) == 4;
    const xcb_pixmap_t pixmap = havePixmap ? *static_cast<const xcb_pixmap_t *>(xcb_get_property_value(prop)) : 0;
    // The id has already been copied out, so both replies can be freed here.
    free(prop);
    free(atom);
    xcb_get_geometry_reply_t *g = havePixmap ? xcb_get_geometry_reply(c, xcb_get_geometry(c, pixmap), nullptr) : nullptr;
    if (!g || g->depth != 24) {
        std::fprintf(stderr, "pd-set-wallpaper: no 24-bit root pixmap\n");
        free(g);
        xcb_disconnect(c);
        return 1;
    }
    QImage image(g->width, g->height, QImage::Format_RGB32);
    // Reads at most 64 rows per GetImage; a height of 1080 gives 17 strips, the last one 56 rows.
    for (int y = 0; y < g->height; y += 64) {
        const int rows = std::min(64, g->height - y);
        xcb_get_image_reply_t *strip = xcb_get_image_reply(
            c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, 0, int16_t(y), g->width, uint16_t(rows), ~0u), nullptr);
        // Each row is taken as width times 4 bytes, so a shorter reply is refused before memcpy
        // could read past its end.
        if (!strip || xcb_get_image_data_length(strip) < g->width * rows * 4) {
            free(strip);
            free(g);
            xcb_disconnect(c);
            return 1;
        }
        for (int r = 0; r < rows; ++r)
            std::memcpy(image.scanLine(y + r), xcb_get_image_data(strip) + std::size_t(r) * g->width * 4,
                        std::size_t(g->width) * 4);
        free(strip);
    }
    free(g);
    xcb_disconnect(c);
    return image.save(out, "PNG") ? 0 : 1;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // mid(1) drops the program name, so args[i] is argv[i + 1]; the argv indices below rely on
    // this.
    const QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--make") && args.size() == 5) {
        QImage image(args[2].toInt(), args[3].toInt(), QImage::Format_RGB32);
        image.fill(QColor(QLatin1Char('#') + args[4]));
        // A white rectangle a quarter wide and a quarter high in the top-right corner: 200x100
        // gives x 150, width 50, height 25.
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
        // Base 0 takes decimal or 0x-prefixed hex ids.
        const uint32_t id = args[1].toUInt(&ok, 0);
        xcb_connection_t *c = xcb_connect(nullptr, nullptr);
        // 2 means the id or the connection is bad, so it cannot be mistaken for 1, a drawable that
        // is gone.
        if (!ok || xcb_connection_has_error(c))
            return 2;
        // The geometry reply is null when the server has no drawable with this id.
        xcb_get_geometry_reply_t *g = xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr);
        const bool exists = g != nullptr;
        free(g);
        xcb_disconnect(c);
        return exists ? 0 : 1;
    }
    if (args.value(0) == QLatin1String("--root-pixmap") && args.size() == 2)
        return saveRootPixmap(args[1]);
    if (args.value(0) == QLatin1String("--same-area") && args.size() == 5) {
        const QImage big(args[1]), small(args[4]);
        if (big.isNull() || small.isNull()) {
            std::fprintf(stderr, "pd-set-wallpaper: cannot read %s or %s\n", qPrintable(args[1]), qPrintable(args[4]));
            return 2;
        }
        return sameArea(big, args[2].toInt(), args[3].toInt(), small);
    }
    if (args.value(0) == QLatin1String("--black") && args.size() == 6) {
        const QImage big(args[1]);
        // W x H of black, compared through sameArea like any other small picture.
        QImage black(args[4].toInt(), args[5].toInt(), QImage::Format_RGB32);
        black.fill(Qt::black);
        return big.isNull() ? 2 : sameArea(big, args[2].toInt(), args[3].toInt(), black);
    }
    // A DesktopError from reading the setting, choosing a backend or applying ends with its
    // message and status 1.
    try {
        const WallpaperCommand command = storedCommand();
        if (args.value(0) == QLatin1String("--which") && args.size() == 1) {
            std::printf("%s\n", qPrintable(desktopBackendName(chooseDesktopBackend(DesktopProbe::current(command)))));
            return 0;
        }
        std::unique_ptr<DesktopWallpaper> wallpaper;
        std::string file;
        // --monitors is accepted first (default backend) or third (after --backend NAME); any
        // other position falls through to the checks below.
        const int monitorsAt = int(args.indexOf(QLatin1String("--monitors")));
        if (monitorsAt == 0 || monitorsAt == 2) {
            wallpaper = monitorsAt == 0 ? createDesktopWallpaper(command) : nullptr;
            // Looks up the backend whose printed name equals NAME, among the enumeration values
            // from None to X11Root.
            for (int b = int(DesktopBackend::None); monitorsAt == 2 && b <= int(DesktopBackend::X11Root); ++b)
                if (args[0] == QLatin1String("--backend") && desktopBackendName(DesktopBackend(b)) == args[1])
                    wallpaper = createDesktopWallpaper(DesktopBackend(b), command);
            // An unknown backend, or no FILE after --monitors, is a usage error.
            if (!wallpaper || args.size() <= monitorsAt + 1)
                return usage();
            MonitorWallpapers set;
            std::vector<Monitor> monitors = wallpaper->monitors().monitors;
            for (int i = monitorsAt + 1; i < args.size(); ++i) {
                // argv[i + 1], because args lacks the program name.
                set.files.push_back(argv[i + 1]);
                const int n = i - monitorsAt - 1;
                // Files beyond the backend's monitors get made-up 100x100 ones at x = 10000 * n:
                // with one reported monitor and three files, screen1 sits at 10000,0 and screen2
                // at 20000,0.
                if (n >= int(monitors.size()))
                    monitors.push_back({QStringLiteral("screen%1").arg(n), QRect(10000 * n, 0, 100, 100), 1, n == 0});
            }
            // Cuts reported monitors without a file, so monitor i and file i match; three monitors
            // and two files leave two.
            monitors.resize(set.files.size());
            set.layout = tidyMonitors(monitors, QStringLiteral("test"));
            std::printf("%s\n", qPrintable(wallpaper->name()));
            // Flushed so the backend name is written out before apply runs, even when stdout is a
            // pipe and apply then fails.
            std::fflush(stdout);
            wallpaper->applyMonitors(set);
            return 0;
        }
        // Exactly --backend NAME FILE; FILE is argv[3].
        if (args.value(0) == QLatin1String("--backend") && args.size() == 3) {
            for (int b = int(DesktopBackend::None); b <= int(DesktopBackend::X11Root); ++b)
                if (desktopBackendName(DesktopBackend(b)) == args[1])
                    wallpaper = createDesktopWallpaper(DesktopBackend(b), command);
            if (!wallpaper)
                return usage();
            file = argv[3];
        } else if (args.size() == 1 && !args[0].startsWith(QLatin1String("--"))) {
            wallpaper = createDesktopWallpaper(command);
            file = argv[1];
        } else {
            return usage();
        }
        std::printf("%s\n", qPrintable(wallpaper->name()));
        std::fflush(stdout);
        // The file path is passed as the raw argv bytes, not converted through QString.
        wallpaper->apply(file);
        return 0;
    } catch (const DesktopError &e) {
        std::fprintf(stderr, "pd-set-wallpaper: %s\n", e.what());
        return 1;
    }
}
