#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

// EXP-YEAR "New Record" is enabled from four characters on (trimmed).
[[nodiscard]] bool ExpYearEnabled(std::string_view typed);
// The line «(1985)» of a typed year, cut to four characters and not checked
// further; nothing when "New Record" would be disabled.
[[nodiscard]] std::optional<std::string> ExpYearLine(std::string_view typed);

} // namespace caldera
