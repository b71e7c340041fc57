/*
 * Resizes B,G,R,A pictures with a triangle filter in two passes. ResampleWeights gives each target
 * pixel a window of consecutive source pixels with normalised weights. Each pushed source row is
 * resampled horizontally into a ring of target-width rows, and each target row is then combined
 * from the ring rows named by its vertical window. PairedWeights and GroupedWindows repack the
 * horizontal table for the AVX2 and AVX-512 loops, which BilinearResizer builds only when first
 * needed. The vector loops keep the multiplications and additions of each sum in the order of the
 * plain loops; loopsInUse picks the path, and setResizeLoops can lower it.
 */
#include "imaging/Resize.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

ResampleWeights::ResampleWeights(std::int32_t n, std::int32_t m) : sourceSize(n), targetSize(m)
{
    if (n < 1 || m < 1)
        throw std::invalid_argument("resampling needs at least one source and one target pixel");
    // s is the scale factor; shrinking widens the window to 1/s and scales the weights by s.
    const double s = double(m) / double(n);
    const double radius = s >= 1.0 ? 1.0 : 1.0 / s;
    const double factor = s >= 1.0 ? 1.0 : s;
    // A window holds at most 2R + 1 source pixels; +2 keeps the bound safe against rounding.
    const std::int64_t maxCount = std::min<std::int64_t>(n, std::int64_t(std::ceil(2.0 * radius)) + 2);
    stride = std::int32_t(maxCount);
    first.resize(std::size_t(m));
    count.resize(std::size_t(m));
    // Each target owns stride slots, and the slots past its count stay zero.
    weights.assign(std::size_t(m) * std::size_t(stride), 0.0);

    std::vector<double> raw(static_cast<std::size_t>(stride));
    for (std::int32_t i = 0; i < m; ++i) {
        // Target i maps to source position i / s with no half-pixel offset. For n = 4 and m = 2,
        // target 1 sits at c = 2, radius 2, and gets raw weights 0.25, 0.5, 0.25 on pixels 1 to 3.
        // Target 0 gets 0.5 and 0.25 on pixels 0 and 1, which normalise to 2/3 and 1/3.
        const double c = double(i) / s;
        const std::int64_t lo = std::max<std::int64_t>(0, std::int64_t(std::floor(c - radius)));
        const std::int64_t hi = std::min<std::int64_t>(n - 1, std::int64_t(std::ceil(c + radius)));
        std::int32_t firstK = -1, used = 0;
        double sum = 0.0;
        for (std::int64_t k = lo; k <= hi; ++k) {
            const double d = std::fabs(c - double(k));
            // A distance of exactly the radius would weigh zero, so it is left out of the window.
            if (!(d < radius))
                continue;
            if (firstK < 0)
                firstK = std::int32_t(k);
            const double w = factor * (1.0 - factor * d);
            raw[std::size_t(used++)] = w;
            sum += w;
        }
        if (firstK < 0) // cannot happen (c lies within [0, n)), but keep the tables sane
            firstK = std::int32_t(std::min<std::int64_t>(n - 1, std::int64_t(c)));
        first[std::size_t(i)] = firstK;
        count[std::size_t(i)] = used;
        double *out = weights.data() + std::size_t(i) * std::size_t(stride);
        for (std::int32_t t = 0; t < used; ++t)
            out[t] = sum > 0.0 ? raw[std::size_t(t)] / sum : raw[std::size_t(t)];
    }
}

// Gives every target a window of exactly taps pixels (the longest count) starting at start[i],
// moved left near the row's end. Weights of targets 2j and 2j + 1 are interleaved at pairs[(j *
// taps + t) * 2 + parity], with zeros where a target's own window does not reach. For sourceSize
// 4, taps 3 and first 3, the window starts at 1 and the single weight lands in slot 2.
PairedWeights::PairedWeights(const ResampleWeights &w)
{
    for (std::int32_t i = 0; i < w.targetSize; ++i)
        taps = std::max(taps, w.count[std::size_t(i)]);
    start.resize(std::size_t(w.targetSize));
    pairs.assign(std::size_t(w.targetSize / 2) * std::size_t(taps) * 2, 0.0);
    for (std::int32_t i = 0; i < w.targetSize; ++i) {
        // taps <= sourceSize, so every window fits.
        const std::int32_t first = w.first[std::size_t(i)];
        const std::int32_t at = std::min(first, w.sourceSize - taps);
        start[std::size_t(i)] = at;
        // With an odd targetSize the last target has no partner and gets no pairs.
        if (i / 2 >= w.targetSize / 2)
            continue; // the odd one out takes the plain table
        double *out = pairs.data() + std::size_t(i / 2) * std::size_t(taps) * 2 + std::size_t(i % 2);
        for (std::int32_t t = 0; t < w.count[std::size_t(i)]; ++t)
            out[std::size_t(first - at + t) * 2] = w.of(i)[t];
    }
}

