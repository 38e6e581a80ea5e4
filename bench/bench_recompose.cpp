// The EDIT round trip of every composer over the sample entries and the large
// benchmark entry.
#include "largeentry.h"
#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "tools/recompose.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Only files with the .x4 extension that read without error are kept, and the files counter shows
// how many there were. Each timed pass also builds a MemoryDocument for every text, so that
// construction is part of the measurement.
void BM_RecomposeSamples(benchmark::State& state)
{
    std::vector<std::string> texts;
    for (const auto& e : std::filesystem::directory_iterator(std::string(CALDERA_EXFOR_DIR) + "/entries")) {
        std::string text, error;
        if (e.path().extension() == ".x4" && caldera::ReadTextFile(e.path().string(), text, error))
            texts.push_back(std::move(text));
    }
    for (auto _ : state) {
        for (const std::string& text : texts) {
            const caldera::MemoryDocument doc(text);
            benchmark::DoNotOptimize(caldera::RecomposeEntry(doc, caldera::BibKeywordLookup()));
        }
    }
    state.counters["files"] = static_cast<double>(texts.size());
}
BENCHMARK(BM_RecomposeSamples)->Unit(benchmark::kMillisecond);

void BM_RecomposeLarge(benchmark::State& state)
{
    // The document is built once, but BibKeywordLookup() is called inside each iteration, so its
    // cost is included in the timing.
    const caldera::MemoryDocument doc(caldera::bench::LargeEntry());
    for (auto _ : state)
        benchmark::DoNotOptimize(caldera::RecomposeEntry(doc, caldera::BibKeywordLookup()));
}
BENCHMARK(BM_RecomposeLarge)->Unit(benchmark::kMillisecond);

} // namespace
