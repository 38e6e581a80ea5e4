// Curves from tables and from real entries: splitting, error bars, titles,
// colours, information texts and the refusals.
#include "chart/buildcurves.h"
#include "chart/chartview.h"
#include "chart/curvesource.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "samplefiles.h"
#include "scriptedprompter.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace caldera;
using caldera::test::makeTable;
using caldera::test::ScriptedPrompter;

namespace {

std::vector<std::string> lineTitles(const ChartModel& m)
{
    std::vector<std::string> t;
    for (const ChartSeries& s : m.series)
        if (s.kind == SeriesKind::Line)
            t.push_back(s.title);
    return t;
}

const ChartSeries* find(const ChartModel& m, SeriesKind kind, int curve)
{
    // Returns the first series of that kind for that curve index, or nullptr when none exists.
    for (const ChartSeries& s : m.series)
        if (s.kind == kind && s.curve == curve)
            return &s;
    return nullptr;
}

// The analysed subentry `number` of a sample entry, with its document.
struct SampleSubent {
    MemoryDocument doc;
    SubentStructure subent;

    SampleSubent(const char* file, int number)
        : doc(caldera::test::readFile(std::string(CALDERA_EXFOR_DIR "/entries/") + file))
    {
        const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
        for (const SubentStructure& s : a.subents)
            if (s.subentryNumber() == number)
                subent = s;
    }
    CurveSource source(ScriptedPrompter& p) const
    {
        // The source is built from the subentry's own subaccession, and the expectation records a
        // failure when none is returned.
        auto s = CurveSource::FromSubent(doc, subent, subent.subaccession, p);
        EXPECT_TRUE(s.has_value());
        return std::move(*s);
    }
};

} // namespace

TEST(BuildCurves, MissingAxesAreRefusedAndNothingIsAdded)
{
    const DataTable t = makeTable({{"EN", "MEV"}, {"DATA", "B"}}, {{"1.", "2."}});
    const CurveSource src(t);
    struct Case {
        int x, y;
        const char* text;
    };
    // Columns are 1-based: 0 means unselected, and 3 lies past this two-column table, so it is
    // also reported as not selected. With both axes missing, both texts are joined.
    for (const Case& c : {Case{0, 2, "X axis is not selected. "}, Case{1, 0, "Y axis is not selected. "},
                          Case{0, 0, "X axis is not selected. Y axis is not selected. "},
                          Case{3, 2, "X axis is not selected. "}}) {
        ScriptedPrompter p;
        ChartModel m;
        CurveDefinition d;
        d.x = c.x;
        d.y = c.y;
        EXPECT_FALSE(BuildCurves(m, d, src, p));
        ASSERT_EQ(p.messages().size(), 1u);
        EXPECT_EQ(p.messages()[0].kind, ScriptedPrompter::Kind::Error);
        EXPECT_EQ(p.messages()[0].text, c.text);
        EXPECT_TRUE(m.series.empty());
        EXPECT_TRUE(m.leftTitle.empty());
        EXPECT_EQ(m.curveCounter, 0);
    }
}

TEST(BuildCurves, PerCentErrorBarSpansItsShare)
{
    const DataTable t = makeTable({{"EN", "MEV"}, {"DATA", "B"}, {"ERR-T", "PER-CENT"}},
                                  {{"1.", "100.", "5."}, {"2.", "-100.", "5."}, {"3.", "50.", "-4."}});
    ScriptedPrompter p;
    ChartModel m;
    CurveDefinition d{.x = 1, .y = 2, .yError = {ErrorType::Symmetric, 3, 0}};
    ASSERT_TRUE(BuildCurves(m, d, CurveSource(t), p));
    const ChartSeries* bars = find(m, SeriesKind::YError, 0);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->title, "ERR-T(DATA)");
    ASSERT_EQ(bars->size(), 3);
    // 5 per cent of 100 is 5, giving a bar from 95 to 105.
    EXPECT_DOUBLE_EQ(bars->low[0], 95.0);
    EXPECT_DOUBLE_EQ(bars->high[0], 105.0);
    // A negative value or a negative error still gives a bar with low < high.
    EXPECT_DOUBLE_EQ(bars->low[1], -105.0);
    EXPECT_DOUBLE_EQ(bars->high[1], -95.0);
    // 4 per cent of 50 is 2 whatever its sign, giving a bar from 48 to 52.
    EXPECT_DOUBLE_EQ(bars->low[2], 48.0);
    EXPECT_DOUBLE_EQ(bars->high[2], 52.0);
}

