/*
 * Builds and applies the affine map between a figure's pixels and its axis coordinates, a
 * coordinate being the value on a linear axis and its decimal logarithm on a logarithmic one.
 * Solve turns the clicked references into three coefficients per axis, either one axis at a time
 * from two points each or from three points by Cramer's rule, and rejects inputs that give no
 * usable map; the result keeps its input. toData applies the coefficients and then AxisValue,
 * while toPixel and pixelOfCoordinates invert the 2x2 linear part. The per-pixel and span queries
 * give callers the figure's resolution and extent in axis coordinates, and SignificantDigitsFor
 * turns a resolution into a digit count.
 */
#include "chart/figurecalibration.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace caldera {

namespace {

// Two clicks closer than this cannot define a scale.
constexpr double kMinPixelDistance = 2.0;

const char* axisName(bool vertical) { return vertical ? "Y" : "X"; }

} // namespace

// Non-finite values have no coordinate on either axis; on a logarithmic axis 100 becomes 2, and
// zero or negative values give empty.
std::optional<double> FigureCalibration::AxisCoordinate(AxisKind kind, double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (kind == AxisKind::Linear)
        return value;
    if (value <= 0.0)
        return std::nullopt;
    return std::log10(value);
}

// Inverse of AxisCoordinate: coordinate 2 on a logarithmic axis is 100.
double FigureCalibration::AxisValue(AxisKind kind, double coordinate)
{
    return kind == AxisKind::Linear ? coordinate : std::pow(10.0, coordinate);
}

std::optional<FigureCalibration> FigureCalibration::Solve(const CalibrationInput& input, std::string& error)
{
    FigureCalibration c;
    c.m_input = input;
    error.clear();
    // Two-point mode solves each axis on its own from the pixel component that runs along it, so
    // the X map ignores py and the Y map ignores px.
    if (!input.threePoint) {
        for (const bool vertical : {false, true}) {
            const auto& refs = vertical ? input.yReferences : input.xReferences;
            const AxisKind kind = vertical ? input.yKind : input.xKind;
            const std::string axis = axisName(vertical);
            // Exactly two references per axis are needed; X is checked first, and the first axis
            // that fails stops the solve with its message.
            if (refs.size() != 2) {
                error = "Click two reference points on the " + axis + " axis.";
                return std::nullopt;
            }
            const double v1 = vertical ? refs[0].y : refs[0].x;
            const double v2 = vertical ? refs[1].y : refs[1].x;
            const auto u1 = AxisCoordinate(kind, v1);
            const auto u2 = AxisCoordinate(kind, v2);
            if (!u1 || !u2) {
                error = "The values of the " + axis + " reference points must be positive on a logarithmic axis.";
                return std::nullopt;
            }
            // Equal coordinates would give a zero slope, and no value could be told apart by pixel
            // position.
            if (*u1 == *u2) {
                error = "The two " + axis + " reference points need different values.";
                return std::nullopt;
            }
            const double p1 = vertical ? refs[0].pixel.y : refs[0].pixel.x;
            const double p2 = vertical ? refs[1].pixel.y : refs[1].pixel.x;
            // Checked before the division below, so p2 - p1 is never zero or nearly so.
            if (std::abs(p1 - p2) < kMinPixelDistance) {
                error = "The two " + axis + " reference points are too close together on the picture.";
                return std::nullopt;
            }
            // Example: X pixels 100 and 300 with values 0 and 10 give a slope of 0.05 per pixel
            // and an offset of -5, so pixel 200 maps to 5.
            const double slope = (*u2 - *u1) / (p2 - p1);
            const double offset = *u1 - slope * p1;
            // The unused cross term is set to zero so that the shared form a * px + b * py + c
            // holds in both modes.
            if (vertical) {
                c.m_ya = 0.0;
                c.m_yb = slope;
                c.m_yc = offset;
            } else {
                c.m_xa = slope;
                c.m_xb = 0.0;
                c.m_xc = offset;
            }
        }
        return c;
    }

    // Three-point mode: each point carries both values, so both axes are fitted from the same
    // three pixels.
    if (input.points.size() != 3) {
        error = "Click three reference points.";
        return std::nullopt;
    }
    const auto& p = input.points;
    std::array<double, 3> ux{}, uy{};
    // Every value is converted first, so a non-positive value on a log axis fails before any
    // solving.
    for (size_t k = 0; k < 3; ++k) {
        const auto x = AxisCoordinate(input.xKind, p[k].x);
        const auto y = AxisCoordinate(input.yKind, p[k].y);
        if (!x || !y) {
            error = "The values of the reference points must be positive on a logarithmic axis.";
            return std::nullopt;
        }
        ux[k] = *x;
        uy[k] = *y;
    }
    // Cramer's rule on [px py 1] * (a b c) = u for both axes.
    const double det = p[0].pixel.x * (p[1].pixel.y - p[2].pixel.y) - p[0].pixel.y * (p[1].pixel.x - p[2].pixel.x) +
                       (p[1].pixel.x * p[2].pixel.y - p[2].pixel.x * p[1].pixel.y);
    // Twice the triangle's area: a thin triangle gives no usable directions.
    const double side = std::max({std::hypot(p[1].pixel.x - p[0].pixel.x, p[1].pixel.y - p[0].pixel.y),
                                  std::hypot(p[2].pixel.x - p[0].pixel.x, p[2].pixel.y - p[0].pixel.y),
                                  std::hypot(p[2].pixel.x - p[1].pixel.x, p[2].pixel.y - p[1].pixel.y)});
    // det divided by the longest side is the triangle's height over that side, so the third point
    // must lie at least kMinPixelDistance pixels off the line of the other two: (0,0), (100,0),
    // (50,1) give det 100 against 2 * 100 and are rejected.
    if (std::abs(det) < kMinPixelDistance * side) {
        error = "The three reference points lie on one line on the picture.";
        return std::nullopt;
    }
    // For a and b one column of the matrix is replaced by u; c then follows from the first point's
    // equation.
    const auto solve = [&p, det](const std::array<double, 3>& u, double& a, double& b, double& cc) {
        a = (u[0] * (p[1].pixel.y - p[2].pixel.y) - p[0].pixel.y * (u[1] - u[2]) +
             (u[1] * p[2].pixel.y - u[2] * p[1].pixel.y)) / det;
        b = (p[0].pixel.x * (u[1] - u[2]) - u[0] * (p[1].pixel.x - p[2].pixel.x) +
             (p[1].pixel.x * u[2] - p[2].pixel.x * u[1])) / det;
        cc = u[0] - a * p[0].pixel.x - b * p[0].pixel.y;
    };
    solve(ux, c.m_xa, c.m_xb, c.m_xc);
    solve(uy, c.m_ya, c.m_yb, c.m_yc);
    // pixelOfCoordinates divides by this determinant; it is zero when, say, all three points were
    // typed with the same X value, since the X map's a and b then both come out zero.
    if (std::abs(c.m_xa * c.m_yb - c.m_xb * c.m_ya) == 0.0) {
        error = "The reference values do not span both axes.";
        return std::nullopt;
    }
    return c;
}

