/*
 * Keeps text gathered across records mapped back to record and column, and records findings tagged
 * with the current accession and subentry. PlacedText holds `text` and `places` side by side, one
 * place per byte, and append, slice, TrimPlaced and SplitTopLevel all keep them aligned.
 * CheckSink::at turns a piece's places into a line and column range, and checkCode reports a
 * code's dictionary status through it. Dates and numbers are checked as plain text.
 */
#include "tools/checkcontext.h"

#include <algorithm>

namespace caldera {

int CheckReport::errors() const
{
    return static_cast<int>(std::count_if(findings.begin(), findings.end(),
                                          [](const auto& f) { return f.severity == Severity::Error; }));
}

int CheckReport::warnings() const
{
    // Every finding that is not an error counts as a warning.
    return static_cast<int>(findings.size()) - errors();
}

void PlacedText::append(std::string_view s, int line, int firstColumn)
{
    text.append(s);
    // One place per byte keeps places.size() equal to text.size(), which slice's iterator
    // arithmetic relies on.
    for (size_t i = 0; i < s.size(); ++i)
        places.push_back({line, firstColumn + static_cast<int>(i)});
}

PlacedText PlacedText::slice(size_t begin, size_t end) const
{
    PlacedText t;
    // The end is clipped to the text, and an empty or inverted range gives an empty piece.
    end = std::min(end, text.size());
    if (begin >= end)
        return t;
    t.text = text.substr(begin, end - begin);
    t.places.assign(places.begin() + static_cast<long>(begin), places.begin() + static_cast<long>(end));
    return t;
}

PlacedText TrimPlaced(const PlacedText& t)
{
    size_t b = 0, e = t.text.size();
    // Only spaces are trimmed; tabs stay.
    while (b < e && t.text[b] == ' ')
        ++b;
    while (e > b && t.text[e - 1] == ' ')
        --e;
    return t.slice(b, e);
}

std::vector<PlacedText> SplitTopLevel(const PlacedText& t, char separator)
{
    std::vector<PlacedText> parts;
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < t.text.size(); ++i) {
        const char c = t.text[i];
        if (c == '(')
            ++depth;
        else if (c == ')')
            depth = std::max(0, depth - 1);
        else if (c == separator && depth == 0) {
            parts.push_back(TrimPlaced(t.slice(start, i)));
            start = i + 1;
        }
    }
    // The last piece is always added: empty text gives one empty piece, and a trailing comma gives
    // an empty last piece.
    parts.push_back(TrimPlaced(t.slice(start, t.text.size())));
    return parts;
}

void CheckSink::add(Severity severity, int pass, std::string message, int line, int firstColumn, int lastColumn)
{
    CheckFinding f;
    f.severity = severity;
    f.pass = pass;
    f.message = std::move(message);
    f.line = line;
    f.firstColumn = firstColumn;
    f.lastColumn = lastColumn;
    // The accession and subentry are those set by the most recent setUnit.
    f.accession = m_accession;
    f.subentry = m_subentry;
    m_report.findings.push_back(std::move(f));
}

void CheckSink::lastWithoutRecord()
{
    if (!m_report.findings.empty())
        m_report.findings.back().withRecord = false;
}

void CheckSink::at(Severity severity, std::string message, const PlacedText& t)
{
    if (t.places.empty()) {
        add(severity, 2, std::move(message), 0);
        return;
    }
    const int line = t.places.front().line;
    int last = t.places.front().column;
    for (const auto& p : t.places) {
        if (p.line != line)
            break;
        last = p.column;
    }
    add(severity, 2, std::move(message), line, t.places.front().column, last);
}

void CheckSink::reportStatus(const CodeInfo& info, const PlacedText& code)
{
    switch (info.status) {
    case CodeStatus::Current:
        break;
    case CodeStatus::Extinct:
        at(Severity::Warning, "Extinct code found", code);
        break;
    case CodeStatus::Obsolete:
        at(Severity::Error, "Obsolete code", code);
        break;
    case CodeStatus::Internal:
        at(Severity::Error, "Code not allowed in EXFOR", code);
        break;
    }
}

bool CheckSink::checkCode(Dict d, const PlacedText& code)
{
    // With no dictionary, without dictionary d, or with empty code, this returns false and reports
    // nothing.
    if (!has(d) || code.empty())
        return false;
    if (const CodeInfo* info = m_dict->find(d, code.text)) {
        reportStatus(*info, code);
        return true;
    }
    // The message names the dictionary by the integer value of d.
    at(Severity::Error, "Code not in dictionary " + std::to_string(static_cast<int>(d)), code);
    return false;
}

bool IsValidDate(std::string_view text)
{
    // Exactly eight digits are required, so the stoi calls below cannot fail.
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const int year = std::stoi(std::string(text.substr(0, 4)));
    const int month = std::stoi(std::string(text.substr(4, 2)));
    const int day = std::stoi(std::string(text.substr(6, 2)));
    if (year < 1900 || month < 1 || month > 12 || day < 1)
        return false;
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian leap years: 20000229 passes, 19000229 fails.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool IsExforNumber(std::string_view field)
{
    // Old entries leave blanks between mantissa and exponent ("2.53   -08").
    std::string s;
    // Blanks anywhere are removed: "2.53   -08" becomes "2.53-08".
    for (char c : field)
        if (c != ' ')
            s += c;
    size_t i = 0;
    auto digits = [&] {
        const size_t b = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - b;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // The mantissa needs at least one digit on either side of the point: ".5" and "5." pass, "."
    // and "-.E5" fail.
    if (mantissa == 0)
        return false;
    if (i == s.size())
        return true;
    // Exponent: "E-5", "e+5", "E5" or the bare signed form "1.2-5".
    if (s[i] == 'E' || s[i] == 'e') {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
    } else if (s[i] == '+' || s[i] == '-') {
        ++i;
    } else {
        // Any other character after the mantissa fails, as in "1.2x".
        return false;
    }
    // The exponent needs digits and nothing after them: "1.2-5" passes, "1.2E" fails.
    return digits() > 0 && i == s.size();
}

} // namespace caldera
