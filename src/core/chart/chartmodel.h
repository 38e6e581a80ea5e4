#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace caldera {

// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

// The curve colours, used in turn: after the twelfth the first comes again.
inline constexpr std::array<Rgb, 12> kCurvePalette = {0xFF0000, 0x0000FF, 0x00FF00, 0xFF00FF, 0x00FFFF, 0x800000,
                                                      0x000080, 0x008000, 0x800080, 0x000000, 0x808000, 0x008080};
// Colour of the curve with 0-based counter k.
[[nodiscard]] inline Rgb CurveColour(int k) { return kCurvePalette[static_cast<size_t>(k) % kCurvePalette.size()]; }

// A curve's line of points, its abscissa-error points (x - e and x + e at the
// curve's y) and its ordinate-error bars (from low to high at x).
enum class SeriesKind { Line, XError, YError };

struct ChartSeries {
    SeriesKind kind = SeriesKind::Line;
    std::string title;
    Rgb colour = 0;
    int curve = 0;       // 0-based curve counter: error series share it with their line
    bool visible = true;
    std::vector<double> x{};
    std::vector<double> y{};    // the point; for YError the curve's y at x
    std::vector<double> low{};  // YError only
    std::vector<double> high{}; // YError only

    [[nodiscard]] int size() const { return static_cast<int>(x.size()); }
    [[nodiscard]] bool empty() const { return x.empty(); }
};

// What the chart shows, without any drawing: the series in the order they were
// added, the axis titles and the information texts.
struct ChartModel {
    // The main-window chart gathers curves of several requests: titles and
    // information texts are then appended rather than replaced.
    bool accumulate = false;

    std::vector<ChartSeries> series;
    std::string leftTitle;
    std::string bottomTitle;
    std::string reaction;
    std::string status;
    bool infoVisible = true;
    // The subentry the last curves came from ("" for none).
    std::string lastSource;
    bool hasSource = false;
    int curveCounter = 0;
    std::vector<int> curvesPerDefinition;

    // Removes every series, the titles and texts; restarts the curve counter.
    void clear();
    [[nodiscard]] int curveCount() const;
    // Index of the first curve's line series (what the cursor and the
    // statistics follow), empty when the chart holds none.
    [[nodiscard]] std::optional<int> firstSeries() const;
    // Line series index of curve k, empty when it was removed.
    [[nodiscard]] std::optional<int> lineOf(int curve) const;
    // The curve counters of the line series, in order.
    [[nodiscard]] std::vector<int> curves() const;
    // Gives the curve and its error series the colour.
    void setCurveColour(int curve, Rgb colour);
};

} // namespace caldera
