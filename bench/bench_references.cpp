// What the STATUS composer reads from SUBENT 001 when it opens, on a first
// subentry with a REFERENCE of many records, and the reference string of the
// reference field frame.
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "keywords/referencefield.h"
#include "keywords/statussources.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace caldera;

namespace {

// SUBENT 001 with an AUTHOR and a REFERENCE of n records, each a reference
// followed by a free-text record.
std::string EntryWithReferences(int n)
{
    std::string text = "ENTRY            12345   20200101\n"
                       "SUBENT        12345001   20200101\n"
                       "BIB                  2         10\n"
                       "AUTHOR     (A.B.Smith,C.Jones)\n"
                       "REFERENCE  (J,NIM,44,292,196610) improved spectrometer (1966)\n";
    for (int i = 1; i < n; ++i) {
        text += "           (R,NIJS-R-" + std::to_string(i) + ",196511) same as Nuc.Ins.Meth. 44(1966)292\n";
        text += "            free text that names no reference\n";
    }
    text += "ENDBIB              10\nNOCOMMON             0          0\nENDSUBENT            6\nENDENTRY             1\n";
    return text;
}

void BM_StatusSources(benchmark::State& state)
{
    const MemoryDocument doc(EntryWithReferences(static_cast<int>(state.range(0))));
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    for (auto _ : state) {
        StatusSources s = ReadStatusSources(doc, a.subents);
        benchmark::DoNotOptimize(s);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StatusSources)->Arg(10)->Arg(1000)->Arg(10000)->Complexity();

void BM_ReferenceString(benchmark::State& state)
{
    const ReferenceType journal{"J", kJournalDictionary, "Journal"};
    ReferenceFields f;
    f.volume = "234";
    f.issue = "3";
    f.page = "567";
    for (auto _ : state) {
        const ReferenceDate d = NormaliseReferenceDate("85");
        std::string s = AssembleReference(journal, "NP/A", f, d.text);
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_ReferenceString);

} // namespace
