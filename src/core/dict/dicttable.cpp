/*
 * Stores a table as one flat row-major vector of strings. The Code and statFlag column positions
 * are looked up once in the constructor. finish builds a code-to-row map once the last addRow is
 * done.
 */
#include "dict/dicttable.h"

namespace caldera {

namespace {
const std::string kEmpty;
}

DictTable::DictTable(int number, std::vector<std::string> columns)
    : m_number(number)
    , m_columns(std::move(columns))
{
    m_code = column("Code");
    m_stat = column("statFlag");
}

void DictTable::addRow(std::vector<std::string> values)
{
    // Padding or cutting the row to the column count keeps row r, column c at r * columnCount + c.
    values.resize(m_columns.size());
    for (auto& v : values)
        m_cells.push_back(std::move(v));
    ++m_rows;
}

void DictTable::finish()
{
    m_index.clear();
    m_index.reserve(static_cast<size_t>(m_rows));
    if (m_code < 0)
        return;
    for (int r = 0; r < m_rows; ++r)
        m_index.emplace(code(r), r);  // keeps the first row of a code
}

int DictTable::column(std::string_view name) const
{
    for (size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c] == name)
            return static_cast<int>(c);
    return -1;
}

const std::string& DictTable::value(int row, int column) const
{
    // Any out-of-range position returns a shared static empty string, so the returned reference
    // stays valid.
    if (column < 0 || row < 0 || row >= m_rows || column >= static_cast<int>(m_columns.size()))
        return kEmpty;
    return m_cells[static_cast<size_t>(row) * m_columns.size() + static_cast<size_t>(column)];
}

int DictTable::findCode(std::string_view code) const
{
    const auto it = m_index.find(std::string(code));
    return it == m_index.end() ? -1 : it->second;
}

} // namespace caldera