// Splits targets into groups of size (4 for AVX2, 8 for AVX-512). Each group records the window
// start of its first target in base, a table for picking every target's pixels from one load in
// pick, and its weights per tap in weights. reach is the number of pixels that one load covers: 8
// pixels in 32 bytes for the AVX2 permute, or 32 pixels in the 128 bytes the VBMI permute takes.
// Groups that fail the check below are left unusable and fall back to the per-pixel loops.
GroupedWindows::GroupedWindows(const ResampleWeights &w, const PairedWeights &paired, std::int32_t size)
    : size(size), reach(size == 8 ? 32 : 8)
{
    const std::int32_t groups = w.targetSize / size, taps = paired.taps;
    base.resize(std::size_t(groups));
    pick.assign(std::size_t(groups) * 64, 0);
    usable.assign(std::size_t(groups), 0);
    weights.assign(std::size_t(groups) * std::size_t(taps) * std::size_t(size), 0.0);
    for (std::int32_t g = 0; g < groups; ++g) {
        const std::int32_t *start = paired.start.data() + std::size_t(g) * std::size_t(size);
        base[std::size_t(g)] = start[0];
        // Every tap's stretch of the row, up to the last tap's, lies within the row.
        if (start[size - 1] - start[0] > reach - 1 || std::int64_t(start[0]) + taps - 1 + reach > w.sourceSize)
            continue;
        usable[std::size_t(g)] = 1;
        std::uint8_t *index = pick.data() + std::size_t(g) * 64;
        for (std::int32_t q = 0; q < size; ++q) {
            if (size == 8) {
                for (int c = 0; c < 3; ++c)
                    index[c * 8 + q] = std::uint8_t(4 * (start[q] - start[0]) + c);
            } else {
                const std::int32_t pixel = start[q] - start[0];
                // For groups of four, each 32-bit entry is the pixel lane for
                // _mm256_permutevar8x32_epi32.
                std::memcpy(index + 4 * q, &pixel, 4);
            }
        }
        // The weights are regrouped as [group][tap][target], so a single load gives one tap's
        // weights for the whole group.
        for (std::int32_t t = 0; t < taps; ++t)
            for (std::int32_t q = 0; q < size; ++q) {
                const std::int32_t i = g * size + q;
                weights[(std::size_t(g) * std::size_t(taps) + std::size_t(t)) * std::size_t(size) + std::size_t(q)] =
                    paired.pairs[(std::size_t(i / 2) * std::size_t(taps) + std::size_t(t)) * 2 + std::size_t(i % 2)];
            }
    }
}

namespace {

// Truncates rather than rounds, as the cvttpd conversions in the vector loops do; for example,
// 127.9 gives 127.
inline std::uint8_t truncateByte(double v)
{
    // The sum of normalised weights times bytes stays within [0, 255] up to rounding.
    return v >= 255.0 ? 255 : v <= 0.0 ? 0 : std::uint8_t(v);
}

// The plain horizontal pass: each target pixel is the weighted sum of count source pixels from
// first, channel by channel.
void resampleRow(const ResampleWeights &w, const std::uint8_t *src, std::uint8_t *dst)
{
    for (std::int32_t i = 0; i < w.targetSize; ++i) {
        const double *k = w.of(i);
        const std::uint8_t *p = src + std::size_t(w.first[std::size_t(i)]) * 4;
        const std::int32_t n = w.count[std::size_t(i)];
        double b = 0.0, g = 0.0, r = 0.0, a = 0.0;
        for (std::int32_t t = 0; t < n; ++t, p += 4) {
            const double kt = k[t];
            b += kt * p[0];
            g += kt * p[1];
            r += kt * p[2];
            a += kt * p[3];
        }
        dst[0] = truncateByte(b);
        dst[1] = truncateByte(g);
        dst[2] = truncateByte(r);
        dst[3] = truncateByte(a);
        dst += 4;
    }
}

// One target row from `count` source rows; rows[t] is the t-th contributing row.
void combineRows(const std::uint8_t *const *rows, const double *k, std::int32_t count, std::size_t bytes,
                 double *acc, std::uint8_t *dst)
{
    // Blocks keep the accumulators in the first-level cache; each element still sums its rows in
    // ascending order, as the plain rule does.
    constexpr std::size_t block = 1024;
    // acc needs block doubles; BilinearResizer provides exactly 1024.
    for (std::size_t x0 = 0; x0 < bytes; x0 += block) {
        const std::size_t len = std::min(block, bytes - x0);
        const std::uint8_t *r0 = rows[0] + x0;
        const double k0 = k[0];
        for (std::size_t x = 0; x < len; ++x)
            acc[x] = 0.0 + k0 * r0[x];
        for (std::int32_t t = 1; t < count; ++t) {
            const std::uint8_t *rt = rows[t] + x0;
            const double kt = k[t];
            for (std::size_t x = 0; x < len; ++x)
                acc[x] += kt * rt[x];
        }
        for (std::size_t x = 0; x < len; ++x)
            dst[x0 + x] = truncateByte(acc[x]);
    }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define PD_RESIZE_AVX2 1
// The bytes from x on that no whole vector takes.
void combineBytes(const std::uint8_t *const *rows, const double *k, std::int32_t count, std::size_t x,
                  std::size_t bytes, std::uint8_t *dst)
{
    // Handles the last bytes one at a time, with the taps in the same order.
    for (; x < bytes; ++x) {
        double acc = 0.0;
        for (std::int32_t t = 0; t < count; ++t)
            acc += k[t] * rows[t][x];
        dst[x] = truncateByte(acc);
    }
}

// The same sums with four doubles a vector: one pixel (horizontal) or four bytes (vertical) per
// vector, multiplications and additions kept separate and in the same order, so the bytes are
// identical to the plain loops above.
__attribute__((target("avx2"))) inline __m256d pixelAsDoubles(const std::uint8_t *p)
{
    std::int32_t v;
    std::memcpy(&v, p, 4);
    // The pixel's four bytes become four doubles in lanes blue, green, red, alpha.
    return _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_cvtsi32_si128(v)));
}

