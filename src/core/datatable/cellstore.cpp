/*
 * Keeps a table's cells as one row-major vector of 16-byte slots. Texts up to 15 bytes sit in the
 * slot itself; longer ones go to m_long, and the slot holds their index, with freed indices kept
 * in m_freeLong for reuse. Apart from reset, which drops them all, long entries are created only
 * by assign and emptied only by release. Structural edits therefore either move slots as plain
 * bytes or release them before removal. Out-of-range reads give empty text, and out-of-range
 * writes do nothing.
 */
#include "datatable/cellstore.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace caldera {

// The long-text index is stored in the slot's text bytes, so it must fit there.
static_assert(sizeof(std::uint32_t) <= 15);

void CellStore::reset(int rows, int columns)
{
    m_rows = std::max(rows, 0);
    m_columns = std::max(columns, 0);
    // Every slot starts empty and refers to no long entry, so both side lists are cleared.
    m_slots.assign(static_cast<size_t>(m_rows) * m_columns, Slot{});
    m_long.clear();
    m_freeLong.clear();
}

std::string_view CellStore::view(const Slot& s) const
{
    // kLong cannot be an inline length, since inline lengths are at most 15.
    if (s.size != kLong)
        return {s.text, s.size};
    std::uint32_t index = 0;
    std::memcpy(&index, s.text, sizeof index);
    return m_long[index];
}

void CellStore::release(Slot& s)
{
    if (s.size == kLong) {
        std::uint32_t index = 0;
        std::memcpy(&index, s.text, sizeof index);
        m_long[index].clear();
        // The entry's memory is freed at once and its index is queued for the next long text.
        // Other entries keep their positions, so indices held by other slots stay valid.
        m_long[index].shrink_to_fit();
        m_freeLong.push_back(index);
    }
    s.size = 0;
}

void CellStore::assign(Slot& s, std::string_view text)
{
    // Releasing first means a long slot overwritten by a short text frees its entry.
    release(s);
    if (text.size() <= kInline) {
        s.size = static_cast<std::uint8_t>(text.size());
        std::memcpy(s.text, text.data(), text.size());
        return;
    }
    std::uint32_t index;
    if (!m_freeLong.empty()) {
        index = m_freeLong.back();
        m_freeLong.pop_back();
        m_long[index] = std::string(text);
    } else {
        index = static_cast<std::uint32_t>(m_long.size());
        m_long.emplace_back(text);
    }
    s.size = kLong;
    std::memcpy(s.text, &index, sizeof index);
}

CellStore::Slot CellStore::copyOf(const Slot& s)
{
    if (s.size != kLong)
        return s;
    Slot c;
    // The text is copied out before assign, because adding to m_long may reallocate it and
    // invalidate the view. The copy gets its own entry, so releasing one slot never empties the
    // other.
    assign(c, std::string(view(s)));
    return c;
}

std::string_view CellStore::get(int row, int col) const
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_columns)
        return {};
    return view(slot(row, col));
}

void CellStore::set(int row, int col, std::string_view text)
{
    if (row < 0 || row >= m_rows || col < 0 || col >= m_columns)
        return;
    assign(slot(row, col), text);
}

