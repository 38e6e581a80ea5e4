#pragma once

#include <charconv>
#include <string>

namespace caldera {

// A double written as printf's "%.<precision>f", "%.<precision>g" or
// "%.<precision>e" would write it in the "C" locale: the decimal separator is
// "." whatever locale the desktop has set. Exponents come as "e".
[[nodiscard]] std::string FormatReal(double value, std::chars_format format, int precision);

// The same with "E" for the exponent ("%.<precision>G", "%.<precision>E").
[[nodiscard]] std::string FormatRealUpper(double value, std::chars_format format, int precision);

} // namespace caldera
