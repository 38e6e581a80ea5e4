#pragma once

// The SUPPL-INF chart: the plot of two columns of a SUPPL-INF table. Charts
// read the data tables, never the other way round.

#include "datatable/supplinf.h"

#include <string>
#include <string_view>

namespace caldera {

struct ChartModel;

inline constexpr std::string_view kXAxisEmptyText = "X axis field is empty. ";
inline constexpr std::string_view kYAxisEmptyText = "Y axis field is empty.";
// "Plot" of the SUPPL-INF chart with X and Y columns (0: none chosen): one
// curve titled "Col #" + y with the point of every row whose two cells
// convert, the axis titles the columns' titles. False with the message when a
// column is missing.
[[nodiscard]] bool SupplInfChart(const SupplInf& s, int xCol, int yCol, ChartModel& model, std::string& message);

} // namespace caldera
