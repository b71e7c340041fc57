// The wallpaper composed row by row into a canvas or straight into its bitmap file, with the
// calendar drawn by Qt (see RowStream.h for the rows themselves).
#include "compositor/Compositor.h"

#include "compositor/BmpWriter.h"
#include "calendar/Layout.h"
#include "compositor/RowStream.h"
#include "imaging/Decoder.h"
#include "imaging/RowDecoder.h"

#include <QFile>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// Cleanup callback that makeCanvas hands to QImage: deletes the Picture owning the canvas pixels
// once the QImage sharing that buffer no longer needs it.
void releaseCanvasBuffer(void *info)
{
    delete static_cast<Picture *>(info);
}

// Lets composeRows write straight into the canvas's own scan lines, so no row is copied
// afterwards; done has nothing to do because the canvas keeps every row.
class CanvasTarget final : public RowTarget {
public:
    explicit CanvasTarget(QImage &canvas) : canvas_(canvas) {}
    std::uint32_t *row(std::int64_t y) override { return reinterpret_cast<std::uint32_t *>(canvas_.scanLine(int(y))); }
    void done(std::int64_t) override {}

private:
    QImage &canvas_;
};

} // namespace

// Returns a blank RGB32 canvas, its pixels from Picture::allocate when Picture allows that size
// and from QImage otherwise; a null QImage becomes std::bad_alloc on either route.
QImage makeCanvas(int width, int height)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("makeCanvas: the canvas needs at least one pixel each way");
    // Huge pages where the picture buffers get them: faulting in 4 KiB pages costs more here than
    // filling them.
    if (Picture::sizeAllowed(width, height)) {
        auto *buffer = new Picture(Picture::allocate(width, height));
        // The stride is width * 4 bytes, so rows lie back to back as in the Picture; from here on
        // the release callback ties the buffer's lifetime to the QImage.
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

// Collects the pixel-affecting parts of a compose context. With legible set, rows arrive unshaded,
// and finish later sees shade == none and lets shadeCalendarBox shade the box instead.
StreamLayout streamLayout(int width, int height, const ComposeContext &context)
{
    StreamLayout layout;
    layout.width = width;
    layout.height = height;
    layout.stretch = context.stretch;
    layout.screenWidth = context.calendar.layout.screen.width();
    layout.screenHeight = context.calendar.layout.screen.height();
    layout.calendar = darkenedRect(width, height, context.calendar); // with the agenda's box
    if (context.legible)
        layout.shade = Shade::none(); // shaded once the box's pixels are all in
    if (context.dark)
        layout.style = darkStyleShade;
    return layout;
}

// Tells whether a composition started with `started` can still give `wanted`: equal layouts always
// can; otherwise every field but calendar and shade must match, the started rows must be unshaded,
// its rectangle must contain the wanted one, and the wanted shade must be none or Shade{}.
// Example: started calendar (0,0,400,300) unshaded, wanted (10,10,390,290) with no shade gives
// true; a wanted Right of 410 gives false.
bool startedLayoutServes(const StreamLayout &started, const StreamLayout &wanted)
{
    if (started == wanted)
        return true;
    StreamLayout same = started;
    same.calendar = wanted.calendar;
    same.shade = wanted.shade;
    const TRect &s = started.calendar, &w = wanted.calendar;
    const bool holds = w.Left >= s.Left && w.Top >= s.Top && w.Right <= s.Right && w.Bottom <= s.Bottom;
    return same == wanted && started.shade == Shade::none() && holds
        && (wanted.shade == Shade::none() || wanted.shade == Shade{});
}

// Fills an existing canvas in place, the layout taken from the canvas's own size.
void composeStreamingInto(RowDecoder &decoder, QImage &canvas, const ComposeContext &context, bool threaded)
{
    CanvasTarget target(canvas);
    composeRows(decoder, target, streamLayout(canvas.width(), canvas.height(), context), threaded);
}

WallpaperFileComposer::WallpaperFileComposer(const std::string &picture, int width, int height,
                                             const ComposeContext &context, const std::string &bmpPath,
                                             fileio::FileKind kind)
    : WallpaperFileComposer(std::make_unique<BitmapComposer>(picture, streamLayout(width, height, context), bmpPath, kind),
                            context)
{
}

WallpaperFileComposer::WallpaperFileComposer(std::unique_ptr<BitmapComposer> started, const ComposeContext &context)
    : composer_(std::move(started)), context_(context)
{
}

WallpaperFileComposer::~WallpaperFileComposer() = default;

// Moves composer_ out first, so a second call throws logic_error and the composer is destroyed on
// every exit, exceptions included.
void WallpaperFileComposer::finish()
{
    if (!composer_)
        throw std::logic_error("WallpaperFileComposer: finished already");
    const std::unique_ptr<BitmapComposer> composer = std::move(composer_);
    const StreamLayout &layout = composer->layout();
    if (layout.width < 1 || layout.height < 1)
        throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
    // Falls through to the whole-picture route when the picture has no row decoder or complete
    // reports damaged data.
    if (composer->streaming()) {
        // The calendar goes onto its rows while the rows below are still being made.
        if (std::uint8_t *pixels = composer->waitForBand()) {
            const PixelArea a = composer->area();
            QImage band(pixels, a.width, a.height, qsizetype(a.width) * 4, QImage::Format_RGB32);
            // The band's origin (a.left, a.top) places it inside the full wallpaper; the last
            // argument says whether the rows came unshaded and the box still needs shading.
            drawCalendar(band, QPoint(a.left, a.top), layout.width, layout.height,
                         shadeCalendarBox(band, QPoint(a.left, a.top), layout.width, layout.height, context_,
                                          layout.shade == Shade::none()));
            composer->bandDrawn();
        }
        if (composer->complete())
            return;
    }
    // The composer is still alive here; the whole-picture decoder reports what is wrong with
    // damaged data.
    const QImage canvas = composeWallpaperWhole(composer->picture(), layout.width, layout.height, context_);
    saveBmp(canvas, composer->bmpPath(), composer->kind());
}

void composeWallpaperFile(const std::string &picture, int width, int height, const ComposeContext &context,
                          const std::string &bmpPath, fileio::FileKind kind)
{
    WallpaperFileComposer(picture, width, height, context, bmpPath, kind).finish();
}

// Each file gets the caller's context with the screen set to its own size, so its calendar is laid
// out for that size.
ComposeContext contextForFile(const ComposeContext &context, const WallpaperFile &file)
{
    ComposeContext own = context;
    own.calendar.layout.screen = QSize(file.width, file.height);
    return own;
}

void composeWallpaperFiles(const std::string &picture, const std::vector<WallpaperFile> &files,
                           const ComposeContext &context)
{
    // Every size is checked before anything starts, so one bad file throws before any decoding;
    // files without a calendar get an empty rectangle.
    std::vector<BitmapOutput> outputs;
    for (const WallpaperFile &file : files) {
        if (file.width < 1 || file.height < 1)
            throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
        StreamLayout layout = streamLayout(file.width, file.height, contextForFile(context, file));
        if (!file.calendar)
            layout.calendar = TRect{};
        outputs.push_back({layout, file.bmpPath});
    }
    if (files.empty())
        return;
    {
        // Scoped so the composer is destroyed, dropping its uncompleted files, before the fallback
        // below writes the same paths.
        BitmapComposer composer(picture, outputs);
        if (composer.streaming()) {
            for (std::size_t i = 0; i < files.size(); ++i) {
                // A file without a calendar has no band to draw.
                if (!files[i].calendar)
                    continue;
                if (std::uint8_t *pixels = composer.waitForBand(i)) {
                    const PixelArea a = composer.area(i);
                    QImage band(pixels, a.width, a.height, qsizetype(a.width) * 4, QImage::Format_RGB32);
                    const ComposeContext own = contextForFile(context, files[i]);
                    drawCalendar(band, QPoint(a.left, a.top), files[i].width, files[i].height,
                                 shadeCalendarBox(band, QPoint(a.left, a.top), files[i].width, files[i].height, own));
                    composer.bandDrawn(i);
                }
            }
            if (composer.complete())
                return;
        }
    }
    // Other formats, or damaged data (the whole-file decoder says what is wrong): one decoding,
    // one canvas at a time.
    const Picture decoded = decodeFile(picture);
    // One decoded picture serves every file in turn.
    for (const WallpaperFile &file : files)
        saveBmp(composeDecodedWallpaper(decoded, file.width, file.height, contextForFile(context, file), file.calendar),
                file.bmpPath);
}

// Pastes already written bitmaps onto a black canvas at their places, clipped to it; later parts
// overwrite earlier ones where they overlap. Example: a 300 x 200 part at (-100, 0) on a 1000 x
// 500 canvas copies canvas columns 0 to 199 of rows 0 to 199 from source column 100 onward.
void composeSpannedFile(const std::vector<SpannedPart> &parts, const QSize &size, const std::string &bmpPath)
{
    QImage canvas = makeCanvas(size.width(), size.height());
    canvas.fill(Qt::black);
    for (const SpannedPart &part : parts) {
        const QImage picture = QImage(QFile::decodeName(QByteArray::fromStdString(part.bmpPath)))
                                   .convertToFormat(QImage::Format_RGB32);
        if (picture.isNull())
            throw std::runtime_error("Cannot read the wallpaper " + part.bmpPath);
        const QRect target = QRect(part.place, picture.size()).intersected(canvas.rect());
        for (int y = target.top(); y <= target.bottom(); ++y)
            std::memcpy(canvas.scanLine(y) + std::size_t(target.left()) * 4,
                        picture.constScanLine(y - part.place.y()) + std::size_t(target.left() - part.place.x()) * 4,
                        std::size_t(target.width()) * 4);
    }
    saveBmp(canvas, bmpPath);
}