TEST(BuildCurves, AbsoluteAndUnsymmetricErrorsOnBothAxes)
{
    const DataTable t =
        makeTable({{"EN", "MEV"}, {"EN-ERR", "MEV"}, {"DATA", "B"}, {"ERR-", "B"}, {"ERR+", "PER-CENT"}},
                  {{"10.", "-0.5", "2.", "0.1", "10."}, {"20.", "0.", "3.", "", "0."}, {"30.", "x", "4.", "1.", ""}});
    ScriptedPrompter p;
    ChartModel m;
    CurveDefinition d{.x = 1, .y = 3, .xError = {ErrorType::Symmetric, 2, 0}, .yError = {ErrorType::Unsymmetric, 4, 5}};
    ASSERT_TRUE(BuildCurves(m, d, CurveSource(t), p));
    const ChartSeries* xs = find(m, SeriesKind::XError, 0);
    ASSERT_TRUE(xs);
    EXPECT_EQ(xs->title, "EN-ERR(DATA)");
    // Only the first row has an abscissa error: 0 and a text give none.
    EXPECT_EQ(xs->x, (std::vector<double>{9.5, 10.5}));
    EXPECT_EQ(xs->y, (std::vector<double>{2.0, 2.0}));
    const ChartSeries* ys = find(m, SeriesKind::YError, 0);
    ASSERT_TRUE(ys);
    EXPECT_EQ(ys->title, "ERR-(DATA)");
    ASSERT_EQ(ys->size(), 2); // row 2 has neither a minimum nor a maximum
    // ERR- is absolute, 2 - 0.1 = 1.9, while ERR+ is in per cent, and its title comes from the
    // minus column.
    EXPECT_DOUBLE_EQ(ys->low[0], 1.9);
    EXPECT_DOUBLE_EQ(ys->high[0], 2.2); // 10 per cent of 2
    EXPECT_DOUBLE_EQ(ys->low[1], 3.0);
    EXPECT_DOUBLE_EQ(ys->high[1], 4.0); // no maximum: the bar ends at the point
}

TEST(BuildCurves, ParameterSplitsFollowConsecutiveRows)
{
    struct Case {
        std::vector<std::string> angles;
        std::vector<std::string> titles;
        std::vector<int> points;
    };
    // Splitting follows consecutive rows only, so the 30, 30, 60, 30 rows give three curves.
    const Case cases[] = {
        {{"30.", "30.", "60.", "30."}, {"ANG: 30.", "ANG: 60.", "ANG: 30."}, {2, 1, 1}},
        // -1 on the first row starts a curve like any other value.
        {{"-1.", "-1.", "2."}, {"ANG: -1.", "ANG: 2."}, {2, 1}},
        // Equal values written differently belong to one curve.
        {{"30", "3.E1", "30.0"}, {"ANG: 30"}, {3}},
    };
    for (const Case& c : cases) {
        std::vector<std::vector<std::string>> rows;
        for (size_t i = 0; i < c.angles.size(); ++i)
            rows.push_back({c.angles[i], std::to_string(i + 1) + ".", "1."});
        const DataTable t = makeTable({{"ANG", "ADEG"}, {"EN", "MEV"}, {"DATA", "B"}}, rows);
        ScriptedPrompter p;
        ChartModel m;
        CurveDefinition d{.x = 2, .y = 3, .parameter1 = 1};
        ASSERT_TRUE(BuildCurves(m, d, CurveSource(t), p));
        EXPECT_EQ(lineTitles(m), c.titles);
        std::vector<int> points;
        for (const ChartSeries& s : m.series)
            points.push_back(s.size());
        EXPECT_EQ(points, c.points);
        // One definition yields one entry holding its number of curves.
        EXPECT_EQ(m.curvesPerDefinition, std::vector<int>{static_cast<int>(c.titles.size())});
    }
}

