/*
 * Column helpers for fixed-width records, built on the layout constants of columns.h. Readers
 * slice columns, trim them and parse integer or real fields. Builders fill the head columns with
 * LeftJustify and the 11-column fields with RightJustify, and withDate places a date stamp. The
 * whole-document passes compute every new line first and replace them in one edit, only when some
 * line differs.
 */
#include "entry/record.h"

#include "entry/textdocument.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace caldera {

namespace {
// Every byte up to the space counts as blank, tabs and CR included; the unsigned cast keeps bytes
// of 128 and above from counting as blank.
inline bool isBlankChar(char c) { return static_cast<unsigned char>(c) <= ' '; }
} // namespace

std::string_view Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && isBlankChar(s[b]))
        ++b;
    while (e > b && isBlankChar(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

std::string_view TrimRight(std::string_view s)
{
    size_t e = s.size();
    while (e > 0 && isBlankChar(s[e - 1]))
        --e;
    return s.substr(0, e);
}

// A first column below 1 is treated as 1; substr clips at the line end, so Columns("ABC", 2, 10)
// gives "BC". A start past the end gives an empty view.
std::string_view Columns(std::string_view line, int first, int last)
{
    if (first < 1)
        first = 1;
    if (last < first || static_cast<size_t>(first) > line.size())
        return {};
    return line.substr(first - 1, static_cast<size_t>(last - first + 1));
}

std::string_view ColumnsFrom(std::string_view line, int first)
{
    if (first < 1)
        first = 1;
    if (static_cast<size_t>(first) > line.size())
        return {};
    return line.substr(first - 1);
}

std::string_view RecordKey(std::string_view line)
{
    return Trim(Columns(line, kKeywordFirst, kKeywordLast));
}

std::string_view RecordHead(std::string_view line)
{
    // A record whose column 1 is blank has no head, even if columns 2-11 hold text.
    if (line.empty() || isBlankChar(line[0]))
        return {};
    return Trim(Columns(line, kKeywordFirst, kHeadLast));
}

std::string_view HeadKeyword(std::string_view head)
{
    // Only a head of exactly 11 characters has a non-blank column 11, since RecordHead trims it.
    // "ENTRY     C" gives "ENTRY"; shorter heads are already the keyword.
    if (head.size() == static_cast<size_t>(kHeadLast))
        return Trim(head.substr(0, kKeywordLast));
    return head;
}

std::string_view FieldText(std::string_view line, int first, int last)
{
    return Trim(Columns(line, first, last));
}

bool ParseInt(std::string_view text, int& value)
{
    text = Trim(text);
    // from_chars does not take a leading "+", so it is dropped here. On any failure `value` is
    // left untouched.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    int v = 0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be consumed, so "12a" fails, and so does a value outside the int range.
    if (ec != std::errc() || p != text.data() + text.size())
        return false;
    value = v;
    return true;
}

bool ParseReal(std::string_view text, double& value)
{
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    // Only plain decimal notation: no "inf", "nan" or hexadecimal forms.
    for (char c : text) {
        // The filter lets "+1" through once the sign is stripped, but a text such as "1-2" still
        // fails in from_chars, because it stops before the end.
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
    }
    double v = 0.0;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != text.data() + text.size())
        return false;
    value = v;
    return true;
}

int FieldInt(std::string_view line, int first, int last)
{
    // A field holding -1 reads the same as an empty or bad one.
    int v = -1;
    return ParseInt(FieldText(line, first, last), v) ? v : -1;
}

RealField FieldReal(std::string_view line, int first, int last)
{
    RealField f;
    f.text = std::string(FieldText(line, first, last));
    f.ok = ParseReal(f.text, f.value);
    if (!f.ok)
        f.value = 0.0;
    return f;
}

std::string_view EntryNumberOf(std::string_view entryRecord)
{
    return FieldText(entryRecord, kEntryNumberFirst, kEntryNumberLast);
}

int FindEntryLine(const TextDocument& doc)
{
    const int n = doc.lineCount();
    for (int k = 1; k <= n; ++k) {
        if (RecordKey(doc.line(k)) == "ENTRY")
            return k;
    }
    return -1;
}

std::string DocumentEntryNumber(const TextDocument& doc)
{
    const int k = FindEntryLine(doc);
    // "00000" stands for an entry number when the document has no ENTRY record.
    return k < 0 ? std::string("00000") : std::string(EntryNumberOf(doc.line(k)));
}

std::string_view SubaccessionOf(std::string_view subentRecord)
{
    return FieldText(subentRecord, kN1First, kN1Last);
}

int SubentryNumber(std::string_view subaccession)
{
    // Only the last three characters count: "10319002" gives "002", that is 2. Shorter texts are
    // parsed whole, and zero, negative or non-numeric values give 0.
    subaccession = Trim(subaccession);
    if (subaccession.size() > 3)
        subaccession = subaccession.substr(subaccession.size() - 3);
    int v = 0;
    return ParseInt(subaccession, v) && v > 0 ? v : 0;
}

bool IsFirstSubentry(std::string_view subaccession)
{
    subaccession = Trim(subaccession);
    return subaccession.size() >= 3 && subaccession.substr(subaccession.size() - 3) == "001";
}

std::string_view EntryDateOf(std::string_view record)
{
    return FieldText(record, kDateFirst, kDateLast);
}

std::string_view RecordField(std::string_view record, int k)
{
    // k = 3 gives columns 23-33. k is not limited to 1..6: larger values reach past column 66.
    const int first = (k - 1) * kFieldWidth + 1;
    return Columns(record, first, first + kFieldWidth - 1);
}

bool IsBibKeyword(std::string_view key)
{
    return std::find(BibKeywordList.begin(), BibKeywordList.end(), key) != BibKeywordList.end();
}

bool IsSystemIdentifier(std::string_view key)
{
    return std::find(SystemIdentifiers.begin(), SystemIdentifiers.end(), key) != SystemIdentifiers.end();
}

bool IsKnownIdentifier(std::string_view key)
{
    return IsSystemIdentifier(key)
        || std::find(ReaderIdentifiers.begin(), ReaderIdentifiers.end(), key) != ReaderIdentifiers.end();
}

std::string RightJustify(std::string_view text, int width, char fill)
{
    if (width <= 0)
        return {};
    // A text that is too long keeps its left part, so this cuts rather than right-aligns.
    // RightJustify("7", 3, '0') gives "007".
    if (text.size() >= static_cast<size_t>(width))
        return std::string(text.substr(0, width));
    return std::string(width - text.size(), fill) + std::string(text);
}

std::string LeftJustify(std::string_view text, int width)
{
    if (width <= 0)
        return {};
    // The result is always exactly `width` characters: cut, then blank-padded.
    std::string s(text.substr(0, std::min(text.size(), static_cast<size_t>(width))));
    s.resize(width, ' ');
    return s;
}

std::string PadRight(std::string_view text, int width)
{
    std::string s(text);
    if (s.size() < static_cast<size_t>(std::max(width, 0)))
        s.resize(width, ' ');
    return s;
}

std::string DateStamp(const Date& date)
{
    // The year is written as it is, and month and day are zero-padded to two digits, so month 3
    // becomes "03".
    return std::to_string(date.year) + RightJustify(std::to_string(date.month), 2, '0')
        + RightJustify(std::to_string(date.day), 2, '0');
}

namespace {
// Pads or cuts to column 25 and appends the date, so it lands in columns 26-33.
std::string withDate(std::string record, std::string_view date)
{
    record = LeftJustify(record, kDateLead);
    record += date;
    return record;
}

std::string identifierWithFlag(std::string_view identifier, char flag)
{
    std::string s = LeftJustify(identifier, kHeadLast);
    // '\0' means no flag: the head stays blank in the flag column.
    if (flag != '\0')
        s[kFlagColumn - 1] = flag;
    return s;
}
} // namespace

std::string EntryRecord(std::string_view entryNumber, std::optional<std::string_view> date, bool cFlag)
{
    std::string s = identifierWithFlag("ENTRY", cFlag ? 'C' : '\0');
    s += RightJustify(entryNumber, kFieldWidth);
    // Without an explicit date, the record carries today's stamp.
    return withDate(std::move(s), date ? *date : std::string_view(TodayStamp()));
}

std::string SubentRecord(std::string_view entryNumber, int subentryNumber)
{
    std::string s = LeftJustify("SUBENT", kHeadLast);
    // The subaccession is the entry number followed by a three-digit subentry number: "10319" with
    // 2 gives "10319002". Numbers above 999 take four digits.
    s += RightJustify(std::string(entryNumber) + RightJustify(std::to_string(subentryNumber), 3, '0'), kFieldWidth);
    return withDate(std::move(s), TodayStamp());
}

std::string FlaggedSubentRecord(std::string_view subaccession, bool noSubent, char flag)
{
    std::string s = identifierWithFlag(noSubent ? "NOSUBENT" : "SUBENT", flag);
    s += RightJustify(subaccession, kFieldWidth);
    return withDate(std::move(s), TodayStamp());
}

std::string TransRecord(std::string_view identifier)
{
    std::string s = LeftJustify("TRANS", kHeadLast);
    s += RightJustify(identifier, kFieldWidth);
    return withDate(std::move(s), TodayStamp());
}

std::string CommonRecord(int fieldCount)
{
    // N2 counts the heading, unit and value records, each spread over one
    // record per six fields.
    const int perLine = std::max(1, (fieldCount + kFieldsPerRecord - 1) / kFieldsPerRecord);
    return LeftJustify("COMMON", kHeadLast) + RightJustify(std::to_string(fieldCount), kFieldWidth)
        + RightJustify(std::to_string(3 * perLine), kFieldWidth);
}

std::string DataRecord(int columnCount, int rowCount)
{
    return LeftJustify("DATA", kHeadLast) + RightJustify(std::to_string(columnCount), kFieldWidth)
        + RightJustify(std::to_string(rowCount), kFieldWidth);
}

std::string BareRecord(std::string_view identifier, bool padded)
{
    return padded ? LeftJustify(identifier, kHeadLast) : std::string(identifier);
}

std::string KeywordHead(std::string_view keyword)
{
    return LeftJustify(keyword, kHeadLast);
}

std::string HistoryCRecord()
{
    return LeftJustify("HISTORY", kHeadLast) + "(" + TodayStamp() + "C) ";
}

std::string HistoryARecord(bool first)
{
    return (first ? LeftJustify("HISTORY", kHeadLast) : std::string(kHeadLast, ' ')) + "(" + TodayStamp() + "A)";
}

std::string DisplayForm(std::string_view line)
{
    // Lines without a tab come back unchanged, with no scan of the output.
    if (line.find('\t') == std::string_view::npos)
        return std::string(line);
    std::string out;
    out.reserve(line.size() + 2 * kTabStop);
    for (char c : line) {
        if (c == '\t') {
            // A tab advances to the next multiple of 11 in the output written so far: "AB\tC"
            // becomes "AB" plus 9 blanks, which puts C in column 12.
            const size_t next = (out.size() / kTabStop + 1) * kTabStop;
            out.resize(next, ' ');
        } else {
            out += c;
        }
    }
    return out;
}

bool IsAlterationFlag(char c)
{
    return c == 'C' || c == 'D' || c == 'I' || c == 'T' || c == 'R' || c == '*';
}

std::string NormaliseTo80(std::string_view line)
{
    std::string s(line);
    // An 85-character line with no flag in column 80 is cut to 79 and then padded back to 80 with
    // a blank. Short lines are only padded.
    if (s.size() > static_cast<size_t>(kIdLast) && !IsAlterationFlag(s[kAlterationColumn - 1]))
        s.resize(kIdLast);
    s.resize(kRecordWidth, ' ');
    return s;
}

std::string RewriteKeepingIdColumns(std::string_view newRecord, std::string_view oldRecord, char column80)
{
    // PadRight never cuts, so a new record longer than 66 columns pushes the old identification
    // columns right until the cut at column 79.
    std::string s = PadRight(newRecord, kTextLast);
    s += ColumnsFrom(oldRecord, kIdFirst);
    if (s.size() > static_cast<size_t>(kIdLast))
        s.resize(kIdLast);
    // The flag column is column 80 only when the text reaches column 79.
    s.resize(kIdLast, ' ');
    // A column80 of '\0' writes a blank.
    s += column80 ? column80 : ' ';
    return s;
}

namespace {
// Applies a line transformation to lines 1..last as one edit.
template <typename F>
bool transformLines(TextDocument& doc, int last, F&& f)
{
    // All new lines are built before anything changes, so the document is replaced in one
    // replaceLines call.
    std::vector<std::string> lines;
    lines.reserve(std::max(last, 0));
    bool changed = false;
    for (int k = 1; k <= last; ++k) {
        const std::string_view old = doc.line(k);
        std::string now = f(old);
        // Comparing against the old line lets an unchanged document produce no edit and no undo
        // step.
        changed = changed || now != old;
        lines.push_back(std::move(now));
    }
    if (changed) {
        // The replacement is made while an UndoStep for the document exists, which is what makes
        // it one undo step.
        UndoStep step(doc);
        doc.replaceLines(1, last, lines);
    }
    return changed;
}
} // namespace

bool StripRecordIdentification(TextDocument& doc)
{
    // Tabs are expanded first, so the cut at column 66 counts display columns, dropping the
    // identification and flag columns 67-80.
    return transformLines(doc, doc.lineCount(), [](std::string_view l) {
        std::string d = DisplayForm(l);
        if (d.size() > static_cast<size_t>(kTextLast))
            d.resize(kTextLast);
        return d;
    });
}

bool NormaliseDocumentTo80(TextDocument& doc)
{
    // The empty line after the final line end is not a record.
    int last = doc.lineCount();
    // A one-line document keeps its only line even when it is empty.
    if (last > 1 && doc.line(last).empty())
        --last;
    return transformLines(doc, last, [](std::string_view l) { return NormaliseTo80(l); });
}

bool ExpandTabsForSave(TextDocument& doc, std::size_t maxLength)
{
    // lineCount() - 1 leaves the last line out; an empty document gives -1, and the loop does not
    // run.
    return transformLines(doc, doc.lineCount() - 1, [maxLength](std::string_view l) {
        std::string d = DisplayForm(l);
        if (d.empty())
            return std::string(l);
        if (d.size() > maxLength)
            d.resize(maxLength);
        return d;
    });
}

size_t MatchingParen(std::string_view s, size_t open)
{
    // Nesting is counted from `open`: in "(a(b)c)" with open = 0, the inner ")" brings depth back
    // to 1, and the result is 6.
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

} // namespace caldera
