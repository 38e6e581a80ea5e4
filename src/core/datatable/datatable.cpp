/*
 * Holds a table addressed by 1-based column and grid row. Row 0 is the heading, row 1 the unit,
 * and rows 2 and on are data kept in a CellStore with 0-based offsets. Headings, units, cells and
 * the empty flag live together in m_content, so the undo copy is one copy of that whole block,
 * with a single level of undo. Data-row and column edits take 1-based positions and change
 * headings, units and cells together.
 */
#include "datatable/datatable.h"

#include "entry/numbertext.h"
#include "datatable/precisionoptions.h"
#include "entry/record.h"

#include <algorithm>

namespace caldera {

DataTable::DataTable() { clearTable(); }

std::string_view DataTable::cell(int col, int row) const
{
    if (col < 1 || col > columnCount() || row < 0)
        return {};
    // A data row past the end gives empty text through CellStore.
    if (row == 0)
        return m_content.headings[static_cast<size_t>(col - 1)];
    if (row == 1)
        return m_content.units[static_cast<size_t>(col - 1)];
    return m_content.cells.get(row - 2, col - 1);
}

void DataTable::setCell(int col, int row, std::string_view text)
{
    if (col < 1 || col > columnCount() || row < 0)
        return;
    if (row == 0)
        m_content.headings[static_cast<size_t>(col - 1)] = std::string(text);
    else if (row == 1)
        m_content.units[static_cast<size_t>(col - 1)] = std::string(text);
    else
        m_content.cells.set(row - 2, col - 1, text);
}

void DataTable::setCellNormalized(int col, int row, std::string_view text)
{
    setCell(col, row, NormalizeCellText(text));
}

std::string DataTable::cellNormalized(int col, int row) const
{
    return NormalizeCellText(cell(col, row));
}

void DataTable::setCellNumber(int col, int row, double value, const PrecisionOptions& options)
{
    setCell(col, row, FormatNumber(options, value));
}

bool DataTable::cellIsEmpty(int col, int row) const
{
    return IsBlank(cell(col, row));
}

void DataTable::clearTable()
{
    reset(1, 1);
    // The table keeps one column and one row, but isEmpty marks it as having no content; reset
    // does not change this flag.
    m_content.isEmpty = true;
}

void DataTable::reset(int columns, int dataRows)
{
    m_content.headings.assign(static_cast<size_t>(std::max(columns, 0)), std::string());
    m_content.units.assign(static_cast<size_t>(std::max(columns, 0)), std::string());
    m_content.cells.reset(dataRows, columns);
}

bool DataTable::allColumnsTitled() const
{
    for (int c = 1; c <= columnCount(); ++c) {
        if (IsBlank(heading(c)) || IsBlank(unit(c)))
            return false;
    }
    return true;
}

bool DataTable::rowIsEmpty(int row) const
{
    for (int c = 1; c <= columnCount(); ++c) {
        if (!cellIsEmpty(c, row))
            return false;
    }
    return true;
}

std::vector<std::string> DataTable::columnHeadings(bool withBlank) const
{
    std::vector<std::string> list;
    if (withBlank)
        list.emplace_back();
    for (int c = 1; c <= columnCount(); ++c)
        list.emplace_back(heading(c));
    return list;
}

bool DataTable::insertDataRows(int before, int count)
{
    // before is a 1-based data row, so 1 inserts at the top. Returns false when the row count
    // would pass the int range.
    return m_content.cells.insertRows(before - 1, count);
}

void DataTable::eraseDataRows(int first, int count)
{
    m_content.cells.eraseRows(first - 1, count);
}

void DataTable::insertColumns(int before, int count)
{
    if (count <= 0)
        return;
    // before = columnCount() + 1 appends; positions outside the table are clamped.
    const int at = std::clamp(before - 1, 0, columnCount());
    m_content.headings.insert(m_content.headings.begin() + at, static_cast<size_t>(count), std::string());
    m_content.units.insert(m_content.units.begin() + at, static_cast<size_t>(count), std::string());
    m_content.cells.insertColumns(at, count);
}

void DataTable::eraseColumns(int first, int count)
{
    const int at = first - 1;
    if (at < 0 || at >= columnCount() || count <= 0)
        return;
    count = std::min(count, columnCount() - at);
    m_content.headings.erase(m_content.headings.begin() + at, m_content.headings.begin() + at + count);
    m_content.units.erase(m_content.units.begin() + at, m_content.units.begin() + at + count);
    m_content.cells.eraseColumns(at, count);
}

void DataTable::swapColumns(int a, int b)
{
    if (a < 1 || b < 1 || a > columnCount() || b > columnCount() || a == b)
        return;
    std::swap(m_content.headings[static_cast<size_t>(a - 1)], m_content.headings[static_cast<size_t>(b - 1)]);
    std::swap(m_content.units[static_cast<size_t>(a - 1)], m_content.units[static_cast<size_t>(b - 1)]);
    m_content.cells.swapColumns(a - 1, b - 1);
}

void DataTable::duplicateColumn(int col)
{
    if (col < 1 || col > columnCount())
        return;
    const auto at = static_cast<size_t>(col - 1);
    // The copy is inserted before the original, so the original moves right, matching
    // CellStore::duplicateColumn.
    m_content.headings.insert(m_content.headings.begin() + col - 1, m_content.headings[at]);
    m_content.units.insert(m_content.units.begin() + col - 1, m_content.units[at]);
    m_content.cells.duplicateColumn(col - 1);
}

void DataTable::takeUndoCopy()
{
    // Replaces any earlier copy.
    m_undo = m_content;
}

bool DataTable::restoreUndoCopy()
{
    if (!m_undo)
        return false;
    // The copy is kept, so a later restore brings back the same state.
    m_content = *m_undo;
    m_modified = true;
    return true;
}

TableStatus StatusPanels(const DataTable& table, int col, int dataRow)
{
    TableStatus s;
    // A column or row out of range gives an empty panel text.
    s.column = col >= 1 && col <= table.columnCount() ? "Selected Column: " + std::to_string(col) : std::string();
    s.row = dataRow >= 1 && dataRow <= table.dataRowCount() ? "Selected Row: " + std::to_string(dataRow) : std::string();
    s.total = "Total: " + std::to_string(table.dataRowCount());
    return s;
}

} // namespace caldera
