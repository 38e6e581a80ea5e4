#pragma once

#include "keywords/composertable.h"

#include <string>
#include <vector>

namespace caldera {

class Prompter;

// True when a keyword text holds anything but blanks.
[[nodiscard]] bool HasText(const std::vector<std::string>& lines);

// OK of a generic composer: an empty text frame gives the dialog's error ("Code
// is not defined", "Code doesn't exist", "Information is not defined") and the
// dialog stays open. Returns whether OK may close the dialog.
[[nodiscard]] bool ComposerOkAllowed(ComposerKind kind, const std::vector<std::string>& lines, Prompter& prompter);

// Closing any other way: with the placement group visible and text in the
// frame, "Close without adding?"; Yes closes. Returns whether the dialog may close.
[[nodiscard]] bool ComposerMayClose(bool placementVisible, bool hasText, Prompter& prompter);

} // namespace caldera
