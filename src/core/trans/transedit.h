#pragma once

#include "entry/analysis.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;
class TextDocument;

// Index of the entry whose ENTRY-to-ENDENTRY range holds the line, -1 when
// none does.
[[nodiscard]] int CurrentTransEntry(const TransAnalysis& a, int line);
// Index of the first entry whose trimmed columns 12-22 equal the number, -1.
[[nodiscard]] int FindTransEntry(const TransAnalysis& a, std::string_view number);

enum class AddPosition { AfterCurrent, BeforeCurrent, EndOfTrans };

// "Add Position in TRANS": the place of new entries relative to the current
// entry (its number in the texts when given). Without a current entry only
// "End of TRANS" is offered. Nothing for Cancel.
[[nodiscard]] std::optional<AddPosition> AskAddPosition(Prompter& prompter, const TransEntry* current,
                                                        bool withNumber);

// The line new records go before: after the current entry's ENDENTRY, at its
// ENTRY record, or at ENDTRANS; without ENDTRANS after the last record.
[[nodiscard]] int InsertionLine(const TextDocument& doc, const TransAnalysis& a, int current, AddPosition where);

// "Add Entry": the records of each file inserted at `line`, one file after
// the other, as one undo step. A file that cannot be read gives "Error Of
// ENTRY add " + path, a file that is not text the refusal of Open; the files
// after either are skipped; what was inserted
// stays. Returns the number of files handled (the failed one included).
int AddEntryFiles(TextDocument& doc, int line, const std::vector<std::string>& paths, Prompter& prompter);

// "Add to TRANS": the records of an entry put into the TRANS document. When
// the TRANS holds an entry with the same number it asks "File " + identifier
// + " contains ENTRY " + number + ". Delete old version?" (Yes replaces the old
// entry, No adds after it); otherwise the place is asked with AskAddPosition
// relative to the entry holding the TRANS caret. One undo step. Returns the
// first inserted line, nothing when cancelled.
[[nodiscard]] std::optional<int> AddEntryToTrans(TextDocument& trans, const TransAnalysis& a,
                                                 std::string_view entryNumber,
                                                 const std::vector<std::string>& records, Prompter& prompter);

// The records of one entry of the TRANS document, each ended by the
// document's line end.
[[nodiscard]] std::string TransEntryText(const TextDocument& doc, const TransEntry& e);

// Where a taken-out entry goes: folder / (number + "_Trns.EXF"). Nothing when
// the number is no accession number, so text from the file never names a path
// outside the folder.
[[nodiscard]] std::optional<std::string> TakeOutPath(const std::string& folder, std::string_view entryNumber);

// What taking out does with the file: open in tab openIndex (its text is
// replaced when replaceOpen), or a new file written at path.
struct TakeOutPlan {
    std::string path;
    int openIndex = -1;
    bool replaceOpen = false;
};
// The questions before an entry is taken out: an invalid number gives the
// error "Error in ENTRY number"; a file open in a tab asks "File ... is
// already opened. Replace its context?"; an existing file that is not open
// asks "File ... exists. Replace it?" (No stops). Nothing when it stops.
[[nodiscard]] std::optional<TakeOutPlan> PlanTakeOut(const std::string& folder, std::string_view entryNumber,
                                                     const std::function<int(const std::string&)>& openIndexOf,
                                                     Prompter& prompter);

} // namespace caldera
