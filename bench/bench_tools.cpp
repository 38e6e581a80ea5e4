// Checker and ordering stand-ins on the large benchmark entry (38,299 records).
#include "largeentry.h"
#include "tools/codedictionary.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"
#include "tools/recordorder.h"

#include <benchmark/benchmark.h>

namespace {

const std::string& largeEntry()
{
    return caldera::bench::LargeEntry();
}

void BM_LoadDictionary(benchmark::State& state)
{
    for (auto _ : state) {
        caldera::MemoryCodeDictionary dict;
        std::string error;
        benchmark::DoNotOptimize(caldera::LoadDanielBackup(std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129", dict, error));
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

// What `check` does once the dictionary is in memory: check and write the result.
void BM_CheckLarge(benchmark::State& state)
{
    caldera::MemoryCodeDictionary dict;
    std::string error;
    if (!caldera::LoadDanielBackup(std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129", dict, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string& text = largeEntry();
    for (auto _ : state) {
        const auto report = caldera::CheckExforText(text, &dict);
        benchmark::DoNotOptimize(caldera::FormatCheckReport(report, text, "23327.x4"));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_CheckLarge)->Unit(benchmark::kMillisecond);

void BM_OrderLarge(benchmark::State& state)
{
    const std::string& text = largeEntry();
    for (auto _ : state)
        benchmark::DoNotOptimize(caldera::OrderRecords(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_OrderLarge)->Unit(benchmark::kMillisecond);

} // namespace
