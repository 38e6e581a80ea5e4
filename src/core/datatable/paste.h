#pragma once

#include "datatable/validation.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class Prompter;

enum class Separator { Space, Tab, Comma, Semicolon, Other };
inline constexpr std::string_view kFieldsBeyondLimitText =
    "Fields beyond column 18 were left out: a data table has at most 18 columns";
// The same for a table of another limit (a SUPPL-INF table has 4 columns).
[[nodiscard]] std::string FieldsBeyondLimitText(int limit);

// The pieces of a line: leading blanks and tabs removed; with the blank
// separator tabs become blanks and runs of blanks one; then cut at every
// separator, each piece trimmed.
[[nodiscard]] std::vector<std::string> SplitFields(std::string_view line, Separator separator,
                                                   std::string_view other = {});

// What SplitLine and the paste leave behind: whether a stop was asked and
// whether fields beyond the 18th column were dropped.
struct SplitResult {
    bool stop = false;
    bool truncated = false;
};
// Puts the pieces of `line` into data row `row` from column `startColumn` on,
// appending untitled columns as needed (never beyond the table's limit); each non-empty piece
// passes CheckIncomingValue and every piece is stored normalised.
SplitResult SplitLine(DataTable& table, std::string_view line, Separator separator, std::string_view other, int row,
                      int startColumn, const CorrectionDialog& dialog, Prompter& prompter);

struct PasteOptions {
    Separator separator = Separator::Space;
    std::string otherSeparator;
    int startColumn = 1;
    int startRow = 1;       // data row
    bool addToEnd = false;
    bool insertRows = true; // "Insert New Rows"; false: "Replace Rows"
};

// Pastes the lines of `text` (blank lines skipped) into the table.
bool PasteText(DataTable& table, std::string_view text, const PasteOptions& options, const CorrectionDialog& dialog,
               Prompter& prompter);

} // namespace caldera
