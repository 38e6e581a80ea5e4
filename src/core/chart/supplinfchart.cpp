/*
 * Builds a one-curve chart model from two columns of a SUPPL-INF table, after checking that both
 * column numbers lie within the table.
 */
#include "chart/supplinfchart.h"

#include "chart/chartmodel.h"
#include "entry/numbertext.h"

namespace caldera {

bool SupplInfChart(const SupplInf& s, int xCol, int yCol, ChartModel& model, std::string& message)
{
    const int n = s.table.columnCount();
    message.clear();
    // Both checks run, so when both columns are out of range the message holds both texts.
    if (xCol < 1 || xCol > n)
        message += kXAxisEmptyText;
    if (yCol < 1 || yCol > n)
        message += kYAxisEmptyText;
    if (!message.empty())
        return false;
    // The column's title, or "Col #" and its number when that title is blank or the column has no
    // entry in the list.
    auto title = [&s](int c) {
        const std::string t = c <= static_cast<int>(s.columns.size()) ? s.columns[c - 1].title : "";
        return t.empty() ? "Col #" + std::to_string(c) : t;
    };
    model = ChartModel();
    model.infoVisible = false;
    model.bottomTitle = title(xCol);
    model.leftTitle = title(yCol);
    ChartSeries curve;
    curve.title = "Col #" + std::to_string(yCol);
    curve.colour = CurveColour(0);
    // Starts at grid row 2; a row where either cell fails to parse is skipped, so x and y stay the
    // same length.
    for (int r = 2; r < s.table.gridRowCount(); ++r) {
        const auto x = ParseNumber(s.table.cell(xCol, r));
        const auto y = ParseNumber(s.table.cell(yCol, r));
        if (x && y) {
            curve.x.push_back(*x);
            curve.y.push_back(*y);
        }
    }
    model.series.push_back(std::move(curve));
    return true;
}

} // namespace caldera
