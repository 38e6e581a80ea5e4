#pragma once

#include "keywords/composerregistry.h"
#include "entry/entrycontext.h"
#include "entry/position.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// How a keyword action presets and enables the placement choices.
enum class PlacementRule {
    FirstOnly,        // TITLE, INSTITUTE, REFERENCE, HISTORY: SUBENT 001 only
    FirstOnlyAnyData, // AUTHOR: as FirstOnly, but the caret may stand in DATA
    Anywhere,         // EXP-YEAR and most keywords
    NotFirst,         // RESULT
    DataSection,      // ANG-SEC, EN-SEC, ...: never SUBENT 001, else End of File
    NotFirstOr001,    // DECAY-DATA
    CursorOr001,      // FLAG, HALF-LIFE
    Reaction,         // REACTION
    ReactionNew,      // the "REACTION (New)" button
};

// One row of the keyword table.
struct KeywordAction {
    std::string_view keyword;
    std::string_view action;   // action name; empty for the "REACTION (New)" button
    std::string_view caption;  // composer dialog caption (empty: the composer sets its own)
    PlacementRule rule;
    int variant = 0;
};

// Every keyword action in toolbar order of the table.
[[nodiscard]] const std::vector<KeywordAction>& KeywordActions();
[[nodiscard]] const KeywordAction* FindKeywordAction(std::string_view action);

// Preset and enabled choices for a rule at a position; `first` tells whether
// the caret's subentry is SUBENT 001.
[[nodiscard]] PlacementChoices ChoicesFor(PlacementRule rule, const PositionFlags& flags, bool first);

// One keyword for the common insertion path.
struct KeywordInsert {
    std::string keyword;
    std::vector<std::string> lines;
    WriterOptions options;
    Placement placement = Placement::Cursor;
    LineRange editedBlock;             // ReplaceEdited: the block EDIT replaces
    bool replaceWithoutAsking = false; // EDIT of a one-line blank block
    // Finished records written instead of running the record writer.
    std::optional<std::vector<std::string>> records;
};

// The common insertion path: checks the target position, asks about an
// existing block (replace or add), positions the caret and writes the records
// there, as one undo step. Returns whether the text changed; a refusal or
// Cancel leaves it as it was. The caller refreshes the structure afterwards.
bool InsertKeyword(EntryContext& ctx, const KeywordSession& session, const KeywordInsert& insert);

// Keywords whose information belongs to SUBENT 001 only.
[[nodiscard]] bool IsFirstSubentKeyword(std::string_view keyword);

} // namespace caldera
