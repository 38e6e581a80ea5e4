#pragma once

#include "entry/composerregistry.h"

#include <string_view>
#include <vector>

namespace caldera {

// What the decay, half-life, monitor, detection, level and heading composers
// hand over on OK: the lines (closed with ")" when `closeOpen` and the text
// leaves a "(" open), the regime and the pointer request.
[[nodiscard]] ComposerResult PieceComposerResult(std::vector<std::string> lines, bool userFormat, bool pointerMode,
                                                 Placement placement, bool closeOpen);

// The regime an EDIT starts in: "User's Format" when "Compress" would lay the
// loaded block out differently.
[[nodiscard]] bool EditStartsInUserFormat(const ComposerRequest& request, bool pointerMode);

} // namespace caldera
