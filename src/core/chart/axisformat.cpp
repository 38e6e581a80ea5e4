/*
 * Parses a number pattern once and then writes numbers with it. The constructor scans the pattern
 * character by character into literal text before, between and after the digits, the number of
 * forced integer zeros, minimum and maximum decimals, grouping, and an optional exponent. format
 * rounds the value through fixedParts, either as a plain fixed number or as a mantissa from 1 to
 * under 10 with a separate exponent, then joins the pieces with the literals. FormatGeneral and
 * FormatCursorValue are free helpers built on the same real-number formatting.
 */
#include "chart/axisformat.h"

#include "entry/realformat.h"
#include "entry/record.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace caldera {

AxisValueFormat::AxisValueFormat(std::string_view pattern) : m_pattern(pattern)
{
    // Only the part before the first ';' is scanned; m_pattern still keeps the whole text.
    const std::string_view p = pattern.substr(0, pattern.find(';'));
    // 0: before the digits, 1: integer part, 2: decimals, 3: after the digits,
    // 4: after the exponent.
    int stage = 0;
    // Text met after the digits but before any exponent goes to the middle and moves the stage to
    // 3, so later digit placeholders become text: in "0\"x\"0" the second 0 is written literally.
    auto literal = [&](std::string_view text) {
        if (stage == 0)
            m_prefix += text;
        else if (stage <= 3)
            m_middle += text, stage = std::max(stage, 3);
        else
            m_suffix += text;
    };
    for (size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"' || c == '\'') {
            // An unclosed quote takes the rest of the pattern as text.
            const size_t end = p.find(c, i + 1);
            const size_t stop = end == std::string_view::npos ? p.size() : end;
            literal(p.substr(i + 1, stop - i - 1));
            i = stop;
        } else if ((c == '0' || c == '#') && stage <= 2) {
            m_hasDigits = true;
            if (stage <= 1) {
                stage = 1;
                // Only '0's in the integer part are counted; '#' just marks that digits exist, so
                // "#,##0" forces one integer digit.
                m_intZeros += c == '0';
            } else {
                ++m_maxDecimals;
                // The minimum is the position of the last '0' after the point: "0.0##" gives at
                // least 1 and at most 3 decimals, and "0.0#0" gives exactly 3.
                if (c == '0')
                    m_minDecimals = m_maxDecimals;
            }
        } else if (c == '.' && stage <= 1) {
            stage = 2;
            m_hasDigits = true;
        } else if (c == ',' && stage == 1) {
            // A ',' is a grouping mark only after an integer placeholder; before any digit or
            // after the point it is text.
            m_grouping = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-') &&
                   stage >= 1 && stage <= 3 && !m_scientific) {
            // An exponent needs a sign right after the letter and some digit placeholder before
            // it; a lone "E", an "E" before the digits, or a second exponent is written as text.
            m_scientific = true;
            m_expLetter = c;
            m_expPlus = p[i + 1] == '+';
            i += 2;
            int zeros = 0;
            // The exponent's '0's set its minimum width: "E+0##" gives 1 digit, "E+00" gives 2,
            // and "E+" with no zeros still writes 1.
            while (i < p.size() && (p[i] == '0' || p[i] == '#')) {
                zeros += p[i] == '0';
                ++i;
            }
            // Steps back one so that the loop's ++i lands on the first character after the
            // exponent placeholders.
            --i;
            m_expDigits = std::max(1, zeros);
            stage = 4;
        } else {
            literal(std::string_view(&p[i], 1));
        }
    }
}

namespace {

// |v| with `decimals` decimals, trailing zeros dropped down to `minDecimals`;
// the integer and decimal digits apart.
void fixedParts(double v, int decimals, int minDecimals, std::string& integer, std::string& fraction)
{
    // Formats the magnitude only; format adds the sign later.
    const std::string s = FormatReal(std::fabs(v), std::chars_format::fixed, decimals);
    const size_t dot = s.find('.');
    integer = s.substr(0, dot);
    fraction = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    // With 3 decimals and a minimum of 1, 2.5 gives "2.500", trimmed to "2.5"; with a minimum of
    // 0, 3.0 ends with an empty fraction.
    while (static_cast<int>(fraction.size()) > minDecimals && fraction.back() == '0')
        fraction.pop_back();
}

bool allZero(const std::string& a, const std::string& b)
{
    // Lets format drop the minus sign of a value that rounds to zero, so -0.0004 with two decimals
    // gives "0.00" rather than "-0.00".
    return a.find_first_not_of('0') == std::string::npos && b.find_first_not_of('0') == std::string::npos;
}

} // namespace

