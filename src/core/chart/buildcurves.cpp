/*
 * Turns the rows of a curve source into chart series for one curve definition. BuildCurves first
 * checks the axis columns. It then sets or appends the axis titles and the reaction and status
 * texts. Next it walks the rows once, starting a line series and its error series whenever a
 * parameter cell changes, and fills them from rows whose x and y convert. The helpers above it
 * compute error half-widths from the chosen columns and compare parameter cells. Afterwards the
 * empty new series are dropped and the remaining curves are renumbered from the chart's earlier
 * counter, so their colours stay consecutive.
 */
#include "chart/buildcurves.h"

#include "chart/curvesource.h"
#include "entry/prompter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace caldera {

namespace {

// Appends `text` after `separator` unless it is already there; an empty
// target simply takes it.
void appendOnce(std::string& target, std::string_view text, std::string_view separator)
{
    // A text already found anywhere in the target, even inside a longer text, is not added again,
    // so repeated requests do not grow the string.
    if (text.empty() || target.find(text) != std::string::npos)
        return;
    if (!target.empty())
        target += separator;
    target += text;
}

std::string axisTitle(const CurveSource& s, int c)
{
    // Heading and unit come back trimmed from the source; e.g. heading "Energy" with unit "MeV"
    // gives "Energy, MeV".
    return std::string(s.heading(c)) + ", " + std::string(s.unit(c));
}

// One error column of an axis, ready to give half-widths.
class ErrorColumn {
public:
    // A column is relative only when its trimmed unit is exactly kPerCentUnit; for column 0 the
    // short-circuit means the unit is never asked.
    ErrorColumn(const CurveSource& s, int column)
        : m_source(s), m_column(column), m_relative(column > 0 && s.unit(column) == kPerCentUnit)
    {
    }
    // Half-width for the value v on row r: 0 when the column is not chosen or
    // the cell does not convert. Errors are widths, so a negative value, or a
    // relative error of a negative value, gives a positive half-width.
    [[nodiscard]] double halfWidth(int r, double v) const
    {
        if (m_column <= 0)
            return 0.0;
        const std::optional<double> e = m_source.value(m_column, r);
        if (!e)
            return 0.0;
        // Example: v = -200 with a relative cell of 5 gives |-200*5|/100 = 10; an absolute cell of
        // -3 gives 3.
        return m_relative ? std::fabs(v * *e) / 100.0 : std::fabs(*e);
    }

private:
    const CurveSource& m_source;
    int m_column;
    bool m_relative;
};

// Lower and upper half-width columns of one axis. With Symmetric errors both read the minimum
// column, so the bar is equal on both sides; chosen is true when any column is set, and only then
// are error series made.
struct AxisError {
    ErrorColumn minimum;
    ErrorColumn maximum;
    bool chosen;

    AxisError(const CurveSource& s, const AxisErrors& e)
        : minimum(s, e.minimum), maximum(s, e.type == ErrorType::Unsymmetric ? e.maximum : e.minimum),
          chosen(e.minimum > 0 || (e.type == ErrorType::Unsymmetric && e.maximum > 0))
    {
    }
};

// A parameter cell compared by value when it converts, else by its text.
struct ParameterValue {
    std::string_view text;
    std::optional<double> value;

    // Numeric comparison makes "1" and "1.0" the same parameter; if either side does not convert,
    // the trimmed texts must match exactly. Two defaults (column 0) compare equal.
    friend bool operator==(const ParameterValue& a, const ParameterValue& b)
    {
        if (a.value && b.value)
            return *a.value == *b.value;
        return a.text == b.text;
    }
};

ParameterValue parameterAt(const CurveSource& s, int column, int r)
{
    // Column 0 means no parameter: empty text and no value.
    if (column <= 0)
        return {};
    return {s.text(column, r), s.value(column, r)};
}

} // namespace

