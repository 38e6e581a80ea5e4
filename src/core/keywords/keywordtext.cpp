/*
 * Holds the lines of a keyword frame and a 1-based cursor, and implements the edits that composers
 * apply. These are code lines guarded by a duplicate question, appends, inserts, and compression.
 * setCursor clamps into the current lines, and setLines reclamps the old cursor, so a caller that
 * replaces lines and then sets the cursor gets a valid position. Each compression replaces all
 * lines with at most one compressed line and moves the cursor to 1,1.
 */
#include "keywords/keywordtext.h"

#include "entry/prompter.h"
#include "entry/record.h"

#include <algorithm>

namespace caldera {

namespace {

bool ParenthesesBalanced(std::string_view line)
{
    // Counts net depth only, so «)(» ends at zero and counts as balanced.
    int depth = 0;
    for (const char c : line) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
    }
    return depth == 0;
}

} // namespace

void KeywordText::setLines(std::vector<std::string> lines)
{
    m_lines = std::move(lines);
    // Reclamps the previous cursor against the new lines, so it never points past them.
    setCursor(m_cursorLine, m_cursorColumn);
}

void KeywordText::setCursor(int line, int column)
{
    const int n = std::max(1, static_cast<int>(m_lines.size()));
    m_cursorLine = std::clamp(line, 1, n);
    const int len = m_lines.empty() ? 0 : static_cast<int>(m_lines[static_cast<std::size_t>(m_cursorLine - 1)].size());
    m_cursorColumn = std::clamp(column, 1, len + 1);
}

bool KeywordText::confirmNewCode(const std::string& code, Prompter& prompter) const
{
    // Matches substrings: code «AB» is found inside «(ABC)», so the question is asked in that case
    // too. The first hit returns, so the question is asked at most once.
    for (const auto& line : m_lines)
        if (line.find(code) != std::string::npos)
            return prompter.confirm("This code is already entered. Continue to add?");
    return true;
}

bool KeywordText::addCodeLine(const std::string& code, Prompter& prompter)
{
    if (!confirmNewCode(code, prompter))
        return false;
    addLine("(" + code + ")");
    return true;
}

bool KeywordText::addCodeToString(const std::string& code, Prompter& prompter)
{
    if (!confirmNewCode(code, prompter))
        return false;
    if (m_lines.empty()) {
        addLine("(" + code + ")");
        return true;
    }
    auto target = static_cast<std::size_t>(m_cursorLine - 1);
    if (m_lines[target].find(')') == std::string::npos) {
        const auto it = std::find_if(m_lines.begin(), m_lines.end(),
                                     [](const std::string& l) { return l.find(')') != std::string::npos; });
        if (it == m_lines.end()) {
            addLine("(" + code + ")");
            return true;
        }
        target = static_cast<std::size_t>(it - m_lines.begin());
    }
    std::string& line = m_lines[target];
    // Goes before the first ")" of the line, so «(A)(B)» becomes «(A,C)(B)».
    line.insert(line.find(')'), "," + code);
    return true;
}

void KeywordText::appendToLastLine(std::string text, bool commaFlag, bool parenthesisFlag)
{
    // Starting the text: a leading comma in the piece is dropped, so ",X" gives "X".
    if (m_lines.empty()) {
        std::string_view t = Trim(text);
        if (!t.empty() && t.front() == ',')
            t = Trim(t.substr(1));
        addLine(std::string(t));
        return;
    }
    std::string line = m_lines.back();
    bool removedParen = false;
    if (parenthesisFlag) {
        // Only a closed line gives up its ")": in «((MONIT1)» the heading's
        // ")" belongs to an open reference and stays.
        if (!line.empty() && line.back() == ')' && ParenthesesBalanced(line)) {
            line.pop_back();
            line = std::string(Trim(line));
            removedParen = true;
        }
    } else {
        // Without the parenthesis flag, a blank separates the appended text.
        line += ' ';
    }
    std::string t(Trim(text));
    // A comma is added only when neither side already supplies one. For example, «(A)» plus "B"
    // with both flags gives «(A,B)».
    if (commaFlag && !(!t.empty() && t.front() == ',') && !(!line.empty() && line.back() == ','))
        t.insert(0, ",");
    line += t;
    if (removedParen)
        line += ')';
    m_lines.back() = std::move(line);
}

void KeywordText::insertAtCursor(const std::string& text)
{
    if (m_lines.empty()) {
        addLine(text);
        m_cursorColumn = static_cast<int>(text.size()) + 1;
        return;
    }
    if (m_cursorColumn == 1 && m_cursorLine > 1) {
        m_lines.push_back(text);
        m_cursorColumn += static_cast<int>(text.size());
        return;
    }
    std::string& line = m_lines[static_cast<std::size_t>(m_cursorLine - 1)];
    line.insert(static_cast<std::size_t>(m_cursorColumn - 1), text);
    m_cursorColumn += static_cast<int>(text.size());
}

void KeywordText::addLine(std::string text)
{
    m_lines.push_back(std::move(text));
}

void KeywordText::clear()
{
    m_lines.clear();
    m_cursorLine = m_cursorColumn = 1;
}

std::string KeywordText::joined() const
{
    std::string text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i)
            text += '\n';
        text += m_lines[i];
    }
    return text;
}

void KeywordText::compress()
{
    // Uses the frame's own options, so AUTHOR rules follow the label.
    const std::string c = CompressText(joined(), compressOptions());
    m_lines.clear();
    if (!c.empty())
        m_lines.push_back(c);
    m_cursorLine = m_cursorColumn = 1;
}

void KeywordText::deleteFootnoteDigits()
{
    // Always compresses with AUTHOR rules on, whatever the label is.
    const std::string c = CompressText(joined(), {true, m_spaceInAuthorList});
    m_lines.clear();
    if (!c.empty())
        m_lines.push_back(c);
    m_cursorLine = m_cursorColumn = 1;
}

void KeywordText::deleteFootnoteLetters()
{
    const CompressOptions author{true, m_spaceInAuthorList};
    std::string c = CompressText(joined(), author);
    std::string out;
    out.reserve(c.size());
    // The mark sits right before each comma and before the closing ")".
    const std::size_t close = (!c.empty() && TrimRight(c).back() == ')') ? TrimRight(c).size() - 1 : c.size();
    for (std::size_t i = 0; i < c.size(); ++i) {
        const bool beforeComma = i + 1 < c.size() && c[i + 1] == ',';
        const bool beforeClose = close < c.size() ? i + 1 == close : i + 1 == c.size();
        // A "(" or "," right before a separator is kept, so «(,X)» keeps its empty field.
        if ((beforeComma || beforeClose) && c[i] != '(' && c[i] != ',')
            continue;
        out += c[i];
    }
    c = CompressText(out, author);
    m_lines.clear();
    if (!c.empty())
        m_lines.push_back(c);
    m_cursorLine = m_cursorColumn = 1;
}

} // namespace caldera
