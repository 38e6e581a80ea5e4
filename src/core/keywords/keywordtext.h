#pragma once

#include "keywords/compress.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

// The text of a keyword text frame and the operations composers fill it with:
// lines plus a cursor (1-based line and column). The frame widget keeps it in
// step with what is shown; core code and tests use it directly.
class KeywordText {
public:
    KeywordText() = default;
    explicit KeywordText(std::string label) : m_label(std::move(label)) {}

    // The frame's label; the AUTHOR rules apply whenever it contains "AUTHOR".
    [[nodiscard]] const std::string& label() const { return m_label; }
    void setLabel(std::string label) { m_label = std::move(label); }
    [[nodiscard]] bool authorRules() const { return m_label.find("AUTHOR") != std::string::npos; }
    // Setting "Use space in author list", read by every compression.
    void setSpaceInAuthorList(bool on) { m_spaceInAuthorList = on; }
    [[nodiscard]] CompressOptions compressOptions() const { return {authorRules(), m_spaceInAuthorList}; }

    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
    void setLines(std::vector<std::string> lines);
    [[nodiscard]] bool empty() const { return m_lines.empty(); }
    [[nodiscard]] int cursorLine() const { return m_cursorLine; }
    [[nodiscard]] int cursorColumn() const { return m_cursorColumn; }
    void setCursor(int line, int column);

    // "(" + code + ")" as a new last line, after the duplicate question.
    // Returns whether the text changed.
    bool addCodeLine(const std::string& code, Prompter& prompter);
    // "," + code before the ")" of the cursor's line (or of the first line
    // that has one; a new "(" + code + ")" line when none has), after the
    // duplicate question.
    bool addCodeToString(const std::string& code, Prompter& prompter);
    // Appends to the last line, or starts the text; with the parenthesis flag
    // the text goes inside the closing ")" of a line whose parentheses balance.
    void appendToLastLine(std::string text, bool commaFlag, bool parenthesisFlag);
    // Inserts at the cursor within its line; at the start of a line after a
    // line break the text becomes a new last line instead.
    void insertAtCursor(const std::string& text);
    void addLine(std::string text);
    void clear();

    // "Compress": the whole text replaced by its compressed form, cursor to start.
    void compress();
    // "Delete Footnotes (Digits)" and "(Letters)" of the AUTHOR frame.
    void deleteFootnoteDigits();
    void deleteFootnoteLetters();

    // The duplicate question: true when the code is not in the text yet, or
    // the user wants it added again.
    [[nodiscard]] bool confirmNewCode(const std::string& code, Prompter& prompter) const;

private:
    [[nodiscard]] std::string joined() const;

    std::string m_label;
    bool m_spaceInAuthorList = false;
    std::vector<std::string> m_lines;
    int m_cursorLine = 1;
    int m_cursorColumn = 1;
};

} // namespace caldera
