#pragma once

#include <array>
#include <string>
#include <vector>

namespace caldera {

class Prompter;

// The COMMON column frame of the wizards: one column per COMMON field, each
// heading code, unit code and value. It starts with one empty column and
// holds at most 18.
class CommonColumns {
public:
    static constexpr int kMaxColumns = 18;
    using Column = std::array<std::string, 3>; // heading, unit, value

    CommonColumns() : m_columns(1) {}

    [[nodiscard]] const std::vector<Column>& columns() const { return m_columns; }
    [[nodiscard]] int count() const { return static_cast<int>(m_columns.size()); }
    [[nodiscard]] int current() const { return m_current; }
    void setCurrent(int column);
    // Puts stored columns back (at most 18); none gives one empty column.
    void assign(std::vector<Column> columns);
    [[nodiscard]] bool firstCellFilled() const { return !m_columns.front()[0].empty(); }

    // "Add" and "Insert" (after the caller validated heading and unit): the
    // column goes to the end, or before the current one. A value without "."
    // gets one. With 18 columns: "Total column number should be less than 18".
    bool add(const std::string& heading, const std::string& unit, const std::string& value, Prompter& prompter);
    bool insert(const std::string& heading, const std::string& unit, const std::string& value, Prompter& prompter);
    // Whether another column fits; else the message, and false.
    [[nodiscard]] bool roomFor(Prompter& prompter) const;
    // "Delete": the only column is emptied, otherwise the current one goes.
    void remove();
    void moveLeft();
    void moveRight();
    [[nodiscard]] bool canDelete() const { return count() > 1 || firstCellFilled(); }
    [[nodiscard]] bool canMoveLeft() const { return count() >= 2 && m_current > 0; }
    [[nodiscard]] bool canMoveRight() const { return count() >= 2 && m_current < count() - 1; }

private:
    std::vector<Column> m_columns;
    int m_current = 0;
};

} // namespace caldera
