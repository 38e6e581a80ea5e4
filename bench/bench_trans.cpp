// TRANS files: building a new TRANS from every sample entry, putting an entry
// back into a large TRANS, TRANS Information of it and the TRANS save.
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/textfile.h"
#include "trans/newtrans.h"
#include "trans/transedit.h"
#include "trans/transfile.h"
#include "trans/transinfo.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

const fs::path kExfor = CALDERA_EXFOR_DIR;

// directory_iterator order is unspecified, so the paths are sorted to give BuildNewTransText the
// same order on every run.
std::vector<std::string> sampleEntries()
{
    std::vector<std::string> paths;
    for (const auto& e : fs::directory_iterator(kExfor / "entries"))
        paths.push_back(e.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

const std::string& largeTrans()
{
    // Read once; if the read fails, the text is cleared, so later callers get an empty string.
    static const std::string text = [] {
        std::string t, error;
        if (!ReadTextFile((kExfor / "large/23327.x4").string(), t, error))
            t.clear();
        return t;
    }();
    return text;
}

void BM_NewTransFromAllSamples(benchmark::State& state)
{
    const std::vector<std::string> paths = sampleEntries();
    SilentPrompter prompter;
    size_t bytes = 0;
    for (auto _ : state) {
        const auto text = BuildNewTransText("3001", paths, prompter);
        // Holds the size of the last iteration's text, or zero when no text was built; it feeds
        // the bytes counter.
        bytes = text ? text->size() : 0;
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

// The large entry replaced by itself: the number lookup and one replacement
// of 38,000 records.
void BM_AddToTransReplacingLargeEntry(benchmark::State& state)
{
    // The original is analysed once, and each timed copy has the same lines, so the analysis's
    // line numbers still hold for every copy. front() needs at least one analysed entry.
    const MemoryDocument original(largeTrans());
    const TransAnalysis a = AnalyseTrans(original, BibKeywordLookup());
    const TransEntry& e = a.entries.front();
    std::vector<std::string> records;
    // Copies the entry's records from its ENTRY line through its ENDENTRY line, both ends
    // included.
    for (int k = e.entryLine; k <= e.endentryLine; ++k)
        records.emplace_back(original.line(k));
    SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        // Each addition gets its own unedited copy, made while the timing is paused.
        MemoryDocument doc = original;
        state.ResumeTiming();
        benchmark::DoNotOptimize(AddEntryToTrans(doc, a, e.entryNumber, records, prompter));
    }
}

void BM_TransInformationText(benchmark::State& state)
{
    const MemoryDocument doc(largeTrans());
    for (auto _ : state) {
        // The analysis runs inside the timing, so this measures analysing the text as well as
        // making the information and its text; the fixed date keeps every iteration's output the
        // same.
        const TransInformation info =
            MakeTransInformation(AnalyseTrans(doc, BibKeywordLookup()), "TRANS.3001", Date{2026, 12, 12});
        benchmark::DoNotOptimize(TransInfoText(info));
    }
}

void BM_SaveLargeTrans(benchmark::State& state)
{
    MemoryDocument doc(largeTrans());
    // The process id keeps simultaneous runs from sharing a file; each iteration saves over the
    // same path, and the file is removed after the loop.
    const std::string path = (fs::temp_directory_path() / ("caldera-bench-trans-" + std::to_string(::getpid()))).string();
    std::string error;
    for (auto _ : state) {
        if (!SaveTransDocument(doc, path, false, error))
            state.SkipWithError(error.c_str());
    }
    fs::remove(path);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * largeTrans().size()));
}

} // namespace

// These functions are in an unnamed namespace in the same file, so the registrations after it can
// name them directly.
BENCHMARK(BM_NewTransFromAllSamples)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddToTransReplacingLargeEntry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransInformationText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveLargeTrans)->Unit(benchmark::kMillisecond);
