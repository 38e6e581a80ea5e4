// Tick positions and labels of linear and logarithmic axes.
#include "chart/axisticks.h"
#include "entry/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using namespace caldera;

namespace {

// The bounds are widened by a relative 1e-12 plus 1e-300, so a tick that should lie on a bound but
// misses it by rounding is kept. This holds for the positive ranges these log tests pass.
std::vector<double> visible(const std::vector<double>& ticks, double lower, double upper)
{
    std::vector<double> out;
    for (double t : ticks)
        if (t >= lower * (1 - 1e-12) - 1e-300 && t <= upper * (1 + 1e-12) + 1e-300)
            out.push_back(t);
    return out;
}

// The number an automatic label stands for ("1.05x10E+8" or "0.25").
double valueOf(std::string label)
{
    // Only the first "x10E" is replaced by "e", and a label that still cannot be parsed fails the
    // expectation and yields NaN.
    const size_t times = label.find("x10E");
    if (times != std::string::npos)
        label.replace(times, 4, "e");
    double v = NAN;
    EXPECT_TRUE(ParseReal(label, v)) << label;
    return v;
}

// Every label differs from the others; automatic ones also say their tick
// closely and stay short.
void expectReadable(const std::vector<double>& ticks, const std::string& where)
{
    // Two ticks are needed for a spacing; with fewer, the assertion leaves this helper.
    ASSERT_GE(ticks.size(), 2u) << where;
    // Each label must give its tick's value within a thousandth of the tick spacing.
    const double spacing = std::fabs(ticks[1] - ticks[0]);
    const std::vector<std::string> automatic = TickLabels(ticks);
    // The set's size equals the tick count only when no two labels are equal.
    EXPECT_EQ(std::set<std::string>(automatic.begin(), automatic.end()).size(), ticks.size()) << where;
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_NEAR(valueOf(automatic[i]), ticks[i], spacing * 1e-3) << where << " " << automatic[i];
        EXPECT_LE(automatic[i].size(), 12u) << where << " " << automatic[i];
    }
    // With the given formats only distinctness is checked, not value or length.
    for (const char* pattern : {kExponentLabelFormat.data(), kLinearLabelFormat.data(), "0.0", "#,##0.00"}) {
        const std::vector<std::string> labels = TickLabels(ticks, AxisValueFormat(pattern));
        EXPECT_EQ(std::set<std::string>(labels.begin(), labels.end()).size(), ticks.size())
            << where << " " << pattern << " " << labels.front() << " .. " << labels.back();
    }
}

} // namespace

TEST(AxisTicks, ThreePointTableReadsPlainAndDistinct)
{
    // EN 13.5/14.1/14.7 against DATA 98.1/102.4/105.3.
    const std::vector<double> y = LinearTicks(98.1, 105.3, TickStep(98.1, 105.3));
    EXPECT_EQ(TickLabels(y), (std::vector<std::string>{"99", "100", "101", "102", "103", "104", "105"}));
    EXPECT_EQ(TickLabels(y, AxisValueFormat(kExponentLabelFormat)),
              (std::vector<std::string>{"9.9x10E+1", "1.0x10E+2", "1.01x10E+2", "1.02x10E+2", "1.03x10E+2",
                                        "1.04x10E+2", "1.05x10E+2"}));
    // From 13.5 to 14.7 the step is 0.25, so 14.75 is past the end and the last tick is 14.50.
    const std::vector<double> x = LinearTicks(13.5, 14.7, TickStep(13.5, 14.7));
    EXPECT_EQ(TickLabels(x), (std::vector<std::string>{"13.50", "13.75", "14.00", "14.25", "14.50"}));
}

TEST(AxisTicks, LinearLabelsDistinctFromMicroToGiga)
{
    for (int e = -6; e <= 9; ++e) {
        const double m = std::pow(10.0, e);
        // The ranges per decade are: from zero, a 7% span, one straddling zero, a narrow uneven
        // span, and an all-negative one.
        const double ranges[][2] = {{0.0, m}, {m, 1.07 * m}, {-m, 3 * m}, {0.981 * m, 1.053 * m}, {-2.5 * m, -m}};
        for (const auto& r : ranges) {
            const std::string where = "linear " + std::to_string(r[0]) + ".." + std::to_string(r[1]) + " e" +
                std::to_string(e);
            expectReadable(LinearTicks(r[0], r[1], TickStep(r[0], r[1])), where);
        }
    }
    // At 1e9 the automatic labels switch to the exponent form, zero included.
    EXPECT_EQ(TickLabels(LinearTicks(0, 1e9, TickStep(0, 1e9))),
              (std::vector<std::string>{"0.0x10E+0", "2.0x10E+8", "4.0x10E+8", "6.0x10E+8", "8.0x10E+8",
                                        "1.0x10E+9"}));
    EXPECT_EQ(TickLabels(LinearTicks(0, 1e-6, TickStep(0, 1e-6))).back(), "1.0x10E-6");
}

TEST(AxisTicks, LogarithmicLabelsDistinctFromMicroToGiga)
{
    for (int e = -6; e <= 9; ++e) {
        const double m = std::pow(10.0, e);
        const double ranges[][2] = {{m, 10 * m}, {m, 1000 * m}, {0.5 * m, 3 * m}, {0.981 * m, 1.053 * m}};
        for (const auto& r : ranges) {
            const std::string where = "log " + std::to_string(r[0]) + ".." + std::to_string(r[1]);
            expectReadable(visible(LogTicks(r[0], r[1]), r[0], r[1]), where);
        }
    }
    expectReadable(visible(LogTicks(1e-6, 1e9), 1e-6, 1e9), "log 1e-6..1e9");
    // Over fifteen decades only every third decade is kept as a tick.
    EXPECT_EQ(visible(LogTicks(1e-6, 1e9), 1e-6, 1e9), (std::vector<double>{1e-6, 1e-3, 1, 1e3, 1e6, 1e9}));
    // The neighbour beyond each end carries the minor ticks there.
    EXPECT_EQ(LogTicks(0.5, 500), (std::vector<double>{0.1, 1, 10, 100, 1000}));
    // Even 1..10 gets 0.5 and 20 beyond its ends.
    EXPECT_EQ(LogTicks(1, 10), (std::vector<double>{0.5, 1, 2, 5, 10, 20}));
    // A bound at or below zero gives no logarithmic ticks.
    EXPECT_TRUE(LogTicks(0, 10).empty());
    EXPECT_TRUE(LogTicks(-5, -1).empty());
}
