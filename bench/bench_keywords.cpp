// The record writer on a long keyword text, and the whole-entry bookkeeping
// commands on an entry of about 80,000 lines and 2,000 subentries.
#include "entry/alterationflags.h"
#include "edit/entryidentity.h"
#include "entry/historycodes.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "edit/statustoeach.h"
#include "entry/textfile.h"
#include "keywords/recordwriter.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

// Prints the read error and exits the whole process with status 1; used only while building the
// input text, before any timing.
std::string readOrDie(const fs::path& p)
{
    std::string text, error;
    if (!ReadTextFile(p.string(), text, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(1);
    }
    return text;
}

// ENTRY, then the subentries of the sample entries renumbered in turn until
// the text has about 80,000 lines, then ENDENTRY.
const std::string& manySubentries()
{
    // Built once. Every line of every file in the entries folder is kept except ENTRY and ENDENTRY
    // records and empty lines, and the files come in the order directory_iterator gives, which the
    // standard leaves unspecified.
    static const std::string text = [] {
        std::vector<std::string> subentLines;
        for (const auto& e : fs::directory_iterator(fs::path(CALDERA_EXFOR_DIR) / "entries")) {
            MemoryDocument doc(readOrDie(e.path()));
            for (int L = 1; L <= doc.lineCount(); ++L) {
                const std::string_view key = RecordKey(doc.line(L));
                if (key != "ENTRY" && key != "ENDENTRY" && !doc.line(L).empty())
                    subentLines.emplace_back(doc.line(L));
            }
        }
        // One ENTRY record for entry 12345 opens the generated text, and ENDENTRY closes it after
        // the loop.
        std::string out = EntryRecord("12345", std::string_view("20200101"), false) + "\n";
        int subent = 0;
        size_t lines = 0;
        // The whole set of sample lines is repeated until 80,000 lines have been written. The
        // inner break waits for an ENDSUBENT, so the last subentry is always complete and the
        // total usually ends up a little above 80,000.
        while (lines < 80000) {
            for (const auto& l : subentLines) {
                if (RecordKey(l) == "SUBENT")
                    out += SubentRecord("12345", ++subent % 1000) + "\n";
                else
                    out += l + "\n";
                // The count covers only the copied sample lines and not the ENTRY and ENDENTRY
                // records.
                if (++lines >= 80000 && RecordKey(l) == "ENDSUBENT")
                    break;
            }
        }
        return out + "ENDENTRY\n";
    }();
    return text;
}

void BM_WriteLongText(benchmark::State& state)
{
    std::vector<std::string> lines;
    // Forty lines, from (CODE0) to (CODE39), each with quotes and hyphens and too long for a
    // single record.
    for (int i = 0; i < 40; ++i)
        lines.push_back("(CODE" + std::to_string(i) + ") Some free text about the measurement, with \"quoted words\" "
                        "and hyphenated-words that needs wrapping over several records.");
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteKeywordRecords("COMMENT", lines, {}));
}
BENCHMARK(BM_WriteLongText)->Unit(benchmark::kMicrosecond);

// Each command runs on its own copy of the large text, made while the timing is paused, so every
// run starts from the same unedited entry. The context binds that copy and the shared silent
// prompter, and the command's return value is passed to DoNotOptimize.
template <typename F>
void onBigEntry(benchmark::State& state, F&& command)
{
    SilentPrompter prompter;
    for (auto _ : state) {
        state.PauseTiming();
        MemoryDocument doc(manySubentries());
        EntryContext ctx{doc, prompter};
        state.ResumeTiming();
        benchmark::DoNotOptimize(command(ctx));
    }
}

void BM_FlagAllSubentries(benchmark::State& state)
{
    onBigEntry(state, [](EntryContext& ctx) { return RunFlagCommand(ctx, FlagCommand::CAll, true, nullptr); });
}
BENCHMARK(BM_FlagAllSubentries)->Unit(benchmark::kMillisecond);

void BM_HistoryAllSubentries(benchmark::State& state)
{
    onBigEntry(state, [](EntryContext& ctx) { return RunHistoryCommand(ctx, HistoryCommand::All, nullptr); });
}
BENCHMARK(BM_HistoryAllSubentries)->Unit(benchmark::kMillisecond);

void BM_StatusToEachSubentry(benchmark::State& state)
{
    // The callback returns true and leaves each StatusForm as it is.
    onBigEntry(state, [](EntryContext& ctx) { return RunStatusToEach(ctx, [](StatusForm&) { return true; }); });
}
BENCHMARK(BM_StatusToEachSubentry)->Unit(benchmark::kMillisecond);

void BM_SetEntryNumber(benchmark::State& state)
{
    onBigEntry(state, [](EntryContext& ctx) { return SetEntryNumber(ctx, "54321"); });
}
BENCHMARK(BM_SetEntryNumber)->Unit(benchmark::kMillisecond);

void BM_RenumberSubentries(benchmark::State& state)
{
    onBigEntry(state, [](EntryContext& ctx) { return RenumberSubentries(ctx); });
}
BENCHMARK(BM_RenumberSubentries)->Unit(benchmark::kMillisecond);

} // namespace
