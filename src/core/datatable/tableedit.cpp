/*
 * Carries out the row and column commands of the table editors on a DataTable. Each command first
 * checks its arguments and the table's empty flag, and reports refusals through the Prompter. It
 * then takes the table's undo copy, applies the change through the table or its cell store, and
 * marks the table modified through changed. Rows passed in are data rows numbered from 1 unless
 * they are named grid rows: grid row 0 holds headings, grid row 1 holds units, and data row r sits
 * at grid row r + 1, while cell-store row indices start at 0 with the first data row.
 */
#include "datatable/tableedit.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "entry/columns.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <algorithm>

namespace caldera {

namespace {

// Returns true, after showing the empty-table error, when the command must stop, so callers return
// false on true.
bool refuseEmpty(const DataTable& table, Prompter& prompter)
{
    if (!table.isEmpty())
        return false;
    prompter.error(std::string(kTableEmptyText));
    return true;
}

void changed(DataTable& table) { table.setModified(); }

} // namespace

std::string ColumnLimitText() { return "Total column number should be less than " + std::to_string(kMaxDataColumns); }

std::string RowCannotBeCopiedText(int gridRow) { return "This row " + std::to_string(gridRow) + " cannot be copied"; }

std::string ClearColumnText(std::string_view heading) { return "Clear data in column " + std::string(heading); }

bool AddRows(DataTable& table, int count, int* cursorRow)
{
    if (count <= 0 || count > kMaxRowsAtOnce)
        return false;
    table.takeUndoCopy();
    // New rows go after the last data row: with 7 data rows and count 3, rows 8 to 10 are inserted
    // and the cursor goes to row 8.
    const int first = table.dataRowCount() + 1;
    table.insertDataRows(first, count);
    if (cursorRow)
        *cursorRow = first;
    changed(table);
    return true;
}

bool InsertRows(DataTable& table, int row, int count)
{
    // row may be one past the last data row, which appends the new rows.
    if (count <= 0 || count > kMaxRowsAtOnce || row < 1 || row > table.dataRowCount() + 1)
        return false;
    table.takeUndoCopy();
    table.insertDataRows(row, count);
    changed(table);
    return true;
}

bool CopyRow(DataTable& table, int gridRow, int count, Prompter& prompter, int* cursorRow)
{
    if (refuseEmpty(table, prompter))
        return false;
    // Grid rows 0 and 1 are the heading and unit rows, so only grid rows from 2 up to the last can
    // be copied.
    if (gridRow < 2 || gridRow >= table.gridRowCount()) {
        prompter.error(RowCannotBeCopiedText(gridRow));
        return false;
    }
    if (count <= 0 || count > kMaxRowsAtOnce)
        return false;
    table.takeUndoCopy();
    // Grid row g is cell-store row g - 2 and its copies follow it: for grid row 3 (data row 2) and
    // count 2, the copies become data rows 3 and 4 and the cursor goes to 4.
    table.cells().duplicateRow(gridRow - 2, count);
    if (cursorRow)
        *cursorRow = gridRow - 1 + count;
    changed(table);
    return true;
}

bool DeleteRows(DataTable& table, int row, int count, bool toEnd, Prompter& prompter)
{
    if (refuseEmpty(table, prompter))
        return false;
    if (row < 1 || row > table.dataRowCount())
        return false;
    if (toEnd)
        count = table.dataRowCount() - row + 1;
    // The count is cut to the rows that exist from row onward: with 10 rows, row 8 and count 5,
    // three rows are deleted.
    count = std::min(count, table.dataRowCount() - row + 1);
    if (count <= 0)
        return false;
    table.takeUndoCopy();
    table.eraseDataRows(row, count);
    // The table is never left with zero data rows, so one blank row is put back.
    if (table.dataRowCount() == 0)
        table.insertDataRows(1, 1);
    changed(table);
    return true;
}

bool MoveRowUp(DataTable& table, int& row, Prompter& prompter)
{
    if (table.isEmpty() || row <= 1 || row > table.dataRowCount()) {
        prompter.error(std::string(kMovingUpForbiddenText));
        return false;
    }
    table.takeUndoCopy();
    // Cell-store indices start at 0, so row 3 swaps indices 2 and 1 and row becomes 2.
    table.cells().swapRows(row - 1, row - 2);
    --row;
    changed(table);
    return true;
}

bool MoveRowDown(DataTable& table, int& row, Prompter& prompter)
{
    if (table.isEmpty() || row < 1 || row >= table.dataRowCount()) {
        prompter.error(std::string(kMovingDownForbiddenText));
        return false;
    }
    table.takeUndoCopy();
    table.cells().swapRows(row - 1, row);
    ++row;
    changed(table);
    return true;
}

bool CopyColumn(DataTable& table, int col, Prompter& prompter)
{
    if (refuseEmpty(table, prompter))
        return false;
    // A copy adds a column, so a table already at kMaxDataColumns is refused with the limit
    // message.
    if (table.columnCount() >= kMaxDataColumns) {
        prompter.error(ColumnLimitText());
        return false;
    }
    if (col < 1 || col > table.columnCount())
        return false;
    table.takeUndoCopy();
    table.duplicateColumn(col);
    changed(table);
    return true;
}

bool DeleteColumns(DataTable& table, int col, int count, bool toLast, Prompter& prompter)
{
    if (refuseEmpty(table, prompter))
        return false;
    if (col < 1 || col > table.columnCount())
        return false;
    if (toLast)
        count = table.columnCount() - col + 1;
    count = std::min(count, table.columnCount() - col + 1);
    if (count <= 0)
        return false;
    table.takeUndoCopy();
    // Removing every column goes through clearTable instead of leaving a table with no columns.
    if (count == table.columnCount())
        table.clearTable();
    else
        table.eraseColumns(col, count);
    changed(table);
    return true;
}

bool MoveColumnLeft(DataTable& table, int& col, Prompter& prompter)
{
    // The first column cannot move left, and a table with one column cannot shift at all.
    if (table.isEmpty() || table.columnCount() < 2 || col <= 1 || col > table.columnCount()) {
        prompter.error(std::string(kLeftShiftText));
        return false;
    }
    table.takeUndoCopy();
    table.swapColumns(col, col - 1);
    --col;
    changed(table);
    return true;
}

bool MoveColumnRight(DataTable& table, int& col, Prompter& prompter)
{
    if (table.isEmpty() || table.columnCount() < 2 || col < 1 || col >= table.columnCount()) {
        prompter.error(std::string(kRightShiftText));
        return false;
    }
    table.takeUndoCopy();
    table.swapColumns(col, col + 1);
    ++col;
    changed(table);
    return true;
}

bool ClearColumn(DataTable& table, int col, Prompter& prompter)
{
    if (refuseEmpty(table, prompter))
        return false;
    if (col < 1 || col > table.columnCount())
        return false;
    if (!prompter.confirm(ClearColumnText(table.heading(col))))
        return false;
    table.takeUndoCopy();
    // Grid row 0, the heading, is skipped, so the unit row and every data row are blanked.
    for (int row = 1; row < table.gridRowCount(); ++row)
        table.setCell(col, row, "");
    changed(table);
    return true;
}

bool ClearData(DataTable& table, Prompter& prompter)
{
    if (refuseEmpty(table, prompter))
        return false;
    if (!prompter.confirm(std::string(kClearAllDataText)))
        return false;
    table.takeUndoCopy();
    // The cell store is rebuilt with the same row and column counts.
    table.cells().reset(table.dataRowCount(), table.columnCount());
    changed(table);
    return true;
}

bool ClearWholeTable(DataTable& table, Prompter& prompter)
{
    // Unlike the other clear commands, this one runs on an empty table too; only the confirmation
    // can refuse it.
    if (!prompter.confirm(std::string(kClearTableText)))
        return false;
    table.takeUndoCopy();
    table.clearTable();
    changed(table);
    return true;
}

bool SetValue(DataTable& table, int col, std::string_view constant, int startRow, int endRow, Prompter& prompter)
{
    if (refuseEmpty(table, prompter))
        return false;
    // The constant is trimmed before the blank and number checks.
    const std::string value(Trim(constant));
    if (col < 1 || col > table.columnCount() || value.empty()) {
        prompter.error(std::string(kNotEnoughAssignmentText));
        return false;
    }
    if (!ParseNumber(value)) {
        prompter.error(std::string(kErrorConstantText));
        return false;
    }
    // Row order does not matter: start 9 and end 4 fill rows 4 to 9, and both ends must lie within
    // the data rows.
    const int first = std::min(startRow, endRow);
    const int last = std::max(startRow, endRow);
    if (first < 1 || last > table.dataRowCount()) {
        prompter.error(std::string(kErrorAssignmentText));
        return false;
    }
    // A value without a point gets one appended, so 5 is stored as "5." while 2.5 is kept as it
    // is.
    const std::string text = value.find('.') == std::string::npos ? value + "." : value;
    table.takeUndoCopy();
    for (int r = first; r <= last; ++r)
        table.setCell(col, r + 1, text);
    changed(table);
    return true;
}

bool InsertBlankColumn(DataTable& table, int col, Prompter& prompter)
{
    // An empty table is refused without a message; col may be one past the last column, which
    // appends.
    if (table.isEmpty() || !CanAddColumn(table, prompter))
        return false;
    if (col < 1 || col > table.columnCount() + 1)
        return false;
    table.takeUndoCopy();
    table.insertColumns(col, 1);
    table.validation().rulesSetByUser = false;
    changed(table);
    return true;
}

bool CanAddColumn(const DataTable& table, Prompter& prompter)
{
    // An empty table always passes, because its blank column is renamed rather than a new one
    // added.
    if (!table.isEmpty() && table.columnCount() >= kMaxDataColumns) {
        prompter.error(ColumnLimitText());
        return false;
    }
    return true;
}

bool EditColumnTitle(DataTable& table, int col, TitleMode mode, std::string_view heading, std::string_view unit,
                     Prompter& prompter)
{
    if (table.isEmpty()) {
        // A rename needs a titled column to act on, so on an empty table it is refused with the
        // empty-table error.
        if (mode == TitleMode::Rename) {
            prompter.error(std::string(kTableEmptyText));
            return false;
        }
        // The first title goes onto the blank column of the empty table.
        mode = TitleMode::Rename;
        col = 1;
    } else if (mode != TitleMode::Rename && !CanAddColumn(table, prompter)) {
        return false;
    }
    if (mode == TitleMode::Add)
        col = table.columnCount() + 1;
    // A rename must name an existing column, while Add and Insert also accept one past the last.
    if (col < 1 || col > table.columnCount() + (mode == TitleMode::Rename ? 0 : 1))
        return false;
    table.takeUndoCopy();
    if (mode != TitleMode::Rename)
        table.insertColumns(col, 1);
    // Grid row 0 takes the trimmed heading and grid row 1 the trimmed unit.
    table.setCell(col, 0, Trim(heading));
    table.setCell(col, 1, Trim(unit));
    table.setEmpty(false);
    // Retitling resets the flag that marks validation rules as set by the user, as
    // InsertBlankColumn does.
    table.validation().rulesSetByUser = false;
    changed(table);
    return true;
}

} // namespace caldera
