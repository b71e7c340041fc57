#pragma once
// A calendar that stays legible on any picture: the box's shade and the calendar's colours chosen
// from the pixels under it, so that every text reaches legibleContrast against whatever lies
// behind it (the shaded picture, and the text's own shadow).

#include "calendar/Calendar.h"
#include "calendar/Geometry.h"

#include <QColor>
#include <cstddef>
#include <cstdint>

// The contrast ratio text needs against its background.
inline constexpr double legibleContrast = 4.5;

// Relative luminance of an 8-bit sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor &color);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(const QColor &a, const QColor &b);

struct LegibleChoice {
    Shade shade;
    CalendarLook look;
};

// The shade and look for a box whose pixels (32-bit blue green red x, rows stride bytes apart) are
// width x height, before any shading. The designed shade and look when they are legible already;
// otherwise the shade that changes the picture least (darker toward black, or a light box) for
// which the look's colours, brought lighter or darker with their hue kept, reach the contrast.
LegibleChoice legibleChoice(const std::uint8_t *pixels, std::size_t stride, int width, int height,
                            const CalendarLook &look);

// Applies shade to width x height pixels in place (the fourth byte is left as it is).
void shadePixels(std::uint8_t *pixels, std::size_t stride, int width, int height, const Shade &shade);
