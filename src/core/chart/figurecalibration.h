#pragma once

#include <optional>
#include <string>
#include <vector>

namespace caldera {

// A position on a scanned figure in image pixels: x to the right, y downwards.
struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

// A point in the figure's data units.
struct DataPoint {
    double x = 0.0;
    double y = 0.0;
};

enum class AxisKind { Linear, Logarithmic };

// A clicked reference point with the value(s) the compiler typed for it.
// Axis references carry one value; the points of a three-point calibration
// carry both.
struct FigureReference {
    PixelPoint pixel;
    double x = 0.0;
    double y = 0.0;
};

// What the compiler gave: two points per axis (X1, X2 with their X values,
// Y1, Y2 with their Y values) for a scan whose axes run along the pixel rows
// and columns, or three points with both values each for a slightly rotated
// scan (typically the axes' corner and one tick on each axis).
struct CalibrationInput {
    AxisKind xKind = AxisKind::Linear;
    AxisKind yKind = AxisKind::Linear;
    bool threePoint = false;
    std::vector<FigureReference> xReferences; // two points, value in x
    std::vector<FigureReference> yReferences; // two points, value in y
    std::vector<FigureReference> points;      // three points, both values
};

// The map between a figure's pixels and its data: on each axis the data value,
// or its decimal logarithm on a logarithmic axis, is an affine function of the
// pixel position.
class FigureCalibration {
public:
    // Solves the input; on failure an error text says which reference is unusable.
    [[nodiscard]] static std::optional<FigureCalibration> Solve(const CalibrationInput& input, std::string& error);

    [[nodiscard]] const CalibrationInput& input() const { return m_input; }
    [[nodiscard]] AxisKind xKind() const { return m_input.xKind; }
    [[nodiscard]] AxisKind yKind() const { return m_input.yKind; }

    [[nodiscard]] DataPoint toData(PixelPoint p) const;
    // Empty for a value a logarithmic axis cannot show (<= 0).
    [[nodiscard]] std::optional<PixelPoint> toPixel(DataPoint d) const;

    // The picture pixel of axis coordinates (see below): what a drawing of the
    // picture in data coordinates samples.
    [[nodiscard]] PixelPoint pixelOfCoordinates(double u, double v) const;

    // The axis coordinate (value, or decade on a logarithmic axis) and back.
    [[nodiscard]] static std::optional<double> AxisCoordinate(AxisKind kind, double value);
    [[nodiscard]] static double AxisValue(AxisKind kind, double coordinate);
    [[nodiscard]] std::optional<double> xCoordinate(double value) const { return AxisCoordinate(xKind(), value); }
    [[nodiscard]] std::optional<double> yCoordinate(double value) const { return AxisCoordinate(yKind(), value); }

    // How far one pixel moves along each axis, in axis coordinates (decades on
    // a logarithmic axis): the steepest pixel step.
    [[nodiscard]] double xCoordinatePerPixel() const;
    [[nodiscard]] double yCoordinatePerPixel() const;

    // The axis coordinates a picture of width x height pixels covers; the
    // spans the check measures distances against.
    struct Spans {
        double x = 1.0;
        double y = 1.0;
    };
    [[nodiscard]] Spans spans(int width, int height) const;

private:
    CalibrationInput m_input;
    // coordinate = a * px + b * py + c, per axis
    double m_xa = 0.0, m_xb = 0.0, m_xc = 0.0;
    double m_ya = 0.0, m_yb = 0.0, m_yc = 0.0;
};

// The number of significant digits that shows `value` to the figure's
// resolution on its axis: the last digit is no coarser than what one pixel
// spans there (never fewer than 2, never more than 7).
[[nodiscard]] int SignificantDigitsFor(double value, AxisKind kind, double coordinatePerPixel);
// The digits a column of values needs: enough for each of them.
[[nodiscard]] int ProposedDigits(const std::vector<double>& values, AxisKind kind, double coordinatePerPixel);

} // namespace caldera
