#pragma once

#include "entry/entrycontext.h"
#include "entry/subentchooser.h"

#include <string_view>
#include <vector>

namespace caldera {

// The commands of the "Code A to HISTORY" drop-down.
enum class HistoryCommand { Subent001, Current, Selected, All };

struct HistoryCommandSpec {
    HistoryCommand command;
    std::string_view action;
    std::string_view menuText;
};
[[nodiscard]] const std::vector<HistoryCommandSpec>& HistoryCommands();

// Adds "(" + today + "A)" to a subentry's HISTORY: a continuation record after
// the first HISTORY record, or a new HISTORY record before ENDBIB. Returns
// whether a line was inserted (a subentry without ENDBIB and HISTORY gets none).
bool AddHistoryA(TextDocument& doc, const SubentStructure& s);

// Runs one drop-down command as one undo step. Returns whether the text changed.
bool RunHistoryCommand(EntryContext& ctx, HistoryCommand command, const SubentChooser& chooser);

} // namespace caldera
