#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class Prompter;

// Whether a heading code is in the heading dictionary (Dictionary024).
using HeadingKnown = std::function<bool(std::string_view code)>;

// The heading of a heading list text: the part before " - " (trimmed,
// upper-cased) or the whole text upper-cased. A typed heading that is not
// known gives "Code doesn't exist" when `reportPicked` is off only for typed
// texts; with `reportPicked` any unknown heading is reported. Empty result:
// refused.
[[nodiscard]] std::optional<std::string> ValidateHeading(std::string_view text, const HeadingKnown& known,
                                                         Prompter& prompter, bool reportPicked = false);

inline constexpr const char* kCodeDoesntExist = "Code doesn't exist";
inline constexpr const char* kCodeIsntDefined = "Code isn't defined";
inline constexpr const char* kReactionFieldsNotDetermined = "Reaction fields are not determined";

} // namespace caldera