__attribute__((target("avx2"))) inline std::int32_t packPixel(__m256d acc)
{
    // Clamps to [0, 255], truncates, then narrows 32 to 16 to 8 bits with unsigned saturation; the
    // low four bytes hold the pixel.
    const __m256d zero = _mm256_setzero_pd(), top = _mm256_set1_pd(255.0);
    acc = _mm256_min_pd(_mm256_max_pd(acc, zero), top);
    const __m128i q = _mm256_cvttpd_epi32(acc);
    return _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packus_epi32(q, q), q));
}

// Calls run with the window length as a compile-time constant when it is 2 to 8 (loops the
// compiler can unroll), else with 0 (the length is read at run time).
template <typename Run>
void withTaps(std::int32_t taps, Run &&run)
{
    switch (taps) {
    case 2: return run(std::integral_constant<int, 2>{});
    case 3: return run(std::integral_constant<int, 3>{});
    case 4: return run(std::integral_constant<int, 4>{});
    case 5: return run(std::integral_constant<int, 5>{});
    case 6: return run(std::integral_constant<int, 6>{});
    case 7: return run(std::integral_constant<int, 7>{});
    case 8: return run(std::integral_constant<int, 8>{});
    default: return run(std::integral_constant<int, 0>{});
    }
}

// Target pixels from i on, one at a time.
__attribute__((target("avx2"))) void remainingPixelsAvx2(const ResampleWeights &w, const std::uint8_t *src,
                                                         std::int32_t i, std::uint8_t *dst)
{
    // Used for the up to three or seven targets left over by the wider loops.
    for (; i < w.targetSize; ++i, dst += 4) {
        const double *k = w.of(i);
        const std::uint8_t *p = src + std::size_t(w.first[std::size_t(i)]) * 4;
        __m256d acc = _mm256_setzero_pd();
        for (std::int32_t t = 0; t < w.count[std::size_t(i)]; ++t)
            acc = _mm256_add_pd(acc, _mm256_mul_pd(_mm256_set1_pd(k[t]), pixelAsDoubles(p + 4 * t)));
        const std::int32_t out = packPixel(acc);
        std::memcpy(dst, &out, 4);
    }
}

// Four target pixels from i on, each with its own running sum, so that the additions of one pixel
// do not wait for each other; every sum still takes its taps in order.
__attribute__((target("avx2"), always_inline)) inline void fourPixelsAvx2(const ResampleWeights &w,
                                                                          const std::uint8_t *src, std::int32_t i,
                                                                          std::uint8_t *dst)
{
    const double *k0 = w.of(i), *k1 = w.of(i + 1), *k2 = w.of(i + 2), *k3 = w.of(i + 3);
    const std::uint8_t *p0 = src + std::size_t(w.first[std::size_t(i)]) * 4;
    const std::uint8_t *p1 = src + std::size_t(w.first[std::size_t(i + 1)]) * 4;
    const std::uint8_t *p2 = src + std::size_t(w.first[std::size_t(i + 2)]) * 4;
    const std::uint8_t *p3 = src + std::size_t(w.first[std::size_t(i + 3)]) * 4;
    const std::int32_t n0 = w.count[std::size_t(i)], n1 = w.count[std::size_t(i + 1)];
    const std::int32_t n2 = w.count[std::size_t(i + 2)], n3 = w.count[std::size_t(i + 3)];
    __m256d a0 = _mm256_setzero_pd(), a1 = a0, a2 = a0, a3 = a0;
    // The four sums run side by side up to the shortest count; each then finishes its own taps in
    // order.
    const std::int32_t common = std::min(std::min(n0, n1), std::min(n2, n3));
    std::int32_t t = 0;
    for (; t < common; ++t) {
        a0 = _mm256_add_pd(a0, _mm256_mul_pd(_mm256_set1_pd(k0[t]), pixelAsDoubles(p0 + 4 * t)));
        a1 = _mm256_add_pd(a1, _mm256_mul_pd(_mm256_set1_pd(k1[t]), pixelAsDoubles(p1 + 4 * t)));
        a2 = _mm256_add_pd(a2, _mm256_mul_pd(_mm256_set1_pd(k2[t]), pixelAsDoubles(p2 + 4 * t)));
        a3 = _mm256_add_pd(a3, _mm256_mul_pd(_mm256_set1_pd(k3[t]), pixelAsDoubles(p3 + 4 * t)));
    }
    for (std::int32_t u = t; u < n0; ++u)
        a0 = _mm256_add_pd(a0, _mm256_mul_pd(_mm256_set1_pd(k0[u]), pixelAsDoubles(p0 + 4 * u)));
    for (std::int32_t u = t; u < n1; ++u)
        a1 = _mm256_add_pd(a1, _mm256_mul_pd(_mm256_set1_pd(k1[u]), pixelAsDoubles(p1 + 4 * u)));
    for (std::int32_t u = t; u < n2; ++u)
        a2 = _mm256_add_pd(a2, _mm256_mul_pd(_mm256_set1_pd(k2[u]), pixelAsDoubles(p2 + 4 * u)));
    for (std::int32_t u = t; u < n3; ++u)
        a3 = _mm256_add_pd(a3, _mm256_mul_pd(_mm256_set1_pd(k3[u]), pixelAsDoubles(p3 + 4 * u)));
    const std::int32_t out[4] = {packPixel(a0), packPixel(a1), packPixel(a2), packPixel(a3)};
    std::memcpy(dst, out, 16);
}

