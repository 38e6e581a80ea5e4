#pragma once

#include "tools/checkreport.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class CodeDictionary;

// Records first..last (1-based); empty when first is 0.
struct RecordRange {
    int first = 0;
    int last = 0;
    [[nodiscard]] bool empty() const { return first == 0; }
};

// The entry the caret line stands in: from its ENTRY record to its ENDENTRY (or
// to the record before the next ENTRY, TRANS or ENDTRANS). Before the first
// entry the first one; after an entry's end the entry above. Empty when the
// text has no ENTRY record.
[[nodiscard]] RecordRange EntryAround(const std::vector<std::string_view>& records, int caretLine);

// Checks the entry under the caret with the built-in checker, as if it stood
// alone in a TRANS file, and returns its findings on the lines of `text`, in
// line and column order. A finding about the missing end of the entry goes to
// its last record. `range` receives the entry checked.
[[nodiscard]] std::vector<CheckFinding> CheckEntryAround(std::string_view text, int caretLine,
                                                         const CodeDictionary* dict, RecordRange* range = nullptr);

// A snapshot of a document for the checker thread.
struct LiveCheckJob {
    std::uint64_t document = 0;
    std::uint64_t generation = 0;  // the document's edit count when the text was taken
    std::string text;
    int caretLine = 1;
};

struct LiveCheckResult {
    std::uint64_t document = 0;
    std::uint64_t generation = 0;
    RecordRange entry;
    std::vector<CheckFinding> findings;
};

[[nodiscard]] LiveCheckResult RunLiveCheck(const LiveCheckJob& job, const CodeDictionary* dict);

struct FindingCounts {
    int errors = 0;
    int warnings = 0;
};
[[nodiscard]] FindingCounts CountFindings(const std::vector<CheckFinding>& findings);

// The finding F8 (forward) or Shift+F8 goes to from the caret: the next one
// after (line, column), or the last one before it, wrapping round. Findings are
// in line and column order; -1 when there are none.
[[nodiscard]] int NextFinding(const std::vector<CheckFinding>& findings, int line, int column, bool forward);

// The column a finding marks first (1 when it marks no columns).
[[nodiscard]] inline int FindingColumn(const CheckFinding& f) { return f.firstColumn > 0 ? f.firstColumn : 1; }

} // namespace caldera
