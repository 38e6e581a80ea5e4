#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// A table read from or written to an office file: rows of cell texts
// (Latin-1). Rows may differ in length; a missing cell reads as "".
struct TextTable {
    std::vector<std::vector<std::string>> rows;

    [[nodiscard]] int rowCount() const { return static_cast<int>(rows.size()); }
    // The longest row.
    [[nodiscard]] int columnCount() const;
    // 1-based; "" outside the table.
    [[nodiscard]] std::string_view cell(int row, int col) const;
    void setCell(int row, int col, std::string text);
};

// One paragraph or one top-level table of a word-processor document.
struct WordBlock {
    bool isTable = false;
    std::string text; // a paragraph: tabs kept, line breaks as "\n"
    TextTable table;
};

// A word-processor document: its paragraphs and tables in body order.
struct WordDocument {
    std::vector<WordBlock> blocks;

    void addParagraph(std::string text);
    void addTable(TextTable table);
    [[nodiscard]] int tableCount() const;
    // Table n (1-based), nullptr when the document has fewer tables.
    [[nodiscard]] const TextTable* table(int n) const;
    // The document's whole text as lines: a line ends at every paragraph end
    // and line break; a table row is one line with its cells joined by tabs.
    [[nodiscard]] std::vector<std::string> lines() const;
};

// The lines of a text export: every cell left-justified in 11 columns.
[[nodiscard]] std::vector<std::string> FixedWidthLines(const TextTable& table);

} // namespace caldera
