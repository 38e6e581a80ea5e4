// Entry creation: a whole pattern entry of 999 subentries, and a new data
// subentry placed and inserted (one undo step) into the large entry.
#include "create/skeleton.h"
#include "create/subentplacement.h"
#include "create/wizardwriter.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "largeentry.h"

#include <benchmark/benchmark.h>

using namespace caldera;

// Times building an entry of 999 subentries and turning it into document text; both SubentChoice
// values are built once outside the loop, so only EntrySkeleton and NewDocumentText are measured.
static void BM_EntrySkeleton999(benchmark::State& state)
{
    const SubentChoice first{{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"}, {true, 7, 1}, {}};
    const SubentChoice data{{"REACTION", "STATUS"}, {true, 4, 1}, {true, 8, 50}};
    for (auto _ : state)
        benchmark::DoNotOptimize(NewDocumentText(EntrySkeleton("30001", first, 999, data)));
}
BENCHMARK(BM_EntrySkeleton999)->Unit(benchmark::kMillisecond);

// Each iteration analyses the document afresh, proposes a place for a data subentry and inserts
// the skeleton there. The undo is paused out of the timing so every iteration starts from the
// unchanged large entry; without it the document would gain a subentry per iteration and later
// analyses would work on ever larger text.
static void BM_NewSubentInLargeEntry(benchmark::State& state)
{
    const SubentChoice data{{"REACTION", "STATUS"}, {}, {}};
    MemoryDocument doc(bench::LargeEntry());
    for (auto _ : state) {
        const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
        const DataSubentProposal p = ProposeDataSubent(doc, a, doc.lineCount() / 2);
        InsertSkeleton(doc, p.afterCurrentLine, 0, DataSubentSkeleton(a.entryNumber, 999, data));
        state.PauseTiming();
        doc.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_NewSubentInLargeEntry)->Unit(benchmark::kMillisecond);

static void BM_WizardWriterLongText(benchmark::State& state)
{
    // Two hundred copies of one line whose DOI part contains no spaces, so the writer meets a long
    // unbroken run of characters on every line.
    std::vector<std::string> lines(200, "A line of free text with a DOI:10.1103/PhysRevC.99.0123456789/abcdefghijklmnop");
    for (auto _ : state)
        benchmark::DoNotOptimize(WizardKeywordRecords("COMMENT", lines, false));
}
BENCHMARK(BM_WizardWriterLongText)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
