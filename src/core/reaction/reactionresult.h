#pragma once

#include "keywords/composerregistry.h"

#include <string>
#include <vector>

namespace caldera {

// What a REACTION composer hands to the insertion path on OK: its lines, one
// record each (pointer lines with the pointer in column 11, every other line
// from column 12, nothing joined), and its pointer switch for the window.
[[nodiscard]] ComposerResult ReactionResult(std::vector<std::string> lines, bool pointerSwitch, Placement placement);

// The refusal of the multi-row composer's OK.
inline constexpr const char* kReactionFieldsNotDetermined = "Reaction fields are not determined";

} // namespace caldera
