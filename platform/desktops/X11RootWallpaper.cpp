#include "platform/desktops/Backends.h"
#include "platform/monitors/DisplayMonitors.h"

#include "fileio/Io.h"
#include "fileio/Limits.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

// A plain X session: the wallpaper is the root window's background pixmap. The pixmap is made by
// a connection of our own that is kept after we disconnect (RetainPermanent), and published in
// _XROOTPMAP_ID and ESETROOT_PMAP_ID so that compositors and terminals with pseudo-transparency
// find it; the client that kept the previous one is killed to free it, as Esetroot does.

namespace {

// The program's own bitmaps (24 bits, uncompressed, bottom row first) read straight into 32-bit
// rows: a login waits for this, and the general reader takes three times as long. Null for any
// other file, which the general reader then takes.
QImage readOwnBitmap(const std::string &path)
{
    fileio::ReadFile file = fileio::openRegularFile(path);
    if (file.error() != fileio::ReadFile::Error::None)
        return {};
    unsigned char header[54];
    std::size_t got = 0;
    if (!fileio::preadFull(file.fd(), header, sizeof header, 0, got) || got != sizeof header || header[0] != 'B'
        || header[1] != 'M')
        return {};
    const auto u16 = [&](int at) { return std::uint32_t(header[at]) | std::uint32_t(header[at + 1]) << 8; };
    const auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const std::uint32_t offset = u32(10), infoSize = u32(14);
    const std::int32_t width = std::int32_t(u32(18)), height = std::int32_t(u32(22));
    if (infoSize < 40 || width <= 0 || height <= 0 || u16(26) != 1 || u16(28) != 24 || u32(30) != 0
        || std::int64_t(width) * height > limits::kMaxSizePixels)
        return {};
    const std::size_t rowBytes = (std::size_t(width) * 3 + 3) & ~std::size_t(3);
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // Some rows at a time, the bottom one first in the file.
    const int band = std::max(1, int((1u << 20) / rowBytes));
    std::vector<unsigned char> rows(rowBytes * std::size_t(band));
    for (int first = 0; first < height; first += band) {
        const int count = std::min(band, height - first);
        if (!fileio::preadFull(file.fd(), rows.data(), rowBytes * std::size_t(count),
                               offset + std::uint64_t(first) * rowBytes, got)
            || got != rowBytes * std::size_t(count))
            return {};
        for (int r = 0; r < count; ++r) {
            const unsigned char *in = rows.data() + rowBytes * std::size_t(r);
            auto *out = reinterpret_cast<QRgb *>(image.scanLine(height - 1 - (first + r)));
            for (int x = 0; x < width; ++x, in += 3)
                out[x] = qRgb(in[2], in[1], in[0]);
        }
    }
    return image;
}

QImage readImage(const std::string &path)
{
    if (QImage own = readOwnBitmap(path); !own.isNull())
        return own;
    FILE *f = std::fopen(path.c_str(), "rbe");
    if (!f)
        throw DesktopError(QCoreApplication::translate("DesktopError", "Cannot read the wallpaper file %1: %2")
                               .arg(QString::fromLocal8Bit(path.c_str()), QString::fromLocal8Bit(strerror(errno))));
    // Decoded straight from the file: no copy of the whole file in memory first (a login waits
    // for this).
    QImage image;
    {
        QFile file;
        if (file.open(f, QIODevice::ReadOnly)) {
            QImageReader reader(&file);
            image = reader.read();
        }
    }
    std::fclose(f);
    if (image.isNull())
        throw DesktopError(QCoreApplication::translate("DesktopError", "The wallpaper file %1 is not a picture that can be shown.")
                               .arg(QString::fromLocal8Bit(path.c_str())));
    return image;
}

class Connection {
public:
    Connection()
    {
        m_c = xcb_connect(nullptr, &m_screenNumber);
        if (xcb_connection_has_error(m_c))
            throw DesktopError(QCoreApplication::translate("DesktopError", "Cannot open the X display %1.").arg(qEnvironmentVariable("DISPLAY")));
    }
    ~Connection() { xcb_disconnect(m_c); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    xcb_connection_t *get() const { return m_c; }
    int screenNumber() const { return m_screenNumber; }

private:
    xcb_connection_t *m_c = nullptr;
    int m_screenNumber = 0;
};

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t a = r ? r->atom : XCB_NONE;
    free(r);
    return a;
}

xcb_pixmap_t pixmapProperty(xcb_connection_t *c, xcb_window_t root, xcb_atom_t property)
{
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, root, property, XCB_ATOM_PIXMAP, 0, 1), nullptr);
    xcb_pixmap_t p = XCB_NONE;
    if (r && r->type == XCB_ATOM_PIXMAP && r->format == 32 && xcb_get_property_value_length(r) == 4)
        p = *static_cast<const xcb_pixmap_t *>(xcb_get_property_value(r));
    free(r);
    return p;
}

