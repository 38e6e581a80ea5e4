/*
 * Turns a double into the text of one table field under a column's precision options. FormatNumber
 * takes the value's exact decimal digits once. It then writes either fixed-point text with a set
 * number of decimals or an E-format mantissa and exponent, and redoes a fixed text that is too
 * wide in E format. Both formats keep at most 11 significant digits, and the E format sheds
 * mantissa digits until the text fits the field width.
 */
#include "datatable/precisionoptions.h"

#include "entry/decimaldigits.h"
#include "entry/columns.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace caldera {

namespace {

// Fixed point beyond 11 significant digits writes zeros.
constexpr int kMaxSignificant = 11;
// A fixed text can never fit a field with more decimals than this; capping
// keeps absurd settings from building huge strings.
constexpr int kDecimalCap = 20;

std::string formatFixed(const DecimalDigits& exact, int decimals, bool eraseZero, double value)
{
    DecimalDigits d = exact;
    // Asks for exponent + 1 + decimals significant digits, capped at 11; for 123.456 with 2
    // decimals that is 2 + 1 + 2 = 5.
    d.roundToKeep(std::min(d.exponent + 1 + decimals, kMaxSignificant));
    std::string s = d.isZero() || !d.negative ? "" : "-";
    if (d.isZero()) {
        s += '0';
    } else if (d.exponent >= 0) {
        const size_t intDigits = static_cast<size_t>(d.exponent) + 1;
        std::string ip = d.digits.substr(0, std::min(intDigits, d.digits.size()));
        // Integer digits beyond those kept come back as zeros, so a large value keeps its
        // magnitude.
        ip.resize(intDigits, '0');
        s += ip;
    } else {
        s += '0';
    }
    if (decimals > 0) {
        std::string frac;
        if (!d.isZero()) {
            if (d.exponent >= 0) {
                const size_t intDigits = static_cast<size_t>(d.exponent) + 1;
                if (d.digits.size() > intDigits)
                    frac = d.digits.substr(intDigits);
            } else {
                // A value below 1 needs -exponent - 1 zeros after the point before its first
                // digit; 0.00123 has exponent -3, giving "00" then "123".
                frac.assign(static_cast<size_t>(-d.exponent - 1), '0');
                frac += d.digits;
            }
        }
        frac.resize(static_cast<size_t>(decimals), '0');
        s += '.';
        s += frac;
        if (eraseZero) {
            // With 3 decimals, "1.500" becomes "1.5" and "2.000" becomes "2."; a value equal to
            // 0.0 becomes "0".
            if (value == 0.0) {
                s.clear();
                s.push_back('0');
            } else {
                while (s.back() == '0')
                    s.pop_back();
            }
        }
    }
    // Every fixed text carries a point: 42 with 0 decimals reads "42.".
    if (s.find('.') == std::string::npos)
        s += '.';
    return s;
}

std::string mantissaAndExponent(const DecimalDigits& exact, int p, int expDigits)
{
    std::string m;
    int exp = 0;
    if (exact.isZero()) {
        m.assign(1, '0');
        if (p > 1)
            m += '.' + std::string(static_cast<size_t>(p - 1), '0');
    } else {
        DecimalDigits d = exact;
        d.roundToSignificant(p);
        exp = d.exponent;
        std::string digits = d.digits;
        digits.resize(static_cast<size_t>(p), '0');
        if (d.negative)
            m += '-';
        m += digits[0];
        if (p > 1) {
            m += '.';
            m.append(digits, 1);
        }
    }
    std::string e = std::to_string(std::abs(exp));
    if (static_cast<int>(e.size()) < expDigits)
        e.insert(0, static_cast<size_t>(expDigits) - e.size(), '0');
    return m + "E" + (exp < 0 ? "-" : "+") + e;
}

std::string formatFloating(const DecimalDigits& exact, int mean, int digitAfterE, bool eraseZero)
{
    int p = std::clamp(mean, 1, kMaxSignificant);
    const int expDigits = std::clamp(digitAfterE, kDigitAfterEMin, kDigitAfterEMax);
    std::string s = mantissaAndExponent(exact, p, expDigits);
    // Drops one mantissa digit per pass until the text fits or only one digit is left.
    while (s.size() > static_cast<size_t>(kFieldWidth) && p > 1)
        s = mantissaAndExponent(exact, --p, expDigits);
    if (eraseZero) {
        const size_t e = s.find('E');
        const size_t dot = s.find('.');
        // "1.500E+03" becomes "1.5E+03"; all-zero decimals leave the bare point, so "2.000E+03"
        // becomes "2.E+03".
        if (dot != std::string::npos && dot < e) {
            size_t end = e;
            while (end > dot + 1 && s[end - 1] == '0')
                --end;
            s.erase(end, e - end);
        }
    }
    return s;
}

} // namespace

PrecisionOptions ClampToDialogRanges(PrecisionOptions o)
{
    o.decimal = std::clamp(o.decimal, kDecimalMin, kDecimalMax);
    o.mean = std::clamp(o.mean, kMeanMin, kMeanMax);
    o.digitAfterE = std::clamp(o.digitAfterE, kDigitAfterEMin, kDigitAfterEMax);
    return o;
}

std::string FormatNumber(const PrecisionOptions& options, double value)
{
    if (!std::isfinite(value))
        return {};
    const DecimalDigits exact = DecimalDigits::fromDouble(value);
    if (options.floating)
        return formatFloating(exact, options.mean, options.digitAfterE, options.eraseZeroInExponent);
    // Capped at 20, not at the dialog's 9, so unclamped options still format.
    const int decimals = std::clamp(options.decimal, 0, kDecimalCap);
    std::string s = formatFixed(exact, decimals, options.eraseZero, value);
    // The E fallback asks for 11 significant digits and takes its mantissa-zero rule from the
    // fixed-format eraseZero.
    if (s.size() <= static_cast<size_t>(kFieldWidth))
        return s;
    // Too wide for a field: E format with as many digits as fit.
    return formatFloating(exact, kMaxSignificant, options.digitAfterE, options.eraseZero);
}

} // namespace caldera
