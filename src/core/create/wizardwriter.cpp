#include "create/wizardwriter.h"

#include "entry/columns.h"
#include "entry/record.h"
#include "keywords/compress.h"

#include <algorithm>

namespace caldera {

namespace {

constexpr std::size_t kRecordLast = kTextLast; // no record beyond column 66
constexpr std::size_t kWizardPiece = 64;

std::string trimmedRight(std::string_view s)
{
    return std::string(TrimRight(s));
}

struct BreakRule {
    std::string_view breaks;   // characters after which a record may end
    std::string_view fallback; // tried when the text has none of those
    std::size_t pieceLimit;    // longest record a break may leave
    std::size_t continuation;  // blanks that start a continuation record
};

// Position after which `s` is broken, npos without a break point. Only the
// text from `textStart` on is searched, never the head or the continuation
// blanks, and the piece must keep some text.
std::size_t findBreak(std::string_view s, std::size_t textStart, std::string_view breaks, std::size_t limit,
                      std::size_t& pieceLen)
{
    for (std::size_t pos = std::min(s.size() - 1, limit); pos > textStart; --pos) {
        if (breaks.find(s[pos]) == std::string_view::npos)
            continue;
        const std::size_t len = s[pos] == ' ' ? pos : pos + 1;
        if (len <= limit && TrimRight(s.substr(0, len)).size() > textStart) {
            pieceLen = len;
            return pos;
        }
    }
    return std::string_view::npos;
}

// Appends the records of `s`, whose text starts at `textStart`; the last one
// (at most 66 long) is left in `s` for more text to join.
void emitFull(std::string& s, std::size_t& textStart, const BreakRule& rule, std::vector<std::string>& out)
{
    while (s.size() > kRecordLast) {
        std::size_t cut = 0;
        std::size_t pos = findBreak(s, textStart, rule.breaks, rule.pieceLimit, cut);
        if (pos == std::string_view::npos && !rule.fallback.empty())
            pos = findBreak(s, textStart, rule.fallback, rule.pieceLimit, cut);
        std::size_t next = pos + 1;
        if (pos == std::string_view::npos)
            cut = next = kRecordLast; // one word longer than a record: split hard
        out.push_back(trimmedRight(std::string_view(s).substr(0, cut)));
        std::string_view rest = std::string_view(s).substr(next);
        while (!rest.empty() && rest.front() == ' ')
            rest.remove_prefix(1);
        s = rest.empty() ? std::string() : std::string(rule.continuation, ' ') + std::string(rest);
        textStart = rule.continuation;
    }
}

void emitAll(std::string& s, std::size_t textStart, const BreakRule& rule, std::vector<std::string>& out)
{
    emitFull(s, textStart, rule, out);
    if (!IsBlank(s))
        out.push_back(trimmedRight(s));
    s.clear();
}

std::string apostrophes(std::string s)
{
    std::replace(s.begin(), s.end(), '`', '\'');
    return s;
}

} // namespace

std::vector<std::string> WizardKeywordRecords(std::string_view keyword, const std::vector<std::string>& lines,
                                              bool authorRules, bool headWhenEmpty)
{
    // An author list breaks after commas; one without commas at its blanks.
    const BreakRule rule = authorRules ? BreakRule{",", " ", kWizardPiece, kHeadLast}
                                       : BreakRule{" ", "", kWizardPiece, kHeadLast};
    std::vector<std::string> out;
    std::string pending;
    std::size_t textStart = kHeadLast;
    const CompressOptions options{authorRules, false};
    bool headWritten = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string t = apostrophes(NormaliseLine(lines[i], i == 0, i + 1 == lines.size(), options));
        if (IsBlank(t))
            continue;
        if (!headWritten) {
            pending = KeywordHead(keyword) + t;
            headWritten = true;
        } else if (t.front() == '(') {
            emitAll(pending, textStart, rule, out);
            pending = std::string(kHeadLast, ' ') + t;
        } else if (pending.empty()) {
            pending = std::string(kHeadLast, ' ') + t;
        } else {
            pending += ' ';
            pending += t;
        }
        textStart = kHeadLast;
        emitFull(pending, textStart, rule, out);
    }
    emitAll(pending, textStart, rule, out);
    if (out.empty() && headWhenEmpty)
        out.push_back(KeywordHead(keyword));
    return out;
}

std::vector<std::string> CodeTextRecords(std::string_view keyword, std::string_view code, std::string_view freeText)
{
    const std::string head = KeywordHead(keyword) + "(" + std::string(code) + ") ";
    std::string text;
    for (char c : Trim(freeText)) {
        if (c == '\r' || c == '\n')
            continue;
        text += c == '`' ? '\'' : c;
    }
    if (text.empty())
        return {head};
    std::vector<std::string> out;
    std::string record = head + text;
    emitAll(record, head.size() - 1, BreakRule{" ,", "", kRecordLast, kTextFirst}, out);
    return out;
}

} // namespace caldera
