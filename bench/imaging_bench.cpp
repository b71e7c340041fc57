// The resampler on a 24-megapixel picture, and decoding a JPEG given by PD_BENCH_JPEG
// (bench/imaging.sh makes one). Run: build/bin/bench_imaging
#include "imaging/Decoder.h"
#include "imaging/Resize.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

const Picture &bigPicture()
{
    static const Picture p = [] {
        Picture q = Picture::allocate(6000, 4000);
        std::mt19937 rng(1);
        for (std::size_t i = 0; i < q.byteCount(); i += 4) {
            const std::uint32_t v = rng();
            std::memcpy(q.data() + i, &v, 4);
        }
        return q;
    }();
    return p;
}

// Uses the loops the benchmark's argument names (0 plain, 1 AVX2, 2 AVX-512); false when the
// processor lacks them.
bool useLoops(benchmark::State &state, std::int64_t loops)
{
    if (setResizeLoops(ResizeLoops(loops)) == ResizeLoops(loops))
        return true;
    state.SkipWithError("this processor lacks these vector instructions");
    return false;
}

// Arguments: width, height, loops, and whether alpha is ignored (as the composer does).
void resize(benchmark::State &state)
{
    const Picture &src = bigPicture();
    if (!useLoops(state, state.range(2)))
        return;
    const ResizeAlpha alpha = state.range(3) ? ResizeAlpha::Ignore : ResizeAlpha::Resample;
    for (auto _ : state) {
        Picture out = resizeBilinear(src, std::int32_t(state.range(0)), std::int32_t(state.range(1)), alpha);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(resize)->Apply([](benchmark::internal::Benchmark *b) {
    for (int loops : {0, 1, 2})
        for (int ignoreAlpha : {0, 1})
            b->Args({1920, 1080, loops, ignoreAlpha})->Args({3840, 2160, loops, ignoreAlpha})
                ->Args({7000, 5000, loops, ignoreAlpha});
})->Unit(benchmark::kMillisecond);

void decodeJpeg(benchmark::State &state)
{
    const char *path = std::getenv("PD_BENCH_JPEG");
    if (!path) {
        state.SkipWithError("set PD_BENCH_JPEG to a JPEG file");
        return;
    }
    for (auto _ : state) {
        Picture p = decodeFile(path);
        benchmark::DoNotOptimize(p.data());
    }
}
BENCHMARK(decodeJpeg)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
