/*
 * Enables EXP-YEAR's "New Record" from four trimmed characters and wraps the first four in
 * parentheses, so " 1985x" gives "(1985)".
 */
#include "keywords/expyear.h"

#include "entry/record.h"

namespace caldera {

namespace {
constexpr std::size_t kYearLength = 4;
}

bool ExpYearEnabled(std::string_view typed)
{
    return Trim(typed).size() >= kYearLength;
}

std::optional<std::string> ExpYearLine(std::string_view typed)
{
    if (!ExpYearEnabled(typed))
        return std::nullopt;
    return "(" + std::string(Trim(typed).substr(0, kYearLength)) + ")";
}

} // namespace caldera
