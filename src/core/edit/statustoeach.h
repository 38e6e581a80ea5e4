#pragma once

#include "entry/analysis.h"
#include "entry/entrycontext.h"

#include <functional>
#include <string>
#include <vector>

namespace caldera {

// One grid row of "Add STATUS to Each SUBENT with DATA".
struct StatusRow {
    int subentIndex = -1;      // into the analysis' subentries
    std::string subaccession;  // "SUBENTRY"
    std::string code;          // "CODE": "TABLE" or "CURVE"
    std::string number;        // "#TABLE (FIG.)"
};

// The dialog's contents: filled from the entry, edited by the user.
struct StatusForm {
    std::string author;
    std::string reference;               // the "Reference:" edit or the chosen list item
    std::vector<std::string> references; // non-empty: "Reference:" is a drop-down list
    std::vector<StatusRow> rows;
};

// Author, reference(s) and one row per subentry after the first.
[[nodiscard]] StatusForm PrepareStatusForm(const TextDocument& doc, const EntryAnalysis& analysis);

// "(" + code + ",," + author + "," + reference + ") " and, with a number,
// "Table"/"Figure" ("s" for several) and the number.
[[nodiscard]] std::string StatusText(const std::string& code, const std::string& author,
                                     const std::string& reference, const std::string& number);

// Writes each row's STATUS: replaces a STATUS that names TABLE or CURVE (or
// the code), continues one that does not, adds one before ENDBIB otherwise.
// One undo step; the analysis must be of the document as it is.
bool ApplyStatusForm(EntryContext& ctx, const EntryAnalysis& analysis, const StatusForm& form);

// The dialog: edits the form and returns false for Cancel.
using StatusDialog = std::function<bool(StatusForm&)>;

// "STATUS to Each SUBENT": analyse, ask, write. Returns whether the text changed.
bool RunStatusToEach(EntryContext& ctx, const StatusDialog& dialog);

} // namespace caldera
