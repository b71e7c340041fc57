// Scanning a large collection: the window rescans on every typed character and before every
// random change, on the user-interface thread.
#include "wallpaper/Collection.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Makes a scratch folder in the temporary directory, named by the count, holding that many empty
// pictures (odd ones .JPG, even ones .png) and a fifth as many .txt notes: 100 gives 50 of each
// kind and 20 notes.
class Collection {
public:
    explicit Collection(int pictures)
    {
        dir_ = std::filesystem::temp_directory_path() / ("pd-bench-scan-" + std::to_string(pictures));
        std::filesystem::create_directories(dir_);
        for (int i = 0; i < pictures; ++i)
            std::ofstream(dir_ / ("Photo " + std::to_string(i) + (i % 2 ? ".JPG" : ".png")));
        for (int i = 0; i < pictures / 5; ++i)
            std::ofstream(dir_ / ("notes " + std::to_string(i) + ".txt"));
    }
    // The folder and everything in it go when the collection does.
    ~Collection() { std::filesystem::remove_all(dir_); }
    std::string path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

void BM_ScanCollection(benchmark::State &state)
{
    const Collection collection(int(state.range(0)));
    std::size_t listed = 0;
    for (auto _ : state)
        listed = scanCollection(collection.path()).size();
    // Reports the count from the final iteration's scan.
    state.counters["pictures"] = double(listed);
}
BENCHMARK(BM_ScanCollection)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
