/*
 * Builds the wallpaper canvas from a picture file. composeWallpaper first tries the row decoder
 * route. When no row decoder opens the file, or it reports damaged data, composeDecodedWallpaper
 * takes over: it fits the picture, optionally shades it dark, dims the calendar box, copies the
 * picture in strips onto a black canvas and draws the calendar. shadeCalendarBox must run after
 * the picture is in and before drawCalendar, since it hands back the context to draw with.
 */
#include "compositor/Compositor.h"

#include "calendar/Layout.h"
#include "calendar/Legibility.h"
#include "controls/Image.h"
#include "imaging/Decoder.h"
#include "imaging/Resize.h"
#include "imaging/RowDecoder.h"
#include "settings/Config.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <thread>

namespace {

// Draws an Image of bottom-up rows with its top-left corner at (x, y), clipped to the canvas;
// the top byte of each word carries nothing, the canvas gets opaque pixels.
void transferStrip(const Image &strip, QImage &canvas, std::int64_t x, std::int64_t y)
{
    // Clips the strip's columns and rows to the canvas. The int64 arithmetic keeps x + n and y + h
    // from overflowing for far-off positions.
    const std::int64_t n = strip.width, h = strip.height;
    const std::int64_t left = std::max<std::int64_t>(x, 0), right = std::min<std::int64_t>(x + n, canvas.width());
    const std::int64_t top = std::max<std::int64_t>(y, 0), bottom = std::min<std::int64_t>(y + h, canvas.height());
    for (std::int64_t cy = top; cy < bottom; ++cy) {
        // Strip rows are stored bottom-up, so canvas row cy is index h - 1 - (cy - y). With y = -3
        // and h = 10, canvas row 0 reads index 6. Adding left - x skips the clipped columns.
        const std::uint32_t *src = strip.pixels + std::size_t(h - 1 - (cy - y)) * std::size_t(n) + (left - x);
        auto *dst = reinterpret_cast<QRgb *>(canvas.scanLine(int(cy))) + left;
        for (std::int64_t cx = left; cx < right; ++cx)
            *dst++ = 0xFF000000u | (*src++ & 0x00FFFFFFu);
    }
}

} // namespace

ComposeContext composeContextFromConfig(const QSize &screen, const QDate &today, const QLocale &locale, bool stretch)
{
    ComposeContext context;
    context.stretch = stretch;
    context.calendar = calendarContextFromConfig(screen, today, locale);
    // Only a legibility setting of 1 turns on the legible choice; any other value keeps the fixed
    // box shade.
    context.legible = Config.legibility == 1;
    return context;
}

Fit fitPicture(std::int32_t pictureWidth, std::int32_t pictureHeight, int width, int height, bool stretch,
               const QSize &screen)
{
    return fitPictureOn(pictureWidth, pictureHeight, width, height, stretch, screen.width(), screen.height());
}

int blitPicture(const Picture &picture, QImage &canvas, int x, int y)
{
    // The canvas is written as 32-bit QRgb words through scanLine, so other formats are refused.
    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32)
        throw std::invalid_argument("blitPicture: the canvas must hold 32-bit RGB pixels");
    const std::int32_t W = picture.width, H = picture.height;
    if (picture.isNull() || W <= 0 || H <= 0)
        return 0;
    // A picture wholly above or below the canvas copies nothing and returns 0 strips.
    if (std::int64_t(y) + H <= 0 || y >= canvas.height())
        return 0;

    int strips = 0;
    // Example: W = 20 gives strips of 8, 8 and 4 columns. At x = -10 the first strip lies at
    // -10..-3 and is skipped, so 2 is returned.
    for (std::int32_t first = 0; first < W; first += blitStripWidth) {
        const std::int32_t n = std::min(blitStripWidth, W - first);
        const std::int64_t destX = std::int64_t(x) + first;
        if (destX + n <= 0 || destX >= canvas.width())
            continue;
        Image strip;
        strip.resize(n, H);
        for (std::int32_t r = 0; r < H; ++r) {
            const std::uint8_t *src = picture.bufferRow(r) + std::size_t(first) * 4;
            std::uint32_t *dst = strip.pixels + std::size_t(r) * std::size_t(n);
            // Byte 0 becomes the low byte of the word; transferStrip later replaces the high byte
            // with opaque.
            for (std::int32_t i = 0; i < n; ++i, src += 4)
                dst[i] = std::uint32_t(src[0]) | std::uint32_t(src[1]) << 8 | std::uint32_t(src[2]) << 16
                    | std::uint32_t(src[3]) << 24;
        }
        transferStrip(strip, canvas, destX, y);
        ++strips;
    }
    return strips;
}

