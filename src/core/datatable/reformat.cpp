/*
 * Backs the precision dialogs with derivation before they open and cell rewriting after they
 * close. The Prepare functions fill the PrecisionStore from the table: the one-column path copies
 * the derived record into `working`, and the table path puts each column's derived record into
 * both `column` and `columnDerived`. ReformatColumn and ReformatTable then rewrite cells through
 * ReformatValue. ReformatTable treats a column as unchanged when its record still equals its
 * `columnDerived` copy, so PrepareTablePrecision must run first.
 */
#include "datatable/reformat.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/precisionstore.h"
#include "datatable/tableedit.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <cmath>
#include <utility>
#include <vector>

namespace caldera {

std::string PrecisionExample(const PrecisionOptions& options)
{
    // With decimal 3 the example value is 1 + 10^-3 = 1.001. A decimal of 0 or less uses 1.0,
    // because 10^0 would otherwise give 2.
    const double value = options.decimal <= 0 ? 1.0 : 1.0 + std::pow(10.0, -options.decimal);
    return std::string(kExamplePrefix) + FormatNumber(options, value);
}

std::string ColumnPrecisionCaption(const DataTable& table, int col)
{
    // The heading is trimmed first, so an all-space heading also falls back to the number, as in
    // "Precision for column 3".
    const std::string_view heading = Trim(table.heading(col));
    return "Precision for column " + (heading.empty() ? std::to_string(col) : std::string(heading));
}

bool PrepareColumnPrecision(DataTable& table, int col, PrecisionStore& store, Prompter& prompter)
{
    if (table.isEmpty()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    // When deriveColumn does not run (column out of range), `working` keeps its previous record,
    // yet the dialog may still open.
    if (store.deriveColumn(table, col))
        store.working = store.derived;
    return true;
}

std::string ReformatValue(const PrecisionOptions& options, double value)
{
    std::string text = FormatNumber(options, value);
    // Too few decimals can round a small value to 0.; the E form keeps it.
    if (value != 0.0 && !options.floating) {
        // The fixed text is parsed back. Only an exact 0 from a nonzero value switches a copy of
        // the options to E form; text that does not parse stays fixed.
        const auto back = ParseNumber(text);
        if (back && *back == 0.0) {
            PrecisionOptions e = options;
            e.floating = true;
            text = FormatNumber(e, value);
        }
    }
    return text;
}

void ReformatColumn(DataTable& table, int col, const PrecisionOptions& options)
{
    table.takeUndoCopy();
    // Rows 0 and 1 hold heading and unit, so data starts at row 2. The undo copy and the modified
    // flag are set even when no cell changes.
    for (int row = 2; row < table.gridRowCount(); ++row) {
        const std::string_view text = table.cell(col, row);
        if (IsBlank(text))
            continue;
        if (const auto v = ParseNumber(text))
            table.setCell(col, row, ReformatValue(options, *v));
    }
    table.setModified();
}

bool PrepareTablePrecision(const DataTable& table, PrecisionStore& store)
{
    if (table.isEmpty())
        return false;
    // The loop stops at the table's last column or the 18 store records, whichever comes first.
    for (int c = 1; c <= table.columnCount() && c <= static_cast<int>(store.column.size()); ++c) {
        store.deriveColumn(table, c);
        store.columnOptions(c) = store.derived;
        // Storing the same record twice is what lets ReformatTable skip columns the dialog left
        // alone.
        store.columnDerived[static_cast<size_t>(c - 1)] = store.derived;
    }
    return true;
}

bool ReformatTable(DataTable& table, const PrecisionStore& store, Prompter& prompter)
{
    bool undoTaken = false;
    bool allConverted = true;
    for (int c = 1; c <= table.columnCount() && c <= static_cast<int>(store.column.size()); ++c) {
        const PrecisionOptions& options = store.column[static_cast<size_t>(c - 1)];
        // A column whose options were not changed keeps its texts as they are.
        if (options == store.columnDerived[static_cast<size_t>(c - 1)])
            continue;
        // Values are collected first and written only after the whole column parsed. The first bad
        // cell is reported once and ends the scan of that column.
        std::vector<std::pair<int, double>> values;
        bool convertible = true;
        for (int row = 2; row < table.gridRowCount() && convertible; ++row) {
            const std::string_view text = table.cell(c, row);
            if (IsBlank(text))
                continue;
            if (const auto v = ParseNumber(text))
                values.emplace_back(row, *v);
            else {
                prompter.error(ConversionErrorText(text));
                convertible = false;
            }
        }
        // A column with a cell that does not convert stays wholly as it was.
        if (!convertible) {
            allConverted = false;
            continue;
        }
        // One undo copy covers every rewritten column. None is taken when no column is rewritten.
        if (!undoTaken) {
            table.takeUndoCopy();
            undoTaken = true;
        }
        for (const auto& [row, v] : values)
            table.setCell(c, row, ReformatValue(options, v));
        table.setModified();
    }
    return allConverted;
}

} // namespace caldera
