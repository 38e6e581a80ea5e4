// Data tables of 100,000 rows and 8 columns: load a DATA section, format every
// value, sort by three keys, write the section back, and the coincidence check.
#include "datatable/coincidence.h"
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/precisionoptions.h"
#include "datatable/sectionreader.h"
#include "datatable/sectionwriter.h"
#include "datatable/sortrows.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>

namespace {

// The DATA record in entryText hard-codes 8 and 100000, so changing either constant without
// editing that record makes the section disagree with its own heading; the items-processed
// counters also use both constants.
constexpr int kRows = 100000;
constexpr int kColumns = 8;

// An entry with one subentry whose DATA section holds kRows rows of 8 columns
// (two records per row), values in the shapes real sections use.
const std::string& entryText()
{
    // Built once on first call and shared by the fixture and by every fresh document below; the
    // fixed seed 42 gives the same text on every run, so results stay comparable.
    static const std::string text = [] {
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        std::string t = "ENTRY            99999   20240101\nSUBENT        99999001   20240101\nBIB\nENDBIB\n"
                        "DATA                 8     100000\n"
                        "EN         ANG        DATA       DATA-ERR   ERR-S      ERR-SYS\n"
                        "MONIT      MONIT-ERR\n"
                        "MEV        ADEG       MB/SR      MB/SR      PER-CENT   PER-CENT\n"
                        "MB         MB\n";
        char buf[128];
        for (int r = 0; r < kRows; ++r) {
            // The integer division happens before the multiply, so neighbouring rows share an
            // energy: rows 0 to 5 give 100000/7 = 14285, which is 143.35, and row 6 gives 99994/7
            // = 14284, which is 143.34. Later runs are seven rows long.
            const double en = 0.5 + (kRows - r) / 7 * 0.01; // descending, runs of equal energies
            // Angles cycle through multiples of 10 from 10 to 170: row 0 gives 10, row 1 gives 7 %
            // 17 = 7, so 80, row 2 gives 14, so 150, and row 3 gives 21 % 17 = 4, so 50.
            const double ang = 10.0 * (1 + (r * 7) % 17);
            // Six fields of width 11 on the first record and two on the second make up the eight
            // columns of one row.
            std::snprintf(buf, sizeof buf, "%11.4f%11.1f%11.4E%11.3E%11.2f%11.2f\n", en, ang, u(rng) * 1e3,
                          u(rng) * 10, u(rng) * 5, u(rng) * 3);
            t += buf;
            std::snprintf(buf, sizeof buf, "%11.5G%11.3G\n", u(rng) * 100, u(rng));
            t += buf;
        }
        t += "ENDDATA\nENDSUBENT\nENDENTRY\n";
        return t;
    }();
    return text;
}

// Members are initialised in declaration order, so doc must stay above analysis, which reads it.
// subent() calls front(), which needs at least one analysed subentry; the generated entry has
// exactly one.
struct Fixture {
    caldera::MemoryDocument doc{entryText()};
    caldera::EntryAnalysis analysis = caldera::AnalyseEntry(doc, caldera::BibKeywordLookup());
    caldera::SilentPrompter prompter;
    const caldera::SubentStructure& subent() const { return analysis.subents.front(); }
};

// A function-local static, so the large text is parsed and analysed once, on the first call, which
// each benchmark makes before its timed loop.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Gives each caller its own table loaded from the shared fixture document. LoadDataSection's
// result is discarded here.
caldera::DataTable loadedTable()
{
    caldera::DataTable t;
    Fixture& f = fixture();
    (void)caldera::LoadDataSection(t, f.doc, f.subent(), f.prompter);
    return t;
}

void BM_LoadDataSection(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        caldera::DataTable t;
        benchmark::DoNotOptimize(caldera::LoadDataSection(t, f.doc, f.subent(), f.prompter));
    }
    // Each iteration counts 100,000 rows times 8 columns, that is 800,000 values.
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_LoadDataSection)->Unit(benchmark::kMillisecond);

