// pd-legibility-check FITTED COMPOSED: how legible the calendar on COMPOSED is, against FITTED,
// the picture as it lies on that wallpaper without the calendar (see ContrastCheck.h). Prints the
// lowest contrast and where; exits 1 below 4.5:1 or when there is too little text to tell.
#include "ContrastCheck.h"

#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pd-legibility-check FITTED COMPOSED\n");
        return 2;
    }
    const QImage fitted(QString::fromLocal8Bit(argv[1])), composed(QString::fromLocal8Bit(argv[2]));
    if (fitted.isNull() || composed.isNull() || fitted.size() != composed.size()) {
        std::fprintf(stderr, "pd-legibility-check: cannot read both pictures at one size\n");
        return 2;
    }
    const pdtest::Legibility m = pdtest::measureLegibility(fitted, composed);
    std::printf("text pixels %ld in %d colours, lowest contrast %.2f at %d,%d (text #%06x on #%06x)\n", m.textPixels,
                m.textColours, m.worst, m.worstAt.x(), m.worstAt.y(), m.worstText & 0xFFFFFFu, m.worstBehind & 0xFFFFFFu);
    return m.textPixels >= 3000 && m.textColours >= 3 && m.worst >= 4.5 ? 0 : 1;
}
