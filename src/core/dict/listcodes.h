#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// The code a list line stands for: the part before the first " - ", trimmed;
// a line without " - " is taken whole, trimmed and upper-cased.
[[nodiscard]] std::string ListTextCode(std::string_view text);

// The codes of the lines, in their order, joined by ","; lines that give no
// code are left out.
[[nodiscard]] std::string JoinListCodes(const std::vector<std::string>& texts);

// The texts that contain `find`, compared in upper case, in their order. An
// empty `find` matches nothing.
[[nodiscard]] std::vector<std::string> MatchingTexts(const std::vector<std::string>& texts, std::string_view find);

} // namespace caldera
