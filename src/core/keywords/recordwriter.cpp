#include "keywords/recordwriter.h"

#include "entry/columns.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"
#include "keywords/compress.h"

#include <algorithm>

namespace caldera {

namespace {

constexpr size_t kRecordText = kTextLast;       // a record ends in column 66
constexpr size_t kPieceMax = kTextLast - 1;     // greedy pieces stay within 65 characters
constexpr size_t kHardSplit = kTextLast - 2;    // text without a break point is cut after 64
constexpr size_t kHead = kHeadLast;             // keyword and column 11

enum class BreakSet { Commas, BlankHyphen, BlankComma, None };

bool isBreak(char c, BreakSet set)
{
    switch (set) {
    case BreakSet::Commas:
        return c == ',';
    case BreakSet::BlankHyphen:
        return c == ' ' || c == '-' || c == '\t';
    case BreakSet::BlankComma:
        return c == ' ' || c == ',';
    case BreakSet::None:
        break;
    }
    return false;
}

BreakSet chooseBreaks(std::string_view pending, bool authorRules)
{
    if (authorRules)
        return BreakSet::Commas;
    const std::string_view body = Trim(ColumnsFrom(pending, kTextFirst));
    const size_t open = body.find('(');
    const size_t close = body.find(')');
    if (open != std::string_view::npos && close != std::string_view::npos) {
        // Codes in short parentheses keep their commas; long ones may break there.
        const long distance = static_cast<long>(close) - static_cast<long>(open);
        return distance <= kTextLast - kHeadLast ? BreakSet::BlankHyphen : BreakSet::BlankComma;
    }
    if (body.find_first_of(" ,") != std::string_view::npos)
        return BreakSet::BlankComma;
    return BreakSet::None;
}

std::string trimRight(std::string s)
{
    s.resize(TrimRight(s).size());
    return s;
}

class Writer {
public:
    explicit Writer(bool authorRules) : m_authorRules(authorRules) {}

    // Writes the leading pieces of an over-long `pending` as records of at
    // most 66 columns and returns the last piece, which fits, for the
    // following lines to join. A text that fits comes back untouched.
    std::string wrap(std::string pending)
    {
        if (TrimRight(pending).size() <= kRecordText)
            return pending;
        pending = trimRight(std::move(pending));
        while (pending.size() > kRecordText) {
            const size_t cut = cutPoint(pending);
            m_records.push_back(trimRight(pending.substr(0, cut)));
            std::string_view rest(pending);
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
            // Column 12 of a continuation never holds "(".
            std::string next(kHead, ' ');
            if (!rest.empty() && rest.front() == '(')
                next += ' ';
            next += rest;
            pending = std::move(next);
        }
        return pending;
    }

    void write(std::string record) { m_records.push_back(std::move(record)); }

    // Compressed records carry no trailing blanks, and a record with no text
    // at all (an empty line added to a block) is not written.
    void writeTrimmed(std::string record)
    {
        record = trimRight(std::move(record));
        if (!record.empty())
            m_records.push_back(std::move(record));
    }

    std::vector<std::string> take()
    {
        for (auto& r : m_records)
            std::replace(r.begin(), r.end(), '`', '\'');
        return std::move(m_records);
    }

private:
    // Length of the first piece of an over-long pending text: greedy up to the
    // last break character within 65 columns, never inside a double-quoted
    // run, never before the text starts; a hard cut after column 64 otherwise.
    size_t cutPoint(std::string_view pending) const
    {
        size_t start = kHead;
        while (start < pending.size() && pending[start] == ' ')
            ++start;
        const BreakSet set = chooseBreaks(pending, m_authorRules);
        size_t cut = 0;
        if (set != BreakSet::None) {
            const size_t closingQuote = lastQuote(pending);
            bool quoted = false;
            const size_t limit = std::min(pending.size(), kPieceMax);
            for (size_t i = 0; i < limit; ++i) {
                if (pending[i] == '"')
                    quoted = !quoted && i < closingQuote; // an unpaired quote protects nothing
                else if (!quoted && i >= start && isBreak(pending[i], set))
                    cut = i + 1;
            }
        }
        if (cut == 0)
            cut = std::max(kHardSplit, start + 1);
        return cut;
    }

    static size_t lastQuote(std::string_view s)
    {
        // Quotes pair from the left; the last one closes a pair only when the
        // count is even.
        const size_t n = static_cast<size_t>(std::count(s.begin(), s.end(), '"'));
        if (n % 2 == 0)
            return s.size();
        return s.rfind('"');
    }