__attribute__((target("avx2"))) void resampleRowAvx2(const ResampleWeights &w, const std::uint8_t *src,
                                                     std::uint8_t *dst)
{
    std::int32_t i = 0;
    // Four targets per step, then at most three left to remainingPixelsAvx2.
    for (; i + 4 <= w.targetSize; i += 4, dst += 16)
        fourPixelsAvx2(w, src, i, dst);
    remainingPixelsAvx2(w, src, i, dst);
}

// Four target pixels of group g, blue, green and red each in a vector of its own (alpha comes out
// 255); every tap's 4 source pixels picked from 8 of the row.
template <int Taps>
__attribute__((target("avx2"), always_inline)) inline void fourOpaque(const GroupedWindows &w, std::int32_t taps,
                                                                      const std::uint8_t *src, std::int32_t g,
                                                                      std::uint8_t *dst)
{
    const std::int32_t n = Taps > 0 ? Taps : taps;
    const std::uint8_t *p = src + std::size_t(w.base[std::size_t(g)]) * 4;
    // The first four 32-bit entries choose the pixel lanes of the four targets out of the eight
    // pixels loaded per tap.
    const __m256i pick = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(w.pick.data() + std::size_t(g) * 64));
    // Within the 4 picked pixels: blue of each, then green, then red.
    const __m128i planes = _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, -1, -1, -1, -1);
    // The weights for this group start at g * n * 4, one vector of four per tap.
    const double *k = w.weights.data() + std::size_t(g) * std::size_t(n) * 4;
    __m256d b = _mm256_setzero_pd(), gr = b, r = b;
#pragma GCC unroll 8
    for (std::int32_t t = 0; t < n; ++t) {
        const __m256i row = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + 4 * t));
        // The permute moves the four picked pixels into the low 16 bytes, and the shuffle sorts
        // them into 4 blues, 4 greens and 4 reds, zeroing the last 4.
        const __m128i v = _mm_shuffle_epi8(_mm256_castsi256_si128(_mm256_permutevar8x32_epi32(row, pick)), planes);
        const __m256d kt = _mm256_loadu_pd(k + 4 * t);
        b = _mm256_add_pd(b, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(v))));
        gr = _mm256_add_pd(gr, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(v, 4)))));
        r = _mm256_add_pd(r, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(v, 8)))));
    }
    const __m256d zero = _mm256_setzero_pd(), top = _mm256_set1_pd(255.0);
    const __m128i qb = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(b, zero), top));
    const __m128i qg = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(gr, zero), top));
    const __m128i qr = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(r, zero), top));
    // [b0..b3 g0..g3 r0..r3 255 x 4], then woven into pixels.
    const __m128i planar = _mm_packus_epi16(_mm_packus_epi32(qb, qg), _mm_packus_epi32(qr, _mm_set1_epi32(255)));
    // The woven shuffle takes bytes 0, 4, 8 and 12 to give blue, green, red and 255 of the first
    // pixel, and so on.
    const __m128i woven = _mm_setr_epi8(0, 4, 8, 12, 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), _mm_shuffle_epi8(planar, woven));
}

template <int Taps>
__attribute__((target("avx2"))) void resampleRowOpaqueAvx2With(const ResampleWeights &plain,
                                                               const PairedWeights &paired,
                                                               const GroupedWindows &fours, const std::uint8_t *src,
                                                               std::uint8_t *dst)
{
    std::int32_t i = 0;
    for (; i + 4 <= plain.targetSize; i += 4, dst += 16) {
        // Groups that failed the reach check take the per-pixel loop on the plain table.
        if (fours.usable[std::size_t(i / 4)])
            fourOpaque<Taps>(fours, paired.taps, src, i / 4, dst);
        else
            fourPixelsAvx2(plain, src, i, dst);
    }
    remainingPixelsAvx2(plain, src, i, dst);
}

