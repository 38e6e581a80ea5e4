/*
 * Converts between the codes of a reaction and REACTION text. The builders write a unit, a panel
 * string, a multi-row row or a whole line, and the parsers take text apart into the same
 * ReactionFields. ParseReactionLine splits a line into a pointer, literal pieces and units by
 * walking nested parentheses in parseGroup, which calls ParseReactionUnit for each innermost
 * group. BuildReactionLine reverses this by writing each unit through BuildReactionString.
 * ParseReactionRow reads only the first unit of a line and keeps everything around it as prefix
 * and suffix.
 */
#include "reaction/reactionstring.h"

#include "entry/record.h"

#include <algorithm>

namespace caldera {

namespace {

using S = Subfield;

// SF5, SF6, then SF7 and SF8 only when a later subfield needs their place.
void appendQuantityFields(std::string& s, const ReactionFields& f)
{
    s += f[S::SF5];
    s += ',';
    s += f[S::SF6];
    // SF7 and SF8 are written only when something after them is set. For example, SF6 "SIG" alone
    // gives ",SIG", while SF6 "SIG" with SF9 "EXP" gives ",SIG,," here, to which the callers add
    // ",EXP".
    if (!f[S::SF7].empty() || !f[S::SF8].empty() || !f[S::SF9].empty())
        s += "," + f[S::SF7];
    if (!f[S::SF8].empty() || !f[S::SF9].empty())
        s += "," + f[S::SF8];
}

std::string head(const ReactionFields& f)
{
    // Always ends with a comma, so an empty SF4 still leaves "),". For example, 92-U-235, N and F
    // give "92-U-235(N,F),".
    return f[S::SF1] + "(" + f[S::SF2] + "," + f[S::SF3] + ")" + f[S::SF4] + ",";
}

// Splits at the commas outside parentheses.
std::vector<std::string> splitTopLevel(std::string_view s)
{
    // Starts with one empty piece, so empty input yields {""}, and each top-level comma adds one
    // piece. For example, "a,(b,c),d" gives {"a", "(b,c)", "d"}.
    std::vector<std::string> out(1);
    int depth = 0;
    for (char c : s) {
        if (c == '(')
            ++depth;
        else if (c == ')')
            --depth;
        if (c == ',' && depth == 0)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

// The pieces of a parenthesised group s[open..close]: a unit when its inside
// is a reaction, else the group's parentheses, inner groups and operators.
bool parseGroup(std::string_view s, size_t open, size_t close, std::vector<ReactionLine::Piece>& out, int depth)
{
    // Stops the recursion on input nested deeper than 20 levels, and the whole parse fails.
    if (depth > 20)
        return false;
    const std::string_view inside = s.substr(open + 1, close - open - 1);
    // A group whose inside does not start with "(" is taken as one reaction unit. An empty "()"
    // goes the literal path and yields the text "()".
    if (!inside.empty() && inside.front() != '(') {
        ReactionFields f;
        if (!ParseReactionUnit(inside, f))
            return false;
        out.emplace_back(std::move(f));
        return true;
    }
    // Appends text to a string piece that ends the list, so adjacent text stays one piece. For
    // example, "((A)+(B))" gives "(", A, "+", B, ")", where A and B are units.
    auto literal = [&](std::string_view text) {
        if (text.empty())
            return;
        if (!out.empty())
            if (auto* str = std::get_if<std::string>(&out.back())) {
                *str += text;
                return;
            }
        out.emplace_back(std::string(text));
    };
    literal("(");
    size_t i = open + 1;
    while (i < close) {
        if (s[i] != '(') {
            // find returns npos when no "(" follows, and min clamps that to the group's end.
            const size_t next = std::min(s.find('(', i), close);
            literal(s.substr(i, next - i));
            i = next;
            continue;
        }
        const size_t end = MatchingParen(s, i);
        // An inner group has to close inside the current group, or the line is rejected.
        if (end == std::string_view::npos || end > close)
            return false;
        if (!parseGroup(s, i, end, out, depth + 1))
            return false;
        i = end + 1;
    }
    literal(")");
    return true;
}

} // namespace

std::string BuildReactionString(const ReactionFields& f)
{
    std::string s = head(f);
    const std::string& q = f[S::Quantity];
    if (!q.empty()) {
        s += q;
        if (!f[S::SF9].empty()) {
            // Pads the quantity to three commas, one for each of SF5 to SF8. For example, q ",SIG"
            // gets two commas, and with SF9 "EXP" the result ends ",SIG,,,EXP".
            const auto commas = std::count(q.begin(), q.end(), ',');
            if (commas < 3)
                s.append(static_cast<size_t>(3 - commas), ',');
        }
    } else {
        appendQuantityFields(s, f);
    }
    if (!f[S::SF9].empty())
        s += "," + f[S::SF9];
    return s;
}

std::string BuildPanelString(const ReactionFields& f)
{
    if (f[S::Quantity].empty())
        return BuildReactionString(f);
    // With a quantity, SF9 is not written, and SF5 to SF8 are ignored.
    return head(f) + f[S::Quantity];
}

std::string BuildRowString(std::string_view prefix, const ReactionFields& f, std::string_view suffix)
{
    // Always builds from SF5 to SF8 and never from the combined quantity.
    std::string s(Trim(prefix));
    s += "(" + head(f);
    appendQuantityFields(s, f);
    if (!f[S::SF9].empty())
        s += "," + f[S::SF9];
    s += ")";
    s += Trim(suffix);
    return s;
}

std::string NextPointer(std::string_view pointer)
{
    // Only a single character can be stepped. Lowercase letters, "0" and "Z" come back unchanged,
    // and "Y" steps to "Z".
    if (pointer.size() != 1)
        return std::string(pointer);
    const char c = pointer.front();
    if (c >= '1' && c <= '8')
        return std::string(1, static_cast<char>(c + 1));
    if (c == '9')
        return "A";
    if (c >= 'A' && c < 'Z')
        return std::string(1, static_cast<char>(c + 1));
    return std::string(pointer);
}

std::string AddPunctuation(ReactionForm form, Subfield s, std::string_view code)
{
    const std::string c(code);
    // In the Single form, the punctuation is placed so that consecutive Adds write a complete
    // unit. For example, SF1 "92-U-235", SF2 "N", SF3 "F", SF4 "", SF6 "SIG" and SF9 "EXP" give
    // "(92-U-235(" "N," "F" ")" ",SIG" ",EXP)".
    if (form == ReactionForm::Single) {
        switch (s) {
        case S::SF1: return "(" + c + "(";
        case S::SF2: return c + ",";
        case S::SF3: return c;
        case S::SF4: return ")" + c;
        case S::SF9: return "," + c + ")";
        case S::Quantity: return c;
        default: return "," + c;
        }
    }
    // In the Panel form, each field carries its trailing comma instead. SF2 and SF5 to SF8 end
    // with ",", and SF9 or the quantity closes the unit with ")".
    switch (s) {
    case S::SF1: return "(" + c + "(";
    case S::SF3: return c;
    case S::SF4: return ")" + c + ",";
    case S::SF9:
    case S::Quantity: return c + ")";
    default: return c + ",";
    }
}

int ReactionLine::unitCount() const
{
    // Counts only the unit pieces; literal text pieces are not counted.
    return static_cast<int>(std::count_if(pieces.begin(), pieces.end(),
                                          [](const Piece& p) { return std::holds_alternative<ReactionFields>(p); }));
}

const ReactionFields* ReactionLine::unit(int k) const
{
    // k counts down over units only and is 0-based. A negative k, or a k at or past the count,
    // gives nullptr.
    for (const auto& p : pieces) {
        if (const auto* f = std::get_if<ReactionFields>(&p))
            if (k-- == 0)
                return f;
    }
    return nullptr;
}

bool ParseReactionUnit(std::string_view text, ReactionFields& out)
{
    // SF1 is all the text before the first "(".
    const size_t open = text.find('(');
    if (open == std::string_view::npos)
        return false;
    const size_t close = MatchingParen(text, open);
    if (close == std::string_view::npos)
        return false;
    const std::string_view particles = text.substr(open + 1, close - open - 1);
    // Splits at the first comma, so SF3 takes the rest. For example, "N,F" gives SF2 "N" and SF3
    // "F".
    const size_t comma = particles.find(',');
    if (comma == std::string_view::npos)
        return false;
    // For "92-U-235(N,F),,SIG", the text after the closing parenthesis is ",,SIG", which splits
    // into "", "", "SIG". That gives SF4 "", SF5 "" and SF6 "SIG". The Quantity slot is never set
    // by parsing.
    const std::vector<std::string> rest = splitTopLevel(text.substr(close + 1));
    // SF4 .. SF9 after the process.
    if (rest.size() > 6)
        return false;
    ReactionFields f;
    f[S::SF1] = std::string(text.substr(0, open));
    f[S::SF2] = std::string(particles.substr(0, comma));
    f[S::SF3] = std::string(particles.substr(comma + 1));
    for (size_t i = 0; i < rest.size(); ++i)
        f.codes[SubfieldIndex(S::SF4) + i] = rest[i];
    out = std::move(f);
    return true;
}

bool ParseReactionLine(std::string_view line, ReactionLine& out)
{
    ReactionLine r;
    size_t start = 0;
    // The pointer is a single non-blank, non-parenthesis character directly before the opening
    // "(".
    if (line.size() >= 2 && line[0] != '(' && line[0] != ' ' && line[1] == '(') {
        r.pointer = std::string(1, line[0]);
        start = 1;
    }
    if (start >= line.size() || line[start] != '(')
        return false;
    const size_t close = MatchingParen(line, start);
    if (close == std::string_view::npos)
        return false;
    if (!parseGroup(line, start, close, r.pieces, 0))
        return false;
    // Any text after the code, including blanks, is kept verbatim for the rebuild.
    r.trailing = std::string(line.substr(close + 1));
    out = std::move(r);
    return true;
}

std::string BuildReactionLine(const ReactionLine& line)
{
    std::string s = line.pointer;
    for (const auto& p : line.pieces) {
        if (const auto* text = std::get_if<std::string>(&p))
            s += *text;
        else
            s += "(" + BuildReactionString(std::get<ReactionFields>(p)) + ")";
    }
    return s + line.trailing;
}

bool ParseReactionRow(std::string_view line, ReactionRow& out)
{
    // The unit opens at the first "(" that is not followed by another "(".
    size_t open = std::string_view::npos;
    // For the line "1((A)+(B))", the unit opens at the third character. The prefix becomes "1((",
    // and the suffix "+(B))" keeps the rest, including any further units.
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '(' && line[i + 1] != '(') {
            open = i;
            break;
        }
    }
    if (open == std::string_view::npos)
        return false;
    const size_t close = MatchingParen(line, open);
    if (close == std::string_view::npos)
        return false;
    ReactionRow r;
    // The parentheses around the unit are removed before it is split.
    if (!ParseReactionUnit(line.substr(open + 1, close - open - 1), r.fields))
        return false;
    r.prefix = std::string(line.substr(0, open));
    r.suffix = std::string(line.substr(close + 1));
    out = std::move(r);
    return true;
}

} // namespace caldera
