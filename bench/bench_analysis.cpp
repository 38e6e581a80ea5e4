// Structure analysis and tree build on the large sample entry and on a TRANS file
// of about 200,000 lines made from the sample entries.
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/structuretree.h"
#include "entry/textfile.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

// Reads the whole file with ReadTextFile; if that fails it prints the error to stderr and ends the
// process with status 1, so no benchmark ever runs on missing input.
std::string readOrDie(const fs::path& p)
{
    std::string text, error;
    if (!ReadTextFile(p.string(), text, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return text;
}

const std::string& largeEntry()
{
    // Function-local static: the file is read once, on the first call, and every benchmark then
    // gets a reference to the same string, so later calls cost nothing inside the timed loops.
    static const std::string text = readOrDie(fs::path(CALDERA_EXFOR_DIR) / "large" / "23327.x4");
    return text;
}

// TRANS label, the sample entries repeated up to about 200,000 lines, ENDTRANS.
const std::string& bigTrans()
{
    // Built once on first use. The paths are sorted before the files are appended, so the text
    // comes out the same on every run whatever order the directory listing gives.
    static const std::string text = [] {
        std::vector<fs::path> files;
        for (const auto& e : fs::directory_iterator(fs::path(CALDERA_EXFOR_DIR) / "entries"))
            files.push_back(e.path());
        std::sort(files.begin(), files.end());
        std::string out = "TRANS             1470   20261212\n";
        // Starts at 1 to count the label line. The check comes after each whole file is appended,
        // so the total can go past 200,000: at 199,990 lines, a 500-line file makes it 200,490.
        size_t lines = 1;
        // The outer loop goes through the sorted list again from the start as often as needed to
        // reach the line count.
        while (lines < 200000) {
            for (const auto& f : files) {
                const std::string t = readOrDie(f);
                out += t;
                // Counts newline characters, so a file whose last line has no newline adds one
                // line fewer than it holds.
                lines += std::count(t.begin(), t.end(), '\n');
                if (lines >= 200000)
                    break;
            }
        }
        // The closing record follows the last appended entry.
        out += "ENDTRANS\n";
        return out;
    }();
    return text;
}

void setBytes(benchmark::State& state, const std::string& text)
{
    // Bytes per iteration times the iteration count lets the library report throughput. It is
    // called after the loop because iterations() holds the final count only then.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_AnalyseEntry_23327(benchmark::State& state)
{
    MemoryDocument doc(largeEntry());
    const auto lookup = BibKeywordLookup();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseEntry(doc, lookup));
    setBytes(state, largeEntry());
    // Adds the document's line count as a custom counter next to the timing.
    state.counters["lines"] = doc.lineCount();
}

void BM_EntryTree_23327(benchmark::State& state)
{
    MemoryDocument doc(largeEntry());
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildEntryTree(doc));
    setBytes(state, largeEntry());
}

void BM_AnalyseAndTree_23327(benchmark::State& state)
{
    MemoryDocument doc(largeEntry());
    const auto lookup = BibKeywordLookup();
    // Both steps run on the same unchanged document in each iteration, so the result can be set
    // against the two separate benchmarks above.
    for (auto _ : state) {
        benchmark::DoNotOptimize(AnalyseEntry(doc, lookup));
        benchmark::DoNotOptimize(BuildEntryTree(doc));
    }
    setBytes(state, largeEntry());
}

void BM_LoadDocument_23327(benchmark::State& state)
{
    // A document is built from the cached text and destroyed in each iteration. The timing covers
    // only the load into a document, not the file read.
    for (auto _ : state)
        benchmark::DoNotOptimize(MemoryDocument(largeEntry()));
    setBytes(state, largeEntry());
}

void BM_AnalyseTrans_200k(benchmark::State& state)
{
    MemoryDocument doc(bigTrans());
    const auto lookup = BibKeywordLookup();
    for (auto _ : state)
        benchmark::DoNotOptimize(AnalyseTrans(doc, lookup));
    setBytes(state, bigTrans());
    state.counters["lines"] = doc.lineCount();
}

void BM_TransTree_200k(benchmark::State& state)
{
    MemoryDocument doc(bigTrans());
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildTransTree(doc));
    setBytes(state, bigTrans());
}

} // namespace

// Each benchmark reports its time in milliseconds.
BENCHMARK(BM_LoadDocument_23327)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseEntry_23327)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EntryTree_23327)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseAndTree_23327)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyseTrans_200k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TransTree_200k)->Unit(benchmark::kMillisecond);
