/*
 * Converts number text between EXFOR fields, E-notation and values. ParseNumber checks syntax with
 * ParseDecimalText and reads the value with from_chars. ExforToENotation rewrites a field whose
 * exponent follows a bare sign or a blank into E-notation, and keeps the rewrite only when
 * ParseNumber accepts it. ReadExforNumber applies this to field k of a record. FitNumberText
 * shortens a number to kFieldWidth characters, trying forms with the same value before rounding,
 * and EncodeNumericField right-justifies the result.
 */
#include "entry/numbertext.h"

#include "entry/decimaldigits.h"
#include "entry/columns.h"
#include "entry/record.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace caldera {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isE(char c) { return c == 'E' || c == 'e'; }

// An optionally signed integer, nothing else.
bool isInteger(std::string_view s)
{
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

// Used only after isInteger, so "-000" and "0" both count as zero.
bool integerIsZero(std::string_view s)
{
    if (!s.empty() && (s.front() == '+' || s.front() == '-'))
        s.remove_prefix(1);
    return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

} // namespace

// ParseDecimalText decides which spellings are accepted; from_chars then rejects trailing
// characters, and the isfinite check rejects infinite or NaN results.
std::optional<double> ParseNumber(std::string_view text)
{
    text = Trim(text);
    DecimalText d;
    if (!ParseDecimalText(text, d))
        return std::nullopt;
    // from_chars does not accept a leading "+", so it is removed first.
    if (text.front() == '+')
        text.remove_prefix(1);
    double v = 0.0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::string ConversionErrorText(std::string_view text)
{
    return "'" + std::string(Trim(text)) + "' is not a valid floating point value";
}

std::string NormalizeCellText(std::string_view text)
{
    std::string s(Trim(text));
    // "12" becomes "12.", "12E3" becomes "12.E3" and "1.5" stays as it is; blank text is returned
    // empty.
    if (s.empty() || s.find('.') != std::string::npos)
        return s;
    const auto e = std::find_if(s.begin(), s.end(), isE);
    if (e != s.end())
        s.insert(e, '.');
    else
        s += '.';
    return s;
}

std::string ExforToENotation(std::string_view field)
{
    const std::string_view t = Trim(field);
    if (t.empty())
        return {};
    std::string result;
    const size_t blank = t.find_first_of(" \t");
    const bool hasE = std::find_if(t.begin(), t.end(), isE) != t.end();
    if (blank == std::string_view::npos) {
        // A sign after the first character without an "E" starts the exponent.
        const size_t minus = t.find('-', 1);
        const size_t plus = t.find('+', 1);
        const size_t eAt = t.size() > 1 ? std::string_view(t.substr(1)).find_first_of("Ee") : std::string_view::npos;
        const size_t sign = minus != std::string_view::npos ? minus : plus;
        if (sign == std::string_view::npos || eAt != std::string_view::npos)
            return std::string(t);
        result = std::string(Trim(t.substr(0, sign))) + "E" + std::string(Trim(t.substr(sign)));
    } else {
        const std::string_view mantissa = Trim(t.substr(0, blank));
        const std::string_view exponent = Trim(t.substr(blank));
        // "1.5 -3" becomes "1.5E-3", "1.5 0" becomes "1.5", and "1.5E -3" joins to "1.5E-3".
        if (exponent.empty() || (isInteger(exponent) && integerIsZero(exponent)))
            result = std::string(mantissa);
        else if (!hasE)
            result = std::string(mantissa) + "E" + std::string(exponent);
        else
            result = std::string(mantissa) + std::string(exponent);
    }
    // Texts that are not numbers in either form (codes, notes) stay as they are.
    if (!ParseNumber(result))
        return std::string(t);
    return result;
}

std::string ReadExforNumber(std::string_view line, int k)
{
    if (k < 1 || k > kFieldsPerRecord)
        return {};
    // Only the data fields' columns are read, so anything after them on the line is ignored.
    const std::string_view record = Columns(line, 1, kFieldsPerRecord * kFieldWidth);
    return ExforToENotation(RecordField(record, k));
}

std::string FitNumberText(std::string_view text)
{
    const std::string_view t = Trim(text);
    // Text that already fits is returned trimmed, whether or not it is a number.
    if (t.size() <= static_cast<size_t>(kFieldWidth))
        return std::string(t);
    DecimalText d;
    // Over-long text that is not a number is cut to its first kFieldWidth characters.
    if (!ParseDecimalText(t, d) || !ParseNumber(t))
        return std::string(t.substr(0, kFieldWidth));

    const auto fits = [](const std::string& s) { return s.size() <= static_cast<size_t>(kFieldWidth); };
    // Same value, shorter text: the written mantissa with the compact exponent,
    // then the point after the first digit, then plain fixed point, each first
    // with and then without trailing mantissa zeros.
    if (d.hasExponent) {
        std::string s = d.mantissaText + CompactExponent(d.exponent);
        if (fits(s))
            return s;
    }
    DecimalDigits digits = d.digits;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            digits.stripTrailingZeros();
        std::string s = CompactScientific(digits);
        if (fits(s))
            return s;
        s = PlainFixed(digits);
        if (fits(s))
            return s;
    }
    // Nothing fits: keep as many significant digits as the field allows.
    for (int n = static_cast<int>(digits.digits.size()) - 1; n >= 1; --n) {
        DecimalDigits r = d.digits;
        r.roundToSignificant(n);
        std::string fixed = PlainFixed(r);
        if (fits(fixed))
            return fixed;
        std::string sci = CompactScientific(r);
        if (fits(sci))
            return sci;
    }
    DecimalDigits r = d.digits;
    r.roundToSignificant(1);
    // Last resort: one significant digit in scientific form, returned whatever its length.
    return CompactScientific(r);
}

std::string EncodeNumericField(std::string_view text)
{
    // Short results are padded with blanks on the left to the full field width.
    return RightJustify(FitNumberText(text), kFieldWidth);
}

} // namespace caldera
