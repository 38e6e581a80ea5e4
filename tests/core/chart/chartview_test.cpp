// Label formats, cursor and point texts, statistics, ranges and the scale fields.
#include "chart/axisformat.h"
#include "chart/chartview.h"
#include "commalocale.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace caldera;

// Each row pairs a pattern with a value and the exact text expected. The rows cover optional
// digits, rounding, thousands grouping, quoted and apostrophe literals, exponents with "E+" and
// "E-", and a pattern with a semicolon section. Rounding can reach zero: -0.000001 under "0.#####"
// prints as "0", with no minus sign.
TEST(AxisValueFormat, FormatsOfTheScaleDialogAndTheAxes)
{
    struct Case {
        const char* pattern;
        double value;
        const char* text;
    };
    const Case cases[] = {
        {"0.#####", 12.5, "12.5"},
        {"0.#####", 3.0, "3"},
        {"0.#####", 0.1234567, "0.12346"},
        {"0.#####", -0.000001, "0"},
        {"0.#####", -2.25, "-2.25"},
        {"0.0", 7.0, "7.0"},
        {"0.0", 0.04, "0.0"},
        {"0.#", 7.06, "7.1"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 12.0, "12.00"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#.0\"x10\"E+0", 12345.0, "1.2x10E+4"},
        {"#.0\"x10\"E+0", 0.00123, "1.2x10E-3"},
        {"#.0\"x10\"E+0##", 1.0, "1.0x10E+0"},
        {"#.0\"x10\"E+0##", 99.7, "1.0x10E+2"},
        {"#.0\"x10\"E+0##", -250.0, "-2.5x10E+2"},
        {"#.0\"x10\"E+0##", 0.0, "0.0x10E+0"},
        {"0.00E+00", 6.02e23, "6.02E+23"},
        {"0.00E-00", 6.02e23, "6.02E23"},
        {"#.#", 0.5, ".5"},
        {"0 'MeV'", 3.4, "3 MeV"},
        {"0.0;(0.0)", -1.0, "-1.0"},
    };
    // The pattern and the value go into the failure message so that a failing row can be told
    // apart from the others.
    for (const Case& c : cases)
        EXPECT_EQ(AxisValueFormat(c.pattern).format(c.value), c.text) << c.pattern << " " << c.value;
}

TEST(ChartTexts, CursorPointAndGeneralValues)
{
    EXPECT_EQ(FormatCursorValue(1.5), "1.500");
    // Magnitudes below and above the fixed range switch to an exponent form with four decimals and
    // a two-digit exponent, while zero stays in fixed form.
    EXPECT_EQ(FormatCursorValue(123.4567), "123.460"); // five significant digits
    EXPECT_EQ(FormatCursorValue(-0.0001), "-1.0000E-04");
    EXPECT_EQ(FormatCursorValue(0.0), "0.000");
    EXPECT_EQ(FormatCursorValue(2.5e7), "2.5000E+07");
    // X and Y each get three decimals and are joined by a comma and two spaces.
    EXPECT_EQ(PointText(20.1, 0.185), "20.100,  0.185");
    // Trailing zeros are dropped, so 1500.0 prints as "1500". 12345678 goes to exponent form with
    // five significant digits.
    EXPECT_EQ(FormatGeneral(0.25), "0.25");
    EXPECT_EQ(FormatGeneral(1500.0), "1500");
    EXPECT_EQ(FormatGeneral(12345678.0), "1.2346E+07");
}

// Qt sets the C library's locale from the desktop: a decimal comma there must
// not reach the chart's texts.
TEST(ChartTexts, NumbersKeepThePointUnderACommaLocale)
{
    // The checks below run while comma exists. Where no comma locale can be made, the test is
    // skipped rather than failed.
    const test::CommaLocale comma;
    if (!comma.ok())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    // The expected texts are the same as in the tests above, so any difference can only come from
    // the locale.
    EXPECT_EQ(AxisValueFormat("0.#####").format(12.5), "12.5");
    EXPECT_EQ(AxisValueFormat("#,##0.00").format(-1234.5), "-1,234.50");
    EXPECT_EQ(AxisValueFormat("#.0\"x10\"E+0").format(0.00123), "1.2x10E-3");
    EXPECT_EQ(FormatCursorValue(1.5), "1.500");
    EXPECT_EQ(FormatCursorValue(-0.0001), "-1.0000E-04");
    EXPECT_EQ(FormatGeneral(0.25), "0.25");
    EXPECT_EQ(FormatGeneral(12345678.0), "1.2346E+07");
    EXPECT_EQ(PointText(20.1, 0.185), "20.100,  0.185");
}

TEST(ChartTexts, StatisticsAndFirstLastPoints)
{
    // Worked: Y is 2, 4, 6, so the mean is 4. The squared deviations sum to 4 + 0 + 4 = 8, and 8
    // divided by n - 1 = 2 gives 4, whose root is the expected 2. Dividing by n would give about
    // 1.63 instead.
    ChartSeries s{.title = "ANG: 37.", .x = {1.0, 2.0, 3.0}, .y = {2.0, 4.0, 6.0}};
    const auto lines = SeriesStatistics(s);
    // ASSERT rather than EXPECT, so lines[0] to lines[4] are never read past the end.
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Number of points: 3");
    EXPECT_EQ(lines[1], "Minimum X: 1   Maximum X: 3");
    EXPECT_EQ(lines[2], "Minimum Y: 2   Maximum Y: 6");
    EXPECT_EQ(lines[3], "Mean Y: 4");
    EXPECT_EQ(lines[4], "Standard deviation Y: 2");
    EXPECT_EQ(StatisticsTitle(s), "Statistic Information ANG: 37.");
    EXPECT_EQ(FirstPointText(s), "1.000,  2.000");
    EXPECT_EQ(LastPointText(s), "3.000,  6.000");
    // An empty series still gets its count line, and nothing else, and its first point text is
    // empty.
    const ChartSeries empty;
    EXPECT_EQ(SeriesStatistics(empty), std::vector<std::string>{"Number of points: 0"});
    EXPECT_EQ(FirstPointText(empty), "");
}

TEST(ChartView, RangesCursorAndAxisChoice)
{
    ChartModel m;
    m.series.push_back({.title = "A", .x = {0.0, 10.0}, .y = {-1.0, 100.0}});
    // The error bar of E(A) reaches from 90 to 150 in Y, beyond the data of A.
    m.series.push_back({.kind = SeriesKind::YError, .title = "E(A)", .x = {10.0}, .y = {100.0}, .low = {90.0}, .high = {150.0}});
    // Worked for X: the data span 0 to 10, and 2 % of the width 10 is 0.2, which is added on both
    // sides to give -0.2 and 10.2.
    const auto x = AutoRange(m, false, false);
    ASSERT_TRUE(x);
    EXPECT_DOUBLE_EQ(x->lower, -0.2);
    EXPECT_DOUBLE_EQ(x->upper, 10.2);
    const auto y = AutoRange(m, true, false);
    // The top of the error bar counts for Y: the span -1 to 150 is 151 wide, so 2 % of it goes
    // above 150.
    EXPECT_DOUBLE_EQ(y->upper, 150.0 + 0.02 * 151.0);
    // Logarithmic: values <= 0 do not count; a single value still gives a range.
    const auto lx = AutoRange(m, false, true);
    ASSERT_TRUE(lx);
    EXPECT_LT(lx->lower, 10.0);
    EXPECT_GT(lx->upper, 10.0);
    // Once no series is visible there is nothing to take a range from, so no range comes back.
    m.series[0].visible = m.series[1].visible = false;
    EXPECT_FALSE(AutoRange(m, true, false));
    // Series on the default curve do not allow a second axis. One series with curve 1 does.
    EXPECT_FALSE(MultipleAxisAllowed(m));
    m.series.push_back({.title = "B", .curve = 1, .x = {1.0}, .y = {1.0}});
    EXPECT_TRUE(MultipleAxisAllowed(m));

    const AxisRange bottom{0.0, 10.0}, left{0.0, 100.0};
    const CursorSpot inside = KeepCursorInside({3.0, 50.0}, bottom, left, 5.0);
    EXPECT_DOUBLE_EQ(inside.x, 3.0);
    // Each spot goes past the limits on one axis only, yet both coordinates come back as (5, 50),
    // the middle of both ranges. The cursor is recentred rather than clamped.
    for (const CursorSpot spot : {CursorSpot{11.0, 50.0}, CursorSpot{3.0, 97.0}, CursorSpot{3.0, 2.0}}) {
        const CursorSpot moved = KeepCursorInside(spot, bottom, left, 5.0);
        EXPECT_DOUBLE_EQ(moved.x, 5.0);
        EXPECT_DOUBLE_EQ(moved.y, 50.0);
    }
}

TEST(ChartView, ScaleFieldsThatDoNotConvertAreIgnored)
{
    // The fields are, in order, minimum, maximum, increment, minor ticks and format. "abc" does
    // not convert and "-2" is not taken as an increment, so both stay unset.
    const AxisScale s = ParseAxisScale({"1.5", "abc", "-2", "3", "0.0"});
    EXPECT_EQ(s.minimum, 1.5);
    EXPECT_FALSE(s.maximum);
    EXPECT_FALSE(s.increment);
    EXPECT_EQ(s.minorTicks, 3);
    EXPECT_EQ(s.format, "0.0");
    // Empty fields stay unset, "1E3" is read with its exponent as 1000, and "2.5" is not taken as
    // a tick count.
    const AxisScale t = ParseAxisScale({"", "1E3", "250", "2.5", ""});
    EXPECT_FALSE(t.minimum);
    EXPECT_EQ(t.maximum, 1000.0);
    EXPECT_EQ(t.increment, 250.0);
    EXPECT_FALSE(t.minorTicks);
    // The scale goes back to text: 12345.678 comes back as "12346", and the tick count comes back
    // as a whole number.
    const AxisScaleFields f = ScaleFieldsOf({0.0, 12345.678}, 2500.0, 4, "0.#####");
    EXPECT_EQ(f.minimum, "0");
    EXPECT_EQ(f.maximum, "12346");
    EXPECT_EQ(f.increment, "2500");
    EXPECT_EQ(f.minorTicks, "4");
}

TEST(ChartView, ExportNamesGetTheirExtension)
{
    // The extension is added after the last path part even when a directory holds a dot. A name
    // that already ends in the right extension keeps it, and Jpeg gets ".jpg".
    EXPECT_EQ(WithExportExtension("/tmp/chart", ExportFormat::Png), "/tmp/chart.png");
    EXPECT_EQ(WithExportExtension("/tmp/a.b/chart", ExportFormat::Jpeg), "/tmp/a.b/chart.jpg");
    EXPECT_EQ(WithExportExtension("/tmp/chart.pdf", ExportFormat::Pdf), "/tmp/chart.pdf");
    EXPECT_EQ(ExportFormatOf(ExportFormat::Svg).caption, "SVG");
}
