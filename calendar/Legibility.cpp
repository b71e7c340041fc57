#include "calendar/Legibility.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

const std::array<double, 256> &linearValues()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int v = 0; v < 256; ++v) {
            const double c = v / 255.0;
            t[std::size_t(v)] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return t;
    }();
    return table;
}

double luminance(int r, int g, int b)
{
    const auto &lin = linearValues();
    return 0.2126 * lin[std::size_t(r)] + 0.7152 * lin[std::size_t(g)] + 0.0722 * lin[std::size_t(b)];
}

// The colours of the box that can be its lightest or darkest once shaded. Any shade raises or
// lowers every byte together, so a colour that is no lighter in each of red, green and blue than
// another never becomes the lighter one: only the colours no other one exceeds in all three count
// (and the same for the darkest).
struct Extremes {
    struct Rgb {
        std::uint8_t r, g, b;
    };
    std::vector<Rgb> lightest, darkest;
    std::array<std::uint64_t, 256> bytes{}; // how often each byte value occurs, for the change
};

Extremes extremesOf(const std::uint8_t *pixels, std::size_t stride, int width, int height)
{
    // For each red and green, the largest and smallest blue.
    std::vector<std::int16_t> maxBlue(65536, -1), minBlue(65536, 256);
    Extremes e;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t *px = pixels + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x, px += 4) {
            const std::size_t rg = std::size_t(px[2]) << 8 | px[1];
            maxBlue[rg] = std::max<std::int16_t>(maxBlue[rg], px[0]);
            minBlue[rg] = std::min<std::int16_t>(minBlue[rg], px[0]);
            ++e.bytes[px[0]];
            ++e.bytes[px[1]];
            ++e.bytes[px[2]];
        }
    }
    for (int r = 0; r < 256; ++r) {
        // Within one red: a green and blue both exceeded by a larger green are dropped.
        int best = -1;
        for (int g = 255; g >= 0; --g) {
            const int b = maxBlue[std::size_t(r) << 8 | std::size_t(g)];
            if (b > best) {
                e.lightest.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
                best = b;
            }
        }
        best = 256;
        for (int g = 0; g < 256; ++g) {
            const int b = minBlue[std::size_t(r) << 8 | std::size_t(g)];
            if (b < best) {
                e.darkest.push_back({std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)});
                best = b;
            }
        }
    }
    return e;
}

struct Range {
    double darkest = 1, lightest = 0; // relative luminance
};

Range rangeUnder(const Extremes &e, const std::array<std::uint8_t, 256> &table)
{
    Range range;
    for (const auto &c : e.lightest)
        range.lightest = std::max(range.lightest, luminance(table[c.r], table[c.g], table[c.b]));
    for (const auto &c : e.darkest)
        range.darkest = std::min(range.darkest, luminance(table[c.r], table[c.g], table[c.b]));
    return range;
}

// The colour with the hue and saturation of color and the lightness nearest its own at which its
// luminance is at least (lighter) or at most (!lighter) target; none when not even white or black
// gets there.
std::optional<QColor> withLuminance(const QColor &color, double target, bool lighter)
{
    const auto passes = [&](const QColor &c) {
        const double l = relativeLuminance(c);
        return lighter ? l >= target : l <= target;
    };
    if (passes(color))
        return color;
    const QColor end = lighter ? QColor(255, 255, 255) : QColor(0, 0, 0);
    if (!passes(end))
        return std::nullopt;
    float h = 0, s = 0, l = 0;
    color.getHslF(&h, &s, &l);
    h = std::max(h, 0.0f);
    const float goal = lighter ? 1.0f : 0.0f;
    const auto at = [&](float t) { return QColor::fromHslF(h, s, l + (goal - l) * t); };
    float lo = 0, hi = 1;
    for (int i = 0; i < 24; ++i) {
        const float mid = (lo + hi) / 2;
        (passes(at(mid)) ? hi : lo) = mid;
    }
    const QColor found = at(hi);
    return passes(found) ? found : end;
}

