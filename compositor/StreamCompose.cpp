// The wallpaper composed row by row into a canvas or straight into its bitmap file, with the
// calendar drawn by Qt (see RowStream.h for the rows themselves).
#include "compositor/Compositor.h"

#include "compositor/BmpWriter.h"
#include "compositor/Layout.h"
#include "compositor/RowStream.h"
#include "imaging/Decoder.h"
#include "imaging/RowDecoder.h"

#include <new>
#include <stdexcept>

namespace {

void releaseCanvasBuffer(void *info)
{
    delete static_cast<Picture *>(info);
}

class CanvasTarget final : public RowTarget {
public:
    explicit CanvasTarget(QImage &canvas) : canvas_(canvas) {}
    std::uint32_t *row(std::int64_t y) override { return reinterpret_cast<std::uint32_t *>(canvas_.scanLine(int(y))); }
    void done(std::int64_t) override {}

private:
    QImage &canvas_;
};

} // namespace

QImage makeCanvas(int width, int height)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("makeCanvas: the canvas needs at least one pixel each way");
    // Huge pages where the picture buffers get them: faulting in 4 KiB pages costs more here than
    // filling them.
    if (Picture::sizeAllowed(width, height)) {
        auto *buffer = new Picture(Picture::allocate(width, height));
        QImage canvas(buffer->data(), width, height, qsizetype(width) * 4, QImage::Format_RGB32,
                      releaseCanvasBuffer, buffer);
        if (canvas.isNull()) {
            delete buffer;
            throw std::bad_alloc();
        }
        return canvas;
    }
    QImage canvas(width, height, QImage::Format_RGB32);
    if (canvas.isNull())
        throw std::bad_alloc();
    return canvas;
}

StreamLayout streamLayout(int width, int height, const ComposeContext &context)
{
    StreamLayout layout;
    layout.width = width;
    layout.height = height;
    layout.stretch = context.stretch;
    layout.screenWidth = context.calendar.layout.screen.width();
    layout.screenHeight = context.calendar.layout.screen.height();
    layout.calendar = calendarRect(width, height, context.calendar.layout);
    return layout;
}

void composeStreamingInto(RowDecoder &decoder, QImage &canvas, const ComposeContext &context, bool threaded)
{
    CanvasTarget target(canvas);
    composeRows(decoder, target, streamLayout(canvas.width(), canvas.height(), context), threaded);
}

WallpaperFileComposer::WallpaperFileComposer(const std::string &picture, int width, int height,
                                             const ComposeContext &context, const std::string &bmpPath)
    : WallpaperFileComposer(std::make_unique<BitmapComposer>(picture, streamLayout(width, height, context), bmpPath),
                            context)
{
}

WallpaperFileComposer::WallpaperFileComposer(std::unique_ptr<BitmapComposer> started, const ComposeContext &context)
    : composer_(std::move(started)), context_(context)
{
}

WallpaperFileComposer::~WallpaperFileComposer() = default;

void WallpaperFileComposer::finish()
{
    if (!composer_)
        throw std::logic_error("WallpaperFileComposer: finished already");
    const std::unique_ptr<BitmapComposer> composer = std::move(composer_);
    const StreamLayout &layout = composer->layout();
    if (layout.width < 1 || layout.height < 1)
        throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
    if (composer->streaming()) {
        // The calendar goes onto its rows while the rows below are still being made.
        if (std::uint8_t *pixels = composer->waitForBand()) {
            const PixelArea a = composer->area();
            QImage band(pixels, a.width, a.height, qsizetype(a.width) * 4, QImage::Format_RGB32);
            drawCalendar(band, QPoint(a.left, a.top), layout.width, layout.height, context_.calendar);
            composer->bandDrawn();
        }
        if (composer->complete())
            return;
    }
    const QImage canvas = composeWallpaperWhole(composer->picture(), layout.width, layout.height, context_);
    saveBmp(canvas, composer->bmpPath());
}

void composeWallpaperFile(const std::string &picture, int width, int height, const ComposeContext &context,
                          const std::string &bmpPath)
{
    WallpaperFileComposer(picture, width, height, context, bmpPath).finish();
}
