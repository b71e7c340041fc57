#pragma once
// Rasterisers that shade a lit sphere cap, cone or ring into a 32-bit pixel buffer with an
// ambient + diffuse + specular model. Pure memory work: no platform, no allocation, no state.

#include <cstdint>

// The platform colour type, 0x00BBGGRR (red in the low byte). Same alias as settings/Config.h,
// repeated so that this library needs no settings.
using TColor = std::int32_t;

struct ShadingParams {
    float lightX = 1.0f; // direction the light travels: x with the column, y with the row,
    float lightY = 1.0f; // z towards the viewer; any length but zero
    float lightZ = -1.0f;
    TColor color = 0x00DC6464;      // body colour
    TColor lightColor = 0x00FFFFFF; // highlight colour
    float ambient = 0.5f;
    float mirror = 0.5f;
    float diffuse = 0.5f;           // also scales the specular term
    std::int32_t phong = 10;        // specular power is 2 * phong - 1
    std::int32_t bevelMinusOne = 8; // radius in pixels, less one
    std::int32_t kind = 0;          // 0 sphere cap, 1 cone, 2 ring; anything else draws nothing
    std::int32_t sphereHeight = 8;  // relief
    std::int32_t offsetX = 0;       // shift of the centre from the buffer's centre
    std::int32_t offsetY = 0;
};

// The square root of x when x > 1e-30, else 0: a zero or slightly negative argument is no error.
double safeSqrt(double x);

// Each writes the pixels inside its shape into the width × height buffer and leaves every other
// pixel alone. Parameters outside the shape's limits (a zero light, a radius or relief below 1 for
// sphere and cone, a negative radius for the ring, an empty buffer) draw nothing.
void shadeShape(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params);
void shadeSphere(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params);
void shadeCone(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params);
void shadeRing(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params);

// The same shape, light and relief with an outline of `radius` pixels instead of
// bevelMinusOne + 1: the surface shadeShape draws, sampled at a finer (or coarser) pixel, for
// drawing at a screen's device pixels. The offsets scale with the radius. At the designed radius
// it is shadeShape, bit for bit.
void shadeShapeAtRadius(std::uint32_t *pixels, std::int32_t width, std::int32_t height, ShadingParams params,
                        std::int32_t radius);
