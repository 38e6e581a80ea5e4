#include "datatable/reformat.h"

#include "datatable/datatable.h"
#include "datatable/numbertext.h"
#include "datatable/precisionstore.h"
#include "datatable/tableedit.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <cmath>

namespace caldera {

std::string PrecisionExample(const PrecisionOptions& options)
{
    const double value = options.decimal <= 0 ? 1.0 : 1.0 + std::pow(10.0, -options.decimal);
    return std::string(kExamplePrefix) + FormatNumber(options, value);
}

std::string ColumnPrecisionCaption(const DataTable& table, int col)
{
    const std::string_view heading = Trim(table.heading(col));
    return "Prescision for column " + (heading.empty() ? std::to_string(col) : std::string(heading));
}

bool PrepareColumnPrecision(DataTable& table, int col, PrecisionStore& store, Prompter& prompter)
{
    if (table.isEmpty()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    if (store.deriveColumn(table, col))
        store.working = store.derived;
    return true;
}

void ReformatColumn(DataTable& table, int col, const PrecisionOptions& options)
{
    table.takeUndoCopy();
    for (int row = 2; row < table.gridRowCount(); ++row) {
        const std::string_view text = table.cell(col, row);
        if (IsBlank(text))
            continue;
        if (const auto v = ParseNumber(text))
            table.setCellNumber(col, row, *v, options);
    }
    table.setModified();
}

bool PrepareTablePrecision(const DataTable& table, PrecisionStore& store)
{
    if (table.isEmpty())
        return false;
    for (int c = 1; c <= table.columnCount() && c <= static_cast<int>(store.column.size()); ++c) {
        store.deriveColumn(table, c);
        store.columnOptions(c) = store.derived;
    }
    return true;
}

bool ReformatTable(DataTable& table, const PrecisionStore& store, Prompter& prompter)
{
    table.takeUndoCopy();
    table.setModified();
    for (int c = 1; c <= table.columnCount() && c <= static_cast<int>(store.column.size()); ++c) {
        const PrecisionOptions& options = store.column[static_cast<size_t>(c - 1)];
        for (int row = 2; row < table.gridRowCount(); ++row) {
            const std::string_view text = table.cell(c, row);
            if (IsBlank(text))
                continue;
            const auto v = ParseNumber(text);
            if (!v) {
                prompter.error(ConversionErrorText(text));
                return false;
            }
            table.setCellNumber(c, row, *v, options);
        }
    }
    return true;
}

} // namespace caldera
