/*
 * Holds numbers as decimal digit strings with an exponent, so rounding and formatting act on the
 * digits as written. Values come in through fromDouble or ParseDecimalText. roundToKeep trims the
 * digits, and CompactScientific or PlainFixed write them back as text.
 */
#include "entry/decimaldigits.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace caldera {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }
// Caps the written exponent while parsing so long digit runs cannot overflow a long.
constexpr int kExponentClamp = 100000;
} // namespace

DecimalDigits DecimalDigits::fromDouble(double value)
{
    DecimalDigits d;
    // Both 0.0 and -0.0 compare equal here and return an empty, non-negative value.
    if (value == 0.0)
        return d;
    char buf[64];
    // Scientific to_chars without a precision gives the shortest round-trip form, e.g. 1500.0
    // gives "1.5e+03".
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string_view s(buf, static_cast<size_t>(res.ptr - buf));
    if (!s.empty() && s.front() == '-') {
        d.negative = true;
        s.remove_prefix(1);
    }
    const size_t e = s.find('e');
    // Keeps only the mantissa digits and drops the point, so "1.5" gives "15".
    for (char c : s.substr(0, e)) {
        if (isDigit(c))
            d.digits += c;
    }
    int exp = 0;
    std::string_view es = s.substr(e + 1);
    // from_chars does not accept a leading '+', so it is removed first.
    if (!es.empty() && es.front() == '+')
        es.remove_prefix(1);
    std::from_chars(es.data(), es.data() + es.size(), exp);
    d.exponent = exp;
    d.stripTrailingZeros();
    return d;
}

void DecimalDigits::roundToKeep(int keep)
{
    if (digits.empty() || keep >= static_cast<int>(digits.size()))
        return;
    if (keep < 0) {
        digits.clear();
        return;
    }
    // Only the first dropped digit decides. Digits "1005" kept to 3 see '5', so they round up to
    // "101".
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        // The carry runs through trailing nines: "1995" kept to 3 becomes "199", then "200", which
        // is stripped to "2".
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') {
            digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            // 999 -> 1000, or a rounding below the first digit that reaches it.
            digits.insert(digits.begin(), '1');
            // The exponent rises so the value is kept: "9996" with exponent 2, kept to 3, becomes
            // "1" with exponent 3, which is 1000.
            ++exponent;
        }
    }
    stripTrailingZeros();
}

void DecimalDigits::stripTrailingZeros()
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
}

// Grammar: an optional sign, integer digits, an optional point with fraction digits, and an
// optional E or e with an optional sign and at least one digit. The whole text must be consumed.
bool ParseDecimalText(std::string_view t, DecimalText& out)
{
    out = DecimalText{};
    size_t i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        negative = t[i] == '-';
        ++i;
    }
    const size_t intStart = i;
    while (i < t.size() && isDigit(t[i]))
        ++i;
    const std::string_view intPart = t.substr(intStart, i - intStart);
    std::string_view fracPart;
    if (i < t.size() && t[i] == '.') {
        ++i;
        const size_t fracStart = i;
        while (i < t.size() && isDigit(t[i]))
            ++i;
        fracPart = t.substr(fracStart, i - fracStart);
    }
    // The mantissa needs at least one digit, so "5." and ".5" pass but "." and "+" fail.
    if (intPart.empty() && fracPart.empty())
        return false;
    out.mantissaText = std::string(t.substr(0, i));
    long exp = 0;
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
        ++i;
        bool expNegative = false;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
            expNegative = t[i] == '-';
            ++i;
        }
        const size_t expStart = i;
        while (i < t.size() && isDigit(t[i])) {
            exp = std::min<long>(exp * 10 + (t[i] - '0'), kExponentClamp);
            ++i;
        }
        if (i == expStart)
            return false;
        if (expNegative)
            exp = -exp;
        out.hasExponent = true;
    }
    // Anything left over, such as a trailing blank, rejects the text.
    if (i != t.size())
        return false;
    out.exponent = static_cast<int>(exp);

    const std::string all = std::string(intPart) + std::string(fracPart);
    // If every digit is zero, no digits are stored and the value is zero.
    const size_t first = all.find_first_not_of('0');
    DecimalDigits& d = out.digits;
    d.negative = negative;
    if (first != std::string::npos) {
        d.digits = all.substr(first);
        // For "0.0150E2", all is "00150" and first is 2, so the digits are "150" and the exponent
        // is 1-1-2+2 = 0, giving 1.50.
        d.exponent = static_cast<int>(intPart.size()) - 1 - static_cast<int>(first) + out.exponent;
    }
    // Trailing zeros are kept: they are part of how the number was written.
    return true;
}

std::string CompactExponent(int exponent)
{
    if (exponent == 0)
        return {};
    return (exponent < 0 ? "-" : "+") + std::to_string(std::abs(exponent));
}

std::string CompactScientific(const DecimalDigits& d)
{
    if (d.isZero())
        return "0.";
    std::string s = d.negative ? "-" : "";
    // The first digit is never zero. Digits "123" with exponent -10 give "1.23-10".
    s += d.digits[0];
    s += '.';
    s.append(d.digits, 1);
    s += CompactExponent(d.exponent);
    return s;
}

std::string PlainFixed(const DecimalDigits& d)
{
    if (d.isZero())
        return "0.";
    std::string s = d.negative ? "-" : "";
    const int n = static_cast<int>(d.digits.size());
    if (d.exponent >= 0) {
        // Digits "15" with exponent 3 pad to "1500.". Digits "125" with exponent 1 split as
        // "12.5".
        const int intDigits = d.exponent + 1;
        if (n <= intDigits) {
            s += d.digits;
            s.append(static_cast<size_t>(intDigits - n), '0');
            s += '.';
        } else {
            s.append(d.digits, 0, static_cast<size_t>(intDigits));
            s += '.';
            s.append(d.digits, static_cast<size_t>(intDigits));
        }
    } else {
        s += "0.";
        // Digits "15" with exponent -3 give "0." followed by two zeros and then "15", which is
        // "0.0015".
        s.append(static_cast<size_t>(-d.exponent - 1), '0');
        s += d.digits;
    }
    return s;
}

} // namespace caldera
