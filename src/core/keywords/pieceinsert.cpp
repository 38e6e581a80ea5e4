/*
 * Implements the shared rules by which several composers place code pieces in a KeywordText: comma
 * insertion, line starts, pointer stepping and closing an open parenthesis. Functions that rewrite
 * lines through setLines then set the cursor explicitly, because setLines only reclamps the old
 * cursor.
 */
#include "keywords/pieceinsert.h"

#include "keywords/keywordtext.h"

#include <algorithm>
#include <cctype>

namespace caldera {

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Whether a piece placed after `before` needs a separating comma.
bool needsComma(char before, const std::string& piece)
{
    // No comma at a line start or after a delimiter or blank. Otherwise one comma is added, unless
    // the piece already begins with ",".
    if (before == '\0' || before == '(' || before == ')' || before == ',' || before == ' ')
        return false;
    return piece.empty() || piece.front() != ',';
}

bool isInteger(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::string NumberText(std::string_view text)
{
    std::string s(trimmed(text));
    // Text that is only blanks stays empty instead of becoming ".".
    if (!s.empty() && s.find('.') == std::string::npos)
        s += '.';
    return s;
}

std::string IntegerNumberText(std::string_view text)
{
    std::string s = NumberText(text);
    const size_t dot = s.find('.');
    return dot == std::string::npos ? s : s.substr(0, dot + 1);
}

void InsertPiece(KeywordText& text, std::string piece)
{
    // With one line the cursor is ignored, so "(26-FE-54" plus "N" becomes "(26-FE-54,N".
    if (text.lines().size() == 1) {
        const std::string& line = text.lines().front();
        if (needsComma(line.empty() ? '\0' : line.back(), piece))
            piece.insert(piece.begin(), ',');
        std::vector<std::string> lines{line + piece};
        text.setLines(std::move(lines));
        text.setCursor(1, static_cast<int>(text.lines().front().size()) + 1);
        return;
    }
    if (!text.empty() && !(text.cursorColumn() == 1 && text.cursorLine() > 1)) {
        const std::string& line = text.lines()[static_cast<size_t>(text.cursorLine() - 1)];
        const size_t col = static_cast<size_t>(text.cursorColumn() - 1);
        // A column past the end of the line counts as a line start, so no comma is added.
        if (needsComma(col == 0 || col > line.size() ? '\0' : line[col - 1], piece))
            piece.insert(piece.begin(), ',');
    }
    text.insertAtCursor(piece);
}

void StartLineWith(KeywordText& text, const std::string& piece)
{
    if (text.empty()) {
        text.addLine("(" + piece);
        return;
    }
    std::vector<std::string> lines = text.lines();
    // An empty last line becomes "(", so the size check then sees one character and the piece is
    // appended to it.
    if (lines.back().empty())
        lines.back().push_back('('); // it is empty
    if (lines.back().size() < 7)
        lines.back() += piece;
    else
        lines.push_back("(" + piece);
    text.setLines(std::move(lines));
    text.setCursor(static_cast<int>(text.lines().size()), static_cast<int>(text.lines().back().size()) + 1);
}

void AddLastLine(KeywordText& text, const std::string& line)
{
    text.addLine(line);
    text.setCursor(static_cast<int>(text.lines().size()), static_cast<int>(line.size()) + 1);
}

std::string NextPointerValue(const std::string& value)
{
    const std::string v(trimmed(value));
    // The nine-digit limit keeps std::stol and the +1 in range. "  7 " gives "8", while "7a" or a
    // ten-digit value is returned unchanged.
    if (!isInteger(v) || v.size() > 9)
        return value;
    return std::to_string(std::stol(v) + 1);
}

std::string AddPointerLine(KeywordText& text, const std::string& value)
{
    AddLastLine(text, value + "(");
    return NextPointerValue(value);
}

void CloseOpenParenthesis(std::vector<std::string>& lines)
{
    long balance = 0;
    for (const std::string& l : lines)
        balance += std::count(l.begin(), l.end(), '(') - std::count(l.begin(), l.end(), ')');
    if (balance <= 0 || lines.empty())
        return;
    std::string& last = lines.back();
    while (!last.empty() && last.back() == ' ')
        last.pop_back();
    last += ')';
}

} // namespace caldera
