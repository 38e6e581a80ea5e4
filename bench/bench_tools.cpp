// Checker and ordering stand-ins on the large benchmark entry (38,299 records),
// and the batch check of a folder of many sample copies.
#include "largeentry.h"
#include "tools/batchcheck.h"
#include "tools/codedictionary.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"
#include "tools/recordorder.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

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

// A library-like folder: every sample entry and TRANS file copied into
// kCopies subfolders, made once per run and removed at exit.
class SampleLibrary {
public:
    static constexpr int kCopies = 40;

    SampleLibrary()
    {
        namespace fs = std::filesystem;
        m_root = fs::temp_directory_path() / ("caldera-bench-library-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        const fs::path exfor(CALDERA_EXFOR_DIR);
        std::vector<fs::path> samples;
        for (const auto& e : fs::directory_iterator(exfor / "entries"))
            samples.push_back(e.path());
        samples.push_back(exfor / "trans" / "prelim.1470");
        for (int k = 0; k < kCopies; ++k) {
            const fs::path dir = m_root / "library" / ("copy" + std::to_string(k));
            fs::create_directories(dir);
            for (const auto& p : samples) {
                // TRANS files are found by their upper-case name, as in a centre's library.
                const std::string name = p.filename() == "prelim.1470" ? "PRELIM.1470" : p.filename().string();
                fs::copy_file(p, dir / name);
                m_bytes += static_cast<int64_t>(fs::file_size(p));
            }
        }
    }
    ~SampleLibrary()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    [[nodiscard]] std::string folder() const { return (m_root / "library").string(); }
    [[nodiscard]] std::string results() const { return (m_root / "results").string(); }
    [[nodiscard]] int64_t bytes() const { return m_bytes; }

private:
    std::filesystem::path m_root;
    int64_t m_bytes = 0;
};

// `check --jobs N --output-dir DIR FOLDER` once the dictionary is loaded:
// collect, check and write every result, one sync at the end.
void BM_CheckFolder(benchmark::State& state)
{
    static const SampleLibrary library;
    caldera::MemoryCodeDictionary dict;
    std::string error;
    if (!caldera::LoadDanielBackup(std::string(CALDERA_EXFOR_DIR) + "/dan_back_new.9129", dict, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    caldera::BatchCheckOptions options;
    options.dict = &dict;
    options.jobs = static_cast<unsigned>(state.range(0));
    options.outputDir = library.results();
    size_t files = 0;
    for (auto _ : state) {
        std::vector<std::string> unreadable;
        const auto inputs = caldera::CollectCheckInputs({library.folder()}, unreadable);
        const auto result = caldera::RunBatchCheck(inputs, options);
        files = result.files.size();
        benchmark::DoNotOptimize(result.summary.data());
    }
    state.SetBytesProcessed(state.iterations() * library.bytes());
    state.counters["files"] = static_cast<double>(files);
}
BENCHMARK(BM_CheckFolder)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
// A TITLE of n records each opening parentheses that never close.
void BM_CheckOpenParentheses(benchmark::State& state)
{
    std::string text = "ENTRY            12345   20261213\nSUBENT        12345001   20261213\n"
                       "BIB                  1          1\nTITLE      A title\n";
    for (int64_t k = 0; k < state.range(0); ++k)
        text += "           (((((((((((((((((((((((((((((((((((((((((((((((((((((((\n";
    text += "ENDBIB               1\nNOCOMMON\nNODATA\nENDSUBENT\nENDENTRY\n";
    for (auto _ : state)
        benchmark::DoNotOptimize(caldera::CheckExforText(text, nullptr));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CheckOpenParentheses)->RangeMultiplier(2)->Range(1000, 8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
