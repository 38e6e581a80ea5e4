#pragma once

#include "entry/analysis.h"

#include <string>
#include <vector>

namespace caldera {

class Prompter;
class TextDocument;

// Where "End of File" puts a new subentry: before the last ENDENTRY record
// (trailing blank lines do not count); without one, after the last non-blank
// record. The result is the line the new records go before.
[[nodiscard]] int EndOfFileLine(const TextDocument& doc);

// Where a new SUBENT 001 goes.
struct Subent001Target {
    bool cancelled = false;
    int before = 1;     // the skeleton is inserted before this line
    int replaceCount = 0; // lines of the old SUBENT 001 the skeleton replaces
};

// A document of fewer than two lines: at its end. With a SUBENT 001 the user
// chooses in "Input Mode": replace it or add after it (cancel: nothing). Any
// other document: before its first subentry, or at the end of file.
[[nodiscard]] Subent001Target Subent001Placement(const TextDocument& doc, const EntryAnalysis& a, Prompter& prompter);

// The two numbers "New SUBENTRY" proposes and where each one inserts.
struct DataSubentProposal {
    bool afterCurrentEnabled = false; // there is a current subentry
    int afterCurrentNumber = 0;
    int afterCurrentLine = 0;         // line after the current subentry's last line
    int endOfFileNumber = 2;
    int endOfFileLine = 1;
};

// Proposals for a caret on `caretLine`: the current subentry is the one that
// holds the caret or, between subentries, the last one above it.
[[nodiscard]] DataSubentProposal ProposeDataSubent(const TextDocument& doc, const EntryAnalysis& a, int caretLine);

// The ENDENTRY closing the entry around `line` gets the entry's count of
// SUBENT and NOSUBENT records as N1, unless its N1 is blank.
void RecountEndEntry(TextDocument& doc, int line);

// Inserts (or replaces `replaceCount` lines by) the records before line
// `before` as one undo step, with the entry's ENDENTRY count kept true; the
// caret goes to the first new record.
void InsertSkeleton(TextDocument& doc, int before, int replaceCount, const std::vector<std::string>& records);

} // namespace caldera
