/*
 * Queries and edits on the chart's series list. A curve is identified by its counter, which its
 * line series and its error series share; the lookups other than setCurveColour consider only line
 * series.
 */
#include "chart/chartmodel.h"

namespace caldera {

void ChartModel::clear()
{
    // The accumulate mode survives clear; everything else, the curve counter included, returns to
    // its default.
    const bool keep = accumulate;
    *this = ChartModel();
    accumulate = keep;
}

int ChartModel::curveCount() const
{
    int n = 0;
    for (const ChartSeries& s : series)
        n += s.kind == SeriesKind::Line ? 1 : 0;
    return n;
}

std::optional<int> ChartModel::firstSeries() const
{
    for (size_t i = 0; i < series.size(); ++i)
        if (series[i].kind == SeriesKind::Line && !series[i].empty())
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> ChartModel::lineOf(int curve) const
{
    for (size_t i = 0; i < series.size(); ++i)
        if (series[i].kind == SeriesKind::Line && series[i].curve == curve)
            return static_cast<int>(i);
    return std::nullopt;
}

std::vector<int> ChartModel::curves() const
{
    std::vector<int> out;
    for (const ChartSeries& s : series)
        if (s.kind == SeriesKind::Line)
            out.push_back(s.curve);
    return out;
}

void ChartModel::setCurveColour(int curve, Rgb colour)
{
    // Error series share the curve's counter, so they are recoloured as well.
    for (ChartSeries& s : series)
        if (s.curve == curve)
            s.colour = colour;
}

} // namespace caldera