// Applies each axis's affine form, then turns log-axis coordinates back into values.
DataPoint FigureCalibration::toData(PixelPoint p) const
{
    return {AxisValue(xKind(), m_xa * p.x + m_xb * p.y + m_xc), AxisValue(yKind(), m_ya * p.x + m_yb * p.y + m_yc)};
}

// Values a log axis cannot hold give empty instead of a pixel.
std::optional<PixelPoint> FigureCalibration::toPixel(DataPoint d) const
{
    const auto u = xCoordinate(d.x);
    const auto v = yCoordinate(d.y);
    if (!u || !v)
        return std::nullopt;
    return pixelOfCoordinates(*u, *v);
}

// Removes the offsets and solves the 2x2 linear part by Cramer's rule; Solve has already ensured a
// non-zero determinant.
PixelPoint FigureCalibration::pixelOfCoordinates(double u, double v) const
{
    const double det = m_xa * m_yb - m_xb * m_ya;
    const double ru = u - m_xc;
    const double rv = v - m_yc;
    return PixelPoint{(ru * m_yb - m_xb * rv) / det, (m_xa * rv - ru * m_ya) / det};
}

// The length of the gradient (a, b): the coordinate change of a one-pixel step in the steepest
// direction, in two-point mode simply the slope's size.
double FigureCalibration::xCoordinatePerPixel() const { return std::hypot(m_xa, m_xb); }
double FigureCalibration::yCoordinatePerPixel() const { return std::hypot(m_ya, m_yb); }

// The map is affine, so its extremes over the picture lie at the four corners; a width of 400 with
// a = 0.05 and b = 0 gives an X span of 20.
FigureCalibration::Spans FigureCalibration::spans(int width, int height) const
{
    const std::array<PixelPoint, 4> corners = {PixelPoint{0.0, 0.0}, PixelPoint{double(width), 0.0},
                                               PixelPoint{0.0, double(height)},
                                               PixelPoint{double(width), double(height)}};
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (const PixelPoint& p : corners) {
        const double u = m_xa * p.x + m_xb * p.y + m_xc;
        const double v = m_ya * p.x + m_yb * p.y + m_yc;
        x0 = std::min(x0, u);
        x1 = std::max(x1, u);
        y0 = std::min(y0, v);
        y1 = std::max(y1, v);
    }
    Spans s;
    // A span that comes out zero keeps the default of 1, so callers can divide by it.
    if (x1 > x0)
        s.x = x1 - x0;
    if (y1 > y0)
        s.y = y1 - y0;
    return s;
}

int SignificantDigitsFor(double value, AxisKind kind, double coordinatePerPixel)
{
    constexpr int kFewest = 2, kMost = 7;
    // Zero or non-finite values and a resolution that is zero, negative or NaN leave no scale to
    // measure against and get the fewest digits.
    if (!std::isfinite(value) || value == 0.0 || !(coordinatePerPixel > 0.0))
        return kFewest;
    // What one pixel is worth at this value, in data units.
    const double step = kind == AxisKind::Linear
                            ? coordinatePerPixel
                            : std::abs(value) * (std::pow(10.0, coordinatePerPixel) - 1.0);
    // A step that overflowed or underflowed to zero also falls back to the fewest digits.
    if (!(step > 0.0) || !std::isfinite(step))
        return kFewest;
    // Digits run from the value's leading decade down to the decade of one pixel: 123.4 on a
    // linear axis at 0.05 per pixel gives 2 - (-2) + 1 = 5, that is 123.40; 100 on a log axis at
    // 0.01 decades per pixel gives a step of about 2.3 and 3 digits.
    const int leading = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int last = static_cast<int>(std::floor(std::log10(step)));
    return std::clamp(leading - last + 1, kFewest, kMost);
}

int ProposedDigits(const std::vector<double>& values, AxisKind kind, double coordinatePerPixel)
{
    // Starting at 2, the fewest SignificantDigitsFor returns, lets an empty list yield 2;
    // otherwise the widest need among the values wins.
    int digits = 2;
    for (double v : values)
        digits = std::max(digits, SignificantDigitsFor(v, kind, coordinatePerPixel));
    return digits;
}

} // namespace caldera
