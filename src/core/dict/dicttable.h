#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace caldera {

// One dictionary table held in memory: its rows in table order, every value as
// text (NULL reads as empty), and an index of codes. Immutable once built, so
// datasets share it.
class DictTable {
public:
    DictTable() = default;
    DictTable(int number, std::vector<std::string> columns);

    // Appends a row of columns().size() values.
    void addRow(std::vector<std::string> values);
    // Builds the code index; call once after the last addRow.
    void finish();

    [[nodiscard]] int number() const { return m_number; }
    [[nodiscard]] const std::vector<std::string>& columns() const { return m_columns; }
    // Index of a column by exact name, or -1.
    [[nodiscard]] int column(std::string_view name) const;
    [[nodiscard]] int rowCount() const { return m_rows; }
    [[nodiscard]] bool empty() const { return m_rows == 0; }
    // The value at row and column; empty for a NULL or for column -1.
    [[nodiscard]] const std::string& value(int row, int column) const;
    [[nodiscard]] const std::string& code(int row) const { return value(row, m_code); }
    [[nodiscard]] const std::string& statFlag(int row) const { return value(row, m_stat); }
    // First row whose Code equals code exactly, or -1.
    [[nodiscard]] int findCode(std::string_view code) const;

private:
    int m_number = 0;
    std::vector<std::string> m_columns;
    std::vector<std::string> m_cells;  // row-major
    int m_rows = 0;
    int m_code = -1;
    int m_stat = -1;
    std::unordered_map<std::string, int> m_index;
};

using DictTablePtr = std::shared_ptr<const DictTable>;

} // namespace caldera
