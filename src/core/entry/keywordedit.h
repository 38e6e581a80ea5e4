#pragma once

#include "entry/keywordplacement.h"

#include <string>
#include <string_view>

namespace caldera {

// How EDIT opens the composer of a keyword.
enum class EditKind {
    FreeText, // label keyword + " :", caption in capitalised form + " Edit"
    Coded,    // coded composer with its dictionary, caption keyword + " Edit"
    Own,      // the keyword's own composer
    Title,    // written through the normal placement at the caret
    SupplInf, // the block is replaced by the new SUPPL-INF
};

struct KeywordEditSpec {
    std::string_view keyword;
    EditKind kind;
    std::string caption;
    int dictionary = 0;
    int variant = 0;
};

// The EDIT dispatch entry of a keyword; nullptr when EDIT is not provided.
[[nodiscard]] const KeywordEditSpec* FindEditSpec(std::string_view keyword);

// Opens the composer of a keyword action with the placement choices of the
// caret position and, on OK, inserts what it composed (one undo step).
// Returns whether the text changed. Without a registered composer nothing
// happens and false comes back.
bool OpenKeywordComposer(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers,
                         const KeywordAction& action, const PositionFlags& flags, bool first);
// The same with the position of the caret line computed now.
bool OpenKeywordComposer(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers,
                         const KeywordAction& action);

// EDIT in ENTRY mode: reopens the composer of the keyword (or COMMON / DATA
// section) under the caret, filled with its text, and replaces the block on
// OK. Returns whether the text changed.
bool EditAtCaret(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers);

inline constexpr const char* kEditNotProvided = "Edit is not provided for this keyword";

} // namespace caldera