void resampleRowOpaqueAvx2(const ResampleWeights &plain, const PairedWeights &paired, const GroupedWindows &fours,
                           const std::uint8_t *src, std::uint8_t *dst)
{
    // Runs the template with the window length fixed when it is 2 to 8.
    withTaps(paired.taps, [&](auto taps) {
        resampleRowOpaqueAvx2With<decltype(taps)::value>(plain, paired, fours, src, dst);
    });
}

__attribute__((target("avx2"))) void combineRowsAvx2(const std::uint8_t *const *rows, const double *k,
                                                     std::int32_t count, std::size_t bytes, std::uint8_t *dst)
{
    const __m256d zero = _mm256_setzero_pd(), top = _mm256_set1_pd(255.0);
    std::size_t x = 0;
    // Sixteen bytes (four pixels) per step, held as four vectors of four doubles.
    for (; x + 16 <= bytes; x += 16) {
        __m256d a0 = zero, a1 = zero, a2 = zero, a3 = zero;
        for (std::int32_t t = 0; t < count; ++t) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(rows[t] + x));
            const __m256d kt = _mm256_set1_pd(k[t]);
            a0 = _mm256_add_pd(a0, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(v))));
            a1 = _mm256_add_pd(a1, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(v, 4)))));
            a2 = _mm256_add_pd(a2, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(v, 8)))));
            a3 = _mm256_add_pd(a3, _mm256_mul_pd(kt, _mm256_cvtepi32_pd(_mm_cvtepu8_epi32(_mm_srli_si128(v, 12)))));
        }
        const __m128i q0 = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(a0, zero), top));
        const __m128i q1 = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(a1, zero), top));
        const __m128i q2 = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(a2, zero), top));
        const __m128i q3 = _mm256_cvttpd_epi32(_mm256_min_pd(_mm256_max_pd(a3, zero), top));
        const __m128i packed = _mm_packus_epi16(_mm_packus_epi32(q0, q1), _mm_packus_epi32(q2, q3));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x), packed);
    }
    // The remaining bytes, fewer than 16, go through the scalar loop.
    combineBytes(rows, k, count, x, bytes, dst);
}

// GCC 12 takes the AVX-512 headers' deliberately undefined vectors for uninitialised ones.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// Twice as wide: two pixels (horizontal) or eight bytes (vertical) per vector, each lane with
// the same multiplications and additions in the same order as above.
__attribute__((target("avx512f"))) inline __m512i clampTruncate(__m512d a, __m512d b)
{
    const __m512d zero = _mm512_setzero_pd(), top = _mm512_set1_pd(255.0);
    const __m256i qa = _mm512_cvttpd_epi32(_mm512_min_pd(_mm512_max_pd(a, zero), top));
    const __m256i qb = _mm512_cvttpd_epi32(_mm512_min_pd(_mm512_max_pd(b, zero), top));
    // The 16 results are a's 8 values in the low half and b's 8 in the high half.
    return _mm512_inserti64x4(_mm512_castsi256_si512(qa), qb, 1);
}

// Two pixels' bytes interleaved (b of one, b of the other, g, g, ...) as eight doubles.
__attribute__((target("avx512f"))) inline __m512d interleavedPair(const std::uint8_t *a, const std::uint8_t *b)
{
    std::int32_t u, v;
    std::memcpy(&u, a, 4);
    std::memcpy(&v, b, 4);
    // Unpacking interleaves the two pixels' bytes as blue, blue, green, green, red, red, alpha,
    // alpha.
    return _mm512_cvtepi32_pd(_mm256_cvtepu8_epi32(_mm_unpacklo_epi8(_mm_cvtsi32_si128(u), _mm_cvtsi32_si128(v))));
}

// A pair's weights for one tap, repeated to match interleavedPair.
__attribute__((target("avx512f"))) inline __m512d weights(const double *k)
{
    // Repeats the two weights of a target pair in every 128-bit lane, so even lanes get one
    // target's weight and odd lanes the other's.
    return _mm512_castps_pd(_mm512_broadcast_f32x4(_mm_castpd_ps(_mm_loadu_pd(k))));
}

