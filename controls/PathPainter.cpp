#include "controls/PathPainter.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Shared by every PathPainter: advancing it through one changes the next map any of them fills.
std::int32_t paletteIndex = 0;

// trunc toward zero without the undefined conversion of NaN or of values beyond int's range.
std::int32_t truncate(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<std::int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
}

float hueValue(float m1, float m2, float h)
{
    if (h > 360.0f)
        h -= 360.0f;
    else if (h < 0.0f)
        h += 360.0f;
    constexpr float sixtieth = 1.0f / 60.0f;
    if (h < 60.0f)
        return m1 + (m2 - m1) * h * sixtieth;
    if (h < 180.0f)
        return m2;
    if (h < 240.0f)
        return m1 + (m2 - m1) * (240.0f - h) * sixtieth;
    return m1;
}

std::int32_t clampByte(std::int32_t v)
{
    return std::clamp(v, 0, 255);
}

// The line rule, for the display at pixels and at device pixels alike: stamps from the lower end
// to the higher, both ends on a horizontal or vertical segment, the last one left out otherwise.
template <class Stamp>
void plotLine(float x1, float y1, float x2, float y2, Stamp stamp)
{
    const std::int32_t xmin = truncate(std::min(x1, x2));
    const std::int32_t xmax = truncate(std::max(x1, x2));
    const std::int32_t ymin = truncate(std::min(y1, y2));
    const std::int32_t ymax = truncate(std::max(y1, y2));

    if (truncate(y1) == truncate(y2)) {
        for (std::int32_t x = xmin; x <= xmax; ++x)
            stamp(x, truncate(y1));
    } else if (x1 == x2) {
        for (std::int32_t y = ymin; y <= ymax; ++y)
            stamp(truncate(x1), y);
    } else {
        // The last row or column is left out here; the next segment starts on it.
        const float m = (y2 - y1) / (x2 - x1);
        const float c = y2 - m * x2;
        if (ymax - ymin > xmax - xmin) {
            for (std::int32_t y = ymin; y < ymax; ++y)
                stamp(truncate((static_cast<float>(y) - c) / m), y);
        } else {
            for (std::int32_t x = xmin; x < xmax; ++x)
                stamp(x, truncate(static_cast<float>(x) * m + c));
        }
    }
}

// One map pixel recoloured into the display: channels rotated, partly inverted, always from the
// map, so overlapping stamps do not accumulate.
void recolour(const Image &map, Image &display, std::int32_t x, std::int32_t y, std::int32_t amount)
{
    if (x < 0 || y < 0 || x >= map.width || y >= map.height || x >= display.width || y >= display.height)
        return;
    const std::uint32_t src = map.at(x, y);
    const std::int32_t r = static_cast<std::int32_t>((src >> 16) & 0xFF);
    const std::int32_t g = static_cast<std::int32_t>((src >> 8) & 0xFF);
    const std::int32_t b = static_cast<std::int32_t>(src & 0xFF);
    const std::uint32_t nr = static_cast<std::uint32_t>(clampByte(g + amount));
    const std::uint32_t ng = static_cast<std::uint32_t>(clampByte(b + amount));
    const std::uint32_t nb = static_cast<std::uint32_t>(255 - clampByte(r + amount));
    display.at(x, y) = nr << 16 | ng << 8 | nb;
}

// The brush at device pixels: the diamond of `radius` (the plus of drawPoint is the one of
// radius 1), kept inside the image.
void stampDiamond(const Image &map, Image &display, std::int32_t x, std::int32_t y, std::int32_t radius)
{
    if (display.width < 2 * radius + 1 || display.height < 2 * radius + 1)
        return;
    x = std::clamp(x, radius, display.width - 1 - radius);
    y = std::clamp(y, radius, display.height - 1 - radius);
    for (std::int32_t dy = -radius; dy <= radius; ++dy) {
        const std::int32_t reach = radius - std::abs(dy);
        for (std::int32_t dx = -reach; dx <= reach; ++dx)
            recolour(map, display, x + dx, y + dy, 30);
    }
}

// Device pixels over `logical` pixels at `ratio`: every pixel the span touches.
std::int32_t deviceSpan(std::int32_t logical, qreal ratio)
{
    return static_cast<std::int32_t>(std::ceil(logical * ratio - 1e-6));
}

} // namespace

