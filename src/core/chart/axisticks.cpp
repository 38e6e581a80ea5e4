/*
 * Chooses tick positions for linear and logarithmic axes and writes their labels. TickStep picks a
 * rounded spacing and LinearTicks lays multiples of it over the range. LogTicks uses decades,
 * 1-2-5 multiples or linear ticks, depending on how many decades the range spans. TickLabels first
 * snaps near-zero ticks to zero, works out from the smallest spacing how many decimals the ticks
 * need, and then builds or widens an AxisValueFormat to write them.
 */
#include "chart/axisticks.h"

#include "entry/realformat.h"
#include "entry/record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace caldera {

namespace {

// More ticks than an axis can show means the step is wrong, not that the
// user wants them.
constexpr double kMaxTicks = 10000.0;

double powerOfTen(int exponent)
{
    return std::pow(10.0, exponent);
}

// Significant digits and decimal exponent of `value` written with no more
// digits than it needs to lie within `tolerance`.
struct Digits {
    int significant = 1;
    int exponent = 0;
};

// Tries 1 to 17 significant digits and keeps the shortest text that parses back within the
// tolerance: 0.30000000000000004 with tolerance 1e-7 gives one digit and exponent -1.
Digits digitsOf(double value, double tolerance)
{
    if (value == 0.0)
        return {};
    for (int s = 1; s <= 17; ++s) {
        const std::string text = FormatReal(value, std::chars_format::scientific, s - 1);
        double back = 0.0;
        if (!ParseReal(text, back))
            break;
        // At 17 digits the text is taken whatever the error.
        if (std::fabs(back - value) <= tolerance || s == 17)
            return {s, std::atoi(text.c_str() + text.find('e') + 1)};
    }
    // Reached only when a text does not parse back.
    return {17, static_cast<int>(std::floor(std::log10(std::fabs(value))))};
}

std::string zeros(int n)
{
    return std::string(static_cast<size_t>(std::max(0, n)), '0');
}

// The decimals each form needs so that every tick is written to within a
// millionth of the spacing.
struct Needed {
    int fixedDecimals = 0;
    int mantissaDecimals = 0;
    double largest = 0.0;
};

// Zero differences from repeated ticks are skipped; fewer than two ticks give a spacing of 0.
double smallestSpacing(const std::vector<double>& ticks)
{
    double spacing = 0.0;
    for (size_t i = 1; i < ticks.size(); ++i) {
        const double d = std::fabs(ticks[i] - ticks[i - 1]);
        if (d > 0.0 && (spacing == 0.0 || d < spacing))
            spacing = d;
    }
    return spacing;
}

// Ticks added up from steps: 1e-17 stands for the zero tick.
std::vector<double> cleaned(std::vector<double> ticks)
{
    // With a spacing of 0.1, a tick of 1e-17 left by adding up steps becomes exactly 0.
    const double spacing = smallestSpacing(ticks);
    for (double& t : ticks)
        if (std::fabs(t) < spacing * 1e-9)
            t = 0.0;
    return ticks;
}

Needed neededDigits(const std::vector<double>& ticks)
{
    const double spacing = smallestSpacing(ticks);
    Needed n;
    for (double t : ticks) {
        // When no spacing is known, for a single tick or all-equal ticks, the tolerance is
        // relative to the tick itself.
        const double tolerance = spacing > 0.0 ? spacing * 1e-6 : std::fabs(t) * 1e-12;
        const Digits d = digitsOf(t, tolerance);
        // Fixed decimals are significant digits - 1 - exponent: 0.25 (2 digits, exponent -1) needs
        // 2; for 1500 the result is negative and the starting 0 stands.
        n.fixedDecimals = std::max(n.fixedDecimals, d.significant - 1 - d.exponent);
        n.mantissaDecimals = std::max(n.mantissaDecimals, d.significant - 1);
        n.largest = std::max(n.largest, std::fabs(t));
    }
    return n;
}

std::vector<std::string> formatAll(const std::vector<double>& ticks, const AxisValueFormat& format)
{
    std::vector<std::string> labels;
    labels.reserve(ticks.size());
    for (double t : ticks)
        labels.push_back(format.format(t));
    return labels;
}

} // namespace

double TickStep(double lower, double upper, int count)
{
    // A count below 1 is treated as 1.
    const double exact = std::fabs(upper - lower) / std::max(1, count);
    // An empty or non-finite range falls back to a step of 1.
    if (!std::isfinite(exact) || exact <= 0.0)
        return 1.0;
    const double magnitude = powerOfTen(static_cast<int>(std::floor(std::log10(exact))));
    const double mantissa = exact / magnitude;
    // For 0 to 37 over 5 ticks, exact is 7.4, so the step is 5; for 0 to 12, exact is 2.4, so the
    // step is 2.5.
    const double nice = mantissa < 1.5 ? 1.0 : mantissa < 2.25 ? 2.0 : mantissa < 3.5 ? 2.5 : mantissa < 7.5 ? 5.0 : 10.0;
    return nice * magnitude;
}