// Eight target pixels from i on; Taps > 0 fixes the window length at compile time.
template <int Taps>
__attribute__((target("avx512f"), always_inline)) inline void eightPixels(const PairedWeights &w, std::int32_t taps,
                                                                          const std::uint8_t *src, std::int32_t i,
                                                                          std::uint8_t *dst)
{
    const std::int32_t n = Taps > 0 ? Taps : taps;
    const std::int32_t *start = w.start.data() + i;
    const std::uint8_t *p0 = src + std::size_t(start[0]) * 4, *p1 = src + std::size_t(start[1]) * 4;
    const std::uint8_t *p2 = src + std::size_t(start[2]) * 4, *p3 = src + std::size_t(start[3]) * 4;
    const std::uint8_t *p4 = src + std::size_t(start[4]) * 4, *p5 = src + std::size_t(start[5]) * 4;
    const std::uint8_t *p6 = src + std::size_t(start[6]) * 4, *p7 = src + std::size_t(start[7]) * 4;
    // Because i is a multiple of 8, the pairs i / 2 to i / 2 + 3 hold the weights for targets i to
    // i + 7.
    const double *k0 = w.pairs.data() + std::size_t(i / 2) * std::size_t(n) * 2;
    const double *k1 = k0 + 2 * n, *k2 = k1 + 2 * n, *k3 = k2 + 2 * n;
    __m512d a0 = _mm512_setzero_pd(), a1 = a0, a2 = a0, a3 = a0;
#pragma GCC unroll 8
    for (std::int32_t t = 0; t < n; ++t) {
        a0 = _mm512_add_pd(a0, _mm512_mul_pd(weights(k0 + 2 * t), interleavedPair(p0 + 4 * t, p1 + 4 * t)));
        a1 = _mm512_add_pd(a1, _mm512_mul_pd(weights(k1 + 2 * t), interleavedPair(p2 + 4 * t, p3 + 4 * t)));
        a2 = _mm512_add_pd(a2, _mm512_mul_pd(weights(k2 + 2 * t), interleavedPair(p4 + 4 * t, p5 + 4 * t)));
        a3 = _mm512_add_pd(a3, _mm512_mul_pd(weights(k3 + 2 * t), interleavedPair(p6 + 4 * t, p7 + 4 * t)));
    }
    // Back from interleaved to one pixel after the other.
    const __m128i order = _mm_setr_epi8(0, 2, 4, 6, 1, 3, 5, 7, 8, 10, 12, 14, 9, 11, 13, 15);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst),
                     _mm_shuffle_epi8(_mm512_cvtepi32_epi8(clampTruncate(a0, a1)), order));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + 16),
                     _mm_shuffle_epi8(_mm512_cvtepi32_epi8(clampTruncate(a2, a3)), order));
}

template <int Taps>
__attribute__((target("avx512f"))) void resampleRowAvx512With(const ResampleWeights &plain, const PairedWeights &w,
                                                             const std::uint8_t *src, std::uint8_t *dst)
{
    std::int32_t i = 0;
    for (; i + 8 <= plain.targetSize; i += 8, dst += 32)
        eightPixels<Taps>(w, w.taps, src, i, dst);
    // The at most seven targets left over take the AVX2 scalar-per-pixel loop.
    remainingPixelsAvx2(plain, src, i, dst);
}

// Eight target pixels of group g, blue, green and red each in a vector of its own (no lane spent on
// alpha, which comes out 255); every tap's 24 source bytes picked from 128 bytes of the row.
template <int Taps>
__attribute__((target("avx512f,avx512bw,avx512vbmi"), always_inline)) inline void
eightOpaque(const GroupedWindows &w, std::int32_t taps, const std::uint8_t *src, std::int32_t g, std::uint8_t *dst)
{
    const std::int32_t n = Taps > 0 ? Taps : taps;
    const std::uint8_t *p = src + std::size_t(w.base[std::size_t(g)]) * 4;
    const __m512i pick = _mm512_loadu_si512(w.pick.data() + std::size_t(g) * 64);
    const double *k = w.weights.data() + std::size_t(g) * std::size_t(n) * 8;
    __m512d b = _mm512_setzero_pd(), gr = b, r = b;
#pragma GCC unroll 8
    for (std::int32_t t = 0; t < n; ++t) {
        // Two 64-byte loads give 128 bytes (32 pixels) per tap, and the permute picks their 24
        // channel bytes.
        const __m512i bytes = _mm512_permutex2var_epi8(_mm512_loadu_si512(p + 4 * t), pick,
                                                       _mm512_loadu_si512(p + 4 * t + 64));
        const __m512i blueGreen = _mm512_cvtepu8_epi32(_mm512_castsi512_si128(bytes));
        const __m256i red = _mm256_cvtepu8_epi32(_mm512_extracti32x4_epi32(bytes, 1));
        const __m512d kt = _mm512_loadu_pd(k + 8 * t);
        b = _mm512_add_pd(b, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(_mm512_castsi512_si256(blueGreen))));
        gr = _mm512_add_pd(gr, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(blueGreen, 1))));
        r = _mm512_add_pd(r, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(red)));
    }
    // [b0..b7 g0..g7] and [r0..r7, 255 x 8], then woven into pixels.
    const __m128i bg = _mm512_cvtepi32_epi8(clampTruncate(b, gr));
    // A constant 255 in the fourth group of eight makes every alpha 255.
    const __m512d opaque = _mm512_set1_pd(255.0);
    const __m128i ra = _mm512_cvtepi32_epi8(clampTruncate(r, opaque));
    // Interleaving bytes with the half 8 places on gives b0, g0, b1, g1 and r0, 255, r1, 255; the
    // 16-bit unpacks then join these into whole pixels.
    const __m128i bgWoven = _mm_unpacklo_epi8(bg, _mm_srli_si128(bg, 8));
    const __m128i raWoven = _mm_unpacklo_epi8(ra, _mm_srli_si128(ra, 8));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), _mm_unpacklo_epi16(bgWoven, raWoven));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + 16), _mm_unpackhi_epi16(bgWoven, raWoven));
}

