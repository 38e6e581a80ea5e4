// Dictionary store: import of the backup, listing and searching the largest
// dictionaries through the data module.
#include "config/programpaths.h"
#include "config/settings.h"
#include "dict/dictimport.h"
#include "dict/dictionarydata.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace caldera;

namespace {

// CALDERA_EXFOR_DIR must expand to something std::string can concatenate with this path.
const std::string kBackup = std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129";

// The store every benchmark except the import opens; the import writes to its own temporary file,
// not to this one.
std::string storePath()
{
    return ProgramFolder() + "d4acc1.sqlite";
}

// Default settings over the fixed program paths "/prog" and "/cfg"; the store's location comes
// from storePath, not from these paths.
Settings settings()
{
    return Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
}

void BM_ImportBackup(benchmark::State& state)
{
    // The process id in the name keeps simultaneous runs apart; every iteration imports into this
    // same path, and the file is removed after the loop.
    const std::string out =
        (std::filesystem::temp_directory_path() / ("caldera-bench-" + std::to_string(::getpid()) + ".sqlite")).string();
    for (auto _ : state) {
        DictImportSummary summary;
        std::string error;
        // After SkipWithError the benchmark library stops the loop at its next check, so a missing
        // backup gives one skipped run.
        if (!ImportDictionaryBackup(kBackup, out, summary, error))
            state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(summary.codes);
    }
    std::filesystem::remove(out);
}
BENCHMARK(BM_ImportBackup)->Unit(benchmark::kMillisecond);

// Module start: connection plus the twenty start datasets.
void BM_OpenModule(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    for (auto _ : state) {
        // Built, opened and destroyed inside the timed loop, so the measured time includes the
        // destructor at the end of each iteration.
        DictionaryData md(s);
        if (!md.Open(storePath(), p))
            state.SkipWithError("no store");
    }
}
BENCHMARK(BM_OpenModule)->Unit(benchmark::kMillisecond);

// The 4,343 nuclides, read from the store on first use (fresh module).
void BM_ListNuclidesFirstUse(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Construction, Open and destruction are paused out of the timing, so only opening the
        // table, listing and closing are measured, each on a newly opened module.
        auto md = std::make_unique<DictionaryData>(s);
        if (!md->Open(storePath(), p))
            state.SkipWithError("no store");
        state.ResumeTiming();
        // The table is opened before ListCodes and closed after it, the same sequence
        // BM_ListNuclides times.
        md->IstpTbl().open();
        n = md->ListCodes(md->IstpTbl()).size();
        md->IstpTbl().close();
        state.PauseTiming();
        md.reset();
        state.ResumeTiming();
    }
    // Reports the code count of the last listing.
    state.counters["codes"] = static_cast<double>(n);
}
BENCHMARK(BM_ListNuclidesFirstUse)->Unit(benchmark::kMillisecond);

// The nuclides again, as a composer lists them on every later use.
void BM_ListNuclides(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    // Opened once outside the loop, so every timed listing runs on a module that has already been
    // used.
    DictionaryData md(s);
    if (!md.Open(storePath(), p))
        state.SkipWithError("no store");
    size_t n = 0;
    for (auto _ : state) {
        md.IstpTbl().open();
        n = md.ListCodes(md.IstpTbl()).size();
        md.IstpTbl().close();
    }
    state.counters["codes"] = static_cast<double>(n);
}
BENCHMARK(BM_ListNuclides)->Unit(benchmark::kMillisecond);

// Search dialog on institutes: set the text, re-apply the filter, list.
void BM_SearchInstitutes(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    DictionaryData md(s);
    if (!md.Open(storePath(), p))
        state.SkipWithError("no store");
    size_t n = 0;
    for (auto _ : state) {
        md.Search(md.InstTbl(), "univ");
        n = md.ListCodes(md.InstTbl()).size();
    }
    // The name filter set by the searches is reset with an empty value after the last search, once
    // the timing is over.
    md.SetNameFilter({});
    state.counters["found"] = static_cast<double>(n);
}
BENCHMARK(BM_SearchInstitutes)->Unit(benchmark::kMillisecond);

void BM_SearchQuantities(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    DictionaryData md(s);
    if (!md.Open(storePath(), p))
        state.SkipWithError("no store");
    // This query is opened once before the loop and stays open across all iterations, unlike the
    // nuclide table, which is opened and closed on every iteration.
    md.RctCdQr().open();
    size_t n = 0;
    for (auto _ : state) {
        md.Search(md.RctCdQr(), "cross section");
        n = md.ListCodes(md.RctCdQr()).size();
    }
    md.SetNameFilter({});
    state.counters["found"] = static_cast<double>(n);
}
BENCHMARK(BM_SearchQuantities)->Unit(benchmark::kMillisecond);

void BM_DictionaryTree(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    DictionaryData md(s);
    if (!md.Open(storePath(), p))
        state.SkipWithError("no store");
    size_t n = 0;
    for (auto _ : state)
        n = md.DictionaryTree().size();
    state.counters["nodes"] = static_cast<double>(n);
}
BENCHMARK(BM_DictionaryTree)->Unit(benchmark::kMillisecond);

void BM_KeywordLookup(benchmark::State& state)
{
    const Settings s = settings();
    SilentPrompter p;
    DictionaryData md(s);
    if (!md.Open(storePath(), p))
        state.SkipWithError("no store");
    // The lookup is made once; each iteration asks for "REACTION" and for "NOTAKEY", so both
    // strings are timed together.
    const KeywordLookup lookup = md.MakeKeywordLookup();
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup("REACTION"));
        benchmark::DoNotOptimize(lookup("NOTAKEY"));
    }
}
BENCHMARK(BM_KeywordLookup);

} // namespace
