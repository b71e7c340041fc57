/*
 * Shared helpers for the imaging tests. They find the fixture directory, read a file as raw bytes,
 * and load a P7 PAM file into a Picture with each pixel's first and third bytes swapped. They also
 * compare two pictures by size and by every pixel byte.
 */
#pragma once
#include "imaging/Picture.h"

#include "TestSupport.h"

#include <QDir>
#include <cstdint>
#include <string>
#include <vector>

namespace imagingtest {

inline QString fixtureDir()
{
    return pdtest::sourceDir() + QStringLiteral("/tests/imaging/fixtures");
}

inline std::vector<std::uint8_t> readBytes(const QString &path)
{
    const QByteArray b = pdtest::readFile(path);
    return std::vector<std::uint8_t>(b.begin(), b.end());
}

// A PAM (P7, RGB_ALPHA, maxval 255) as a Picture in our layout.
inline Picture readPam(const QString &path)
{
    const QByteArray b = pdtest::readFile(path);
    const int end = b.indexOf("ENDHDR\n");
    if (!b.startsWith("P7\n") || end < 0)
        return {};
    int w = 0, h = 0, depth = 0;
    for (const QByteArray &line : b.left(end).split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() != 2)
            continue;
        if (parts[0] == "WIDTH") w = parts[1].toInt();
        if (parts[0] == "HEIGHT") h = parts[1].toInt();
        if (parts[0] == "DEPTH") depth = parts[1].toInt();
    }
    // Adding 7 skips the "ENDHDR\n" marker itself, so src points at the first pixel byte.
    const auto *src = reinterpret_cast<const std::uint8_t *>(b.constData()) + end + 7;
    // Only lines of exactly two words are parsed, so TUPLTYPE and MAXVAL go unchecked. Anything
    // but depth 4 with exactly w*h*4 bytes after the header gives an empty Picture.
    if (depth != 4 || b.size() - end - 7 != qsizetype(w) * h * 4)
        return {};
    Picture p = Picture::allocate(w, h);
    for (int r = 0; r < h; ++r) {
        std::uint8_t *row = p.pictureRow(r);
        for (int x = 0; x < w; ++x, src += 4, row += 4) {
            // The file's R, G, B, A order becomes B, G, R, A here; alpha keeps its place.
            row[0] = src[2];
            row[1] = src[1];
            row[2] = src[0];
            row[3] = src[3];
        }
    }
    return p;
}

inline bool samePixels(const Picture &a, const Picture &b)
{
    // The byte comparison runs only once width and height match.
    return a.width == b.width && a.height == b.height &&
           std::equal(a.data(), a.data() + a.byteCount(), b.data());
}

} // namespace imagingtest
