#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

// Spreadsheet number formats that keep a table's numbers as they were
// written: a numeric cell carries the value, its format the digits shown
// ("5.0" is 5 shown through "0.0", "1.7665E+07" is 17665000 through
// "0.0000E+00").

// The format code that shows the number `text` exactly as written; "" when
// none does (not a plain number, a "+" sign, leading zeros, a lower-case "e").
[[nodiscard]] std::string NumberFormatFor(std::string_view text);

// `value` shown through a format code: "General" (at most 15 significant
// digits), fixed codes such as "0", "0.", "0.00", "#.00" and scientific ones
// such as "0.00E+00", "0.0E-0". Nothing for other codes (literal text,
// thousands separators, sections, engineering notation).
[[nodiscard]] std::optional<std::string> FormatNumberWith(double value, std::string_view code);

// The code of a built-in format id of the spreadsheet format; "" for ids
// that are not built in or not numeric.
[[nodiscard]] std::string_view BuiltinNumberFormat(int id);

} // namespace caldera