// Every value of the table through ParseNumber and FormatNumber into its cell.
void BM_FormatTable(benchmark::State& state)
{
    // The table is loaded once, so from the second iteration on, the parse reads text that an
    // earlier pass has already formatted.
    caldera::DataTable t = loadedTable();
    caldera::PrecisionOptions fixed;
    caldera::PrecisionOptions floating;
    floating.floating = true;
    for (auto _ : state) {
        for (int c = 1; c <= kColumns; ++c) {
            // Odd columns use the fixed options and even columns the floating ones, e.g. column 1
            // gives fixed and column 2 gives floating.
            const caldera::PrecisionOptions& o = c % 2 ? fixed : floating;
            for (int row = 2; row < t.gridRowCount(); ++row) {
                // Cells that do not parse are left as they are.
                if (const auto v = caldera::ParseNumber(t.cell(c, row)))
                    t.setCellNumber(c, row, *v, o);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}
BENCHMARK(BM_FormatTable)->Unit(benchmark::kMillisecond);

void BM_SortThreeKeys(benchmark::State& state)
{
    const caldera::DataTable loaded = loadedTable();
    caldera::SilentPrompter prompter;
    for (auto _ : state) {
        // The copy is paused out of the timing so each sort starts from the unsorted table;
        // sorting an already sorted table would measure a different case.
        state.PauseTiming();
        caldera::DataTable t = loaded;
        state.ResumeTiming();
        if (!caldera::SortRows(t, 1, 2, 3, prompter)) {
            // Returning right after SkipWithError ends the benchmark on the first refused sort.
            state.SkipWithError("sort refused");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_SortThreeKeys)->Unit(benchmark::kMillisecond);

// The section written back in place of the old one: one edit of the document.
void BM_WriteDataSection(benchmark::State& state)
{
    const caldera::DataTable t = loadedTable();
    Fixture& f = fixture();
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh document for each iteration, because the write replaces the section in place. It
        // is built from the same text the fixture analysed, so the subentry's line positions still
        // match it.
        caldera::MemoryDocument doc(entryText());
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            caldera::WriteDataSection(doc, t, caldera::DataWriteMode::Replace, {&f.subent(), false}, f.prompter));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WriteDataSection)->Unit(benchmark::kMillisecond);

// The sort dialog's write-back of the data records.
void BM_WriteSortedRows(benchmark::State& state)
{
    caldera::DataTable t = loadedTable();
    Fixture& f = fixture();
    (void)caldera::SortRows(t, 1, 2, 3, f.prompter);
    for (auto _ : state) {
        state.PauseTiming();
        caldera::MemoryDocument doc(entryText());
        state.ResumeTiming();
        benchmark::DoNotOptimize(caldera::WriteSortedRows(doc, f.subent(), t, f.prompter));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WriteSortedRows)->Unit(benchmark::kMillisecond);

void BM_CoincidenceCheck(benchmark::State& state)
{
    const caldera::DataTable loaded = loadedTable();
    caldera::SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh copy, paused out of the timing, so any change the check makes to the table does
        // not carry into the next iteration.
        caldera::DataTable t = loaded;
        state.ResumeTiming();
        const auto result = caldera::FindCoincidences(t, 1, 0, 0, prompter);
        benchmark::DoNotOptimize(result);
        // Overwritten on each iteration, so the reported value is the group count of the last
        // check.
        state.counters["groups"] = result.groups;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CoincidenceCheck)->Unit(benchmark::kMillisecond);

void BM_UndoCopy(benchmark::State& state)
{
    caldera::DataTable t = loadedTable();
    // Repeated on the same table; the cellBytes counter reads the cell memory once, after the
    // loop.
    for (auto _ : state)
        t.takeUndoCopy();
    state.counters["cellBytes"] = static_cast<double>(t.cells().memoryBytes());
}
BENCHMARK(BM_UndoCopy)->Unit(benchmark::kMillisecond);

} // namespace
