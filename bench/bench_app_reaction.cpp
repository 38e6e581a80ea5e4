// Opening "REACTION Input" on the real store: the nuclide codes, the ten
// subfield lists (about 15,000 entries) and the dialog with its list boxes.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "entry/prompter.h"
#include "reaction/reactioncomposerdialog.h"
#include "reaction/reactionlists.h"

#include <QApplication>

#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

struct Store {
    caldera::Settings settings;
    caldera::SilentPrompter prompter;
    // The dictionary takes the settings in its initializer, so it must be declared after them.
    caldera::DictionaryData dict{settings};
    Store()
    {
        // The store file is expected next to the executable. If it cannot be opened, the
        // constructor throws.
        const std::string path = (QCoreApplication::applicationDirPath() + QStringLiteral("/d4acc1.sqlite")).toStdString();
        if (!dict.Open(path, prompter))
            throw std::runtime_error("no store at " + path);
    }
};

Store& store()
{
    // The store is opened once, on first use, and shared by both benchmarks.
    static Store s;
    return s;
}

void BM_FillReactionLists(benchmark::State& state)
{
    auto& s = store();
    for (auto _ : state) {
        const auto lists = caldera::FillReactionLists(s.dict, s.settings, caldera::ReactionListForm::Single);
        // The size of the first list keeps the result from being optimised away.
        benchmark::DoNotOptimize(lists.entries[0].size());
    }
}
BENCHMARK(BM_FillReactionLists)->Unit(benchmark::kMillisecond);

// What the "REACTION..." action does before the dialog waits for the user.
void BM_OpenReactionInput(benchmark::State& state)
{
    auto& s = store();
    for (auto _ : state) {
        // The services, the lists and the dialog are all built again in each iteration, as the
        // action does on every use.
        const auto services = caldera::ReactionServices::Make(s.dict, s.settings, s.prompter);
        const auto lists = caldera::FillReactionLists(s.dict, s.settings, caldera::ReactionListForm::Single);
        caldera::ReactionComposerDialog dlg(services, lists);
        dlg.show();
        // Handles the events that show() posts, so the first layout and paint count in the timing.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dlg.isVisible());
    }
}
BENCHMARK(BM_OpenReactionInput)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // Uses Qt's offscreen platform unless one is already set, so the dialog can be shown without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
