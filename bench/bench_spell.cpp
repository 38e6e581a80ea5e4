// Spell check: the document walk over a large entry (a speller that knows
// every word, so the walk itself is measured) and Hunspell's lookups.
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/textfile.h"
#include "spell/hunspellspeller.h"
#include "spell/spellcheck.h"
#include "spell/speller.h"

#include <benchmark/benchmark.h>

namespace {

using namespace caldera;

// Every word is known and none gets suggestions, so the walk never stops to ask, and NeverAsked's
// default reply is never needed to make progress.
class KnowsAll : public Speller {
public:
    bool known(std::string_view) override { return true; }
    std::vector<std::string> suggestions(std::string_view) override { return {}; }
};

class NeverAsked : public SpellAsker {
public:
    SpellReply ask(const std::string&, const std::vector<std::string>&) override { return {}; }
};

std::string largeEntry()
{
    // The path is formed by joining adjacent string literals, so CALDERA_EXFOR_DIR must expand to
    // a string literal. The read's result is discarded.
    std::string text, error;
    (void)ReadTextFile(CALDERA_EXFOR_DIR "/large/23327.x4", text, error);
    return text;
}

void BM_DocumentWalk(benchmark::State& state)
{
    MemoryDocument doc(largeEntry());
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    KnowsAll speller;
    NeverAsked asker;
    SilentPrompter quiet;
    for (auto _ : state) {
        // The service is built inside the loop, so its construction is timed and each walk starts
        // with a new service.
        SpellService service(&speller, asker, quiet);
        benchmark::DoNotOptimize(SpellCheckDocument(doc, a, service, quiet));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(doc.text().size()));
}
BENCHMARK(BM_DocumentWalk)->Unit(benchmark::kMillisecond);

void BM_HunspellKnown(benchmark::State& state)
{
    std::string error;
    auto speller = HunspellSpeller::Open(HunspellSpeller::DictionaryFolders(), {}, error);
    if (!speller) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Six words; the 6 in SetItemsProcessed must change together with this array.
    const char* words[] = {"neutron", "cross", "section", "measured", "Determinaton", "produktion"};
    for (auto _ : state)
        for (const char* w : words)
            benchmark::DoNotOptimize(speller->known(w));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 6);
}
BENCHMARK(BM_HunspellKnown);

} // namespace