TEST(BuildCurves, TwoParametersAndTheirErrorTitles)
{
    const DataTable t = makeTable({{"ANG", "ADEG"}, {"E-EXC", "MEV"}, {"EN", "MEV"}, {"DATA", "B"}, {"ERR", "B"}},
                                  {{"30.", "1.", "5.", "1.", "0.1"},
                                   {"30.", "2.", "6.", "1.", "0.1"},
                                   {"30.", "2.", "7.", "1.", "0.1"},
                                   {"40.", "2.", "8.", "1.", "0.1"}});
    ScriptedPrompter p;
    ChartModel m;
    CurveDefinition d{.x = 3, .y = 4, .yError = {ErrorType::Symmetric, 5, 0}, .parameter1 = 1, .parameter2 = 2};
    ASSERT_TRUE(BuildCurves(m, d, CurveSource(t), p));
    // The curves (30,1), then (30,2) twice, then (40,2) are three, and the second one holds two
    // points.
    EXPECT_EQ(lineTitles(m), (std::vector<std::string>{"ANG: 30.; E-EXC: 1.", "ANG: 30.; E-EXC: 2.",
                                                       "ANG: 40.; E-EXC: 2."}));
    // The error title joins both parameter texts with ";".
    EXPECT_EQ(find(m, SeriesKind::YError, 1)->title, "ERR(30.;2.)");
    EXPECT_EQ(find(m, SeriesKind::YError, 1)->size(), 2);
}

TEST(BuildCurves, PaletteRepeatsAfterTwelveCurvesAndErrorsShareTheColour)
{
    std::vector<std::vector<std::string>> rows;
    for (int k = 1; k <= 13; ++k)
        rows.push_back({std::to_string(k) + ".", "1.", "2.", "0.1"});
    const DataTable t = makeTable({{"ANG", "ADEG"}, {"EN", "MEV"}, {"DATA", "B"}, {"ERR", "B"}}, rows);
    ScriptedPrompter p;
    ChartModel m;
    CurveDefinition d{.x = 2, .y = 3, .yError = {ErrorType::Symmetric, 4, 0}, .parameter1 = 1};
    ASSERT_TRUE(BuildCurves(m, d, CurveSource(t), p));
    // The 13 distinct angles give 13 curves, and curve 12 wraps to the first palette colour, red.
    ASSERT_EQ(m.curveCount(), 13);
    EXPECT_EQ(find(m, SeriesKind::Line, 0)->colour, 0xFF0000u);
    EXPECT_EQ(find(m, SeriesKind::Line, 1)->colour, 0x0000FFu);
    EXPECT_EQ(find(m, SeriesKind::Line, 11)->colour, 0x008080u);
    EXPECT_EQ(find(m, SeriesKind::Line, 12)->colour, 0xFF0000u);
    // Curve 5's error bars take the sixth palette colour.
    EXPECT_EQ(find(m, SeriesKind::YError, 5)->colour, 0x800000u);
}

TEST(BuildCurves, EmptyCurvesAreRemovedAndFreeTheirColour)
{
    // The blank rows at the end of a dialog's grid start a curve without points.
    const DataTable t = makeTable({{"ANG", "ADEG"}, {"EN", "MEV"}, {"DATA", "B"}},
                                  {{"10.", "x", "1."}, {"20.", "1.", "2."}, {"", "", ""}});
    ScriptedPrompter p;
    ChartModel m;
    CurveDefinition d{.x = 2, .y = 3, .parameter1 = 1};
    // Row 1's "x" leaves ANG 10 without points, and the blank row starts another empty curve; both
    // are dropped, so ANG 20 takes red and the counter is 1.
    ASSERT_TRUE(BuildCurves(m, d, CurveSource(t), p));
    EXPECT_EQ(lineTitles(m), std::vector<std::string>{"ANG: 20."});
    EXPECT_EQ(m.series[0].colour, 0xFF0000u);
    EXPECT_EQ(m.curveCounter, 1);
    EXPECT_EQ(m.firstSeries(), 0);

    // Nothing converts: the chart stays without series, and nothing follows it.
    ChartModel empty;
    const DataTable blank = makeTable({{"EN", "MEV"}, {"DATA", "B"}}, {{"a", "b"}});
    ASSERT_TRUE(BuildCurves(empty, CurveDefinition{.x = 1, .y = 2}, CurveSource(blank), p));
    EXPECT_TRUE(empty.series.empty());
    // A model without series has no first series and allows no multiple axis.
    EXPECT_FALSE(empty.firstSeries());
    EXPECT_FALSE(MultipleAxisAllowed(empty));
}