    bool m_authorRules;
    std::vector<std::string> m_records;
};

// Where a pointer line's text starts: its first character goes to column 11
// unless it opens a code.
size_t pointerLineLead(std::string_view line)
{
    return !line.empty() && line.front() == '(' ? kHeadLast : kKeywordLast;
}

std::vector<std::string> writeUserFormat(std::string_view keyword, const std::vector<std::string>& lines,
                                         bool pointerLines)
{
    Writer w(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t lead = pointerLines ? pointerLineLead(lines[i]) : kHeadLast;
        // Tabs become blanks first: the file keeps them expanded, so the wrap
        // must count the columns they take there.
        std::string record =
            DisplayForm((i == 0 ? LeftJustify(keyword, lead) : std::string(lead, ' ')) + lines[i]);
        if (lines.size() == 1)
            record = trimRight(std::move(record));
        // Typed lines stay as they are unless they would run into the
        // identification columns.
        w.write(w.wrap(std::move(record)));
    }
    return w.take();
}

// A one-character pointer before the code: "1(...".
bool startsWithPointer(std::string_view line)
{
    return line.size() >= 2 && line[0] != '(' && line[0] != ' ' && line[1] == '(';
}

// Pointer lines under "Compress": column 11 as the line gives it, the text
// after it compressed, one record per line (a long one continues on records
// of its own).
std::vector<std::string> writePointerLines(std::string_view keyword, const std::vector<std::string>& lines,
                                           const CompressOptions& compress)
{
    Writer w(compress.authorRules);
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        std::string head = i == 0 ? LeftJustify(keyword, kKeywordLast) : std::string(kKeywordLast, ' ');
        if (pointerLineLead(line) == kKeywordLast && !line.empty()) {
            head += line.front();
            line.remove_prefix(1);
        } else {
            head += ' ';
        }
        // A blank run after the pointer collapses to one blank, as inside the text.
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            head += ' ';
        head += NormaliseLine(line, i == 0, i + 1 == lines.size(), compress);
        w.writeTrimmed(w.wrap(std::move(head)));
    }
    return w.take();
}

bool startsWithDoi(std::string_view line)
{
    return line.size() >= 4 && UpperText(line.substr(0, 4)) == "#DOI";
}

} // namespace

std::vector<std::string> WriteKeywordRecords(std::string_view keyword, const std::vector<std::string>& lines,
                                             const WriterOptions& options)
{
    if (options.noTitle)
        return {LeftJustify("TITLE", kHeadLast) + "No Title"};
    if (lines.empty())
        return {};
    if (options.userFormat)
        return writeUserFormat(keyword, lines, options.pointerLines);

    const CompressOptions compress{options.authorRules, options.spaceInAuthorList};
    if (options.pointerLines)
        return writePointerLines(keyword, lines, compress);
    std::vector<std::string> norm;
    norm.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        norm.push_back(NormaliseLine(lines[i], i == 0, i + 1 == lines.size(), compress));

    const std::string& first = norm.front();
    const bool pointer = options.pointerRequest || startsWithPointer(first);
    const bool pointerInColumn11 = pointer && (first.empty() || first[0] != '(');
    std::string head = LeftJustify(keyword, pointerInColumn11 ? kKeywordLast : kHeadLast) + first;

    Writer w(options.authorRules);
    if (pointer) {
        // One record per line; a line too long for one record continues on
        // records of its own. Only a pointer line ("x(") starts in column 11:
        // free text and unpointed codes keep column 11 blank.
        w.writeTrimmed(w.wrap(std::move(head)));
        for (size_t i = 1; i < norm.size(); ++i) {
            const size_t lead = startsWithPointer(norm[i]) ? kKeywordLast : kHeadLast;
            w.writeTrimmed(w.wrap(std::string(lead, ' ') + norm[i]));
        }
        return w.take();
    }

    std::string pending = w.wrap(trimRight(std::move(head)));
    for (size_t i = 1; i < norm.size(); ++i) {
        const std::string& line = norm[i];
        if (!line.empty() && (line.front() == '(' || startsWithDoi(line))) {
            w.writeTrimmed(std::move(pending));
            pending = std::string(kHead, ' ') + line;
        } else {
            pending = trimRight(std::move(pending));
            // Text joined to a record that holds only its keyword still starts
            // in column 12.
            if (pending.size() < kHead)
                pending.resize(kHead, ' ');
            else
                pending += ' ';
            pending += Trim(line);
        }
        pending = w.wrap(trimRight(std::move(pending)));
    }
    w.writeTrimmed(std::move(pending));
    return w.take();
}

int InsertRecordsAtCaret(TextDocument& doc, const std::vector<std::string>& records)
{
    if (records.empty())
        return 0;
    if (doc.lineCount() == 1 && !doc.line(1).empty()) {
        // A lone unterminated line: the records follow it and end the text.
        std::vector<std::string> tail(records);
        tail.emplace_back();
        doc.insertLines(2, tail);
        doc.setCaret(doc.lineCount(), 1);
        return static_cast<int>(tail.size());
    }
    const int before = std::clamp(doc.caretLine(), 1, doc.lineCount());
    doc.setCaret(before, 1);
    doc.insertLines(before, records);
    doc.setCaret(before + static_cast<int>(records.size()), 1);
    return static_cast<int>(records.size());
}

} // namespace caldera
