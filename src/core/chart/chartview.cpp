/*
 * Computes what the chart frame shows without drawing. This covers statistics lines, cursor point
 * texts, the points a logarithmic axis can take, automatic axis ranges, parsing of scale fields,
 * and export format data. AutoRange and MultipleAxisAllowed read a whole ChartModel; the others
 * work on one series or on plain values.
 */
#include "chart/chartview.h"

#include "chart/axisformat.h"
#include "entry/numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace caldera {

std::vector<std::string> SeriesStatistics(const ChartSeries& s)
{
    const int n = s.size();
    std::vector<std::string> lines{"Number of points: " + std::to_string(n)};
    if (n == 0)
        return lines;
    // Minima and maxima are found separately for x and y, so the minimum X and the minimum Y may
    // come from different points.
    const auto [xMin, xMax] = std::minmax_element(s.x.begin(), s.x.end());
    const auto [yMin, yMax] = std::minmax_element(s.y.begin(), s.y.end());
    // Two passes: the mean first, so the deviation does not lose digits.
    double sum = 0.0;
    for (double v : s.y)
        sum += v;
    const double mean = sum / n;
    double sq = 0.0;
    for (double v : s.y)
        sq += (v - mean) * (v - mean);
    // Sample deviation with n - 1, and 0 for a single point. Example: y = 1, 2, 3 gives mean 2,
    // squares summing to 2, deviation sqrt(2/2) = 1.
    const double deviation = n > 1 ? std::sqrt(sq / (n - 1)) : 0.0;
    lines.push_back("Minimum X: " + FormatGeneral(*xMin) + "   Maximum X: " + FormatGeneral(*xMax));
    lines.push_back("Minimum Y: " + FormatGeneral(*yMin) + "   Maximum Y: " + FormatGeneral(*yMax));
    lines.push_back("Mean Y: " + FormatGeneral(mean));
    lines.push_back("Standard deviation Y: " + FormatGeneral(deviation));
    lines.push_back("Sum Y: " + FormatGeneral(sum));
    return lines;
}

std::string StatisticsTitle(const ChartSeries& s) { return "Statistic Information " + s.title; }

std::string PointText(double x, double y) { return FormatCursorValue(x) + ",  " + FormatCursorValue(y); }

std::string FirstPointText(const ChartSeries& s) { return s.empty() ? std::string() : PointText(s.x.front(), s.y.front()); }

std::string LastPointText(const ChartSeries& s) { return s.empty() ? std::string() : PointText(s.x.back(), s.y.back()); }

PlotData PlottableData(const ChartSeries& s, bool logX, bool logY)
{
    PlotData d;
    const bool bars = s.kind == SeriesKind::YError;
    d.x.reserve(s.x.size());
    d.y.reserve(s.y.size());
    for (size_t i = 0; i < s.x.size(); ++i) {
        // Written as !(v > 0.0) so that NaN is dropped as well.
        if ((logX && !(s.x[i] > 0.0)) || (logY && !(s.y[i] > 0.0)))
            continue;
        d.x.push_back(s.x[i]);
        d.y.push_back(s.y[i]);
        if (bars) {
            // A lower end at or below 0 on a log axis is raised to y, keeping the upper half of
            // the bar; low and high are pushed only for kept points, so they stay aligned with x
            // and y.
            d.low.push_back(logY && !(s.low[i] > 0.0) ? s.y[i] : s.low[i]);
            d.high.push_back(s.high[i]);
        }
    }
    return d;
}

