#pragma once

#include <string_view>

namespace caldera {

class DataTable;
class Prompter;
class TextDocument;
struct SubentStructure;

inline constexpr std::string_view kSortCompletedText = "Sorting is completed. Don't forget to save results.";
inline constexpr std::string_view kReplaceSourceText = "Replace source table?";

// Sorts the data rows ascending by the numeric value of the primary key
// column; runs of rows with identical primary key texts by the secondary key;
// runs with identical primary and secondary texts by the last key. Keys are
// columns 1..N, 0 for none (a secondary key needs a primary one, the last key
// a secondary one). Every key cell is read before any row moves: a cell that
// does not convert is reported and the table stays as it was. Stable.
bool SortRows(DataTable& table, int primary, int secondary, int last, Prompter& prompter);

// The "Save" of the sort dialog: after "Replace source table?", data row i of
// the table replaces the records of row i of the subentry's DATA section, for
// the rows the section has; each value in its 11 columns, an empty cell as
// blanks. One undo step, one replacement.
bool WriteSortedRows(TextDocument& doc, const SubentStructure& subent, const DataTable& table, Prompter& prompter);

} // namespace caldera
