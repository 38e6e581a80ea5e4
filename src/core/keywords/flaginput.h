#pragma once

#include <string>

namespace caldera {

class KeywordText;

// The FLAG composer's counter: "Add" writes «(1.) comment» and counts on, up
// to 1000.
class FlagInput {
public:
    static constexpr int kFirst = 1;
    static constexpr int kLast = 1000;

    [[nodiscard]] int value() const { return m_value; }
    void setValue(int value);
    [[nodiscard]] std::string& comment() { return m_comment; }
    // "Add": the line as a new last line, the next value, an empty comment.
    void add(KeywordText& text);

private:
    int m_value = kFirst;
    std::string m_comment;
};

} // namespace caldera
