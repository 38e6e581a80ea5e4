#pragma once

#include <string>
#include <string_view>

namespace caldera {

// A number as its decimal digits: d0.d1d2... x 10^exponent, no leading zeros;
// zero has no digits. Rounding works on these digits, so 1.005 rounds to 1.01
// as it reads, not as its binary neighbour does.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;

    [[nodiscard]] bool isZero() const { return digits.empty(); }
    // Shortest digits that read back as `value` (finite values only).
    [[nodiscard]] static DecimalDigits fromDouble(double value);
    // Keeps `keep` leading digits (<= 0 allowed), halves away from zero.
    void roundToKeep(int keep);
    void roundToSignificant(int n) { roundToKeep(n); }
    void stripTrailingZeros();
};

// A number text checked against the grammar of ParseNumber, with its parts.
struct DecimalText {
    DecimalDigits digits;
    std::string mantissaText; // sign, digits and point as written
    bool hasExponent = false;
    int exponent = 0;         // as written (clamped far outside the double range)
};
[[nodiscard]] bool ParseDecimalText(std::string_view text, DecimalText& out);

// "" for 0, otherwise the sign and the digits without leading zeros: -10, +5.
[[nodiscard]] std::string CompactExponent(int exponent);
// d0.d1d2 followed by the compact exponent: -1.23456-10; zero is "0.".
[[nodiscard]] std::string CompactScientific(const DecimalDigits& d);
// Fixed point with a point always present: 0.0015, 1500., -12.5.
[[nodiscard]] std::string PlainFixed(const DecimalDigits& d);

} // namespace caldera
