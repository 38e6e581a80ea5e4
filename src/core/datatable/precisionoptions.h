#pragma once

#include <cstdint>
#include <string>

namespace caldera {

// The number format of one table column; copied as a whole between the
// working, derived, per-column and default records.
struct PrecisionOptions {
    bool floating = false;            // E format; never persisted
    std::int32_t decimal = 5;         // fixed format: digits after the point
    bool eraseZero = true;            // fixed format: drop trailing zeros
    bool negativeSeen = false;        // scratch flag of the derivation, stored false
    double maxFixed = 999.0;          // persisted only
    double minFixed = 0.1;            // persisted only
    std::int32_t mean = 6;            // E format: significant digits of the mantissa
    bool eraseZeroInExponent = true;  // E format: drop trailing mantissa zeros
    std::int32_t digitAfterE = 2;     // E format: least number of exponent digits

    friend bool operator==(const PrecisionOptions&, const PrecisionOptions&) = default;
};

// Ranges of the precision dialog's up-downs; derived options are clamped to
// them and FormatNumber never works outside them.
inline constexpr int kDecimalMin = 0, kDecimalMax = 9;
inline constexpr int kMeanMin = 1, kMeanMax = 7;
inline constexpr int kDigitAfterEMin = 1, kDigitAfterEMax = 7;

// Clamps the digit counts to the dialog ranges.
[[nodiscard]] PrecisionOptions ClampToDialogRanges(PrecisionOptions o);

// The field text of `value` under `options`, never longer than 11 characters.
// A fixed-format text that would not fit is written in E format instead.
// Non-finite values give an empty text.
[[nodiscard]] std::string FormatNumber(const PrecisionOptions& options, double value);

} // namespace caldera