QImage composeWallpaper(const std::string &path, int width, int height, const ComposeContext &context)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
    // JPEG, PNG and TIFF rows go straight through the resampler into the canvas.
    if (auto decoder = openRowDecoder(path)) {
        QImage canvas = makeCanvas(width, height);
        try {
            // Streams on a second thread only with two or more hardware threads; a
            // hardware_concurrency of 0 counts as one.
            composeStreamingInto(*decoder, canvas, context, std::thread::hardware_concurrency() >= 2);
            drawCalendar(canvas, width, height, shadeCalendarBox(canvas, QPoint(0, 0), width, height, context));
            return canvas;
        } catch (const DecoderError &) {
            // Damaged data: the whole-file decoder below says what is wrong, as it always has.
        }
    }
    // Reached when no row decoder opens the file or it threw DecoderError. The half-filled canvas
    // is dropped and the file is decoded again from the start, this time letting its errors out.
    return composeWallpaperWhole(path, width, height, context);
}

QImage composeWallpaperWhole(const std::string &path, int width, int height, const ComposeContext &context)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
    return composeDecodedWallpaper(decodeFile(path), width, height, context);
}

QImage composeDecodedWallpaper(const Picture &picture, int width, int height, const ComposeContext &context,
                               bool calendar)
{
    if (width < 1 || height < 1)
        throw std::invalid_argument("composeWallpaper: the wallpaper needs at least one pixel each way");
    QImage canvas = makeCanvas(width, height);
    // The black fill shows wherever the fitted picture does not cover the canvas.
    canvas.fill(Qt::black);
    const Fit fit = fitPicture(picture.width, picture.height, width, height, context.stretch,
                               context.calendar.layout.screen);
    // The darkening changes the picture: the caller's stays as it is. One date for the darkening
    // and the drawing, so that both see the same month.
    Picture fitted = fit.width != picture.width || fit.height != picture.height
        ? resizeBilinear(picture, fit.width, fit.height)
        : picture;
    if (context.dark)
        shadePixels(fitted.data(), fitted.stride(), fitted.width, fitted.height, darkStyleShade);
    // Without legibility, the box is dimmed in the picture before it reaches the canvas. With
    // legibility, the picture stays as it is, so shadeCalendarBox can judge the real pixels.
    if (calendar && !context.legible)
        dimCalendarArea(fitted, darkenedRect(width, height, context.calendar), width, height);
    blitPicture(fitted, canvas, fit.x, fit.y);
    if (calendar)
        drawCalendar(canvas, width, height, shadeCalendarBox(canvas, QPoint(0, 0), width, height, context));
    return canvas;
}

CalendarContext shadeCalendarBox(QImage &image, QPoint origin, int width, int height, const ComposeContext &context,
                                 bool boxUnshaded)
{
    CalendarContext calendar = context.calendar;
    if (!context.legible && !boxUnshaded)
        return calendar;
    const TRect rect = darkenedRect(width, height, calendar);
    // Moves the box into image coordinates by origin and clips it. An image part that misses the
    // box returns the context unchanged.
    const int left = std::max(rect.Left - origin.x(), 0), top = std::max(rect.Top - origin.y(), 0);
    const int right = std::min(rect.Right - origin.x(), image.width());
    const int bottom = std::min(rect.Bottom - origin.y(), image.height());
    if (left >= right || top >= bottom)
        return calendar;
    // The whole box, the canvas around the picture as well: what lies behind the text.
    std::uint8_t *pixels = image.scanLine(top) + std::size_t(left) * 4;
    const std::size_t stride = std::size_t(image.bytesPerLine());
    if (!context.legible) {
        shadePixels(pixels, stride, right - left, bottom - top, Shade{});
        return calendar;
    }
    // legibleChoice reads the pixels before they are shaded, so the choice must come first.
    const LegibleChoice choice = legibleChoice(pixels, stride, right - left, bottom - top, calendar.look);
    shadePixels(pixels, stride, right - left, bottom - top, choice.shade);
    calendar.look = choice.look;
    return calendar;
}