template <int Taps>
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void
resampleRowOpaqueWith(const ResampleWeights &plain, const PairedWeights &paired, const GroupedWindows &grouped,
                      const std::uint8_t *src, std::uint8_t *dst)
{
    std::int32_t i = 0;
    for (; i + 8 <= plain.targetSize; i += 8, dst += 32) {
        // A group that cannot use one 128-byte pick takes the paired loop instead.
        if (grouped.usable[std::size_t(i / 8)])
            eightOpaque<Taps>(grouped, paired.taps, src, i / 8, dst);
        else
            eightPixels<Taps>(paired, paired.taps, src, i, dst);
    }
    remainingPixelsAvx2(plain, src, i, dst);
}

void resampleRowOpaque(const ResampleWeights &plain, const PairedWeights &paired, const GroupedWindows &grouped,
                       const std::uint8_t *src, std::uint8_t *dst)
{
    withTaps(paired.taps, [&](auto taps) {
        resampleRowOpaqueWith<decltype(taps)::value>(plain, paired, grouped, src, dst);
    });
}

void resampleRowAvx512(const ResampleWeights &plain, const PairedWeights &w, const std::uint8_t *src,
                       std::uint8_t *dst)
{
    withTaps(w.taps, [&](auto taps) { resampleRowAvx512With<decltype(taps)::value>(plain, w, src, dst); });
}

__attribute__((target("avx512f"))) void combineRowsAvx512(const std::uint8_t *const *rows, const double *k,
                                                         std::int32_t count, std::size_t bytes, std::uint8_t *dst)
{
    std::size_t x = 0;
    // Thirty-two bytes per step: two loads of 16 bytes, widened to four vectors of eight doubles.
    for (; x + 32 <= bytes; x += 32) {
        __m512d a0 = _mm512_setzero_pd(), a1 = a0, a2 = a0, a3 = a0;
        for (std::int32_t t = 0; t < count; ++t) {
            const __m512i lo = _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(rows[t] + x)));
            const __m512i hi =
                _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i *>(rows[t] + x + 16)));
            const __m512d kt = _mm512_set1_pd(k[t]);
            a0 = _mm512_add_pd(a0, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(_mm512_castsi512_si256(lo))));
            a1 = _mm512_add_pd(a1, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(lo, 1))));
            a2 = _mm512_add_pd(a2, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(_mm512_castsi512_si256(hi))));
            a3 = _mm512_add_pd(a3, _mm512_mul_pd(kt, _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(hi, 1))));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x), _mm512_cvtepi32_epi8(clampTruncate(a0, a1)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + x + 16), _mm512_cvtepi32_epi8(clampTruncate(a2, a3)));
    }
    combineBytes(rows, k, count, x, bytes, dst);
}

#pragma GCC diagnostic pop

bool cpuHasAvx2()
{
    // The processor check runs once, on the first call.
    static const bool yes = __builtin_cpu_supports("avx2");
    return yes;
}

bool cpuHasAvx512()
{
    static const bool yes = __builtin_cpu_supports("avx512f");
    return yes;
}

bool cpuHasAvx512Vbmi()
{
    static const bool yes = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vbmi");
    return yes;
}
#endif

ResizeLoops supportedLoops()
{
#ifdef PD_RESIZE_AVX2
    // The AVX-512 path is chosen on avx512f alone; the opaque path checks for its extra features
    // again before use.
    return cpuHasAvx512() ? ResizeLoops::Avx512 : cpuHasAvx2() ? ResizeLoops::Avx2 : ResizeLoops::Plain;
#else
    return ResizeLoops::Plain;
#endif
}

// Shared by all resizers and read with relaxed loads; each row call reads it afresh.
std::atomic<ResizeLoops> loopsInUse{supportedLoops()};

} // namespace

// Building the two weight tables throws for an empty source or target. The ring holds
// vertical_.stride rows, enough for the longest vertical window.
BilinearResizer::BilinearResizer(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t targetWidth,
                                 std::int32_t targetHeight)
    : sourceHeight_(sourceHeight), targetWidth_(targetWidth), targetHeight_(targetHeight),
      horizontal_(sourceWidth, targetWidth), vertical_(sourceHeight, targetHeight)
{
    if (!Picture::sizeAllowed(targetWidth, targetHeight))
        throw std::length_error("resampling target beyond the picture size cap");
    ringRows_ = vertical_.stride;
    ring_.resize(std::size_t(ringRows_) * std::size_t(targetWidth_) * 4);
    accumulator_.resize(1024);
}

// The paired table is built on first use and kept for later rows.
const PairedWeights &BilinearResizer::paired()
{
    if (!paired_)
        paired_.emplace(horizontal_);
    return *paired_;
}

// The grouped table is built in the optional given by the caller, one for each group size.
const GroupedWindows &BilinearResizer::grouped(std::optional<GroupedWindows> &groups, std::int32_t size)
{
    if (!groups)
        groups.emplace(horizontal_, paired(), size);
    return *groups;
}