// The image in the root visual's layout, or a null image when we do not know it.
QImage toRootFormat(const QImage &image, const xcb_setup_t *setup, const xcb_screen_t *screen)
{
    const xcb_visualtype_t *visual = nullptr;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(screen); d.rem && !visual; xcb_depth_next(&d))
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == screen->root_visual) {
                visual = v.data;
                break;
            }
    int bpp = 0;
    for (xcb_format_iterator_t f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == screen->root_depth)
            bpp = f.data->bits_per_pixel;
    if (!visual)
        return {};
    const bool littleEndian = setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
    const bool hostLittle = Q_BYTE_ORDER == Q_LITTLE_ENDIAN;
    if ((screen->root_depth == 24 || screen->root_depth == 32) && bpp == 32 && visual->red_mask == 0xff0000 &&
        visual->green_mask == 0xff00 && visual->blue_mask == 0xff) {
        QImage out = image.convertToFormat(QImage::Format_RGB32);
        if (littleEndian != hostLittle)
            for (int y = 0; y < out.height(); ++y) {
                auto *line = reinterpret_cast<quint32 *>(out.scanLine(y));
                for (int x = 0; x < out.width(); ++x)
                    line[x] = qbswap(line[x]);
            }
        return out;
    }
    if (screen->root_depth == 16 && bpp == 16 && visual->red_mask == 0xf800 && visual->green_mask == 0x7e0 &&
        visual->blue_mask == 0x1f && littleEndian == hostLittle)
        return image.convertToFormat(QImage::Format_RGB16);
    return {};
}

// The pixels handed to the server through a shared memory segment rather than the socket, which
// on a local display takes most of the time of setting the wallpaper. False where the server has
// no MIT-SHM or cannot attach the segment (a remote display): the caller sends them instead.
bool putThroughSharedMemory(xcb_connection_t *c, xcb_pixmap_t pixmap, xcb_gcontext_t gc, const QImage &pixels,
                            uint8_t depth)
{
    const xcb_query_extension_reply_t *shm = xcb_get_extension_data(c, &xcb_shm_id);
    if (!shm || !shm->present)
        return false;
    const std::size_t bytes = std::size_t(pixels.sizeInBytes());
    const int id = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (id < 0)
        return false;
    void *memory = shmat(id, nullptr, 0);
    // Removed at once: the segment lives until both sides have detached, and no crash leaves it.
    shmctl(id, IPC_RMID, nullptr);
    if (memory == reinterpret_cast<void *>(-1))
        return false;
    std::memcpy(memory, pixels.constBits(), bytes);
    const xcb_shm_seg_t segment = xcb_generate_id(c);
    xcb_generic_error_t *error = xcb_request_check(c, xcb_shm_attach_checked(c, segment, uint32_t(id), 1));
    bool put = !error;
    free(error);
    if (put) {
        const uint16_t width = uint16_t(pixels.width()), height = uint16_t(pixels.height());
        // Each row is bytesPerLine() long; the server takes rows of the image width at this depth.
        error = xcb_request_check(c, xcb_shm_put_image_checked(c, pixmap, gc, uint16_t(pixels.bytesPerLine() * 8
                                                                                          / pixels.depth()),
                                                                height, 0, 0, width, height, 0, 0, depth,
                                                                XCB_IMAGE_FORMAT_Z_PIXMAP, 0, segment, 0));
        put = !error;
        free(error);
        xcb_shm_detach(c, segment);
    }
    // The put is done once the server answered its check; the memory is ours to let go.
    shmdt(memory);
    return put;
}

class X11RootWallpaper final : public DesktopWallpaper {
public:
    QString name() const override { return QStringLiteral("X11 root window"); }

