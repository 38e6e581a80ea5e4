#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace caldera {

// The label formats the chart offers.
inline constexpr std::string_view kExponentLabelFormat = "#.0\"x10\"E+0##";
inline constexpr std::string_view kLinearLabelFormat = "0.#####";

// A number pattern of the axis labels, of the kind the "Value Format" field
// takes: "0" and "#" digit placeholders (a "0" always writes a digit), one "."
// for the decimals, "," in the integer part for thousands groups, "E+" / "E-"
// followed by "0"s for an exponent of at least that many digits, and text in
// double or single quotes written as it is. Only the part before the first
// ";" counts. Always "." as decimal separator, whatever the locale.
class AxisValueFormat {
public:
    explicit AxisValueFormat(std::string_view pattern = kLinearLabelFormat);

    [[nodiscard]] std::string format(double value) const;
    [[nodiscard]] const std::string& pattern() const { return m_pattern; }
    [[nodiscard]] bool scientific() const { return m_scientific; }
    // Lets the pattern write up to `decimals` decimals (of the mantissa in the
    // exponent form) where it wrote fewer.
    void raiseDecimals(int decimals) { m_maxDecimals = std::max(m_maxDecimals, decimals); }

private:
    std::string m_pattern;
    std::string m_prefix, m_middle, m_suffix; // text before, after the digits, after the exponent
    int m_intZeros = 0;        // integer digits always written
    bool m_hasDigits = false;
    bool m_grouping = false;
    int m_minDecimals = 0;
    int m_maxDecimals = 0;
    bool m_scientific = false;
    char m_expLetter = 'E';
    bool m_expPlus = false;    // "E+": positive exponents get a "+"
    int m_expDigits = 1;
};

// A cursor or point value: 3 decimals of the value rounded to 5 significant
// digits; values of 100000 and more, and small values that 3 decimals would
// show as zero, in E notation with 5 significant digits.
[[nodiscard]] std::string FormatCursorValue(double value);
// General format with at most `digits` significant digits ("0.25", "1500",
// "1.2346E+07"), as the scale dialog shows its numbers.
[[nodiscard]] std::string FormatGeneral(double value, int digits = 5);

} // namespace caldera
