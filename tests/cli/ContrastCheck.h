#pragma once
// How legible a composed calendar is, measured on the pixels alone: the fitted picture as it was
// (without the calendar) against the composed wallpaper. Inside the part the calendar changed,
// the shade is read back as the byte mapping most pixels follow; pixels that differ from the
// shaded picture are drawn. A drawn pixel whose eight neighbours all have its colour lies inside a
// glyph (or a bar): its colour is the text's, solid, and what lies behind it is the shaded picture
// around it. Its contrast is the WCAG ratio of relative luminances against the worst of those.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace pdtest {

inline double wcagLuminance(QRgb c)
{
    const auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

inline double wcagContrast(QRgb a, QRgb b)
{
    const double la = wcagLuminance(a), lb = wcagLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Legibility {
    QRect changed;          // where the composition differs from the picture
    long textPixels = 0;    // drawn pixels inside glyphs
    int textColours = 0;    // colours with at least 50 of them
    double worst = 21;      // the lowest contrast of a text pixel against the background around it
    QPoint worstAt;
    QRgb worstText = 0, worstBehind = 0;
    std::array<int, 256> shade{}; // the shade read back: what each byte value became
};

// fitted and composed: the same size. radius: how far around a text pixel the background counts.
inline Legibility measureLegibility(const QImage &fittedImage, const QImage &composedImage, int radius = 3)
{
    const QImage fitted = fittedImage.convertToFormat(QImage::Format_RGB32);
    const QImage composed = composedImage.convertToFormat(QImage::Format_RGB32);
    Legibility m;
    const int w = fitted.width(), h = fitted.height();
    const auto px = [](const QImage &i, int x, int y) { return reinterpret_cast<const QRgb *>(i.constScanLine(y))[x] | 0xFF000000u; };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (px(fitted, x, y) != px(composed, x, y))
                m.changed |= QRect(x, y, 1, 1);
    if (m.changed.isEmpty())
        return m;

    // The shade: for each byte value of the picture, the value most pixels of the changed part got.
    std::vector<std::array<int, 256>> votes(256);
    for (auto &v : votes)
        v.fill(0);
    for (int y = m.changed.top(); y <= m.changed.bottom(); ++y)
        for (int x = m.changed.left(); x <= m.changed.right(); ++x) {
            const QRgb f = px(fitted, x, y), c = px(composed, x, y);
            ++votes[std::size_t(qRed(f))][std::size_t(qRed(c))];
            ++votes[std::size_t(qGreen(f))][std::size_t(qGreen(c))];
            ++votes[std::size_t(qBlue(f))][std::size_t(qBlue(c))];
        }
    std::array<int, 256> &shade = m.shade;
    for (int v = 0; v < 256; ++v) {
        const auto &row = votes[std::size_t(v)];
        const auto most = std::max_element(row.begin(), row.end());
        shade[std::size_t(v)] = *most > 0 ? int(most - row.begin()) : v;
    }
    const auto behind = [&](int x, int y) {
        const QRgb f = px(fitted, x, y);
        if (!m.changed.contains(x, y))
            return f;
        return qRgb(shade[std::size_t(qRed(f))], shade[std::size_t(qGreen(f))], shade[std::size_t(qBlue(f))]);
    };

    std::map<QRgb, long> colours;
    for (int y = std::max(m.changed.top(), 1); y <= std::min(m.changed.bottom(), h - 2); ++y)
        for (int x = std::max(m.changed.left(), 1); x <= std::min(m.changed.right(), w - 2); ++x) {
            const QRgb c = px(composed, x, y);
            if (c == behind(x, y))
                continue;
            bool inside = true;
            for (int dy = -1; dy <= 1 && inside; ++dy)
                for (int dx = -1; dx <= 1 && inside; ++dx)
                    inside = px(composed, x + dx, y + dy) == c;
            if (!inside)
                continue;
            ++m.textPixels;
            ++colours[c];
            for (int dy = -radius; dy <= radius; ++dy)
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int bx = std::clamp(x + dx, 0, w - 1), by = std::clamp(y + dy, 0, h - 1);
                    const QRgb b = behind(bx, by);
                    const double ratio = wcagContrast(c, b);
                    if (ratio < m.worst) {
                        m.worst = ratio;
                        m.worstAt = QPoint(x, y);
                        m.worstText = c;
                        m.worstBehind = b;
                    }
                }
        }
    for (const auto &[colour, count] : colours)
        if (count >= 50)
            ++m.textColours;
    return m;
}

} // namespace pdtest
