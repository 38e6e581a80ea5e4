// Opening the DECAY-DATA and MONITOR composers on the real store: the nuclide
// codes, units, radiation types and headings, and the dialogs with their lists.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "entry/prompter.h"
#include "keywords/decaydialogs.h"
#include "keywords/monitordialog.h"
#include "keywords/piecelists.h"
#include "reaction/reactionlists.h"

#include <QApplication>

#include <stdexcept>

#include <benchmark/benchmark.h>

namespace {

// The dictionary is declared after the settings because its initializer takes them, and members
// are initialised in declaration order.
struct Store {
    caldera::Settings settings;
    caldera::SilentPrompter prompter;
    caldera::DictionaryData dict{settings};
    Store()
    {
        // The store file is expected next to the executable. If it cannot be opened, the
        // constructor throws, and the exception propagates from the first call to store().
        const std::string path = (QCoreApplication::applicationDirPath() + QStringLiteral("/d4acc1.sqlite")).toStdString();
        if (!dict.Open(path, prompter))
            throw std::runtime_error("no store at " + path);
    }
};

Store& store()
{
    // The store is opened once and shared by every benchmark in this program.
    static Store s;
    return s;
}

void BM_DecayLists(benchmark::State& state)
{
    auto& s = store();
    // The nuclide codes are loaded before the loop, so only building the lists from them is timed.
    const caldera::NuclideCodes codes = caldera::LoadNuclideCodes(s.dict);
    for (auto _ : state) {
        const auto nuclides = caldera::NuclideList(codes.isotopes, s.settings);
        const auto units = caldera::TimeUnits(s.dict);
        const auto radiations = caldera::RadiationTypes(s.dict);
        const auto headings = caldera::MonitorHeadings(s.dict, true);
        // Adding up the four sizes keeps all four lists in use, so none of them can be optimised
        // away.
        benchmark::DoNotOptimize(nuclides.codes.size() + units.codes.size() + radiations.codes.size()
                                 + headings.codes.size());
    }
}
BENCHMARK(BM_DecayLists)->Unit(benchmark::kMillisecond);

// What the DECAY-DATA action does before the dialog waits for the user.
void BM_OpenDecayData(benchmark::State& state)
{
    auto& s = store();
    for (auto _ : state) {
        // The services and the dialog are built again in each iteration, and the dialog is
        // destroyed when the iteration ends.
        const auto services = caldera::ReactionServices::Make(s.dict, s.settings, s.prompter);
        caldera::DecayDataDialog dlg(services);
        dlg.show();
        // Handles the events that show() posts, so the first layout and paint are inside the
        // timing.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dlg.isVisible());
    }
}
// Runs five repetitions and reports only their aggregates, not each repetition.
BENCHMARK(BM_OpenDecayData)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_OpenMonitor(benchmark::State& state)
{
    auto& s = store();
    for (auto _ : state) {
        const auto services = caldera::ReactionServices::Make(s.dict, s.settings, s.prompter);
        // This dialog is given lists in Panel form, where the reaction benchmark uses Single.
        const auto lists = caldera::FillReactionLists(s.dict, s.settings, caldera::ReactionListForm::Panel);
        caldera::MonitorDialog dlg(services, lists, false);
        dlg.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dlg.isVisible());
    }
}
BENCHMARK(BM_OpenMonitor)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

// Uses Qt's offscreen platform unless one is already set, then hands the arguments to the
// benchmark library.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
