#pragma once

#include "keywords/composerregistry.h"

#include <optional>
#include <string_view>
#include <vector>

namespace caldera {

// What the decay, half-life, monitor, detection, level and heading composers
// hand over on OK: the lines (closed with ")" when `closeOpen` and the text
// leaves a "(" open), the regime and the pointer request.
[[nodiscard]] ComposerResult PieceComposerResult(std::vector<std::string> lines, bool userFormat, bool pointerMode,
                                                 Placement placement, bool closeOpen);

// How a piece composer treats its text on OK: whether an open "(" is closed,
// and whether it has the pointer switch that follows the window's flag.
struct PieceComposerRules {
    bool closeOpen = false;
    bool pointerSwitch = false;
};
// The rules of the piece composer of a keyword; nothing for other keywords.
[[nodiscard]] std::optional<PieceComposerRules> FindPieceComposerRules(std::string_view keyword);

// The regime an EDIT starts in: "User's Format" when "Compress" would lay the
// loaded block out differently.
[[nodiscard]] bool EditStartsInUserFormat(const ComposerRequest& request, bool pointerMode);

} // namespace caldera