PathPainter::PathPainter(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

PathPainter::~PathPainter() = default;

std::int32_t PathPainter::currentPaletteIndex()
{
    return paletteIndex;
}

std::uint32_t PathPainter::hslToRgb(float hue, float lightness, float saturation)
{
    const float m2 = lightness <= 0.5f ? lightness * (1.0f + saturation)
                                       : lightness + saturation - lightness * saturation;
    const float m1 = 2.0f * lightness - m2;
    const std::int32_t r = truncate(255.0f * hueValue(m1, m2, hue + 120.0f));
    const std::int32_t g = truncate(255.0f * hueValue(m1, m2, hue));
    const std::int32_t b = truncate(255.0f * hueValue(m1, m2, hue - 120.0f));
    // Only the low 8 bits: values past 255 or below 0 wrap, which bands maps 2 and 3.
    return (static_cast<std::uint32_t>(r) & 0xFFu) << 16 | (static_cast<std::uint32_t>(g) & 0xFFu) << 8 |
           (static_cast<std::uint32_t>(b) & 0xFFu);
}

std::uint32_t PathPainter::mapColor(std::int32_t map, double u, double v)
{
    const float hue = static_cast<float>(360.0 * u);
    switch (map) {
    case 0:
        return hslToRgb(hue, 0.6f, static_cast<float>(v));
    case 1:
        return hslToRgb(hue, static_cast<float>(1.0 - v), 0.6f);
    case 2:
        return hslToRgb(hue, 0.6f, static_cast<float>(2.0 * v));
    case 3:
        return hslToRgb(hue, static_cast<float>(3.0 * v), static_cast<float>(v));
    default:
        return 0;
    }
}

std::uint32_t PathPainter::getColor(double u, double v) const
{
    return mapColor(paletteIndex, u, v);
}

void PathPainter::rebuild()
{
    displayImage.reset();
    mapImage.reset();
    deviceDisplay.reset();
    deviceMap.reset();
    build();
}

void PathPainter::build()
{
    if (!mapImage) {
        mapImage = std::make_unique<Image>();
        mapImage->resize(width(), height());
        fillMap();
        displayImage = std::make_unique<Image>();
        displayImage->resize(width(), height());
    }
    std::copy_n(mapImage->pixels, mapImage->pixelCount(), displayImage->pixels);
    drawPoints();
}

void PathPainter::fillMap()
{
    mapPalette = paletteIndex;
    fillWithMap(*mapImage, mapPalette);
    deviceMap.reset(); // made again from this palette when it is drawn
}

void PathPainter::fillWithMap(Image &image, std::int32_t palette)
{
    for (std::int32_t c = 0; c < image.width; ++c)
        for (std::int32_t r = 0; r < image.height; ++r)
            image.at(c, r) =
                mapColor(palette, static_cast<double>(c) / image.width, static_cast<double>(r) / image.height);
}

void PathPainter::buildDeviceDisplay(qreal ratio)
{
    // The same map at every device pixel, the path over it with a brush as wide as the ratio.
    const std::int32_t w = deviceSpan(width(), ratio);
    const std::int32_t h = deviceSpan(height(), ratio);
    if (!deviceMap || deviceMap->width != w || deviceMap->height != h) {
        deviceMap = std::make_unique<Image>();
        deviceMap->resize(w, h);
        fillWithMap(*deviceMap, mapPalette);
        deviceDisplay = std::make_unique<Image>();
        deviceDisplay->resize(w, h);
    }
    std::copy_n(deviceMap->pixels, deviceMap->pixelCount(), deviceDisplay->pixels);
    const std::int32_t radius = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(ratio)));
    // A point stands for its pixel's centre; rows count from the bottom, whose device row may be
    // cut off at a fractional ratio, so they are found from the top.
    auto device = [&](const PathPoint &p, float &x, float &y) {
        x = static_cast<float>(std::floor((p.x + 0.5) * ratio));
        y = static_cast<float>(h - 1 - static_cast<std::int32_t>(std::floor((height() - p.y - 0.5) * ratio)));
    };
    for (std::int32_t i = 1; i < pointCount; ++i) {
        float x1, y1, x2, y2;
        device(points[static_cast<std::size_t>(i - 1)], x1, y1);
        device(points[static_cast<std::size_t>(i)], x2, y2);
        plotLine(x1, y1, x2, y2,
                 [&](std::int32_t x, std::int32_t y) { stampDiamond(*deviceMap, *deviceDisplay, x, y, radius); });
    }
}

