#pragma once

#include <array>
#include <string_view>

namespace caldera {

// A dictionary status flag with the word and description of the status question.
struct StatusFlagInfo {
    const char* flag;
    const char* word;
    const char* description;
};

extern const std::array<StatusFlagInfo, 7> StatusFlagTable;

// The entry for a (trimmed) statFlag, or nullptr when it is none of the seven.
[[nodiscard]] const StatusFlagInfo* FindStatusFlag(std::string_view flag);

} // namespace caldera
