#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera::test {

// One finding as a result file writes it: what the agreement with the NRDC
// checker is judged on.
struct ErrFinding {
    int pass = 0;           // 1 labels and counts, 2 contents
    bool error = true;      // "  **" or "  ??  WARNING"
    std::string message;    // as written, trailing blanks dropped
    std::string unit;       // accession and subentry (columns 74-81), when given
    std::string record;     // columns 1-66 of the record, trailing blanks dropped; empty for none
    std::string marks;      // record columns under "^", e.g. "22-24,45-46"

    [[nodiscard]] std::string describe() const;
    friend bool operator==(const ErrFinding&, const ErrFinding&) = default;
    friend auto operator<=>(const ErrFinding&, const ErrFinding&) = default;
};

struct ErrFile {
    std::vector<ErrFinding> findings;
    bool stopped = false;   // "*** MAJOR ERRORS FOUND ***": the checker gave up there
    // The "Tape statistics" lines other than the findings' counts, e.g.
    // "records 125", "new data subentries 7".
    std::vector<std::string> statistics;
};

// Reads a result file. Several findings on one record share one record line and
// one line of marks (the messages come first); a finding without a record
// (a data table, a lost position) stands alone.
[[nodiscard]] ErrFile ParseErrFile(std::string_view text);

// The findings of one side that the other lacks (multiset difference).
[[nodiscard]] std::vector<ErrFinding> FindingsNotIn(const std::vector<ErrFinding>& side,
                                                    const std::vector<ErrFinding>& other);

} // namespace caldera::test