std::optional<AxisRange> AutoRange(const ChartModel& chart, bool vertical, bool log, std::optional<int> curve)
{
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    auto take = [&](double v) {
        // Non-finite values, and values <= 0 on a log axis, do not affect the range.
        if (!std::isfinite(v) || (log && v <= 0.0))
            return;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    };
    for (const ChartSeries& s : chart.series) {
        if (!s.visible || (curve && s.curve != *curve))
            continue;
        if (!vertical) {
            for (double v : s.x)
                take(v);
        } else if (s.kind == SeriesKind::YError) {
            for (size_t i = 0; i < s.low.size(); ++i) {
                take(s.low[i]);
                take(s.high[i]);
            }
        } else {
            for (double v : s.y)
                take(v);
        }
    }
    // When nothing was taken, lo is still infinity and hi minus infinity, so the test fails.
    if (!(lo <= hi))
        return std::nullopt;
    if (log) {
        double a = std::log10(lo), b = std::log10(hi);
        // Example: 1 to 100 spans two decades, the margin is 0.04 and the range is about 0.912 to
        // 109.6; a single value gets half a decade each way.
        const double m = b > a ? 0.02 * (b - a) : 0.5;
        return AxisRange{std::pow(10.0, a - m), std::pow(10.0, b + m)};
    }
    // A single value v is widened by 2 % of |v|; e.g. 5 gives 4.9 to 5.1, and a single 0 gives
    // -0.02 to 0.02.
    const double span = hi > lo ? hi - lo : (lo != 0.0 ? std::fabs(lo) : 1.0);
    return AxisRange{lo - 0.02 * span, hi + 0.02 * span};
}

bool MultipleAxisAllowed(const ChartModel& chart) { return chart.curveCount() >= 2; }

CursorSpot KeepCursorInside(CursorSpot spot, AxisRange bottom, AxisRange left, double yMargin)
{
    // Only the y test applies the margin; x may sit exactly on the axis ends.
    const bool outside = spot.x < bottom.lower || spot.x > bottom.upper || spot.y < left.lower + yMargin ||
                         spot.y > left.upper - yMargin;
    if (outside)
        spot = {(bottom.lower + bottom.upper) / 2.0, (left.lower + left.upper) / 2.0};
    return spot;
}

AxisScale ParseAxisScale(const AxisScaleFields& f)
{
    AxisScale s;
    s.minimum = ParseNumber(f.minimum);
    s.maximum = ParseNumber(f.maximum);
    if (const auto inc = ParseNumber(f.increment); inc && *inc > 0.0)
        s.increment = inc;
    // Minor ticks must be a whole number from 0 to 100; e.g. "2.5" or "101" leaves them unset.
    if (const auto m = ParseNumber(f.minorTicks); m && *m >= 0.0 && *m <= 100.0 && std::floor(*m) == *m)
        s.minorTicks = static_cast<int>(*m);
    s.format = f.format;
    return s;
}

AxisScaleFields ScaleFieldsOf(AxisRange range, double increment, int minorTicks, std::string_view format)
{
    return {FormatGeneral(range.lower), FormatGeneral(range.upper), FormatGeneral(increment),
            std::to_string(minorTicks), std::string(format)};
}

const std::vector<ExportFormatInfo>& ExportFormats()
{
    // Built once on the first call; the returned reference stays valid afterwards.
    static const std::vector<ExportFormatInfo> formats = {
        {ExportFormat::Bmp, "BMP", "bmp", "Bitmap (*.bmp)"},
        {ExportFormat::Jpeg, "JPEG", "jpg", "JPEG image (*.jpg *.jpeg)"},
        {ExportFormat::Gif, "GIF", "gif", "GIF image (*.gif)"},
        {ExportFormat::Png, "PNG", "png", "PNG image (*.png)"},
        {ExportFormat::Pdf, "PDF", "pdf", "PDF document (*.pdf)"},
        {ExportFormat::Svg, "SVG", "svg", "SVG drawing (*.svg)"},
    };
    return formats;
}

const ExportFormatInfo& ExportFormatOf(ExportFormat format)
{
    for (const ExportFormatInfo& f : ExportFormats())
        if (f.format == format)
            return f;
    // A value not found in the list falls back to the first entry.
    return ExportFormats().front();
}

std::string WithExportExtension(std::string_view path, ExportFormat format)
{
    std::string p(path);
    const size_t slash = p.find_last_of('/');
    const size_t dot = p.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "out.d/plot" becomes "out.d/plot.png"
    // for PNG. An existing extension is kept, even another format's; only '/' counts as a
    // separator.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        p += "." + std::string(ExportFormatOf(format).extension);
    return p;
}

} // namespace caldera
