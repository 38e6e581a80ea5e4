#pragma once

#include "datatable/cellstore.h"
#include "entry/columns.h"
#include "datatable/validationrule.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

struct PrecisionOptions;

// The grid behind the DATA and COMMON editors: headings in grid row 0, units in
// row 1, data from row 2 (grid row r is data row r - 1), columns 1..N with
// N <= 18. Cells hold text. A fresh table has one blank column and one blank
// data row and counts as empty until a column is titled.
class DataTable {
public:
    DataTable();

    [[nodiscard]] int columnCount() const { return m_content.cells.columns(); }
    [[nodiscard]] int dataRowCount() const { return m_content.cells.rows(); }
    [[nodiscard]] int gridRowCount() const { return dataRowCount() + 2; }
    [[nodiscard]] bool isEmpty() const { return m_content.isEmpty; }
    void setEmpty(bool empty) { m_content.isEmpty = empty; }
    [[nodiscard]] bool isModified() const { return m_modified; }
    void setModified(bool modified = true) { m_modified = modified; }
    // The column limit: 18 for DATA and COMMON, 4 for a SUPPL-INF table.
    [[nodiscard]] int maxColumns() const { return m_maxColumns; }
    void setMaxColumns(int limit) { m_maxColumns = limit; }
    [[nodiscard]] int pasteRow() const { return m_pasteRow; }
    void setPasteRow(int row) { m_pasteRow = row; }

    // Grid addressing: col 1..N, row 0 heading, 1 unit, 2.. data. Outside the
    // grid a read gives "" and a write does nothing.
    [[nodiscard]] std::string_view cell(int col, int row) const;
    void setCell(int col, int row, std::string_view text);
    void setCellNormalized(int col, int row, std::string_view text);
    [[nodiscard]] std::string cellNormalized(int col, int row) const;
    void setCellNumber(int col, int row, double value, const PrecisionOptions& options);
    [[nodiscard]] bool cellIsEmpty(int col, int row) const;

    [[nodiscard]] std::string_view heading(int col) const { return cell(col, 0); }
    [[nodiscard]] std::string_view unit(int col) const { return cell(col, 1); }

    // One blank column, one blank data row, empty.
    void clearTable();
    // N blank columns and `dataRows` blank data rows; empty stays as it is.
    void reset(int columns, int dataRows);

    [[nodiscard]] bool allColumnsTitled() const;
    [[nodiscard]] bool rowIsEmpty(int row) const;
    [[nodiscard]] std::vector<std::string> columnHeadings(bool withBlank = false) const;

    // Structure, 1-based columns and data rows (not grid rows).
    // False, changing nothing, when the rows would pass the int range.
    bool insertDataRows(int before, int count);
    void eraseDataRows(int first, int count);
    void insertColumns(int before, int count);
    void eraseColumns(int first, int count);
    void swapColumns(int a, int b);
    void duplicateColumn(int col);

    [[nodiscard]] CellStore& cells() { return m_content.cells; }
    [[nodiscard]] const CellStore& cells() const { return m_content.cells; }

    [[nodiscard]] TableValidation& validation() { return m_validation; }
    [[nodiscard]] const TableValidation& validation() const { return m_validation; }

    // The undo copy: every cell text with the row and column counts.
    void takeUndoCopy();
    [[nodiscard]] bool hasUndoCopy() const { return m_undo.has_value(); }
    // Puts the copy back (and keeps it); false without a copy.
    bool restoreUndoCopy();

private:
    struct Content {
        std::vector<std::string> headings;
        std::vector<std::string> units;
        CellStore cells;
        bool isEmpty = true;
    };
    Content m_content;
    std::optional<Content> m_undo;
    TableValidation m_validation;
    bool m_modified = false;
    int m_pasteRow = 1;
    int m_maxColumns = kMaxDataColumns;
};

// The three panels of the table's status bar for a selected column and data
// row (0 when none): "Selected Column: ", "Selected Row: ", "Total: ".
struct TableStatus {
    std::string column;
    std::string row;
    std::string total;
};
[[nodiscard]] TableStatus StatusPanels(const DataTable& table, int col, int dataRow);

} // namespace caldera
