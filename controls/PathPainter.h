#pragma once
// A palette picker: a colour map (hue across, a second axis up) on which the user drags a path;
// on release seven colours are sampled along it and paintOver() is raised.

#include "controls/Image.h"
#include "controls/Shading.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class PathPainter : public QWidget {
    Q_OBJECT

public:
    struct PathPoint {
        std::int32_t x = 0;
        std::int32_t y = 0; // counted from the bottom row
    };
    static constexpr int maxPoints = 9999; // of the 10000 the array holds
    static constexpr int sampleCount = 6;

    explicit PathPainter(QWidget *parent = nullptr);
    ~PathPainter() override;

    // Frees both images and builds them anew at the current size.
    void rebuild();
    // Makes the map if there is none, then copies it to the display and draws the path over it.
    void build();
    void fillMap();
    void drawPoints();
    void drawLine(float x1, float y1, float x2, float y2);
    void drawPoint(std::int32_t x, std::int32_t y);
    void lumi(std::int32_t x, std::int32_t y, std::int32_t amount);
    // Clears the path and moves every PathPainter's next map to the following colour map.
    void nextPalette();
    // The colour (0x00RRGGBB) of map point (u, v) in the current colour map.
    std::uint32_t getColor(double u, double v) const;

    // The pure parts of the colour maps: each channel keeps its low 8 bits, nothing is clamped.
    static std::uint32_t hslToRgb(float hue, float lightness, float saturation);
    static std::uint32_t mapColor(std::int32_t map, double u, double v);
    // The colour map shared by all PathPainters (0 … 3).
    static std::int32_t currentPaletteIndex();

    // Read access for tests and tools.
    const Image *display() const { return displayImage.get(); }
    const Image *map() const { return mapImage.get(); }
    // What a screen of another scale than 1 shows: the map at its device pixels with the path over
    // it (null until painted there).
    const Image *deviceDisplayImage() const { return deviceDisplay.get(); }
    const Image *deviceMapImage() const { return deviceMap.get(); }
    bool isDrawing() const { return drawing; }
    int strokeLength() const { return pointCount; }
    PathPoint strokePoint(int i) const { return points[static_cast<std::size_t>(i)]; }

    // Colours at 0, 1/7, … 5/7 of the last stroke's points and at its end, as TColor 0x00BBGGRR.
    std::array<TColor, sampleCount> samples{};
    TColor endColor = 0;

signals:
    // The end of a stroke, after samples and endColor are set (OnPaintOver).
    void paintOver();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    TColor colorAt(const PathPoint &point) const;
    static void fillWithMap(Image &image, std::int32_t palette);
    void buildDeviceDisplay(qreal ratio);

    std::unique_ptr<Image> displayImage;
    std::unique_ptr<Image> mapImage;
    std::int32_t mapPalette = 0; // the colour map mapImage was filled with
    std::unique_ptr<Image> deviceMap;
    std::unique_ptr<Image> deviceDisplay;
    bool drawing = false;
    std::array<PathPoint, maxPoints + 1> points{};
    std::int32_t pointCount = 0;
};
