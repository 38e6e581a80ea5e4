#pragma once

#include "chart/chartmodel.h"
#include "chart/curvedefinition.h"

#include <string_view>

namespace caldera {

class CurveSource;
class Prompter;

inline constexpr std::string_view kXAxisNotSelectedText = "X axis is not selected. ";
inline constexpr std::string_view kYAxisNotSelectedText = "Y axis is not selected. ";
inline constexpr std::string_view kPerCentUnit = "PER-CENT";

// Adds the curves of one definition to the chart: one line series per curve,
// with its abscissa- and ordinate-error series, split wherever a parameter
// changes between consecutive rows; sets the axis titles and information texts
// and removes empty series. Without an abscissa or an ordinate column it tells
// the user and adds nothing.
[[nodiscard]] bool BuildCurves(ChartModel& chart, const CurveDefinition& definition, const CurveSource& source,
                               Prompter& prompter);

} // namespace caldera
