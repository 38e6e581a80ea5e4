#pragma once

#include <string>
#include <string_view>

namespace caldera {

class DataTable;
class Prompter;

inline constexpr std::string_view kTableEmptyText = "Data Table is empty";
inline constexpr std::string_view kMovingUpForbiddenText = "Moving up is forbidden";
inline constexpr std::string_view kMovingDownForbiddenText = "Moving down is forbidden";
inline constexpr std::string_view kLeftShiftText = "Left shift is impossible";
inline constexpr std::string_view kRightShiftText = "Right shift is impossible";
inline constexpr std::string_view kClearAllDataText = "Clear all numeric data?";
inline constexpr std::string_view kClearTableText = "Clear data table?";
inline constexpr std::string_view kNotEnoughAssignmentText = "Not enough parameters for assignment";
inline constexpr std::string_view kErrorConstantText = "Error constant value";
inline constexpr std::string_view kErrorAssignmentText = "Error in assignment";

// "Total column number should be less than 18"
[[nodiscard]] std::string ColumnLimitText();
// "This row " + grid row + " cannot be copied"
[[nodiscard]] std::string RowCannotBeCopiedText(int gridRow);
// "Clear data in column " + heading
[[nodiscard]] std::string ClearColumnText(std::string_view heading);

// The row and column commands of the table editors. Each takes the undo copy
// before it changes anything, marks the table modified, and returns whether
// the table changed; refusals go through the prompter. Rows are data rows
// (1-based) unless named grid rows, columns 1..N.

// The most rows Add Rows, Insert Rows and Copy Row make at once; a larger
// count changes nothing.
inline constexpr int kMaxRowsAtOnce = 1000;

// Appends `count` blank rows; `cursorRow` gets the first new one.
bool AddRows(DataTable& table, int count, int* cursorRow = nullptr);
// Inserts `count` blank rows at `row` (it and those below move down).
bool InsertRows(DataTable& table, int row, int count);
// Inserts `count` copies of grid row `gridRow` after it; `cursorRow` gets the last copy.
bool CopyRow(DataTable& table, int gridRow, int count, Prompter& prompter, int* cursorRow = nullptr);
// Deletes `count` rows from `row`, or all from `row` on; a table left without
// rows gets one blank row.
bool DeleteRows(DataTable& table, int row, int count, bool toEnd, Prompter& prompter);
// Swap the data columns of the row with its neighbour; `row` follows the move.
bool MoveRowUp(DataTable& table, int& row, Prompter& prompter);
bool MoveRowDown(DataTable& table, int& row, Prompter& prompter);

// A copy of the column (heading, unit, data) inserted in its place.
bool CopyColumn(DataTable& table, int col, Prompter& prompter);
// Deletes `count` columns from `col` (or to the last); deleting all empties the table.
bool DeleteColumns(DataTable& table, int col, int count, bool toLast, Prompter& prompter);
bool MoveColumnLeft(DataTable& table, int& col, Prompter& prompter);
bool MoveColumnRight(DataTable& table, int& col, Prompter& prompter);
// After confirmation: unit and data of the column blank, heading kept.
bool ClearColumn(DataTable& table, int col, Prompter& prompter);
// After confirmation: every data cell blank; headings, units and rows kept.
bool ClearData(DataTable& table, Prompter& prompter);
// After confirmation: one blank column and row, empty.
bool ClearWholeTable(DataTable& table, Prompter& prompter);

// Set Value: the constant (a point appended when it has none) into rows
// min(start, end)..max(start, end) of the column.
bool SetValue(DataTable& table, int col, std::string_view constant, int startRow, int endRow, Prompter& prompter);

// The grid's own commands (Ctrl+Shift+Insert): one untitled column inserted at
// `col`, refused with the column limit message at 18 columns.
bool InsertBlankColumn(DataTable& table, int col, Prompter& prompter);

enum class TitleMode { Rename, Add, Insert };
// Can a column be added or inserted? Refuses with the column limit message.
[[nodiscard]] bool CanAddColumn(const DataTable& table, Prompter& prompter);
// Titles a column with accepted heading and unit codes: rename column `col`,
// add one after the last, or insert one at `col`. The first title of an empty
// table renames its blank column. Drops the user's validation rules.
bool EditColumnTitle(DataTable& table, int col, TitleMode mode, std::string_view heading, std::string_view unit,
                     Prompter& prompter);

} // namespace caldera
