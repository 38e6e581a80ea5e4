/*
 * Builds the text shown for a dictionary record from a DisplayRule. DisplayColumns resolves, once
 * per table, every column name a rule may read; DisplayName and DisplayNameElm then read row
 * values through DictTable::value, where an absent column (-1) reads as empty. CodeFromText goes
 * the other way, taking the code back out of such a text.
 */
#include "dict/displayrule.h"

namespace caldera {

namespace {

const std::string kNone;

// Line breaks of memo fields (CR LF, LF or CR) replaced by a separator.
std::string joinLines(std::string_view text, std::string_view separator)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF counts as one break: "a\r\nb" with "; " gives "a; b", while "a\n\nb" gives two
            // separators.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            out += separator;
        } else {
            out += c;
        }
    }
    return out;
}

// Leaves the part after the first "-" (empty when there is none).
std::string_view afterFirstDash(std::string_view code)
{
    const size_t dash = code.find('-');
    // "92-U-235" gives "U-235".
    return dash == std::string_view::npos ? std::string_view() : code.substr(dash + 1);
}

} // namespace

std::string_view TrimBlanks(std::string_view s)
{
    // Only blanks and tabs are removed; line breaks and other whitespace stay.
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string UpperCase(std::string_view s)
{
    std::string out(s);
    // ASCII letters only, independent of the locale.
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

DisplayColumns::DisplayColumns(const DictTable& t)
    : code(t.column("Code"))
    , expansion(t.column("Expansion"))
    , useFlag(t.column("UseFlag"))
    , shortHelp(t.column("ShortHelp"))
    , longExpansion(t.column("LongExpansion"))
    , longNotes(t.column("LongNotes"))
    , elementName(t.column("ElementName"))
    , reaction(t.column("Reaction"))
    , country(t.column("Country"))
{
}

std::string DisplayName(DisplayRule rule, const DictTable& t, const DisplayColumns& c, int row)
{
    // Every value is trimmed before use, so a field holding only blanks counts as empty.
    auto v = [&](int column) { return TrimBlanks(t.value(row, column)); };
    auto joined = [](std::string_view a, std::string_view b) {
        std::string s(a);
        s += " - ";
        s += b;
        return s;
    };
    const std::string_view code = v(c.code);
    switch (rule) {
    case DisplayRule::None:
        return {};
    case DisplayRule::CodeExpansion:
        return joined(code, v(c.expansion));
    case DisplayRule::CodeExpansionUse: {
        std::string s = joined(code, v(c.expansion));
        if (const auto use = v(c.useFlag); !use.empty())
            s += " (" + std::string(use) + ")";
        return s;
    }
    case DisplayRule::CodeShortHelp:
        return joined(code, v(c.shortHelp));
    case DisplayRule::CodeLongExpansion:
        return joined(code, v(c.longExpansion));
    case DisplayRule::CodeElementName:
        return joined(code, v(c.elementName));
    case DisplayRule::CodeReaction:
        return joined(code, v(c.reaction));
    // The separator is dropped when the expansion is blank: code "XYZ" with an empty Expansion
    // gives "XYZ", not "XYZ - ".
    case DisplayRule::CodeOptionalExpansion: {
        const auto e = v(c.expansion);
        return e.empty() ? std::string(code) : joined(code, e);
    }
    case DisplayRule::CodeLongExpansionJoined: {
        const auto l = v(c.longExpansion);
        return l.empty() ? std::string(code) : joined(code, joinLines(l, "; "));
    }
    case DisplayRule::CodeExpansionLongExpansion:
    case DisplayRule::CodeExpansionLongNotes: {
        std::string s = joined(code, v(c.expansion));
        const auto l = v(rule == DisplayRule::CodeExpansionLongNotes ? c.longNotes : c.longExpansion);
        if (!l.empty())
            s += "  (" + joinLines(l, "  ") + ")";
        return s;
    }
    case DisplayRule::CodeExpansionCountryLongNotes: {
        std::string s = joined(code, v(c.expansion));
        if (const auto country = v(c.country); !country.empty())
            s += " (" + std::string(country) + ")";
        if (const auto notes = v(c.longNotes); !notes.empty())
            s += " - " + joinLines(notes, "  ");
        return s;
    }
    case DisplayRule::CodeShortHelpLongExpansion: {
        std::string s = joined(code, v(c.shortHelp));
        if (const auto l = v(c.longExpansion); !l.empty())
            s += "(" + joinLines(l, "  ") + ")";
        return s;
    }
    case DisplayRule::Nuclide: {
        const auto e = v(c.expansion);
        // Unlike the other rules, this returns the code untrimmed when the expansion is blank.
        return e.empty() ? t.value(row, c.code) : joined(code, e);
    }
    }
    // Reached only for a value outside the listed enumerators.
    return {};
}

std::string DisplayNameElm(DisplayRule rule, const DictTable& t, const DisplayColumns& c, int row)
{
    if (rule != DisplayRule::Nuclide)
        return kNone;
    const std::string& code = t.value(row, c.code);
    const auto e = TrimBlanks(t.value(row, c.expansion));
    // Without an expansion, the untrimmed tail of the code is returned. With one, the tail is
    // trimmed: code "92-U-235" with Expansion "X" gives "U-235 - X".
    if (e.empty())
        return std::string(afterFirstDash(code));
    std::string s(TrimBlanks(afterFirstDash(code)));
    s += " - ";
    s += e;
    return s;
}

std::string CodeFromText(std::string_view text)
{
    const size_t sep = text.find(" - ");
    // A code before the separator keeps its case; only a text without " - " is upper-cased.
    if (sep != std::string_view::npos)
        return std::string(TrimBlanks(text.substr(0, sep)));
    return UpperCase(TrimBlanks(text));
}

} // namespace caldera
