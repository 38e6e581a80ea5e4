#pragma once

#include "datatable/precisionoptions.h"

#include <array>
#include <string>
#include <string_view>

namespace caldera {

class DataTable;
class Prompter;
class PrecisionStore;

inline constexpr std::string_view kExamplePrefix = "Example:  ";
// The example line of the precision frame: 1 + 10^-decimal under the options.
[[nodiscard]] std::string PrecisionExample(const PrecisionOptions& options);
// The caption of the one-column dialog: "Precision for column " + heading,
// or the column number when the heading is blank.
[[nodiscard]] std::string ColumnPrecisionCaption(const DataTable& table, int col);

// One-column precision, before the dialog: refuses an empty table ("Data Table
// is empty"), derives the column and makes the result the working record.
bool PrepareColumnPrecision(DataTable& table, int col, PrecisionStore& store, Prompter& prompter);
// FormatNumber, except that a nonzero value the fixed format would round to
// zero is written in E form.
[[nodiscard]] std::string ReformatValue(const PrecisionOptions& options, double value);
// After "OK" with a change: every non-empty cell of the column rewritten
// under `options`; a cell that does not convert stays as it is.
void ReformatColumn(DataTable& table, int col, const PrecisionOptions& options);

// Table precision, before the dialog: every column derived into its record
// (and kept as derived). False (nothing to show) on an empty table.
bool PrepareTablePrecision(const DataTable& table, PrecisionStore& store);
// After "OK": the columns whose record differs from the derived one are
// rewritten under it. A column with a cell that does not convert is reported
// and left wholly unchanged (false); the other columns are still rewritten.
bool ReformatTable(DataTable& table, const PrecisionStore& store, Prompter& prompter);

} // namespace caldera
