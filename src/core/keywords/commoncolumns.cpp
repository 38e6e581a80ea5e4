/*
 * Keeps the wizard's COMMON columns as a list that is never empty and holds at most kMaxColumns,
 * with a current index that the editing calls read and move. add and insert first ask roomFor,
 * then either overwrite a column while the first heading is still empty or open a new one. remove
 * empties the lone column instead of erasing it, so front() always exists.
 */
#include "keywords/commoncolumns.h"

#include "entry/prompter.h"
#include "keywords/pieceinsert.h"

#include <algorithm>
#include <utility>

namespace caldera {

void CommonColumns::setCurrent(int column)
{
    // The clamp relies on count() being at least 1, which the constructor, assign and remove keep;
    // for example, column 25 with 4 columns becomes 3.
    m_current = std::clamp(column, 0, count() - 1);
}

void CommonColumns::assign(std::vector<Column> columns)
{
    if (columns.size() > kMaxColumns)
        columns.resize(kMaxColumns);
    if (columns.empty())
        columns.emplace_back();
    m_columns = std::move(columns);
    m_current = 0;
}

bool CommonColumns::roomFor(Prompter& prompter) const
{
    // While the first heading is empty, the next add reuses a column instead of growing the list,
    // so the limit applies only once it is filled.
    if (count() > kMaxColumns - 1 && firstCellFilled()) {
        prompter.error("Total column number should be less than " + std::to_string(kMaxColumns));
        return false;
    }
    return true;
}

bool CommonColumns::add(const std::string& heading, const std::string& unit, const std::string& value,
                        Prompter& prompter)
{
    if (!roomFor(prompter))
        return false;
    // With the first heading empty, the last column is overwritten rather than a new one appended.
    if (firstCellFilled())
        m_columns.emplace_back();
    m_columns.back() = {heading, unit, NumberText(value)};
    return true;
}

bool CommonColumns::insert(const std::string& heading, const std::string& unit, const std::string& value,
                           Prompter& prompter)
{
    if (!roomFor(prompter))
        return false;
    // The new empty column takes the current slot, pushing the current one right, and the next
    // line fills it.
    if (firstCellFilled())
        m_columns.insert(m_columns.begin() + m_current, Column{});
    m_columns[static_cast<size_t>(m_current)] = {heading, unit, NumberText(value)};
    return true;
}

void CommonColumns::remove()
{
    if (count() == 1) {
        m_columns.front() = {};
        m_current = 0;
        return;
    }
    m_columns.erase(m_columns.begin() + m_current);
    // Erasing the last column leaves m_current one past the end; for example, 3 columns with
    // current 2 become 2 columns with current 1.
    m_current = std::min(m_current, count() - 1);
}

void CommonColumns::moveLeft()
{
    if (!canMoveLeft())
        return;
    // The current index follows the moved column.
    std::swap(m_columns[static_cast<size_t>(m_current)], m_columns[static_cast<size_t>(m_current - 1)]);
    --m_current;
}

void CommonColumns::moveRight()
{
    if (!canMoveRight())
        return;
    std::swap(m_columns[static_cast<size_t>(m_current)], m_columns[static_cast<size_t>(m_current + 1)]);
    ++m_current;
}

} // namespace caldera
