#pragma once

#include "entry/entrycontext.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace caldera {

// What a structure-tree node stands for when it is deleted.
enum class DeleteKind { None, Subent, Data, Bib, Common, Keyword };

[[nodiscard]] DeleteKind DeleteKindOf(std::string_view nodeText);

// The "Confirm Deletion" dialog: its label and, for sections, the caption of
// the "Replace by" check box (checked at first).
struct DeleteQuestion {
    std::string label;
    std::string replaceCaption; // empty: the check box is hidden
};
// Returns nothing for Cancel, else the state of "Replace by".
using DeleteConfirm = std::function<std::optional<bool>(const DeleteQuestion&)>;

// Tree "Delete..." in ENTRY mode: removes the keyword block or section the
// node stands for, optionally replaced by its NO record, as one undo step.
// An empty node text means no node is selected. Returns whether the text changed.
bool DeleteEntryNode(EntryContext& ctx, std::string_view nodeText, int nodeLine, const DeleteConfirm& confirm);

// Tree "Delete..." in TRANS mode: an ENTRY node removes that entry.
bool DeleteTransNode(EntryContext& ctx, std::string_view nodeText, int nodeLine);

} // namespace caldera
