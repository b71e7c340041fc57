// The collection scan over a large folder and over a folder that has vanished: the options window
// and the scheduler scan on the user-interface thread, so this time is time the window does not
// answer. Run: build/bin/bench_scan
#include "wallpaper/Collection.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::string makeCollection(int pictures, int others)
{
    char tmpl[] = "/tmp/pd-scan-bench-XXXXXX";
    const std::string dir = mkdtemp(tmpl);
    const char *ext[] = {"jpg", "PNG", "bmp", "tif", "jpeg", "pcx", "tga", "pct"};
    for (int i = 0; i < pictures; ++i)
        std::ofstream(dir + "/Picture " + std::to_string(i * 7919 % 100000) + "." + ext[i % 8]) << 'x';
    for (int i = 0; i < others; ++i)
        std::ofstream(dir + "/notes " + std::to_string(i) + ".txt") << 'x';
    return dir;
}

void scanLarge(benchmark::State &state)
{
    const std::string dir = makeCollection(int(state.range(0)), int(state.range(1)));
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto names = scanCollection(dir);
        listed = names.size();
        benchmark::DoNotOptimize(names.data());
    }
    state.counters["listed"] = double(listed);
    std::filesystem::remove_all(dir);
}
BENCHMARK(scanLarge)->Args({10000, 0})->Args({10000, 10000})->Args({100, 0})->Unit(benchmark::kMillisecond);

void scanVanished(benchmark::State &state)
{
    const std::string dir = makeCollection(10, 0);
    std::filesystem::remove_all(dir);
    for (auto _ : state)
        benchmark::DoNotOptimize(scanCollection(dir).size());
}
BENCHMARK(scanVanished)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
