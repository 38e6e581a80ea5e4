#pragma once

#include "edit/keywordplacement.h"

#include <optional>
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

// The request EDIT opens the composer of keyword block `block` with: its
// text as the composer's frame shows it, the pointer flag of column 11.
// Nothing when EDIT is not provided for the keyword.
[[nodiscard]] std::optional<ComposerRequest> KeywordEditRequest(const TextDocument& doc, std::string_view keyword,
                                                                const LineRange& block);
// The request EDIT opens the table of subentry `s`'s COMMON (`common`) or DATA
// section with; an empty section gives no text.
[[nodiscard]] ComposerRequest SectionEditRequest(const TextDocument& doc, const SubentStructure& s, bool common);

// The records OK writes for an edited keyword block: the composer's finished
// records, or its lines laid out by the record writer with the options the
// insertion path adds (pointer request, AUTHOR rules, "No Title").
[[nodiscard]] std::vector<std::string> EditedKeywordRecords(const std::string& keyword, const ComposerResult& result,
                                                            const KeywordSession& session);

// Whether a confirmed composer hands back exactly what EDIT loaded: the same
// text in the regime it opened with, or the same finished records. OK then
// writes nothing.
[[nodiscard]] bool KeepsEditedText(const ComposerRequest& request, const ComposerResult& result);

inline constexpr const char* kEditNotProvided = "Edit is not provided for this keyword";

} // namespace caldera
