#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

// Text <-> number conversions of the data tables. Everything uses "." as the
// decimal separator whatever the locale: no function here consults it.

// Optional sign, digits, optional point and digits, optional exponent ("E" or
// "e", optional sign, digits); blanks around are ignored. "15." and "1.E-3" are
// numbers. Empty for anything else, including values out of the double range.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);
// The message of a text that ParseNumber refuses.
[[nodiscard]] std::string ConversionErrorText(std::string_view text);

// Trimmed; a non-empty text without "." gets one before its first "E" (1E-3 ->
// 1.E-3) or at its end (15 -> 15.).
[[nodiscard]] std::string NormalizeCellText(std::string_view text);

// Field k (1..6) of a COMMON/DATA record, trimmed, with the EXFOR exponent forms
// (1.5-3, "1.5 -3", "1.5E -3") turned into E notation.
[[nodiscard]] std::string ReadExforNumber(std::string_view line, int k);
// The same conversion on a field text already cut out.
[[nodiscard]] std::string ExforToENotation(std::string_view field);

// The 11 columns of a data field holding `text`, right-justified. A number that
// does not fit is re-encoded without changing its value (compact EXFOR form
// -1.23456-10, point moved, trailing mantissa zeros dropped) and only when no
// such form fits is it rounded to the digits that fit. Other over-long texts
// are cut to 11 characters.
[[nodiscard]] std::string EncodeNumericField(std::string_view text);
// The field text without the padding: what EncodeNumericField right-justifies.
[[nodiscard]] std::string FitNumberText(std::string_view text);

} // namespace caldera
