#include "keywords/compress.h"

#include "entry/record.h"
#include "keywords/casetable.h"

namespace caldera {

namespace {

inline bool isControlOrBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Steps 1-3: backquotes for apostrophes, tabs to blanks, outer control
// characters removed, inner runs collapsed to one blank.
std::string collapse(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool gap = false;
    for (char c : text) {
        if (isControlOrBlank(c)) {
            gap = !out.empty();
            continue;
        }
        if (gap)
            out += ' ';
        gap = false;
        out += c == '\'' ? '`' : c;
    }
    return out;
}

std::string removeFootnotes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (!IsFootnoteChar(c))
            out += c;
    }
    return out;
}

// Lower-case everything, capital after the start and after blank ( , - .
std::string capitaliseNames(std::string_view text)
{
    std::string s = LowerText(text);
    for (size_t i = 0; i < s.size(); ++i) {
        if ((i == 0 || IsWordStartMark(s[i - 1])) && !IsWordStartMark(s[i]))
            s[i] = UpperByte(s[i]);
    }
    return s;
}

bool matchesAnd(const std::string& s, size_t i)
{
    // ",AND " or " AND " in any case.
    if (i + 5 > s.size() || (s[i] != ',' && s[i] != ' ') || s[i + 4] != ' ')
        return false;
    return UpperByte(s[i + 1]) == 'A' && UpperByte(s[i + 2]) == 'N' && UpperByte(s[i + 3]) == 'D';
}

// ",AND " and " AND " become ", " until none is left. A replacement can join
// with what follows ("A AND AND B"), so the scan steps back over the comma.
std::string replaceAnd(std::string_view text)
{
    std::string s(text);
    size_t i = 0;
    while (i < s.size()) {
        if (matchesAnd(s, i)) {
            s.replace(i, 5, ", ");
            continue; // the comma at i may start a new match
        }
        ++i;
    }
    return s;
}

std::string blankAfterCommas(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] == ',' && (i + 1 == text.size() || text[i + 1] != ' '))
            out += ' ';
    }
    return out;
}

std::string openList(std::string s)
{
    if (s.empty() || s.front() != '(')
        s.insert(s.begin(), '(');
    size_t n = 1;
    while (n < s.size() && s[n] == ' ')
        ++n;
    s.erase(1, n - 1);
    return s;
}

std::string closeList(std::string s)
{
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    if (s.find(')') == std::string::npos)
        s += ')';
    if (s.size() >= 2 && s[s.size() - 2] == ',')
        s.erase(s.size() - 2, 1);
    return s;
}

std::string fixNtof(std::string s)
{
    const size_t p = s.find("Ntof");
    if (p != std::string::npos)
        s.replace(p, 4, "nTOF");
    return s;
}

// What may directly follow a closed code without being text: a blank, the
// closing ")" of an enclosing combination, a combination operator.
bool continuesCode(char c)
{
    switch (c) {
    case ' ': case ')': case '/': case '+': case '-': case '*': case '=': case ',':
        return true;
    default:
        return false;
    }
}

// Step 5: a blank after the ")" that closes the parenthesis opened by the
// first character, when text follows it directly. Parentheses further on
// (a reference "53(1974)370") and combination lines ("(A,,SIG))", "(A)/")
// are left alone.
std::string blankAfterLeadingParen(std::string s)
{
    if (s.empty() || s.front() != '(')
        return s;
    const size_t close = MatchingParen(s, 0);
    if (close != std::string::npos && close + 1 < s.size() && !continuesCode(s[close + 1]))
        s.insert(close + 1, 1, ' ');
    return s;
}

} // namespace

bool IsFootnoteChar(char c)
{
    switch (static_cast<unsigned char>(c)) {
    case '!': case '"': case '(': case ')': case '*': case '/': case ':': case ';': case '<':
    case '=': case '>': case '?': case '[': case '\\': case ']': case '^': case '{': case '}':
    case '|': case 0xA2: case 0xA5: case 0xA7:
        return true;
    default:
        return c >= '0' && c <= '9';
    }
}

std::string SqueezeAuthorPunctuation(std::string_view text)
{
    // One pass reaches the fixed point: a blank is never kept next to "." or
    // ",", and a "," or "." never follows its twin.
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ') {
            if (!out.empty() && (out.back() == '.' || out.back() == ','))
                continue;
        } else if (c == '.' || c == ',') {
            while (!out.empty() && out.back() == ' ')
                out.pop_back();
            if (!out.empty() && out.back() == c)
                continue;
        }
        out += c;
    }
    return out;
}

std::string CompressText(std::string_view text, const CompressOptions& options)
{
    std::string s = collapse(text);
    if (options.authorRules) {
        s = removeFootnotes(s);
        s = capitaliseNames(s);
        s = replaceAnd(s);
        s = SqueezeAuthorPunctuation(s);
        if (options.spaceInAuthorList)
            s = blankAfterCommas(s);
        s = closeList(openList(std::move(s)));
        s = fixNtof(std::move(s));
    }
    return blankAfterLeadingParen(std::move(s));
}

std::string NormaliseLine(std::string_view line, bool firstLine, bool lastLine, const CompressOptions& options)
{
    std::string s = collapse(line);
    if (options.authorRules) {
        s = collapse(removeFootnotes(s));
        s = capitaliseNames(s);
        s = replaceAnd(s);
        s = SqueezeAuthorPunctuation(s);
        if (options.spaceInAuthorList)
            s = blankAfterCommas(s);
        if (firstLine)
            s = openList(std::move(s));
        if (lastLine)
            s = closeList(std::move(s));
        s = fixNtof(std::move(s));
    }
    return blankAfterLeadingParen(std::move(s));
}

} // namespace caldera
