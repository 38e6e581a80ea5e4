#pragma once

#include "chart/axisformat.h"

#include <string>
#include <vector>

namespace caldera {

// Spacing for about `count` ticks over [lower, upper]: 1, 2, 2.5 or 5 times a
// power of ten.
[[nodiscard]] double TickStep(double lower, double upper, int count = 5);

// The multiples of `step` within [lower, upper], each written as k * step so a
// zero tick is exactly zero.
[[nodiscard]] std::vector<double> LinearTicks(double lower, double upper, double step);

// Ticks of a logarithmic axis over a positive range: the decades (every n-th
// when there are more than about `count`); within less than two decades the
// 1, 2 and 5 multiples as well; within a range too narrow for those, linear
// ticks. One more tick beyond each end (where it is positive) places the minor
// ticks there. Empty for a range that is not positive.
[[nodiscard]] std::vector<double> LogTicks(double lower, double upper, int count = 5);

// How an axis writes its labels: Automatic chooses plain numbers when the
// ticks are neither huge nor tiny and the exponent form otherwise; a pattern
// keeps its style. Either way a label gets as many digits as the ticks'
// spacing needs, so neighbouring ticks never read the same.
[[nodiscard]] std::vector<std::string> TickLabels(const std::vector<double>& ticks);
[[nodiscard]] std::vector<std::string> TickLabels(const std::vector<double>& ticks, const AxisValueFormat& pattern);

} // namespace caldera
