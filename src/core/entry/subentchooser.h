#pragma once

#include "entry/analysis.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace caldera {

// The check-list dialog that picks subentries: a caption and the
// subaccession numbers in document order; returns the indexes of the checked
// items, or nothing for Cancel.
using SubentChooser =
    std::function<std::optional<std::vector<int>>(const std::string& caption, const std::vector<std::string>& items)>;

inline constexpr const char* kFlagChooserCaption = "Select SUBENT Lines for Alteration Flag";
inline constexpr const char* kHistoryChooserCaption = "Select Subentries for A Code of HISTORY";
inline constexpr const char* kSelectSubentry = "Select SUBENTRY in file";

class Prompter;

// The subentry that holds the caret (subentry problems are reported); without
// one, "Select SUBENTRY in file" is shown and nothing is returned.
[[nodiscard]] std::optional<int> CurrentSubentIndex(const EntryAnalysis& a, int caretLine, Prompter& prompter);
// The subentries the user checks in the chooser; nothing for Cancel.
[[nodiscard]] std::optional<std::vector<int>> PickSubents(const EntryAnalysis& a, const SubentChooser& chooser,
                                                          const std::string& caption);
[[nodiscard]] std::vector<int> AllSubents(const EntryAnalysis& a);

} // namespace caldera
