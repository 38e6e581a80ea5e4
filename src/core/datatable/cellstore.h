#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// The data cells of a table as a rows x columns matrix of short texts, stored
// row by row in fixed 16-byte slots (EXFOR fields are 11 characters); the rare
// longer text lives in a side list. 100,000 rows of 8 columns take 12.8 MB and
// whole rows move as plain memory.
class CellStore {
public:
    CellStore() = default;
    CellStore(int rows, int columns) { reset(rows, columns); }

    void reset(int rows, int columns);
    [[nodiscard]] int rows() const { return m_rows; }
    [[nodiscard]] int columns() const { return m_columns; }

    // 0-based row and column; empty outside the matrix.
    [[nodiscard]] std::string_view get(int row, int col) const;
    void set(int row, int col, std::string_view text);
    [[nodiscard]] bool isEmpty(int row, int col) const;

    // False, changing nothing, when the rows would pass the int range.
    bool insertRows(int at, int count);
    void eraseRows(int at, int count);
    // Inserts `count` copies of row `row` right after it.
    bool duplicateRow(int row, int count);
    void swapRows(int a, int b);
    // Row i of the result is old row order[i].
    void permuteRows(const std::vector<int>& order);

    void insertColumns(int at, int count);
    void eraseColumns(int at, int count);
    void swapColumns(int a, int b);
    // Inserts a copy of column `col` at `col` (the original moves right).
    void duplicateColumn(int col);

    [[nodiscard]] std::size_t memoryBytes() const;

private:
    struct Slot {
        std::uint8_t size = 0; // kLong: `text` holds an index into m_long
        char text[15] = {};
    };
    static constexpr std::uint8_t kLong = 0xFF;
    static constexpr std::size_t kInline = sizeof(Slot::text);

    [[nodiscard]] Slot& slot(int row, int col) { return m_slots[static_cast<size_t>(row) * m_columns + col]; }
    [[nodiscard]] const Slot& slot(int row, int col) const
    {
        return m_slots[static_cast<size_t>(row) * m_columns + col];
    }
    [[nodiscard]] std::string_view view(const Slot& s) const;
    void assign(Slot& s, std::string_view text);
    void release(Slot& s);
    [[nodiscard]] Slot copyOf(const Slot& s);
    // Rebuilds the matrix with a new column layout: newCol(oldCol) or -1.
    template <class Map>
    void relayout(int newColumns, Map map);

    int m_rows = 0;
    int m_columns = 0;
    std::vector<Slot> m_slots;
    std::vector<std::string> m_long;
    std::vector<std::uint32_t> m_freeLong;
};

} // namespace caldera
