#pragma once
// The two-pass bilinear resampler: rows first (source width to target width), then columns
// (source height to target height). In each pass from n to m pixels, with s = m / n, target pixel i
// lies on source position c = i / s (no half-pixel shift; index 0 is the left column, and the top
// picture row); radius R = 1 and factor f = 1 when enlarging, R = 1 / s and f = s when reducing;
// every source pixel k with |c - k| < R inside the picture weighs f * (1 - f * |c - k|), the
// weights are divided by their sum when it is positive, and each byte of the result is the
// weighted sum computed in double precision, truncated toward zero. All four bytes are resampled,
// unless the caller says the fourth does not matter.

#include "imaging/Picture.h"

#include <cstdint>
#include <optional>
#include <vector>

// The weights of one pass, computed once per target index.
struct ResampleWeights {
    std::int32_t sourceSize = 0, targetSize = 0;
    std::vector<std::int32_t> first;  // first contributing source index of each target index
    std::vector<std::int32_t> count;  // number of contributing source indexes
    std::vector<double> weights;      // targetSize * stride normalised weights
    std::int32_t stride = 0;          // weights per target index (the largest count)

    ResampleWeights(std::int32_t sourceSize, std::int32_t targetSize);
    const double *of(std::int32_t i) const { return weights.data() + std::size_t(i) * std::size_t(stride); }
};

// The same weights with one window length for every target index, for loops without a branch per
// pixel: each window starts where it fits in the row, and the taps it gains weigh 0 (adding
// 0 * byte leaves a sum as it was, so the sums stay those of the plain rule). The weights of
// target indexes 2p and 2p + 1 are interleaved: taps * 2 doubles per pair.
struct PairedWeights {
    std::int32_t taps = 0;
    std::vector<std::int32_t> start; // first source index of each window
    std::vector<double> pairs;       // (targetSize / 2) * taps * 2

    explicit PairedWeights(const ResampleWeights &w);
};

// The same windows for groups of neighbouring target indexes whose taps all lie close to the
// group's first window, so that a group's sources for one tap can be picked from one stretch of the
// row at once: 8 indexes within 32 source pixels (picked bytewise from 128 bytes), or 4 within 8
// (picked pixelwise from 32 bytes).
struct GroupedWindows {
    std::int32_t size = 0, reach = 0;    // indexes per group; source pixels one pick spans
    std::vector<std::int32_t> base;      // per group: the first source index of its first window
    std::vector<std::uint8_t> pick;      // per group, 64 bytes: byte (size 8) or pixel (size 4) indexes
    std::vector<std::uint8_t> usable;    // per group: whether it fits (else: the general loops)
    std::vector<double> weights;         // per group, per tap: the weights of its indexes

    GroupedWindows(const ResampleWeights &w, const PairedWeights &paired, std::int32_t size);
};

// Resamples a picture fed row by row, top row first, and hands out target rows top row first as
// soon as they are complete. Keeps only the few resampled source rows the current target row needs,
// so a decoder can stream into it.
class BilinearResizer {
public:
    BilinearResizer(std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t targetWidth,
                    std::int32_t targetHeight);

    // Feeds the next source row (sourceWidth * 4 bytes, top row first). Returns the number of
    // target rows that became ready; take them with takeRow().
    std::int32_t pushRow(const std::uint8_t *row);
    // Writes the next ready target row (targetWidth * 4 bytes) to out; false when none is ready.
    bool takeRow(std::uint8_t *out);
    // The fourth byte of the target rows no longer matters (the caller makes them opaque): the
    // row pass may set it to 255 instead of resampling it. Blue, green and red stay exact.
    void ignoreAlpha() { ignoreAlpha_ = true; }
    std::int32_t rowsPushed() const { return pushed_; }
    std::int32_t rowsTaken() const { return taken_; }

private:
    std::int32_t sourceHeight_, targetWidth_, targetHeight_;
    ResampleWeights horizontal_, vertical_;
    // Made when the loops in use first need them.
    std::optional<PairedWeights> paired_;
    std::optional<GroupedWindows> eights_, fours_;
    const PairedWeights &paired();
    const GroupedWindows &grouped(std::optional<GroupedWindows> &groups, std::int32_t size);
    bool ignoreAlpha_ = false;
    std::vector<std::uint8_t> ring_; // resampled source rows, by source row modulo ringRows_
    std::int32_t ringRows_ = 0;
    std::int32_t pushed_ = 0, taken_ = 0;
    std::vector<double> accumulator_;
};

// The loops the resampler runs. All give the same bytes; the widest the processor has is the
// default.
enum class ResizeLoops { Plain, Avx2, Avx512 };
// Uses the given loops, or the widest below them that the processor has (for tests and
// benchmarks). Returns the loops now in use.
ResizeLoops setResizeLoops(ResizeLoops wanted);

// Whether the fourth byte of a resampled picture matters (see BilinearResizer::ignoreAlpha).
enum class ResizeAlpha { Resample, Ignore };

// A new picture of exactly width x height (both at least 1); src is left as it was.
Picture resizeBilinear(const Picture &src, std::int32_t width, std::int32_t height,
                       ResizeAlpha alpha = ResizeAlpha::Resample);
