#pragma once

#include "chart/figurecalibration.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

// How one table point lies against the digitised points of the figure.
struct PointCheck {
    DataPoint point;
    // Distance to the nearest digitised point, in per cent of the axis spans
    // (on a logarithmic axis of its decades); empty when the point cannot be
    // placed (a value <= 0 on a logarithmic axis) or nothing was digitised.
    std::optional<double> distance;
    int nearest = -1; // index into the digitised points
    bool flagged = false;
};

// For every table point the nearest digitised point, with the points farther
// than `tolerancePercent` (or not placeable) flagged.
[[nodiscard]] std::vector<PointCheck> CheckAgainstFigure(const std::vector<DataPoint>& table,
                                                         const std::vector<DataPoint>& digitised,
                                                         const FigureCalibration& calibration,
                                                         FigureCalibration::Spans spans, double tolerancePercent);

// The line of the check list for one point: "x, y: 0.12 %" with " FLAGGED" or
// the reason it could not be measured.
[[nodiscard]] std::string PointCheckText(const PointCheck& check, double tolerancePercent);

} // namespace caldera