// The look on a box whose luminance spans range: light text over a dark box (its shadow dark as
// chosen) or dark text over a light one (the shadow turned light); none when no lightness of the
// colours gets there.
std::optional<CalendarLook> legibleLook(const CalendarLook &look, const Range &range, bool lightBox,
                                       bool *unchanged = nullptr)
{
    CalendarLook out = look;
    if (unchanged)
        *unchanged = !lightBox;
    if (lightBox) {
        float h = 0, s = 0, l = 0;
        look.shadow.getHslF(&h, &s, &l);
        out.shadow = QColor::fromHslF(std::max(h, 0.0f), s, 1.0f - l);
    }
    const double shadow = relativeLuminance(out.shadow);
    // Text lighter than the lightest behind it, or darker than the darkest.
    const double target = lightBox ? (std::min(range.darkest, shadow) + 0.05) / legibleContrast - 0.05
                                   : legibleContrast * (std::max(range.lightest, shadow) + 0.05) - 0.05;
    for (QColor *c : {&out.title, &out.weekday, &out.digit, &out.today, &out.holiday, &out.event}) {
        const std::optional<QColor> adjusted = withLuminance(*c, target, !lightBox);
        if (!adjusted)
            return std::nullopt;
        if (unchanged && *adjusted != *c)
            *unchanged = false;
        *c = *adjusted;
    }
    return out;
}

} // namespace

double relativeLuminance(const QColor &color)
{
    const QColor rgb = color.toRgb();
    return luminance(rgb.red(), rgb.green(), rgb.blue());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

LegibleChoice legibleChoice(const std::uint8_t *pixels, std::size_t stride, int width, int height,
                            const CalendarLook &look)
{
    if (!pixels || width <= 0 || height <= 0)
        return {Shade{}, look};
    const Extremes extremes = extremesOf(pixels, stride, width, height);

    // The calendar as designed, where it is legible already.
    const Shade designed;
    const Range under = rangeUnder(extremes, shadeTable(designed));
    bool asIs = false;
    if (legibleLook(look, under, false, &asIs) && asIs)
        return {designed, look};

    // Otherwise the least change to the picture: the sum of the bytes' differences.
    std::optional<LegibleChoice> best;
    std::uint64_t bestChange = 0;
    for (const bool lighten : {false, true}) {
        for (int tenths = 7; tenths >= 0; --tenths) {
            const Shade shade{lighten, tenths / 10.0};
            const auto table = shadeTable(shade);
            std::uint64_t change = 0;
            for (int v = 0; v < 256; ++v)
                change += extremes.bytes[std::size_t(v)] * std::uint64_t(std::abs(int(table[std::size_t(v)]) - v));
            if (best && change >= bestChange)
                continue;
            if (const auto chosen = legibleLook(look, rangeUnder(extremes, table), lighten)) {
                best = LegibleChoice{shade, *chosen};
                bestChange = change;
            }
        }
    }
    if (best)
        return *best;
    // A black box takes any light colour.
    CalendarLook white = look;
    for (QColor *c : {&white.title, &white.weekday, &white.digit, &white.today, &white.holiday, &white.event})
        *c = QColor(255, 255, 255);
    white.shadow = QColor(0, 0, 0);
    return {Shade{false, 0.0}, white};
}

void shadePixels(std::uint8_t *pixels, std::size_t stride, int width, int height, const Shade &shade)
{
    if (!pixels || shade == Shade::none())
        return;
    const auto table = shadeTable(shade);
    for (int y = 0; y < height; ++y) {
        std::uint8_t *px = pixels + std::size_t(y) * stride;
        for (int x = 0; x < width; ++x, px += 4) {
            px[0] = table[px[0]];
            px[1] = table[px[1]];
            px[2] = table[px[2]];
        }
    }
}
