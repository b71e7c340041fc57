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

void resize(benchmark::State &state)
{
    const Picture &src = bigPicture();
    if (setResizeLoops(ResizeLoops(state.range(2))) != ResizeLoops(state.range(2))) {
        state.SkipWithError("this processor lacks these vector instructions");
        return;
    }
    for (auto _ : state) {
        Picture out = resizeBilinear(src, std::int32_t(state.range(0)), std::int32_t(state.range(1)));
        benchmark::DoNotOptimize(out.data());
    }
}
// The third argument: the loops (0 plain, 1 AVX2, 2 AVX-512).
BENCHMARK(resize)->Apply([](benchmark::internal::Benchmark *b) {
    for (int loops : {0, 1, 2})
        b->Args({1920, 1080, loops})->Args({3840, 2160, loops})->Args({7000, 5000, loops});
})->Unit(benchmark::kMillisecond);

// The composer's way: the fourth byte left to the caller.
void resizeIgnoringAlpha(benchmark::State &state)
{
    const Picture &src = bigPicture();
    const auto w = std::int32_t(state.range(0)), h = std::int32_t(state.range(1));
    if (setResizeLoops(ResizeLoops(state.range(2))) != ResizeLoops(state.range(2))) {
        state.SkipWithError("this processor lacks these vector instructions");
        return;
    }
    for (auto _ : state) {
        Picture out = Picture::allocate(w, h);
        BilinearResizer resizer(src.width, src.height, w, h);
        resizer.ignoreAlpha();
        std::int32_t row = 0;
        for (std::int32_t r = 0; r < src.height; ++r) {
            resizer.pushRow(src.pictureRow(r));
            while (row < h && resizer.takeRow(out.pictureRow(row)))
                ++row;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(resizeIgnoringAlpha)->Apply([](benchmark::internal::Benchmark *b) {
    for (int loops : {1, 2})
        b->Args({1920, 1080, loops})->Args({3840, 2160, loops});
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