// Returns false only when an axis column lies outside 1..columnCount, and in that case the chart
// is left unchanged.
bool BuildCurves(ChartModel& chart, const CurveDefinition& d, const CurveSource& source, Prompter& prompter)
{
    const int columns = source.columnCount();
    const bool hasX = d.x >= 1 && d.x <= columns;
    const bool hasY = d.y >= 1 && d.y <= columns;
    if (!hasX || !hasY) {
        // When both columns are missing, both messages are joined into one error prompt.
        std::string message;
        if (!hasX)
            message += kXAxisNotSelectedText;
        if (!hasY)
            message += kYAxisNotSelectedText;
        prompter.error(message);
        return false;
    }

    // Axis titles and information texts.
    const std::string left = axisTitle(source, d.y);
    const std::string bottom = axisTitle(source, d.x);
    if (chart.accumulate) {
        appendOnce(chart.leftTitle, left, "  ");
        appendOnce(chart.bottomTitle, bottom, "  ");
    } else {
        chart.leftTitle = left;
        chart.bottomTitle = bottom;
    }
    // On an accumulating chart the information stays visible even for a source without a subentry.
    chart.infoVisible = chart.accumulate || source.hasSubentry();
    // The texts are replaced on a non-accumulating chart or for the first source of an
    // accumulating one. Later they are appended only when the source key differs from the last
    // one, so consecutive requests on the same subentry add nothing.
    if (!chart.accumulate || !chart.hasSource) {
        chart.reaction = source.reaction();
        chart.status = source.status();
    } else if (chart.lastSource != source.key()) {
        appendOnce(chart.reaction, source.reaction(), "; ");
        appendOnce(chart.status, source.status(), "; ");
    }
    chart.lastSource = source.key();
    chart.hasSource = true;

    // Parameter columns out of range count as not set (0).
    const int p1 = d.parameter1 >= 1 && d.parameter1 <= columns ? d.parameter1 : 0;
    const int p2 = d.parameter2 >= 1 && d.parameter2 <= columns ? d.parameter2 : 0;
    // With one parameter it is the first that is set, whichever box holds it.
    const int first = p1 > 0 ? p1 : p2;
    const int second = p1 > 0 ? p2 : 0;
    const std::string yHeading(source.heading(d.y));
    const AxisError xErr(source, d.xError);
    const AxisError yErr(source, d.yError);
    // Error series are titled by the minimum column's heading, or by the maximum's when only that
    // one is set.
    const std::string xErrHeading(source.heading(d.xError.minimum > 0 ? d.xError.minimum : d.xError.maximum));
    const std::string yErrHeading(source.heading(d.yError.minimum > 0 ? d.yError.minimum : d.yError.maximum));

    // Only series from firstNew on belong to this call; series from earlier requests are left out
    // of the clean-up below.
    const size_t firstNew = chart.series.size();
    // Indexes rather than references, because push_back may reallocate the vector; -1 means the
    // current curve has no such series.
    int line = -1, xSeries = -1, ySeries = -1;
    ParameterValue prev1, prev2;
    int added = 0;
    const int rows = source.rowCount();
    // Data rows are 1-based here, as CurveSource::text expects.
    for (int r = 1; r <= rows; ++r) {
        const ParameterValue v1 = parameterAt(source, first, r);
        const ParameterValue v2 = parameterAt(source, second, r);
        // Every row that changes a parameter starts a curve, the first row
        // too, whatever value it holds.
        if (line < 0 || (first > 0 && !(v1 == prev1)) || (second > 0 && !(v2 == prev2))) {
            std::string title, tag;
            if (first == 0) {
                title = yHeading;
                tag = yHeading;
            } else if (second == 0) {
                title = std::string(source.heading(first)) + ": " + std::string(v1.text);
                tag = std::string(v1.text);
            } else {
                title = std::string(source.heading(first)) + ": " + std::string(v1.text) + "; " +
                        std::string(source.heading(second)) + ": " + std::string(v2.text);
                tag = std::string(v1.text) + ";" + std::string(v2.text);
            }
            // Counters come from the chart so that curves of successive requests get distinct
            // numbers; they are compacted after the loop.
            const int curve = chart.curveCounter++;
            const Rgb colour = CurveColour(curve);
            ++added;
            chart.series.push_back({.kind = SeriesKind::Line, .title = title, .colour = colour, .curve = curve});
            line = static_cast<int>(chart.series.size()) - 1;
            xSeries = ySeries = -1;
            if (xErr.chosen) {
                chart.series.push_back(
                    {.kind = SeriesKind::XError, .title = xErrHeading + "(" + tag + ")", .colour = colour, .curve = curve});
                xSeries = static_cast<int>(chart.series.size()) - 1;
            }
            if (yErr.chosen) {
                chart.series.push_back(
                    {.kind = SeriesKind::YError, .title = yErrHeading + "(" + tag + ")", .colour = colour, .curve = curve});
                ySeries = static_cast<int>(chart.series.size()) - 1;
            }
        }
        // Previous values are updated even for rows without a plottable point, so such a row can
        // start a curve that ends up empty.
        prev1 = v1;
        prev2 = v2;

        const std::optional<double> x = source.value(d.x, r);
        const std::optional<double> y = source.value(d.y, r);
        // A row whose x or y cell is empty or does not convert adds no point to any series of the
        // curve.
        if (!x || !y)
            continue;
        ChartSeries& ls = chart.series[static_cast<size_t>(line)];
        ls.x.push_back(*x);
        ls.y.push_back(*y);
        if (xSeries >= 0) {
            const double lo = xErr.minimum.halfWidth(r, *x);
            const double hi = xErr.maximum.halfWidth(r, *x);
            // Rows with both half-widths 0 add no error point. Otherwise two points, x - lo and x
            // + hi, are added at y; e.g. x = 10, lo = 1, hi = 2 gives 9 and 12.
            if (lo != 0.0 || hi != 0.0) {
                ChartSeries& xs = chart.series[static_cast<size_t>(xSeries)];
                xs.x.insert(xs.x.end(), {*x - lo, *x + hi});
                xs.y.insert(xs.y.end(), {*y, *y});
            }
        }
        if (ySeries >= 0) {
            const double lo = yErr.minimum.halfWidth(r, *y);
            const double hi = yErr.maximum.halfWidth(r, *y);
            if (lo != 0.0 || hi != 0.0) {
                ChartSeries& ys = chart.series[static_cast<size_t>(ySeries)];
                ys.x.push_back(*x);
                ys.y.push_back(*y);
                // x, y, low and high grow together by one entry per row, which PlottableData
                // relies on.
                ys.low.push_back(*y - lo);
                ys.high.push_back(*y + hi);
            }
        }
    }

    // Empty series go. Counters and colours are given to the curves that
    // stay, so the palette follows what is drawn.
    const auto from = chart.series.begin() + static_cast<std::ptrdiff_t>(firstNew);
    // Error points are only added together with a line point, so an empty line means its error
    // series are empty too. An error series can still go on its own when all its half-widths were
    // 0.
    chart.series.erase(std::remove_if(from, chart.series.end(), [](const ChartSeries& s) { return s.empty(); }),
                       chart.series.end());
    // Example: counter 3 before the call, curves 3, 4, 5, 6 made, curve 4 emptied; the rest become
    // 3, 4, 5 and curveCounter ends at 6. A curve's series are contiguous, so a change of s.curve
    // marks the next curve.
    int counter = chart.curveCounter - added;
    added = 0;
    int current = -1, renamed = -1;
    for (size_t i = firstNew; i < chart.series.size(); ++i) {
        ChartSeries& s = chart.series[i];
        if (s.curve != current) {
            current = s.curve;
            renamed = counter++;
            ++added;
        }
        s.curve = renamed;
        s.colour = CurveColour(renamed);
    }
    chart.curveCounter = counter;
    // Records how many curves this definition really added, possibly 0.
    chart.curvesPerDefinition.push_back(added);
    return true;
}

} // namespace caldera