bool CellStore::isEmpty(int row, int col) const
{
    const std::string_view t = get(row, col);
    return std::all_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

bool CellStore::insertRows(int at, int count)
{
    // Rejects a count that would take the row count past INT_MAX, for example 10 rows plus INT_MAX
    // - 5.
    if (count <= 0 || count > std::numeric_limits<int>::max() - m_rows)
        return false;
    at = std::clamp(at, 0, m_rows);
    m_slots.insert(m_slots.begin() + static_cast<std::ptrdiff_t>(at) * m_columns,
                   static_cast<size_t>(count) * m_columns, Slot{});
    m_rows += count;
    return true;
}

void CellStore::eraseRows(int at, int count)
{
    if (at < 0 || at >= m_rows || count <= 0)
        return;
    count = std::min(count, m_rows - at);
    // count is first cut to the rows that exist; long entries of the erased rows are released
    // before their slots disappear.
    for (int r = at; r < at + count; ++r)
        for (int c = 0; c < m_columns; ++c)
            release(slot(r, c));
    const auto first = m_slots.begin() + static_cast<std::ptrdiff_t>(at) * m_columns;
    m_slots.erase(first, first + static_cast<std::ptrdiff_t>(count) * m_columns);
    m_rows -= count;
}

bool CellStore::duplicateRow(int row, int count)
{
    if (row < 0 || row >= m_rows || !insertRows(row + 1, count))
        return false;
    // The inserted rows are fresh empty slots, so they are overwritten without release.
    for (int k = 1; k <= count; ++k)
        for (int c = 0; c < m_columns; ++c)
            slot(row + k, c) = copyOf(slot(row, c));
    return true;
}

void CellStore::swapRows(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_rows || b >= m_rows || a == b)
        return;
    // Each row is a contiguous block of m_columns slots; long indices move with their slots.
    std::swap_ranges(m_slots.begin() + static_cast<std::ptrdiff_t>(a) * m_columns,
                     m_slots.begin() + static_cast<std::ptrdiff_t>(a + 1) * m_columns,
                     m_slots.begin() + static_cast<std::ptrdiff_t>(b) * m_columns);
}

void CellStore::permuteRows(const std::vector<int>& order)
{
    std::vector<Slot> next(m_slots.size());
    const size_t width = static_cast<size_t>(m_columns);
    // Slots are copied as bytes, so long indices follow their rows. Rows of the result past
    // order.size() stay empty.
    for (size_t i = 0; i < order.size() && i < static_cast<size_t>(m_rows); ++i)
        std::copy_n(m_slots.begin() + static_cast<std::ptrdiff_t>(order[i] * width), width,
                    next.begin() + static_cast<std::ptrdiff_t>(i * width));
    m_slots.swap(next);
}

template <class Map>
void CellStore::relayout(int newColumns, Map map)
{
    std::vector<Slot> next(static_cast<size_t>(m_rows) * newColumns);
    for (int r = 0; r < m_rows; ++r) {
        for (int c = 0; c < m_columns; ++c) {
            Slot& s = slot(r, c);
            // Slots of dropped columns release their long entries; kept slots move with their
            // indices unchanged.
            const int n = map(c);
            if (n < 0)
                release(s);
            else
                next[static_cast<size_t>(r) * newColumns + n] = s;
        }
    }
    m_slots.swap(next);
    m_columns = newColumns;
}

void CellStore::insertColumns(int at, int count)
{
    if (count <= 0)
        return;
    at = std::clamp(at, 0, m_columns);
    // With 3 columns, at 1 and count 2, the map is 0→0, 1→3, 2→4, giving 5 columns.
    relayout(m_columns + count, [&](int c) { return c < at ? c : c + count; });
}

void CellStore::eraseColumns(int at, int count)
{
    if (at < 0 || at >= m_columns || count <= 0)
        return;
    count = std::min(count, m_columns - at);
    // With 5 columns, at 1 and count 2, the map is 0→0, 1 and 2→-1, 3→1, 4→2.
    relayout(m_columns - count, [&](int c) { return c < at ? c : (c < at + count ? -1 : c - count); });
}

void CellStore::swapColumns(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_columns || b >= m_columns || a == b)
        return;
    for (int r = 0; r < m_rows; ++r)
        std::swap(slot(r, a), slot(r, b));
}

void CellStore::duplicateColumn(int col)
{
    if (col < 0 || col >= m_columns)
        return;
    insertColumns(col, 1);
    // After the insertion the original sits at col + 1, so each row copies it back into col
    // through copyOf, which gives the copy its own long entries.
    for (int r = 0; r < m_rows; ++r)
        slot(r, col) = copyOf(slot(r, col + 1));
}

std::size_t CellStore::memoryBytes() const
{
    // Counts the slot capacity plus, for each long entry, its string object and its character
    // capacity.
    std::size_t n = m_slots.capacity() * sizeof(Slot);
    for (const auto& s : m_long)
        n += sizeof s + s.capacity();
    return n;
}

} // namespace caldera