std::string AxisValueFormat::format(double value) const
{
    // NaN and infinities give an empty label.
    if (!std::isfinite(value))
        return std::string();
    // A pattern without digit placeholders writes only its text and never the value.
    if (!m_hasDigits)
        return m_prefix + m_middle + m_suffix;

    std::string integer, fraction, exponent;
    if (m_scientific) {
        int exp = 0;
        double mant = std::fabs(value);
        if (mant != 0.0) {
            // Scales the magnitude to a mantissa from 1 to under 10: 0.0042 gives exponent -3 and
            // mantissa 4.2.
            exp = static_cast<int>(std::floor(std::log10(mant)));
            mant /= std::pow(10.0, exp);
            fixedParts(mant, m_maxDecimals, m_minDecimals, integer, fraction);
            if (integer.size() > 1) { // 9.96 written with one decimal is 10.0
                ++exp;
                fixedParts(mant / 10.0, m_maxDecimals, m_minDecimals, integer, fraction);
            }
        } else {
            fixedParts(0.0, m_maxDecimals, m_minDecimals, integer, fraction);
        }
        // The exponent is zero-padded to the pattern's width: -3 with width 2 gives "E-03", and 5
        // with "E+" and width 1 gives "E+5".
        std::string digits = std::to_string(std::abs(exp));
        if (static_cast<int>(digits.size()) < m_expDigits)
            digits.insert(0, static_cast<size_t>(m_expDigits) - digits.size(), '0');
        exponent = std::string(1, m_expLetter) + (exp < 0 ? "-" : (m_expPlus ? "+" : "")) + digits;
    } else {
        fixedParts(value, m_maxDecimals, m_minDecimals, integer, fraction);
        // Without forced integer zeros, as in "#.00", 0.5 is written as ".50".
        if (integer == "0" && m_intZeros == 0)
            integer.clear();
        if (static_cast<int>(integer.size()) < m_intZeros)
            integer.insert(0, static_cast<size_t>(m_intZeros) - integer.size(), '0');
        // Commas go in every three digits counted from the right: "1234567" becomes "1,234,567".
        if (m_grouping)
            for (int k = static_cast<int>(integer.size()) - 3; k > 0; k -= 3)
                integer.insert(static_cast<size_t>(k), 1, ',');
    }
    std::string out = m_prefix;
    if (value < 0 && !allZero(integer, fraction))
        out += '-';
    out += integer;
    if (!fraction.empty())
        out += '.' + fraction;
    // Zero with "#.##" leaves both parts empty, so a lone "0" is written.
    if (integer.empty() && fraction.empty())
        out += '0';
    out += m_middle + exponent + m_suffix;
    return out;
}

std::string FormatGeneral(double value, int digits)
{
    if (!std::isfinite(value))
        return std::string();
    std::string s = FormatRealUpper(value, std::chars_format::general, digits);
    // "1.2346E+07": the C library pads the exponent to two digits; keep it.
    if (s.find('E') == std::string::npos && s.find('.') != std::string::npos) {
        // Trailing fraction zeros and a bare point are dropped, so "2.5000" becomes "2.5" and
        // "3.0" becomes "3"; a string with an exponent is left as it is.
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    return s;
}

std::string FormatCursorValue(double value)
{
    if (!std::isfinite(value))
        return std::string();
    // Four mantissa decimals are five significant digits. Parsing that text back rounds the value:
    // 123.456789 gives "1.2346E+02", then 123.46, shown as "123.460".
    const std::string scientific = FormatRealUpper(value, std::chars_format::scientific, 4);
    // If the parse fails, rounded keeps the unrounded value.
    double rounded = value;
    (void)ParseReal(scientific, rounded);
    // 0.0004 would show as "0.000" in fixed form, so it is written "4.0000E-04" instead; 123456 is
    // written "1.2346E+05".
    if (std::fabs(rounded) >= 1e5 || (rounded != 0.0 && std::fabs(rounded) < 0.0005))
        return scientific;
    std::string s = FormatReal(rounded, std::chars_format::fixed, 3);
    // A negative zero would print as "-0.000"; the sign is removed.
    if (s == "-0.000")
        s.erase(0, 1);
    return s;
}

} // namespace caldera
