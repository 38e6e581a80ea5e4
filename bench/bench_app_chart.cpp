// Drawing the 13,040-point curve of 13735.x4 subentry 002 with its error bars
// in the chart frame: building the plot and one full repaint, on linear and on
// logarithmic axes.
#include "chart/buildcurves.h"
#include "chart/curvesource.h"
#include "chart/chartframe.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/textfile.h"

#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <QApplication>

#include <cstdlib>

using namespace caldera;

namespace {

ChartModel& model()
{
    // Built once. The entry is read, aborting on failure, and analysed. Then the curves of
    // subentry 002 are built from column 1 as x, column 2 as y and column 3 as symmetric y errors.
    // If no subentry has number 2, the model stays empty.
    static ChartModel m = [] {
        std::string text, error;
        if (!ReadTextFile(CALDERA_EXFOR_DIR "/entries/13735.x4", text, error))
            std::abort();
        MemoryDocument doc(text);
        SilentPrompter p;
        ChartModel out;
        for (const SubentStructure& s : AnalyseEntry(doc, BibKeywordLookup()).subents)
            if (s.subentryNumber() == 2) {
                auto src = CurveSource::FromSubent(doc, s, "13735002", p);
                if (!src || !BuildCurves(out, {.x = 1, .y = 2, .yError = {ErrorType::Symmetric, 3, 0}}, *src, p))
                    std::abort();
            }
        return out;
    }();
    return m;
}

void BM_DrawChart(benchmark::State& state)
{
    SilentPrompter p;
    ChartFrame frame(ChartServices{&p, nullptr, nullptr, nullptr});
    frame.resize(1000, 650);
    frame.show();
    // Argument 0 draws on linear axes and 1 on a logarithmic x axis.
    const bool log = state.range(0) != 0;
    for (auto _ : state) {
        // The cached model is copied in on each iteration, so every repaint starts from the same
        // plot.
        frame.model() = model();
        frame.afterBuild();
        if (log)
            frame.setLogarithmicX(true);
        // Rendering to a pixmap forces one full repaint of the plot. Its width is used only to
        // keep the call from being optimised away.
        const QPixmap shot = frame.plot()->toPixmap();
        benchmark::DoNotOptimize(shot.width());
        // The frame is put back on linear axes, so the next iteration starts in the same state.
        if (log)
            frame.setLogarithmicX(false);
    }
}
// Registers two runs, one linear and one logarithmic.
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // Uses Qt's offscreen platform unless one is already set, so windows can be created without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
