/*
 * Formats numbers through the small subset of spreadsheet format codes that parseCode accepts. It
 * also works the other way: it derives a code that reproduces a written number exactly.
 * FormatNumberWith renders with std::to_chars, fixed or scientific, then adds padding, the point
 * and the exponent sign. NumberFormatFor builds a candidate code from the text's shape and keeps
 * it only if FormatNumberWith gives the text back unchanged.
 */
#include "office/numberformat.h"

#include "entry/numbertext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace caldera {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Returns the length of the digit run starting at `at`, 0 when there is none.
size_t digitRun(std::string_view s, size_t at)
{
    size_t end = at;
    while (end < s.size() && isDigit(s[end]))
        ++end;
    return end - at;
}

// A format code of the forms FormatNumberWith understands.
struct Code {
    int intZeros = 0;      // "0"s before the point: digits always shown
    int intHashes = 0;     // "#"s before the point
    bool point = false;
    int decimals = 0;
    bool scientific = false;
    bool plusSign = false; // "E+": the sign of a positive exponent shown
    int exponentDigits = 0;
};

// Accepts "0"/"#" placeholders, an optional point with "0" decimals, then an optional E or e with
// a sign and "0" exponent digits, as in "0.00E+00".
std::optional<Code> parseCode(std::string_view code)
{
    Code c;
    size_t i = 0;
    // Zeros and hashes may come in any order; only their counts are kept.
    for (; i < code.size() && (code[i] == '0' || code[i] == '#'); ++i)
        ++(code[i] == '0' ? c.intZeros : c.intHashes);
    if (i < code.size() && code[i] == '.') {
        c.point = true;
        for (++i; i < code.size() && code[i] == '0'; ++i)
            ++c.decimals;
    }
    // At least one placeholder is needed, so "." or "E+0" alone is rejected.
    if (c.intZeros + c.intHashes == 0 && c.decimals == 0)
        return std::nullopt;
    if (i < code.size() && (code[i] == 'E' || code[i] == 'e')) {
        if (i + 1 >= code.size() || (code[i + 1] != '+' && code[i + 1] != '-'))
            return std::nullopt;
        c.scientific = true;
        c.plusSign = code[i + 1] == '+';
        for (i += 2; i < code.size() && code[i] == '0'; ++i)
            ++c.exponentDigits;
        // One digit before the point: other widths mean engineering notation.
        if (c.exponentDigits == 0 || c.intZeros != 1 || c.intHashes != 0)
            return std::nullopt;
    }
    // Trailing characters such as commas or literal text reject the whole code.
    if (i != code.size())
        return std::nullopt;
    return c;
}

std::string general(double value)
{
    char buf[64];
    // At most 15 significant digits, with the exponent letter made upper-case. Example: 1e20 gives
    // "1E+20".
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string out(buf, r.ptr);
    std::replace(out.begin(), out.end(), 'e', 'E');
    return out;
}

} // namespace

std::optional<std::string> FormatNumberWith(double value, std::string_view code)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (code.empty() || code == "General" || code == "GENERAL" || code == "general")
        return general(value);
    const std::optional<Code> c = parseCode(code);
    if (!c)
        return std::nullopt;
    const double magnitude = std::fabs(value);
    char buf[400];
    // signbit puts "-" even before negative zero.
    std::string out = std::signbit(value) ? "-" : "";
    if (c->scientific) {
        // Example: 17665000 with 4 decimals gives "1.7665e+07", so the mantissa is "1.7665" and
        // the exponent 7.
        const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, c->decimals);
        const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
        const size_t e = s.find('e');
        out += s.substr(0, e);
        // A code such as "0.E+00" keeps its point, which to_chars does not write for 0 decimals.
        if (c->point && c->decimals == 0)
            out += '.';
        const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
        out += 'E';
        // A negative exponent always shows its "-"; a positive one shows "+" only for codes with
        // "E+".
        if (exponent < 0)
            out += '-';
        else if (c->plusSign)
            out += '+';
        const std::string digits = std::to_string(std::abs(exponent));
        // Pads the exponent to the code's width: 7 with "00" gives "07".
        out += std::string(static_cast<size_t>(std::max(0, c->exponentDigits - static_cast<int>(digits.size()))), '0');
        out += digits;
        return out;
    }
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, c->decimals);
    if (r.ec != std::errc())
        return std::nullopt;
    const std::string_view s(buf, static_cast<size_t>(r.ptr - buf));
    const size_t dot = s.find('.');
    std::string whole(s.substr(0, dot));
    // A code with no "0" before the point drops a lone zero: 0.5 through "#.0" gives ".5".
    if (whole == "0" && c->intZeros == 0)
        whole.clear();
    // Pads with leading zeros: 5 through "000" gives "005".
    if (static_cast<int>(whole.size()) < c->intZeros)
        whole.insert(0, static_cast<size_t>(c->intZeros) - whole.size(), '0');
    out += whole;
    if (c->point)
        out += '.';
    if (dot != std::string_view::npos)
        out += s.substr(dot + 1);
    return out;
}

std::string NumberFormatFor(std::string_view text)
{
    const std::optional<double> value = ParseNumber(text);
    // The text has to be something ParseNumber accepts.
    if (!value || text.empty())
        return {};
    size_t i = text.front() == '-' ? 1 : 0;
    const size_t whole = digitRun(text, i);
    i += whole;
    const bool point = i < text.size() && text[i] == '.';
    size_t decimals = 0;
    if (point) {
        decimals = digitRun(text, i + 1);
        i += 1 + decimals;
    }
    // A single "0" shows a whole part of any length, since to_chars never adds leading zeros; "#"
    // is used when no digit precedes the point, as in ".5".
    std::string code = whole == 0 ? "#" : "0";
    if (point)
        code += "." + std::string(decimals, '0');
    if (i < text.size() && text[i] == 'E') {
        const char sign = i + 1 < text.size() ? text[i + 1] : '\0';
        const size_t at = sign == '+' || sign == '-' ? i + 2 : i + 1;
        // An exponent written with no sign gets "E-", which shows a sign only when the exponent is
        // negative; a written sign gets "E+". Example: "1.7665E+07" gives "0.0000E+00".
        code += sign == '\0' || isDigit(sign) ? "E-" : "E+";
        code += std::string(digitRun(text, at), '0');
    }
    // Whatever the code cannot show (a "+" sign, leading zeros, "e") is found here.
    const std::optional<std::string> shown = FormatNumberWith(*value, code);
    // The round trip rejects what the code cannot reproduce: "007" gives code "0", which shows
    // "7", so the result is "".
    return shown && *shown == text ? code : std::string();
}

std::string_view BuiltinNumberFormat(int id)
{
    // Codes 3, 4 and 48 are ones FormatNumberWith gives nothing for, because of the thousands
    // separators and the three-digit integer part.
    switch (id) {
    case 0:
        return "General";
    case 1:
        return "0";
    case 2:
        return "0.00";
    case 3:
        return "#,##0";
    case 4:
        return "#,##0.00";
    case 11:
        return "0.00E+00";
    case 48:
        return "##0.0E+0";
    default:
        return {};
    }
}

} // namespace caldera
