#pragma once

#include "chart/chartmodel.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// What the chart frame shows beside the curves, computed without drawing.

// The lines of a series' statistics; the frame shows the first five.
[[nodiscard]] std::vector<std::string> SeriesStatistics(const ChartSeries& series);
// "Statistic Information " + the series title.
[[nodiscard]] std::string StatisticsTitle(const ChartSeries& series);
// x + ",  " + y of the first and last point, empty for an empty series.
[[nodiscard]] std::string FirstPointText(const ChartSeries& series);
[[nodiscard]] std::string LastPointText(const ChartSeries& series);
[[nodiscard]] std::string PointText(double x, double y);

// The points of a series that the axes can show: on a logarithmic axis
// values <= 0 are left out; an ordinate bar reaching 0 or below keeps only its
// upper half there.
struct PlotData {
    std::vector<double> x, y, low, high;
};
[[nodiscard]] PlotData PlottableData(const ChartSeries& series, bool logX, bool logY);

struct AxisRange {
    double lower = 0.0;
    double upper = 1.0;
};
// The automatic range of an axis over the visible series (all of them, or
// those of one curve when `curve` is given), with a margin of 2 per cent of the
// span on each end (of the decades on a logarithmic axis). Empty without a
// value the axis can show.
[[nodiscard]] std::optional<AxisRange> AutoRange(const ChartModel& chart, bool vertical, bool log,
                                                 std::optional<int> curve = std::nullopt);

// "Multiple Axis" needs at least two curves.
[[nodiscard]] bool MultipleAxisAllowed(const ChartModel& chart);

// Where the cursor goes after the axes changed: it stays where it is unless it
// lies outside the bottom axis range or within `yMargin` of the ends of the
// left axis; then it goes to the middle of the axes.
struct CursorSpot {
    double x = 0.0;
    double y = 0.0;
};
[[nodiscard]] CursorSpot KeepCursorInside(CursorSpot spot, AxisRange bottom, AxisRange left, double yMargin);

// The fields of one axis in "Scale of Axes", and what of them converts.
struct AxisScaleFields {
    std::string minimum, maximum, increment, minorTicks, format;
};
struct AxisScale {
    std::optional<double> minimum, maximum, increment;
    std::optional<int> minorTicks;
    std::string format; // empty: unchanged
};
// Fields that do not convert are left out (an increment must be above 0, a
// minor tick count 0 or more).
[[nodiscard]] AxisScale ParseAxisScale(const AxisScaleFields& fields);
[[nodiscard]] AxisScaleFields ScaleFieldsOf(AxisRange range, double increment, int minorTicks, std::string_view format);

// Export formats: the Part's BMP, JPEG and GIF and what a Linux desktop
// expects besides.
enum class ExportFormat { Bmp, Jpeg, Gif, Png, Pdf, Svg };
struct ExportFormatInfo {
    ExportFormat format;
    std::string_view caption;   // in the format dialog
    std::string_view extension; // without the point, lower case
    std::string_view filter;    // for the file dialog
};
[[nodiscard]] const std::vector<ExportFormatInfo>& ExportFormats();
[[nodiscard]] const ExportFormatInfo& ExportFormatOf(ExportFormat format);
// The path with the format's extension when it has none of its own.
[[nodiscard]] std::string WithExportExtension(std::string_view path, ExportFormat format);

} // namespace caldera