TEST(BuildCurves, TitlesAndTextsAccumulateInTheMainWindowChart)
{
    SampleSubent l0117("L0117.x4", 2), o0232("O0232.x4", 2);
    ScriptedPrompter p;
    ChartModel m;
    m.accumulate = true;
    CurveDefinition d{.x = 2, .y = 3};
    ASSERT_TRUE(BuildCurves(m, d, l0117.source(p), p));
    // With accumulate set, the same subentry adds a second curve but leaves the titles and texts
    // unchanged.
    ASSERT_TRUE(BuildCurves(m, d, l0117.source(p), p)); // the same again changes no text
    EXPECT_EQ(m.leftTitle, "DATA, MB/SR");
    EXPECT_EQ(m.bottomTitle, "EN, MEV");
    EXPECT_EQ(m.reaction, "(6-C-12(G,P)5-B-11,,DA,,BRS)");
    CurveDefinition o{.x = 1, .y = 2};
    ASSERT_TRUE(BuildCurves(m, o, o0232.source(p), p));
    EXPECT_EQ(m.leftTitle, "DATA, MB/SR"); // already there
    // A new abscissa title is appended after two blanks, and reactions are joined with "; ".
    EXPECT_EQ(m.bottomTitle, "EN, MEV  ANG, ADEG");
    EXPECT_EQ(m.reaction, "(6-C-12(G,P)5-B-11,,DA,,BRS); (82-PB-208(P,T)82-PB-206,PAR,DA,,,EXP)");
    EXPECT_EQ(m.status, "Data taken from Fig. 4");
    EXPECT_EQ(m.curveCount(), 3);
    // The third curve takes the third palette colour.
    EXPECT_EQ(find(m, SeriesKind::Line, 2)->colour, 0x00FF00u);
    EXPECT_EQ(m.curvesPerDefinition, (std::vector<int>{1, 1, 1}));

    m.clear();
    EXPECT_TRUE(m.series.empty());
    EXPECT_TRUE(m.leftTitle.empty() && m.reaction.empty() && m.status.empty());
    EXPECT_EQ(m.curveCounter, 0);
    // clear empties series, texts and counter, but keeps the accumulate setting.
    EXPECT_TRUE(m.accumulate);
}

TEST(BuildCurves, TheDataTableChartIsReplacedAndHidesTextsWithoutSubentry)
{
    const DataTable t = makeTable({{"EN", "MEV"}, {"DATA", "B"}}, {{"1.", "2."}});
    ScriptedPrompter p;
    ChartModel m;
    ASSERT_TRUE(BuildCurves(m, CurveDefinition{.x = 1, .y = 2}, CurveSource(t), p));
    // A table source without a subentry hides the information texts.
    EXPECT_FALSE(m.infoVisible);
    EXPECT_EQ(m.leftTitle, "DATA, B");
    // Without accumulate, each build replaces the chart, so the titles follow the last definition.
    ASSERT_TRUE(BuildCurves(m, CurveDefinition{.x = 2, .y = 1}, CurveSource(t), p));
    EXPECT_EQ(m.leftTitle, "EN, MEV");
}

