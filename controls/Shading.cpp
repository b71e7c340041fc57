/*
 * Shades one lit shape into a pixel buffer, one pixel at a time. Each pixel inside the unit disc
 * gets a surface normal from the chosen shape and a light value made of ambient, diffuse and a
 * specular power, and is written as 0x00RRGGBB. Every public entry point only picks the shape and
 * the radius and passes everything on to shade, which keeps no state between calls.
 */
#include "controls/Shading.h"

#include <cmath>
#include <cstddef>

double safeSqrt(double x)
{
    return x > 1e-30 ? std::sqrt(x) : 0.0;
}

namespace {

enum class Shape { Sphere, Cone, Ring };

// trunc toward zero, then 0 or below becomes 1 and above 255 becomes 255. Written on the float so
// that a NaN or huge value never reaches an undefined float-to-int conversion.
std::uint32_t channel(float v)
{
    if (!(v >= 1.0f))
        return 1;
    if (v >= 256.0f)
        return 255;
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(v));
}

// `radius` is the outline's radius in pixels: bevelMinusOne + 1 for the shape as designed, more
// for the same surface sampled at a finer pixel (a HiDPI face). The relief and the ring's
// proportions always come from the designed values.
void shade(Shape shape, std::uint32_t *pixels, std::int32_t width, std::int32_t height, const ShadingParams &p,
           std::int32_t radius)
{
    if (!pixels || width <= 0 || height <= 0 || radius < 1)
        return;
    // Sphere and cone divide by bevelMinusOne (in k), so they need it to be at least 1. The ring
    // uses only a and b, so bevelMinusOne 0 still draws.
    if (shape == Shape::Ring ? p.bevelMinusOne < 0 : (p.bevelMinusOne < 1 || p.sphereHeight < 1))
        return;

    const float lightLength = static_cast<float>(safeSqrt(p.lightX * p.lightX + p.lightY * p.lightY + p.lightZ * p.lightZ));
    // A zero or NaN light length fails this test, so nothing is drawn and there is no division by
    // zero.
    if (!(lightLength > 0.0f))
        return;
    const float lightScale = 1.0f / lightLength;
    const float lx = p.lightX * lightScale;
    const float ly = p.lightY * lightScale;
    const float lz = p.lightZ * lightScale;

    // TColor keeps red in the low byte, while the output word puts red in bits 16–23, so the bytes
    // swap on the way through.
    const float cR = static_cast<float>(p.color & 0xFF);
    const float cG = static_cast<float>((p.color >> 8) & 0xFF);
    const float cB = static_cast<float>((p.color >> 16) & 0xFF);
    const float lR = static_cast<float>(p.lightColor & 0xFF);
    const float lG = static_cast<float>((p.lightColor >> 8) & 0xFF);
    const float lB = static_cast<float>((p.lightColor >> 16) & 0xFF);

    // s maps one pixel to 1/radius of the unit disc. At radius 9, the pixel 9 columns right of the
    // centre has x = 1 and is skipped as outside.
    const float s = 1.0f / static_cast<float>(radius);
    // 1 exactly at the designed radius, so the offsets are then the designed ones.
    const float scale = static_cast<float>(radius) / static_cast<float>(p.bevelMinusOne + 1);
    const float offsetX = static_cast<float>(p.offsetX) * scale;
    const float offsetY = static_cast<float>(p.offsetY) * scale;
    // With the defaults (sphereHeight 8, bevelMinusOne 8), k is 1 and the cap is a plain
    // hemisphere. A larger relief divides nz by k², tilting the normals outward.
    const float k = static_cast<float>(p.sphereHeight) / static_cast<float>(p.bevelMinusOne); // unused by the ring
    const float k2 = k * k;
    // The ring's tube has its centre line at radius a and a half-width of b. With sphereHeight 4
    // and bevelMinusOne 8, a = 5/9 and b = 4/9, so the skipped hole is d ≤ 1/9 + s. At the
    // defaults a = 1 and b = 0, so every pixel falls in the hole.
    const float a = static_cast<float>(p.sphereHeight + 1) / static_cast<float>(p.bevelMinusOne + 1);
    const float b = 1.0f - a;

    float centreX;
    float centreY;
    if (shape == Shape::Sphere) {
        centreX = static_cast<float>(width) * 0.5f + offsetX;
        centreY = static_cast<float>(height) * 0.5f + offsetY;
    } else {
        // For an odd width this integer half sits half a pixel left of the sphere's centre.
        centreX = static_cast<float>(width / 2) + offsetX;
        centreY = static_cast<float>(height / 2) + offsetY;
    }
    // This is 64-bit so that twice a large phong cannot overflow. Phong 10 gives rz to the 19th
    // power, and a power of 1 or less leaves pw = rz.
    const std::int64_t power = 2 * static_cast<std::int64_t>(p.phong) - 1;

    for (std::int32_t i = 0; i < height; ++i) {
        for (std::int32_t j = 0; j < width; ++j) {
            const float x = (static_cast<float>(j) - centreX) * s;
            const float y = (static_cast<float>(i) - centreY) * s;
            const float d2 = x * x + y * y;
            if (d2 >= 1.0f)
                continue;

            float nx = x;
            float ny = y;
            float nz;
            if (shape == Shape::Sphere) {
                nz = static_cast<float>(safeSqrt(1.0f - d2)) / k2;
            } else if (shape == Shape::Cone) {
                nz = static_cast<float>(safeSqrt(d2)) / k2;
            } else {
                const float d = static_cast<float>(safeSqrt(d2));
                if (d <= (a - b) + s)
                    continue;
                // q scales the radial part of the normal by d − a: it points outward beyond the
                // tube's centre line, inward inside it, and is zero on it.
                const float q = (d - a) / (d + 0.00001f);
                nx = x * q;
                ny = y * q;
                nz = static_cast<float>(safeSqrt(b * b - (a - d) * (a - d)));
            }

            const float normalLength = static_cast<float>(safeSqrt(nx * nx + ny * ny + nz * nz));
            if (normalLength > 0.0f) {
                const float normalScale = 1.0f / normalLength;
                nx *= normalScale;
                ny *= normalScale;
                nz *= normalScale;
            } else {
                // Only the cone's apex has no normal: let it face the viewer.
                nx = 0.0f;
                ny = 0.0f;
                nz = 1.0f;
            }

            // The light travels along l, so a face turned toward it has a negative n·l, which
            // makes dot positive.
            const float dot = -(lx * nx + ly * ny + lz * nz);
            const float intensity = p.ambient + p.diffuse * dot;
            float spec = 0.0f;
            if (dot > 0.0f) {
                // This is the z of the light reflected about n (l + 2·dot·n); a positive value
                // means it leaves toward the viewer.
                const float rz = lz + 2.0f * nz * dot;
                if (rz > 0.0f) {
                    float pw = rz;
                    // rz is at most 1: once the power settles at 0 or 1 it stays there.
                    for (std::int64_t e = 1; e < power && pw != 0.0f && pw != 1.0f; ++e)
                        pw *= rz;
                    spec = p.mirror * p.diffuse * pw;
                }
            }

            // channel does all the clamping, so a result under 1, whether dark or negative,
            // becomes 1.
            const std::uint32_t r = channel(cR * intensity + lR * spec);
            const std::uint32_t g = channel(cG * intensity + lG * spec);
            const std::uint32_t bl = channel(cB * intensity + lB * spec);
            // The buffer is row-major with width words per row; the size_t casts keep i·width from
            // overflowing 32 bits.
            pixels[static_cast<std::size_t>(i) * static_cast<std::size_t>(width) + static_cast<std::size_t>(j)] =
                (r << 16) | (g << 8) | bl;
        }
    }
}

} // namespace

void shadeSphere(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params)
{
    // The named wrappers ignore kind and force their own shape.
    shade(Shape::Sphere, pixels, width, height, params, params.bevelMinusOne + 1);
}

void shadeCone(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params)
{
    shade(Shape::Cone, pixels, width, height, params, params.bevelMinusOne + 1);
}

void shadeRing(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params)
{
    shade(Shape::Ring, pixels, width, height, params, params.bevelMinusOne + 1);
}

void shadeShape(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params)
{
    shadeShapeAtRadius(pixels, width, height, params, params.bevelMinusOne + 1);
}

void shadeShapeAtRadius(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params,
                        std::int32_t radius)
{
    switch (params.kind) {
    case 0:
        shade(Shape::Sphere, pixels, width, height, params, radius);
        break;
    case 1:
        shade(Shape::Cone, pixels, width, height, params, radius);
        break;
    case 2:
        shade(Shape::Ring, pixels, width, height, params, radius);
        break;
    default:
        break;
    }
}
