#pragma once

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

inline constexpr const char* kFlagChooserCaption = "Select SUBENT Lines for Ateration  Flag";
inline constexpr const char* kHistoryChooserCaption = "Select Subentries for A Code of HISTORY";
inline constexpr const char* kSelectSubentry = "Select SUBENTRY in file";

} // namespace caldera
