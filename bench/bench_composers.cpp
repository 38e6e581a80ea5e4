// Composer and editing-aid paths a user waits for: filling a code list,
// searching a dataset, Find and a whole-text Replace over a large entry.
#include "config/programpaths.h"
#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/searchdialogmodel.h"
#include "dict/dictionarydata.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/textfile.h"
#include "keywords/codepicker.h"
#include "workspace/findreplace.h"

#include <benchmark/benchmark.h>

using namespace caldera;

namespace {

struct Module {
    // Default settings are made from fixed program and configuration folders.
    Settings settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    SilentPrompter prompter;
    DictionaryData md{settings};
    // The store is opened once when the module is first used. The result of Open is discarded.
    Module() { (void)md.Open(ProgramFolder() + "d4acc1.sqlite", prompter); }
};

Module& module()
{
    static Module m;
    return m;
}

std::string largeEntry()
{
    // The file is read again on each call, and an empty string comes back if reading fails. The
    // benchmarks call this once, before their loops.
    std::string text, error;
    if (!ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/large/23327.x4", text, error))
        return {};
    return text;
}

void BM_FillInstituteList(benchmark::State& state)
{
    auto& m = module();
    DatasetCodeSource src(m.md, m.md.InstTbl());
    CodePicker picker;
    picker.setUp("INSTITUTE", false);
    picker.setSource(&src);
    // The list is filled again on the same picker in each iteration.
    for (auto _ : state)
        benchmark::DoNotOptimize(picker.fillList());
}
BENCHMARK(BM_FillInstituteList)->Unit(benchmark::kMillisecond);

void BM_SearchHeadings(benchmark::State& state)
{
    auto& m = module();
    DatasetCodeSource src(m.md, m.md.HdTbl());
    SearchDialogModel dlg(src, "");
    for (auto _ : state)
        dlg.find("ERR", m.prompter);
}
BENCHMARK(BM_SearchHeadings)->Unit(benchmark::kMillisecond);

void BM_ValidateCode(benchmark::State& state)
{
    auto& m = module();
    DatasetCodeSource src(m.md, m.md.InstTbl());
    CodePicker picker;
    picker.setUp("INSTITUTE", false);
    picker.setSource(&src);
    for (auto _ : state) {
        // The text is set again before each validate call, so every iteration validates the same
        // input.
        picker.setListText("4ZZZIAE - International Atomic Energy Agency");
        benchmark::DoNotOptimize(picker.validate(m.prompter));
    }
}
BENCHMARK(BM_ValidateCode)->Unit(benchmark::kMicrosecond);

void BM_FindMissingInLargeEntry(benchmark::State& state)
{
    MemoryDocument doc(largeEntry());
    SilentPrompter p;
    SearchOptions o;
    o.global = true;
    for (auto _ : state) {
        // The caret goes back to the start before each search. A search for text that never occurs
        // goes through the whole document.
        doc.setCaret(1, 1);
        benchmark::DoNotOptimize(FindText(doc, "NO-SUCH-TEXT", o, p));
    }
}
BENCHMARK(BM_FindMissingInLargeEntry)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllInLargeEntry(benchmark::State& state)
{
    const std::string text = largeEntry();
    SilentPrompter p;
    SearchOptions o;
    o.replaceAll = true;
    for (auto _ : state) {
        // The document is built with timing paused, because a replace changes it and each
        // iteration needs a fresh copy of the text.
        state.PauseTiming();
        MemoryDocument doc(text);
        state.ResumeTiming();
        benchmark::DoNotOptimize(ReplaceText(doc, "E+", "E+", o, p));
    }
}
BENCHMARK(BM_ReplaceAllInLargeEntry)->Unit(benchmark::kMillisecond);

} // namespace
