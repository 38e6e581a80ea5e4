/*
 * Provides the in-memory table and document that office files are read into and written from.
 * TextTable keeps ragged rows that setCell grows on demand and cell reads with 1-based bounds
 * checks. WordDocument keeps paragraphs and tables in body order and flattens them into text
 * lines. FixedWidthLines turns a table into padded columns for a text export.
 */
#include "office/texttable.h"

#include "entry/columns.h"
#include "entry/record.h"

#include <algorithm>

namespace caldera {

int TextTable::columnCount() const
{
    // An empty table, or one whose rows are all empty, has 0 columns.
    size_t n = 0;
    for (const auto& r : rows)
        n = std::max(n, r.size());
    return static_cast<int>(n);
}

std::string_view TextTable::cell(int row, int col) const
{
    if (row < 1 || row > rowCount())
        return {};
    const auto& r = rows[static_cast<size_t>(row - 1)];
    if (col < 1 || col > static_cast<int>(r.size()))
        return {};
    // The view points into the row's string, so it is valid only until the table is changed.
    return r[static_cast<size_t>(col - 1)];
}

void TextTable::setCell(int row, int col, std::string text)
{
    // Non-positive coordinates are ignored rather than growing anything.
    if (row < 1 || col < 1)
        return;
    // Missing rows and cells are filled with empty strings, e.g. setCell(3, 2, "x") on an empty
    // table gives 3 rows, the third holding "" and "x".
    if (rowCount() < row)
        rows.resize(static_cast<size_t>(row));
    auto& r = rows[static_cast<size_t>(row - 1)];
    if (static_cast<int>(r.size()) < col)
        r.resize(static_cast<size_t>(col));
    r[static_cast<size_t>(col - 1)] = std::move(text);
}

void WordDocument::addParagraph(std::string text)
{
    WordBlock b;
    b.text = std::move(text);
    blocks.push_back(std::move(b));
}

void WordDocument::addTable(TextTable table)
{
    WordBlock b;
    b.isTable = true;
    b.table = std::move(table);
    blocks.push_back(std::move(b));
}

int WordDocument::tableCount() const
{
    return static_cast<int>(std::count_if(blocks.begin(), blocks.end(), [](const WordBlock& b) { return b.isTable; }));
}

const TextTable* WordDocument::table(int n) const
{
    int k = 0;
    for (const auto& b : blocks) {
        // Only tables are counted, so paragraphs between them don't shift the numbering; n of 0 or
        // below never matches and gives nullptr.
        if (b.isTable && ++k == n)
            return &b.table;
    }
    return nullptr;
}

std::vector<std::string> WordDocument::lines() const
{
    std::vector<std::string> out;
    for (const auto& b : blocks) {
        if (b.isTable) {
            for (const auto& r : b.table.rows) {
                std::string line;
                for (size_t c = 0; c < r.size(); ++c) {
                    if (c > 0)
                        line += '\t';
                    line += r[c];
                }
                out.push_back(std::move(line));
            }
            continue;
        }
        size_t start = 0;
        for (;;) {
            // CR and LF are each a break, so "a\r\nb" gives "a", "", "b"; an empty paragraph still
            // gives one empty line.
            const size_t at = b.text.find_first_of("\r\n", start);
            if (at == std::string::npos) {
                out.push_back(b.text.substr(start));
                break;
            }
            out.push_back(b.text.substr(start, at - start));
            start = at + 1;
        }
    }
    return out;
}

std::vector<std::string> FixedWidthLines(const TextTable& table)
{
    std::vector<std::string> out;
    out.reserve(table.rows.size());
    for (const auto& r : table.rows) {
        std::string line;
        for (const auto& c : r) {
            const std::string_view t = Trim(c);
            // A long text keeps a blank after it so the columns stay apart.
            line += t.size() < static_cast<size_t>(kFieldWidth) ? PadRight(t, kFieldWidth) : std::string(t) + ' ';
        }
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace caldera
