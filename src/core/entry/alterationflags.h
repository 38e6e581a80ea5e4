#pragma once

#include "entry/analysis.h"
#include "entry/entrycontext.h"
#include "entry/subentchooser.h"

#include <string_view>
#include <vector>

namespace caldera {

// The commands of the "Alteration Flag C" and "Alteration Flag I" drop-downs.
enum class FlagCommand { CEntry, CSubent001, CCurrent, CSelected, CAll, ICurrent, ISelected };

struct FlagCommandSpec {
    FlagCommand command;
    std::string_view action;
    std::string_view menuText;
};
[[nodiscard]] const std::vector<FlagCommandSpec>& FlagCommands();

// Rewrites a subentry's SUBENT (or NOSUBENT) record with flag F in column 11
// and today's date; columns 34-79 of the old record stay; column 80 gets F
// when `flagIn80`, else a blank.
void FlagSubentRecord(TextDocument& doc, const SubentStructure& s, char flag, bool flagIn80);
// The same for the ENTRY record with "C"; nothing without an ENTRY record.
void FlagEntryRecord(TextDocument& doc, const EntryAnalysis& analysis, bool flagIn80);

// Runs one drop-down command as one undo step, keeping the caret. `flagIn80`
// is the setting "Input C Symbol in 80th position". Returns whether the text
// changed.
bool RunFlagCommand(EntryContext& ctx, FlagCommand command, bool flagIn80, const SubentChooser& chooser);

} // namespace caldera