std::vector<double> LinearTicks(double lower, double upper, double step)
{
    if (lower > upper)
        std::swap(lower, upper);
    // Empty for a step that is not positive, an infinite bound, or more than 10000 ticks.
    if (!(step > 0.0) || !std::isfinite(lower) || !std::isfinite(upper) || (upper - lower) / step > kMaxTicks)
        return {};
    // A hair of slack so a bound that is itself a multiple still counts.
    const double first = std::ceil(lower / step - 1e-9);
    const double last = std::floor(upper / step + 1e-9);
    std::vector<double> ticks;
    // Each tick is k * step from an integer counter, so rounding does not build up along the axis;
    // ceil of a small negative quotient gives -0.0, which the test turns into +0.0.
    for (double k = first; k <= last; ++k)
        ticks.push_back(k == 0.0 ? 0.0 : k * step);
    return ticks;
}

std::vector<double> LogTicks(double lower, double upper, int count)
{
    if (lower > upper)
        std::swap(lower, upper);
    if (!(lower > 0.0) || !std::isfinite(upper) || !(upper > lower))
        return {};
    // Exponents of the decades that lie inside the range, with the same slack as the linear case.
    const int first = static_cast<int>(std::ceil(std::log10(lower) - 1e-9));
    const int last = static_cast<int>(std::floor(std::log10(upper) + 1e-9));
    std::vector<double> ticks;
    // Three or more decades inside the range get decade ticks only.
    if (last - first + 1 >= 3) {
        // every is the rounded-up ratio of decade span to count: decades -2 to 10 with count 5
        // give (12 + 4) / 5 = 3, every third decade.
        const int every = std::max(1, (last - first + count - 1) / std::max(1, count));
        // Every n-th decade counted from 10^0, so the choice does not move with the range.
        int e = first;
        // Moves e up to a multiple of every; the double modulo handles negative exponents, so
        // first -2 with every 3 gives 0.
        while (((e % every) + every) % every != 0)
            ++e;
        // Starting one step below and ending one step past the last decade puts one extra tick
        // beyond each end.
        for (e -= every; e <= last + every; e += every)
            ticks.push_back(powerOfTen(e));
        return ticks;
    }
    std::vector<double> candidates;
    // Candidates are 1, 2 and 5 times each decade, from two decades below the first to one above
    // the last.
    for (int e = first - 2; e <= last + 1; ++e)
        for (double m : {1.0, 2.0, 5.0})
            candidates.push_back(m * powerOfTen(e));
    // A relative slack of 1e-12 lets a bound that equals a candidate count as inside.
    const auto below = [&](double v) { return v < lower * (1 - 1e-12); };
    const auto above = [&](double v) { return v > upper * (1 + 1e-12); };
    const size_t visible = std::count_if(candidates.begin(), candidates.end(),
                                         [&](double v) { return !below(v) && !above(v); });
    // Keeps the candidates inside the range plus the nearest one below and the nearest one above:
    // [3, 40] gives 2, 5, 10, 20, 50.
    if (visible >= 2) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            const bool lastBelow = below(candidates[i]) && i + 1 < candidates.size() && !below(candidates[i + 1]);
            const bool firstAbove = above(candidates[i]) && i > 0 && !above(candidates[i - 1]);
            if (lastBelow || firstAbove || (!below(candidates[i]) && !above(candidates[i])))
                ticks.push_back(candidates[i]);
        }
        return ticks;
    }
    // Too narrow even for 1-2-5 ticks: linear ticks, plus one step below while that stays positive
    // and always one step above.
    const double step = TickStep(lower, upper, count);
    ticks = LinearTicks(lower, upper, step);
    if (ticks.empty())
        return ticks;
    if (ticks.front() - step > 0.0)
        ticks.insert(ticks.begin(), ticks.front() - step);
    ticks.push_back(ticks.back() + step);
    return ticks;
}

std::vector<std::string> TickLabels(const std::vector<double>& raw)
{
    const std::vector<double> ticks = cleaned(raw);
    // Plain numbers are kept while at most 4 decimals are needed and the largest tick is under a
    // million: 0, 0.25, 0.5 use "0.00".
    const Needed n = neededDigits(ticks);
    // Plain numbers while they stay short; the exponent form past that.
    if (n.fixedDecimals <= 4 && n.largest < 1e6)
        return formatAll(ticks, AxisValueFormat(n.fixedDecimals > 0 ? "0." + zeros(n.fixedDecimals) : "0"));
    // The exponent form always has at least one mantissa decimal: 0, 2e6, 4e6 become "0.0x10E+0",
    // "2.0x10E+6", "4.0x10E+6".
    return formatAll(ticks, AxisValueFormat("0." + zeros(std::max(1, n.mantissaDecimals)) + "\"x10\"E+0"));
}

std::vector<std::string> TickLabels(const std::vector<double>& raw, const AxisValueFormat& pattern)
{
    const std::vector<double> ticks = cleaned(raw);
    const Needed n = neededDigits(ticks);
    AxisValueFormat format = pattern;
    // Only raises the pattern's decimals, counting the mantissa's in the exponent form; a pattern
    // that already writes more keeps them.
    format.raiseDecimals(pattern.scientific() ? n.mantissaDecimals : n.fixedDecimals);
    return formatAll(ticks, format);
}

} // namespace caldera
