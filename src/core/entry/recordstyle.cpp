/*
 * Computes a per-column colouring of fixed-column records, one record at a time, for an editor. A
 * RecordStyleState carried from record to record says whether the next record is outside any
 * section, inside BIB with a code string perhaps still open, or inside a COMMON/DATA table at some
 * distance from its opening record. NextStyleState advances that state, and StyleRecordInto uses
 * it to give each column a RecordStyle. Anchor records reset the state from their own text, so
 * styling can restart at any anchor without reading the records above it. RecordStyleSpans turns
 * the column styles into runs of equal style.
 */
#include "entry/recordstyle.h"

#include "entry/columns.h"
#include "entry/record.h"

#include <algorithm>

namespace caldera {

namespace {

// Caps the nesting counted in a code string so it fits the uint8_t depth of the state; a "("
// beyond the cap is not counted, while ")" still unwinds.
constexpr std::uint8_t kMaxDepth = 100;

bool isBlank(char c)
{
    // Control characters count as blanks too: every byte at or below the space, taken unsigned so
    // that bytes above 127 are never blank.
    return static_cast<unsigned char>(c) <= ' ';
}

bool isEndLabel(std::string_view key)
{
    return key.starts_with("END") || key == "NOBIB" || key == "NOCOMMON" || key == "NODATA";
}

std::uint8_t rowRecordsOf(std::string_view record)
{
    // Records per table row at six fields a record: an N1 of 13 gives (13+5)/6 = 3, and a blank,
    // zero or negative N1 gives 1. The result is clamped to the records that kMaxDataColumns
    // fields need, so it fits the state's byte.
    const int n1 = FieldInt(record, kN1First, kN1Last);
    const int records = (std::max(n1, 1) + kFieldsPerRecord - 1) / kFieldsPerRecord;
    return static_cast<std::uint8_t>(std::clamp(records, 1, kMaxDataColumns / kFieldsPerRecord));
}

// Where the code string of a BIB record ends on it: a code starts with "(" in
// column 12 or runs on from the record above, and closes when its parentheses
// balance. Returns the last column of code on this record (0 for none) and
// leaves the depth still open at column 66 in `depth`.
int codeEnd(std::string_view record, std::uint8_t& depth)
{
    const int last = std::min<int>(static_cast<int>(record.size()), kTextLast);
    // With nothing open, a code must start with "(" exactly in column 12, and a record shorter
    // than column 12 has none; with depth already open, all of columns 12-66 are scanned as
    // continuation.
    if (depth == 0 && (last < kTextFirst || record[kTextFirst - 1] != '('))
        return 0;
    for (int col = kTextFirst; col <= last; ++col) {
        const char c = record[static_cast<size_t>(col - 1)];
        if (c == '(') {
            if (depth < kMaxDepth)
                ++depth;
        } else if (c == ')' && depth > 0 && --depth == 0) {
            return col;
        }
    }
    // Still open at the end of the text field: the rest of the field is code, and depth carries
    // the open count to the next record.
    return last >= kTextFirst ? last : 0;
}

void paint(std::span<std::uint8_t> out, int first, int last, RecordStyle style, bool skipBlanks,
           std::string_view record)
{
    // Clipped to the record's length, so columns past the end of a short record are never read or
    // written.
    last = std::min<int>(last, static_cast<int>(record.size()));
    for (int col = first; col <= last; ++col) {
        if (skipBlanks && isBlank(record[static_cast<size_t>(col - 1)]))
            continue;
        out[static_cast<size_t>(col - 1)] = static_cast<std::uint8_t>(style);
    }
}

void styleLabel(std::string_view record, std::string_view key, std::span<std::uint8_t> out)
{
    // Label records: identifier in columns 1-10, column 11 as flag, and every non-blank from N1 to
    // column 66 as a number.
    paint(out, kKeywordFirst, kKeywordLast, isEndLabel(key) ? RecordStyle::End : RecordStyle::Label, true, record);
    paint(out, kFlagColumn, kFlagColumn, RecordStyle::Flag, true, record);
    paint(out, kN1First, kTextLast, RecordStyle::Number, true, record);
}

void styleBib(std::string_view record, std::uint8_t depth, std::span<std::uint8_t> out)
{
    paint(out, kKeywordFirst, kKeywordLast, RecordStyle::Keyword, true, record);
    paint(out, kFlagColumn, kFlagColumn, RecordStyle::Pointer, true, record);
    // depth is a copy here, so finding the code end leaves the caller's state unchanged.
    if (const int end = codeEnd(record, depth); end > 0)
        paint(out, kTextFirst, end, RecordStyle::Code, false, record);
}

void styleTable(std::string_view record, const RecordStyleState& state, std::span<std::uint8_t> out)
{
    // Headings come first, then units, then values, each block rowRecords records long. With
    // rowRecords 2, rows 0-1 are headings, 2-3 units and 4 onward values, which is why
    // NextStyleState stops counting at 2 * rowRecords.
    const RecordStyle style = state.row < state.rowRecords       ? RecordStyle::Heading
                              : state.row < 2 * state.rowRecords ? RecordStyle::Unit
                                                                 : RecordStyle::Number;
    for (int f = 0; f < kFieldsPerRecord; ++f) {
        // Field f covers columns f*kFieldWidth+1 to (f+1)*kFieldWidth; blanks inside a field keep
        // the Text style.
        const int first = f * kFieldWidth + 1;
        const int last = first + kFieldWidth - 1;
        // The last column of a heading field is its pointer.
        if (style == RecordStyle::Heading) {
            paint(out, first, last - 1, style, true, record);
            paint(out, last, last, RecordStyle::Pointer, true, record);
        } else {
            paint(out, first, last, style, true, record);
        }
    }
}

} // namespace

bool IsStyleAnchor(std::string_view record)
{
    const std::string_view key = RecordKey(record);
    if (key.empty() || !IsKnownIdentifier(key))
        return false;
    // A COMMON or DATA with no usable N1 may be the first heading of a table row, so it only
    // anchors when FieldInt reads N1 as zero or more.
    if (key == "COMMON" || key == "DATA")
        return FieldInt(record, kN1First, kN1Last) >= 0;
    return true;
}

RecordStyleState StateAfterAnchor(std::string_view record)
{
    const std::string_view key = RecordKey(record);
    RecordStyleState s;
    if (key == "BIB") {
        s.section = RecordSection::Bib;
    } else if (key == "COMMON" || key == "DATA") {
        s.section = key == "COMMON" ? RecordSection::Common : RecordSection::Data;
        s.rowRecords = rowRecordsOf(record);
    }
    return s;
}

RecordStyleState NextStyleState(const RecordStyleState& before, std::string_view record)
{
    // An anchor ignores `before` entirely, which is what lets styling restart at any anchor.
    if (IsStyleAnchor(record))
        return StateAfterAnchor(record);
    RecordStyleState s = before;
    switch (before.section) {
    case RecordSection::Outside:
        return s;
    case RecordSection::Common:
    case RecordSection::Data:
        // The row count stops at 2 * rowRecords, the first value row, so it stays bounded and
        // every later record is a value.
        s.row = static_cast<std::uint8_t>(std::min(before.row + 1, 2 * before.rowRecords));
        return s;
    case RecordSection::Bib:
        break;
    }
    // A keyword record starts afresh: its code cannot be the one above.
    if (!RecordKey(record).empty()) {
        s.depth = 0;
        s.codeRecords = 0;
    }
    // A code opened on this record counts as its first record, and one running on from above adds
    // one. After kMaxCodeRecords records the code is taken as closed, so a state depends on a
    // bounded number of records above it.
    const bool wasOpen = s.depth > 0;
    (void)codeEnd(record, s.depth);
    if (s.depth == 0) {
        s.codeRecords = 0;
    } else {
        s.codeRecords = static_cast<std::uint8_t>(wasOpen ? s.codeRecords + 1 : 1);
        if (s.codeRecords >= kMaxCodeRecords) {
            s.depth = 0;
            s.codeRecords = 0;
        }
    }
    return s;
}

void StyleRecordInto(std::string_view record, const RecordStyleState& state, std::span<std::uint8_t> out)
{
    // Every column starts as free text, and later paints overwrite it in order: identification,
    // alteration column, then label, BIB or table styles.
    std::fill_n(out.begin(), record.size(), static_cast<std::uint8_t>(RecordStyle::Text));
    paint(out, kIdFirst, kIdLast, RecordStyle::Id, false, record);
    // Column 80 is painted only when the record reaches it; a character there that is not a flag
    // keeps the identification style.
    if (record.size() >= static_cast<size_t>(kAlterationColumn))
        paint(out, kAlterationColumn, kAlterationColumn,
              IsAlterationFlag(record[kAlterationColumn - 1]) ? RecordStyle::Flag : RecordStyle::Id, false, record);

    const std::string_view key = RecordKey(record);
    const bool table = state.section == RecordSection::Common || state.section == RecordSection::Data;
    // Inside a table only a true anchor is a label: "DATA" may be a heading.
    if (IsStyleAnchor(record) || (!table && !key.empty() && IsKnownIdentifier(key))) {
        styleLabel(record, key, out);
        return;
    }
    switch (state.section) {
    case RecordSection::Bib: {
        const bool keyword = !key.empty();
        // A keyword record starts a new code, so the carried depth applies only to continuation
        // records with blank columns 1-10.
        styleBib(record, keyword ? 0 : state.depth, out);
        return;
    }
    case RecordSection::Common:
    case RecordSection::Data:
        styleTable(record, state, out);
        return;
    case RecordSection::Outside:
        // Keyword records outside a BIB section (a fragment being written)
        // still show their keyword and code.
        if (IsBibKeyword(key))
            styleBib(record, 0, out);
        return;
    }
}

std::vector<StyleSpan> RecordStyleSpans(std::string_view record, const RecordStyleState& state)
{
    std::vector<std::uint8_t> styles(record.size());
    StyleRecordInto(record, state, styles);
    std::vector<StyleSpan> spans;
    for (size_t i = 0; i < styles.size(); ++i) {
        const auto style = static_cast<RecordStyle>(styles[i]);
        const int col = static_cast<int>(i) + 1;
        // A column of the same style extends the open span, and a change of style starts a new
        // one. The spans are in column order and together cover columns 1 to record.size(); an
        // empty record gives none.
        if (!spans.empty() && spans.back().style == style)
            spans.back().last = col;
        else
            spans.push_back({col, col, style});
    }
    return spans;
}

const char* RecordStyleName(RecordStyle style)
{
    switch (style) {
    case RecordStyle::Text: return "Free text";
    case RecordStyle::Label: return "System identifier";
    case RecordStyle::Keyword: return "Keyword";
    case RecordStyle::Pointer: return "Pointer";
    case RecordStyle::Flag: return "Alteration flag";
    case RecordStyle::Code: return "Code string";
    case RecordStyle::Number: return "Number";
    case RecordStyle::Heading: return "Heading";
    case RecordStyle::Unit: return "Unit";
    case RecordStyle::End: return "End record";
    case RecordStyle::Id: return "Record identification";
    }
    // Reached only for a value outside the enum, which gets an empty name.
    return "";
}

} // namespace caldera
