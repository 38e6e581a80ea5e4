/*
 * Measures how far each point of the data table lies from the nearest digitised point, in a frame
 * where both axes are scaled to per cent of the picture's spans in axis coordinates, so that one
 * tolerance serves both axes. Digitised points are placed once and sorted along that frame's X.
 * Each table point then walks out from its X position in both directions, stopping once the X gap
 * alone exceeds the best distance found. PointCheckText formats one result as a line of the check
 * list.
 */
#include "chart/figurecheck.h"

#include "chart/chartview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace caldera {

namespace {

// A point in the per-cent frame; index keeps its position in the digitised input across the sort.
struct Placed {
    double u = 0.0; // per cent of the X span
    double v = 0.0; // per cent of the Y span
    int index = -1;
};

// Points a log axis cannot place give empty; only differences of u and v are used, so the frame's
// origin does not matter.
std::optional<Placed> place(const DataPoint& d, const FigureCalibration& c, FigureCalibration::Spans spans)
{
    const auto u = c.xCoordinate(d.x);
    const auto v = c.yCoordinate(d.y);
    if (!u || !v)
        return std::nullopt;
    return Placed{100.0 * *u / spans.x, 100.0 * *v / spans.y, -1};
}

} // namespace

std::vector<PointCheck> CheckAgainstFigure(const std::vector<DataPoint>& table, const std::vector<DataPoint>& digitised,
                                           const FigureCalibration& calibration, FigureCalibration::Spans spans,
                                           double tolerancePercent)
{
    // Digitised points sorted along X: each search walks out from the table
    // point's X and stops once the X gap alone exceeds the best distance.
    std::vector<Placed> sorted;
    sorted.reserve(digitised.size());
    // Unplaceable digitised points are left out and so are never chosen as nearest.
    for (size_t k = 0; k < digitised.size(); ++k)
        if (auto p = place(digitised[k], calibration, spans)) {
            p->index = static_cast<int>(k);
            sorted.push_back(*p);
        }
    std::sort(sorted.begin(), sorted.end(), [](const Placed& a, const Placed& b) { return a.u < b.u; });

    std::vector<PointCheck> out;
    out.reserve(table.size());
    for (const DataPoint& d : table) {
        PointCheck check;
        check.point = d;
        const auto p = place(d, calibration, spans);
        if (p && !sorted.empty()) {
            // The first digitised point whose u is not below the table point's.
            const auto start = std::lower_bound(sorted.begin(), sorted.end(), p->u,
                                                [](const Placed& a, double u) { return a.u < u; });
            // Starting at HUGE_VAL makes the first neighbour on each side always count.
            double best = HUGE_VAL;
            int bestIndex = -1;
            const auto consider = [&](const Placed& q) {
                const double dist = std::hypot(q.u - p->u, q.v - p->v);
                if (dist < best) {
                    best = dist;
                    bestIndex = q.index;
                }
            };
            for (auto it = start; it != sorted.end() && it->u - p->u < best; ++it)
                consider(*it);
            // The left walk steps back before testing, since start itself belongs to the right
            // walk.
            for (auto it = start; it != sorted.begin();) {
                --it;
                if (p->u - it->u >= best)
                    break;
                consider(*it);
            }
            check.distance = best;
            check.nearest = bestIndex;
        }
        // A point without a distance is always flagged; one exactly at the tolerance is not.
        check.flagged = !check.distance || *check.distance > tolerancePercent;
        out.push_back(check);
    }
    return out;
}

std::string PointCheckText(const PointCheck& check, double tolerancePercent)
{
    std::string text = PointText(check.point.x, check.point.y) + ": ";
    if (!check.distance)
        return text + "not on the figure FLAGGED";
    char buffer[48];
    // Three decimals, e.g. "0.120 %".
    std::snprintf(buffer, sizeof buffer, "%.3f %%", *check.distance);
    text += buffer;
    if (*check.distance > tolerancePercent)
        text += " FLAGGED";
    return text;
}

} // namespace caldera