void PathPainter::drawPoints()
{
    for (std::int32_t i = 1; i < pointCount; ++i) {
        const PathPoint &a = points[static_cast<std::size_t>(i - 1)];
        const PathPoint &b = points[static_cast<std::size_t>(i)];
        drawLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y));
    }
}

void PathPainter::drawLine(float x1, float y1, float x2, float y2)
{
    plotLine(x1, y1, x2, y2, [this](std::int32_t x, std::int32_t y) { drawPoint(x, y); });
}

void PathPainter::drawPoint(std::int32_t x, std::int32_t y)
{
    // The stamp is kept one pixel inside the image; a control under 3 × 3 has no room for it.
    if (!displayImage || displayImage->width < 3 || displayImage->height < 3)
        return;
    x = std::clamp(x, 1, displayImage->width - 2);
    y = std::clamp(y, 1, displayImage->height - 2);
    lumi(x, y - 1, 30);
    lumi(x + 1, y, 30);
    lumi(x, y + 1, 30);
    lumi(x - 1, y, 30);
    lumi(x, y, 30);
}

void PathPainter::lumi(std::int32_t x, std::int32_t y, std::int32_t amount)
{
    if (mapImage && displayImage)
        recolour(*mapImage, *displayImage, x, y, amount);
}

void PathPainter::nextPalette()
{
    pointCount = 0;
    paletteIndex = paletteIndex >= 3 ? 0 : paletteIndex + 1;
    if (mapImage)
        fillMap();
    build(); // makes the map in the new palette if it did not exist yet
    QWidget::update();
}

TColor PathPainter::colorAt(const PathPoint &point) const
{
    const std::uint32_t word = getColor(static_cast<double>(point.x) / width(), static_cast<double>(point.y) / height());
    // 0x00RRGGBB to 0x00BBGGRR.
    return static_cast<TColor>((word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu));
}

void PathPainter::paintEvent(QPaintEvent *)
{
    build();
    const qreal ratio = devicePixelRatioF();
    if (ratio != 1.0)
        buildDeviceDisplay(ratio);
    const Image &img = ratio != 1.0 ? *deviceDisplay : *displayImage;
    // Row 0 of the image is the bottom row on screen.
    QImage view(img.width, img.height, QImage::Format_RGB32);
    for (std::int32_t y = 0; y < img.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(view.scanLine(img.height - 1 - y));
        for (std::int32_t x = 0; x < img.width; ++x)
            line[x] = 0xFF000000u | img.at(x, y);
    }
    view.setDevicePixelRatio(ratio);
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), view);
}

void PathPainter::resizeEvent(QResizeEvent *)
{
    rebuild();
    QWidget::update();
}

void PathPainter::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    drawing = true;
    pointCount = 0;
}

void PathPainter::mouseMoveEvent(QMouseEvent *event)
{
    if (!drawing || pointCount >= maxPoints)
        return;
    const std::int32_t x = truncate(std::floor(event->position().x()));
    const std::int32_t y = truncate(std::floor(event->position().y()));
    PathPoint &p = points[static_cast<std::size_t>(pointCount)];
    p.x = std::clamp(x, 0, std::max(0, width() - 1));
    p.y = std::clamp(height() - y, 0, std::max(0, height() - 1));
    ++pointCount;
    QWidget::update();
}

void PathPainter::mouseReleaseEvent(QMouseEvent *)
{
    drawing = false;
    if (pointCount == 0)
        return;
    const std::int32_t n = pointCount;
    const double step = n * (1.0 / 7.0);
    for (std::int32_t i = 0; i < sampleCount; ++i)
        samples[static_cast<std::size_t>(i)] = colorAt(points[static_cast<std::size_t>(truncate(i * step))]);
    endColor = colorAt(points[static_cast<std::size_t>(n - 1)]);
    emit paintOver();
}
