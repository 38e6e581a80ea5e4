// Curves of the 13,040-row total cross section of 13735.x4 subentry 002: reading
// the DATA section into a curve source, and BuildCurves with its error bars.
#include "chart/buildcurves.h"
#include "chart/chartview.h"
#include "chart/curvesource.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/textfile.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

using namespace caldera;

namespace {

// Holds the loaded document together with a copy of the analysed structure of subentry 002, which
// the curve source reads from.
struct Sample {
    MemoryDocument doc;
    SubentStructure subent;

    Sample()
    {
        std::string text, error;
        if (!ReadTextFile(CALDERA_EXFOR_DIR "/entries/13735.x4", text, error))
            std::abort();
        // The text is loaded into the member document, so the structure copied below refers to
        // lines of this same document.
        doc.setText(text);
        for (const SubentStructure& s : AnalyseEntry(doc, BibKeywordLookup()).subents)
            if (s.subentryNumber() == 2)
                subent = s;
        // The program aborts unless the subentry has 13,040 data rows, so the benchmarks never
        // measure some other sample by accident.
        if (subent.dataRowCount != 13040)
            std::abort();
    }
};

const Sample& sample()
{
    // Static const: the sample is read and analysed once, then shared read-only by every
    // benchmark.
    static const Sample s;
    return s;
}

void BM_ReadCurveSource(benchmark::State& state)
{
    SilentPrompter p;
    for (auto _ : state) {
        auto src = CurveSource::FromSubent(sample().doc, sample().subent, "13735002", p);
        benchmark::DoNotOptimize(src->rowCount());
    }
}
BENCHMARK(BM_ReadCurveSource)->Unit(benchmark::kMillisecond);

void BM_BuildCurves(benchmark::State& state)
{
    SilentPrompter p;
    // The source is read once before the loop, so only BuildCurves is timed.
    const auto src = CurveSource::FromSubent(sample().doc, sample().subent, "13735002", p);
    const CurveDefinition d{.x = 1, .y = 2, .yError = {ErrorType::Symmetric, 3, 0}};
    for (auto _ : state) {
        // Each iteration starts from an empty model. The run is skipped unless the first series
        // holds all 13,040 points.
        ChartModel m;
        if (!BuildCurves(m, d, *src, p) || m.series.front().size() != 13040)
            state.SkipWithError("wrong curve");
        benchmark::DoNotOptimize(m.series.data());
    }
}
BENCHMARK(BM_BuildCurves)->Unit(benchmark::kMillisecond);

// What a redraw on a logarithmic scale adds: filtering the points it can show.
void BM_PlottableLogData(benchmark::State& state)
{
    SilentPrompter p;
    const auto src = CurveSource::FromSubent(sample().doc, sample().subent, "13735002", p);
    // The curves are built once, outside the timed loop.
    ChartModel m;
    (void)BuildCurves(m, CurveDefinition{.x = 1, .y = 2, .yError = {ErrorType::Symmetric, 3, 0}}, *src, p);
    for (auto _ : state) {
        // Each call builds a new PlotData from the same series and leaves the model unchanged, so
        // every iteration does the same work.
        const PlotData d = PlottableData(m.series[1], true, true);
        benchmark::DoNotOptimize(d.x.data());
    }
}
BENCHMARK(BM_PlottableLogData)->Unit(benchmark::kMillisecond);

} // namespace
