/*
 * Plain-text search primitives over a TextDocument, using 1-based lines and columns. They provide
 * ASCII-only case folding and word characters, the word at the caret, the document's bounds, and
 * FindInRange. FindInRange scans line by line in either direction inside a range and never matches
 * across lines. findreplace.cpp builds wrapping and replacing on top of these.
 */
#include "workspace/textsearch.h"

#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

namespace {

char Fold(char c)
{
    // Only ASCII a to z are folded; every other byte compares as it is.
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

bool SameAt(std::string_view line, std::size_t at, std::string_view text, bool matchCase)
{
    // A match running past the line's end fails before any character is compared.
    if (at + text.size() > line.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char a = line[at + i], b = text[i];
        if (matchCase ? a != b : Fold(a) != Fold(b))
            return false;
    }
    return true;
}

bool WholeWordAt(std::string_view line, std::size_t at, std::size_t length)
{
    // Line edges count as non-word: "cat" is a whole word in "a cat." but not in "cats".
    if (at > 0 && IsWordChar(line[at - 1]))
        return false;
    return at + length >= line.size() || !IsWordChar(line[at + length]);
}

} // namespace

bool IsWordChar(char c)
{
    // ASCII only, as Fold is: the C library's classes follow the desktop's
    // locale, which must not change what a whole word is.
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string WordAtCaret(const TextDocument& doc)
{
    const std::string_view line = doc.line(doc.caretLine());
    // Columns below 1 are treated as column 1.
    auto at = static_cast<std::size_t>(std::max(doc.caretColumn(), 1) - 1);
    // The caret counts as on a word when the character after it, or else the one
    // before it, is a word character.
    if (at >= line.size() || !IsWordChar(line[at])) {
        // Line "abc def" with the caret at column 4 (on the blank) takes the character before it
        // and yields "abc"; at column 5 it yields "def".
        if (at == 0 || at > line.size() || !IsWordChar(line[at - 1]))
            return {};
        --at;
    }
    std::size_t first = at, last = at;
    while (first > 0 && IsWordChar(line[first - 1]))
        --first;
    while (last + 1 < line.size() && IsWordChar(line[last + 1]))
        ++last;
    return std::string(line.substr(first, last - first + 1));
}

TextPlace DocumentStart(const TextDocument&)
{
    return {1, 1};
}

TextPlace DocumentEnd(const TextDocument& doc)
{
    // One past the last character of the last line, the end a forward search runs to.
    const int n = doc.lineCount();
    return {n, static_cast<int>(doc.line(n).size()) + 1};
}

std::optional<TextMatch> FindInRange(const TextDocument& doc, std::string_view text,
                                     const SearchOptions& options, TextPlace from, TextPlace limit)
{
    // Empty text never matches, in either direction.
    if (text.empty())
        return std::nullopt;
    const int len = static_cast<int>(text.size());
    auto accept = [&](std::string_view line, int column) {
        const auto at = static_cast<std::size_t>(column - 1);
        return SameAt(line, at, text, options.matchCase) &&
               (!options.wholeWords || WholeWordAt(line, at, text.size()));
    };
    const int lines = doc.lineCount();
    if (!options.backward) {
        if (limit < from)
            return std::nullopt;
        // Line numbers are clamped to the document, so places outside it are tolerated.
        for (int k = std::max(from.line, 1); k <= std::min(limit.line, lines); ++k) {
            const std::string_view line = doc.line(k);
            const int first = k == from.line ? std::max(from.column, 1) : 1;
            // A 10-character line and a 3-character text give 8.
            int last = static_cast<int>(line.size()) - len + 1; // last start column that fits
            if (k == limit.line)
                last = std::min(last, limit.column - len);
            for (int c = first; c <= last; ++c)
                if (accept(line, c))
                    return TextMatch{k, c, len};
        }
        return std::nullopt;
    }
    if (from < limit)
        return std::nullopt;
    for (int k = std::min(from.line, lines); k >= std::max(limit.line, 1); --k) {
        const std::string_view line = doc.line(k);
        int last = static_cast<int>(line.size()) - len + 1;
        if (k == from.line)
            last = std::min(last, from.column - len);
        // On the limit line a backward match must start at or after limit.
        const int first = k == limit.line ? std::max(limit.column, 1) : 1;
        for (int c = last; c >= first; --c)
            if (accept(line, c))
                return TextMatch{k, c, len};
    }
    return std::nullopt;
}

} // namespace caldera