    void apply(const std::string &bmpPath) override
    {
        // The picture is made for the primary screen. The one monitor of a root larger than
        // itself gets it at its place; otherwise the root gets it stretched over all of it.
        const MonitorLayout layout = randrMonitors();
        QImage image = readImage(bmpPath);
        if (layout.monitors.size() == 1 && layout.monitors.front().geometry.size() == image.size()) {
            const QRect place = layout.monitors.front().geometry;
            setRoot(std::move(image), [place](QImage &image, QSize root) {
                // A monitor that is the whole root takes the picture as it is.
                if (place == QRect(QPoint(0, 0), root))
                    return;
                QImage canvas(root, QImage::Format_RGB32);
                canvas.fill(Qt::black);
                QPainter painter(&canvas);
                painter.setCompositionMode(QPainter::CompositionMode_Source);
                painter.drawImage(place.topLeft(), image);
                painter.end();
                image = std::move(canvas);
            });
            return;
        }
        setRoot(std::move(image), [](QImage &image, QSize root) {
            if (image.size() != root)
                image = image.scaled(root, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        });
    }

    // One root-sized pixmap: each monitor's picture where the monitor is, black elsewhere.
    void applyMonitors(const MonitorWallpapers &wallpapers) override
    {
        setRoot(QImage(), [&](QImage &image, QSize root) {
            image = QImage(root, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (std::size_t i = 0; i < wallpapers.layout.monitors.size(); ++i) {
                const QRect place = wallpapers.layout.monitors[i].geometry;
                const QImage picture = readImage(wallpapers.files.at(i));
                if (picture.size() == place.size())
                    painter.drawImage(place.topLeft(), picture);
                else
                    painter.drawImage(place, picture.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            }
        });
    }

private:
    // Makes image the root window's background; fit makes it root-sized once the root is known.
    template <typename Fit>
    void setRoot(QImage image, Fit &&fit)
    {
        Connection connection;
        xcb_connection_t *c = connection.get();
        const xcb_setup_t *setup = xcb_get_setup(c);
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
        for (int i = 0; i < connection.screenNumber() && it.rem; ++i)
            xcb_screen_next(&it);
        const xcb_screen_t *screen = it.data;
        const xcb_window_t root = screen->root;
        const uint16_t width = screen->width_in_pixels, height = screen->height_in_pixels;
        fit(image, QSize(width, height));
        const QImage pixels = toRootFormat(image, setup, screen);
        if (pixels.isNull())
            throw DesktopError(QCoreApplication::translate("DesktopError", "The X display's colour format (depth %1) is not supported for the wallpaper.")
                                   .arg(screen->root_depth));

        const xcb_pixmap_t pixmap = xcb_generate_id(c);
        xcb_create_pixmap(c, screen->root_depth, pixmap, root, width, height);
        const xcb_gcontext_t gc = xcb_generate_id(c);
        xcb_create_gc(c, gc, pixmap, 0, nullptr);
        if (!putThroughSharedMemory(c, pixmap, gc, pixels, screen->root_depth)) {
            // Strips that fit in one request.
            const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4u - 64u;
            const uint32_t rowBytes = uint32_t(pixels.bytesPerLine());
            const int rowsPerStrip = std::max(1, int(maxBytes / rowBytes));
            for (int y = 0; y < height; y += rowsPerStrip) {
                const int rows = std::min(rowsPerStrip, height - y);
                xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, width, uint16_t(rows), 0, int16_t(y), 0,
                              screen->root_depth, rowBytes * uint32_t(rows), pixels.constScanLine(y));
            }
        }
        xcb_free_gc(c, gc);

        const xcb_atom_t rootPmap = atom(c, "_XROOTPMAP_ID");
        const xcb_atom_t esetroot = atom(c, "ESETROOT_PMAP_ID");
        if (rootPmap == XCB_NONE || esetroot == XCB_NONE)
            throw DesktopError(QCoreApplication::translate("DesktopError", "The X server did not create the wallpaper atoms."));
        // The previous wallpaper's owner is ours to end only when both properties name it.
        const xcb_pixmap_t previousRoot = pixmapProperty(c, root, rootPmap);
        const xcb_pixmap_t previous = pixmapProperty(c, root, esetroot);
        if (previous != XCB_NONE && previous == previousRoot) {
            xcb_void_cookie_t kill = xcb_kill_client_checked(c, previous);
            free(xcb_request_check(c, kill)); // a pixmap already gone is fine
        }

        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, rootPmap, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, root, esetroot, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
        xcb_change_window_attributes(c, root, XCB_CW_BACK_PIXMAP, &pixmap);
        xcb_clear_area(c, 0, root, 0, 0, 0, 0);
        xcb_set_close_down_mode(c, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
        xcb_get_input_focus_reply_t *sync = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        free(sync);
        if (xcb_connection_has_error(c))
            throw DesktopError(QCoreApplication::translate("DesktopError", "The X server closed the connection while the wallpaper was set."));
    }
};

} // namespace

std::unique_ptr<DesktopWallpaper> makeX11RootWallpaper()
{
    return std::make_unique<X11RootWallpaper>();
}
