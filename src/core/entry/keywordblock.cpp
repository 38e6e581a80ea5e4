#include "entry/keywordblock.h"

#include "entry/columns.h"
#include "entry/record.h"
#include "entry/textdocument.h"

namespace caldera {

namespace {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The last 13 characters look like a record identification (accession,
// subentry and sequence number in columns 67-79) when their 2nd to 5th, 8th
// and 13th characters are digits.
bool endsWithIdentification(std::string_view s)
{
    if (s.size() < 13)
        return false;
    const std::string_view id = s.substr(s.size() - 13);
    return isDigit(id[1]) && isDigit(id[2]) && isDigit(id[3]) && isDigit(id[4]) && isDigit(id[7]) && isDigit(id[12]);
}

std::string textOfRecord(std::string_view record, bool pointerLines)
{
    // An identification fills columns 67-79 (a flag may follow in column 80);
    // the same pattern inside the free text is text.
    const std::string_view upToId = TrimRight(record.substr(0, std::min<size_t>(record.size(), kIdLast)));
    if (upToId.size() == static_cast<size_t>(kIdLast) && endsWithIdentification(upToId))
        record = TrimRight(upToId.substr(0, kTextLast));
    std::string text(ColumnsFrom(record, kTextFirst));
    const char column11 = record.size() >= static_cast<size_t>(kFlagColumn) ? record[kFlagColumn - 1] : ' ';
    // Column 11 (a pointer, or a "(" written one column early) stays with the
    // text, so pointers of later records survive an edit. In a block with
    // pointers a blank column 11 stays too: the first character of every
    // line is then its record's column 11.
    if (pointerLines || !IsBlank(std::string_view(&column11, 1)))
        text.insert(text.begin(), column11);
    text.resize(TrimRight(text).size());
    return text;
}

} // namespace

int FindKeywordIndex(const SubentStructure& s, std::string_view keyword)
{
    for (int k = 0; k < s.keywordCount(); ++k) {
        if (s.keywords[k].keyword == keyword)
            return k;
    }
    return -1;
}

int KeywordIndexAtLine(const SubentStructure& s, int L)
{
    const int n = s.keywordCount();
    for (int k = 0; k + 1 < n; ++k) {
        if (s.keywords[k].line <= L && s.keywords[k + 1].line > L)
            return k;
    }
    return n - 1;
}

LineRange KeywordBlock(const TextDocument& doc, const SubentStructure& s, int k)
{
    if (k < 0 || k >= s.keywordCount())
        return {};
    LineRange r;
    r.first = s.keywords[k].line;
    if (k + 1 < s.keywordCount()) {
        r.last = s.keywords[k + 1].line - 1;
    } else if (s.endbibLine > r.first) {
        r.last = s.endbibLine - 1;
    } else {
        r.last = r.first;
        const int n = doc.lineCount();
        while (r.last < n && !doc.line(r.last + 1).empty() && RecordKey(doc.line(r.last + 1)).empty())
            ++r.last;
    }
    return r;
}

std::vector<std::string> BlockText(const TextDocument& doc, const LineRange& block)
{
    std::vector<std::string> out;
    bool pointers = false;
    for (int L = block.first; block.valid() && L <= block.last && !pointers; ++L)
        pointers = HasPointer(doc.line(L));
    for (int L = block.first; block.valid() && L <= block.last; ++L)
        out.push_back(textOfRecord(doc.line(L), pointers));
    return out;
}

bool HasPointer(std::string_view record)
{
    if (record.size() < static_cast<size_t>(kFlagColumn))
        return false;
    const char c = record[kFlagColumn - 1];
    return c != ' ' && c != '(';
}

} // namespace caldera