TEST(BuildCurves, L0117AngularSplitWithStatisticalErrors)
{
    SampleSubent s("L0117.x4", 2);
    ScriptedPrompter p;
    const CurveSource src = s.source(p);
    ChartModel m;
    m.accumulate = true;
    CurveDefinition d{.x = 2, .y = 3, .yError = {ErrorType::Symmetric, 4, 0}, .parameter1 = 1};
    ASSERT_TRUE(BuildCurves(m, d, src, p));
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(lineTitles(m), (std::vector<std::string>{"ANG: 37.", "ANG: 54.", "ANG: 71.", "ANG: 90.", "ANG: 109.",
                                                       "ANG: 126.", "ANG: 143."}));
    const std::vector<int> counts{66, 73, 70, 71, 73, 72, 72};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(find(m, SeriesKind::Line, k)->size(), counts[static_cast<size_t>(k)]) << k;
    EXPECT_EQ(m.leftTitle, "DATA, MB/SR");
    EXPECT_EQ(m.bottomTitle, "EN, MEV");
    EXPECT_EQ(m.reaction, "(6-C-12(G,P)5-B-11,,DA,,BRS)");
    EXPECT_EQ(m.status, "Data taken from Fig. 4");
    EXPECT_TRUE(m.infoVisible);

    // Rows without ERR-S (26.0 and 27.7-29.8 MeV at 37 degrees among them)
    // get no bar; the bars that are there sit on their points.
    int withError = 0;
    // Counts the 37-degree rows (column 1) that have a value in ERR-S (column 4); rows are
    // 1-based.
    for (int r = 1; r <= src.rowCount(); ++r)
        withError += src.value(1, r) == 37.0 && src.value(4, r).has_value();
    const ChartSeries* bars = find(m, SeriesKind::YError, 0);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->title, "ERR-S(37.)");
    EXPECT_EQ(bars->size(), withError);
    EXPECT_LT(withError, 66);
    EXPECT_EQ(std::count(bars->x.begin(), bars->x.end(), 25.9), 0);
    // A bar's low end is the value minus its error: -0.267 - 0.256.
    EXPECT_DOUBLE_EQ(bars->low[1], -0.267 - 0.256); // the second point is negative

    // A logarithmic ordinate leaves the negative values out instead of failing.
    const ChartSeries* first = find(m, SeriesKind::Line, 0);
    const PlotData shown = PlottableData(*first, false, true);
    EXPECT_LT(shown.y.size(), first->y.size());
    EXPECT_TRUE(std::all_of(shown.y.begin(), shown.y.end(), [](double v) { return v > 0.0; }));
    const PlotData shownBars = PlottableData(*bars, false, true);
    EXPECT_TRUE(std::all_of(shownBars.low.begin(), shownBars.low.end(), [](double v) { return v > 0.0; }));
    // With both log flags set, the automatic range stays positive and finite despite the negative
    // values.
    const auto range = AutoRange(m, true, true);
    ASSERT_TRUE(range);
    EXPECT_GT(range->lower, 0.0);
    EXPECT_TRUE(std::isfinite(range->upper));
}

TEST(BuildCurves, O0232PerCentErrorsGiveTheirSpans)
{
    SampleSubent s("O0232.x4", 2);
    ScriptedPrompter p;
    ChartModel m;
    CurveDefinition d{.x = 1, .y = 2, .yError = {ErrorType::Symmetric, 3, 0}};
    ASSERT_TRUE(BuildCurves(m, d, s.source(p), p));
    EXPECT_EQ(m.leftTitle, "DATA, MB/SR");
    // Column 1 is ANG here, so it gives the bottom title.
    EXPECT_EQ(m.bottomTitle, "ANG, ADEG");
    EXPECT_EQ(find(m, SeriesKind::Line, 0)->title, "DATA");
    EXPECT_EQ(find(m, SeriesKind::Line, 0)->size(), 18);
    const ChartSeries* bars = find(m, SeriesKind::YError, 0);
    ASSERT_TRUE(bars);
    EXPECT_EQ(bars->title, "ERR-T(DATA)");
    ASSERT_GE(bars->size(), 3);
    // 20.12 ADEG: 0.157E-01 with 3 per cent.
    EXPECT_DOUBLE_EQ(bars->x[0], 20.12);
    // 3 per cent of 0.0157 puts the bar from 0.015229 to 0.016171.
    EXPECT_NEAR(bars->low[0], 0.0157 * 0.97, 1e-12);
    EXPECT_NEAR(bars->high[0], 0.0157 * 1.03, 1e-12);
    EXPECT_DOUBLE_EQ(bars->x[2], 58.41);
    // A per-cent bar spans twice its share: at 58.41 it is 2 × 6% × 0.0175.
    EXPECT_NEAR(bars->high[2] - bars->low[2], 2 * 0.0175 * 0.06, 1e-12);
}