// Returns how many target rows are now ready, counting from the next one not yet taken.
std::int32_t BilinearResizer::pushRow(const std::uint8_t *row)
{
    if (pushed_ >= sourceHeight_)
        throw std::logic_error("BilinearResizer: more rows than the source height");
    // A pushed row overwrites the oldest one kept; the target rows ready so far must be taken first.
    if (taken_ < targetHeight_) {
        // The ring slot about to be written holds an older row. Pushing is refused while the next
        // target row is already complete, so the caller must take it before its source rows can be
        // overwritten.
        const std::int32_t j = taken_;
        if (vertical_.first[std::size_t(j)] + vertical_.count[std::size_t(j)] <= pushed_)
            throw std::logic_error("BilinearResizer: take the ready rows before pushing more");
    }
    const std::size_t bytes = std::size_t(targetWidth_) * 4;
    // Source row pushed_ goes into slot pushed_ % ringRows_.
    std::uint8_t *dst = ring_.data() + std::size_t(pushed_ % ringRows_) * bytes;
    switch (loopsInUse.load(std::memory_order_relaxed)) {
#ifdef PD_RESIZE_AVX2
    case ResizeLoops::Avx512:
        if (ignoreAlpha_ && cpuHasAvx512Vbmi())
            resampleRowOpaque(horizontal_, paired(), grouped(eights_, 8), row, dst);
        else
            resampleRowAvx512(horizontal_, paired(), row, dst);
        break;
    case ResizeLoops::Avx2:
        if (ignoreAlpha_)
            resampleRowOpaqueAvx2(horizontal_, paired(), grouped(fours_, 4), row, dst);
        else
            resampleRowAvx2(horizontal_, row, dst);
        break;
#endif
    default:
        resampleRow(horizontal_, row, dst);
    }
    ++pushed_;
    std::int32_t ready = 0;
    // Target rows become ready in order, as their windows end later and later.
    for (std::int32_t j = taken_; j < targetHeight_; ++j) {
        if (vertical_.first[std::size_t(j)] + vertical_.count[std::size_t(j)] > pushed_)
            break;
        ++ready;
    }
    return ready;
}

bool BilinearResizer::takeRow(std::uint8_t *out)
{
    // Returns false once every target row is taken, or while the next row's window is not fully
    // pushed.
    if (taken_ >= targetHeight_)
        return false;
    const std::size_t j = std::size_t(taken_);
    const std::int32_t first = vertical_.first[j], count = vertical_.count[j];
    if (first + count > pushed_)
        return false;
    const std::size_t bytes = std::size_t(targetWidth_) * 4;
    // Up to 64 row pointers live on the stack; longer windows, from strong shrinking, use the
    // heap.
    const std::uint8_t *rows[64];
    std::vector<const std::uint8_t *> many;
    const std::uint8_t **list = rows;
    if (count > 64) {
        many.resize(std::size_t(count));
        list = many.data();
    }
    for (std::int32_t t = 0; t < count; ++t)
        list[t] = ring_.data() + std::size_t((first + t) % ringRows_) * bytes;
    const ResizeLoops loops = loopsInUse.load(std::memory_order_relaxed);
    // A window with no rows gives a zero row.
    if (count == 0)
        std::memset(out, 0, bytes);
#ifdef PD_RESIZE_AVX2
    else if (loops == ResizeLoops::Avx512)
        combineRowsAvx512(list, vertical_.of(taken_), count, bytes, out);
    else if (loops == ResizeLoops::Avx2)
        combineRowsAvx2(list, vertical_.of(taken_), count, bytes, out);
#endif
    else
        combineRows(list, vertical_.of(taken_), count, bytes, accumulator_.data(), out);
    ++taken_;
    return true;
}

ResizeLoops setResizeLoops(ResizeLoops wanted)
{
    // Compares ResizeLoops values with std::min, so a request is lowered to what supportedLoops
    // finds.
    const ResizeLoops chosen = std::min(wanted, supportedLoops());
    loopsInUse = chosen;
    return chosen;
}

Picture resizeBilinear(const Picture &src, std::int32_t width, std::int32_t height, ResizeAlpha alpha)
{
    // Both sizes must be at least 1; BilinearResizer checks the target against the cap as well.
    if (width < 1 || height < 1)
        throw std::invalid_argument("resizeBilinear needs a target of at least 1 x 1 pixels");
    if (src.width < 1 || src.height < 1)
        throw std::invalid_argument("resizeBilinear needs a source of at least 1 x 1 pixels");
    Picture dst = Picture::allocate(width, height);
    BilinearResizer resizer(src.width, src.height, width, height);
    if (alpha == ResizeAlpha::Ignore)
        resizer.ignoreAlpha();
    std::int32_t out = 0;
    for (std::int32_t r = 0; r < src.height; ++r) {
        // Each ready row is taken before the next push, as pushRow requires.
        resizer.pushRow(src.pictureRow(r));
        while (out < height && resizer.takeRow(dst.pictureRow(out)))
            ++out;
    }
    return dst;
}
