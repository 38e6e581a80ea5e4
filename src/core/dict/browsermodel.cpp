/*
 * Keeps the state behind the dictionary browser: the index read once at construction, the selected
 * dictionary, its browse table and the rows last listed from it, and the text to find. Selecting a
 * dictionary clears the text and rows before it fetches the table. find() lists the same table
 * again, filtered by a name. insertEnabled() and result() read only this cached state and never
 * query the source.
 */
#include "dict/browsermodel.h"

#include <algorithm>

namespace caldera {

bool IsInsertExcludedDictionary(int number)
{
    return number == 9 || number == 42 || number == 144;
}

// m_index is filled in the initializer list, so the check below already sees it; with an empty
// index nothing is selected and m_selected stays -1.
BrowserModel::BrowserModel(BrowseSource& source, bool documentOpen, bool entryMode)
    : m_source(source), m_documentOpen(documentOpen), m_entryMode(entryMode), m_index(source.dictionaries())
{
    if (!m_index.empty())
        selectDictionary(0);
}

void BrowserModel::selectDictionary(int row)
{
    // Everything is cleared first, so an out-of-range row leaves no dictionary, no table and no
    // rows rather than the previous dictionary's.
    m_text.clear();
    m_rows.clear();
    m_table = nullptr;
    m_selected = -1;
    if (row < 0 || row >= static_cast<int>(m_index.size()))
        return;
    m_selected = row;
    // A dictionary without a browse dataset gives a null table: m_rows stays empty, the find text
    // is hidden and insert is disabled.
    m_table = m_source.browseTable(m_index[static_cast<std::size_t>(row)].number);
    if (m_table)
        m_rows = m_table->records();
}

void BrowserModel::find(std::string text)
{
    // Without a table the text is not stored either.
    if (!m_table)
        return;
    m_text = std::move(text);
    m_rows = m_table->records(m_text);
}

bool BrowserModel::insertEnabled() const
{
    return m_documentOpen && m_selected >= 0 &&
           !IsInsertExcludedDictionary(m_index[static_cast<std::size_t>(m_selected)].number) && !m_rows.empty();
}

std::string BrowserModel::result(const std::vector<int>& markedRows, std::optional<int> currentRow) const
{
    // Marked rows are sorted and de-duplicated, so the order of marking does not matter, and rows
    // beyond the current listing are skipped. With codes A,B,C,D at rows 0-3, marked {3, 1, 3, 7}
    // gives "B,D". currentRow counts only when nothing is marked.
    const int n = static_cast<int>(m_rows.size());
    std::vector<int> rows = markedRows;
    if (rows.empty() && currentRow)
        rows.push_back(*currentRow);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::string out;
    for (const int r : rows) {
        if (r < 0 || r >= n)
            continue;
        if (!out.empty())
            out += ',';
        out += m_rows[static_cast<std::size_t>(r)].code;
    }
    return out;
}

} // namespace caldera
