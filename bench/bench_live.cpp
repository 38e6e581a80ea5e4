// The live check and the colouring rules on the large entry (38,299 records).
#include "entry/textdocument.h"
#include "largeentry.h"
#include "live/livecheck.h"
#include "entry/recordstyle.h"
#include "live/styleanchors.h"
#include "tools/codedictionary.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

const std::string& largeEntry()
{
    return caldera::bench::LargeEntry();
}

// The check a pause in typing starts, caret on the last line: entry found,
// wrapped, checked and its findings placed on the document's lines.
void BM_LiveCheckLarge(benchmark::State& state)
{
    caldera::MemoryCodeDictionary dict;
    std::string error;
    if (!caldera::LoadDanielBackup(std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129", dict, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    const std::string& text = largeEntry();
    for (auto _ : state)
        benchmark::DoNotOptimize(caldera::CheckEntryAround(text, 38299, &dict));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_LiveCheckLarge)->Unit(benchmark::kMillisecond);

// Colouring every record (what the editor never does at once: it colours what it shows).
void BM_StyleAllRecords(benchmark::State& state)
{
    const std::vector<std::string_view> records = caldera::SplitRecords(largeEntry());
    std::vector<std::uint8_t> styles(128);
    for (auto _ : state) {
        caldera::RecordStyleState s;
        for (std::string_view r : records) {
            styles.resize(std::max(styles.size(), r.size()));
            caldera::StyleRecordInto(r, s, styles);
            s = caldera::NextStyleState(s, r);
        }
        benchmark::DoNotOptimize(styles.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * largeEntry().size()));
}
BENCHMARK(BM_StyleAllRecords)->Unit(benchmark::kMillisecond);

// Reading the anchors of a text just opened.
void BM_AnchorsRebuild(benchmark::State& state)
{
    const std::vector<std::string_view> records = caldera::SplitRecords(largeEntry());
    const caldera::RecordSource source = [&](int k) { return records[static_cast<size_t>(k - 1)]; };
    for (auto _ : state) {
        caldera::StyleAnchors anchors;
        anchors.rebuild(static_cast<int>(records.size()), source);
        benchmark::DoNotOptimize(anchors);
    }
}
BENCHMARK(BM_AnchorsRebuild)->Unit(benchmark::kMillisecond);

} // namespace
