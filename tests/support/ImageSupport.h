#pragma once
#include <QImage>
#include <QRect>

namespace pdtest {
// The bounding box of the pixels of one colour: where the calendar darkened a one-colour picture.
inline QRect boxOfColour(const QImage &image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace pdtest
