#pragma once

#include "tools/checkreport.h"

#include <QString>

#include <vector>

namespace caldera {

class ExforEditor;

// The live findings drawn in an editor: a marker in the margin beside each
// record with a finding and an underline under the columns it names (the whole
// record when it names none); errors red, warnings amber.
namespace livemarks {

inline constexpr int kErrorMarker = 11;
inline constexpr int kWarningMarker = 12;
inline constexpr int kErrorIndicator = 20;
inline constexpr int kWarningIndicator = 21;
inline constexpr int kMarginWidth = 14;

// Defines the markers and underlines; the marker margin is shown or not.
void prepare(ExforEditor& editor, bool marginShown);
void show(ExforEditor& editor, const std::vector<CheckFinding>& findings);
void clear(ExforEditor& editor);
// The messages of the findings on `line` (1-based), one a line, "" for none.
[[nodiscard]] QString messagesOn(const std::vector<CheckFinding>& findings, int line);

} // namespace livemarks

} // namespace caldera
