#include "edit/entryidentity.h"

#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"

#include <filesystem>

namespace caldera {

namespace {

constexpr int kNumberLength = 5;
constexpr int kSubentNumberFirst = 15; // entry number part of a subaccession number
constexpr int kSubentNumberLast = 19;

bool isSubentKey(std::string_view key) { return key == "SUBENT" || key == "NOSUBENT"; }

// A SUBENT/NOSUBENT record with the entry number in columns 15-19 (or the old
// one when `number` is empty) and the date in columns 26-33.
std::string withNumberAndDate(std::string_view record, std::string_view number, std::string_view date)
{
    // Columns 1-14 padded to width 14, so even a short record puts the number at column 15.
    std::string s = PadRight(Columns(record, 1, kSubentNumberFirst - 1), kSubentNumberFirst - 1);
    // An empty number keeps the record's own columns 15-19, padded to five.
    s += number.empty() ? PadRight(Columns(record, kSubentNumberFirst, kSubentNumberLast), kNumberLength) : number;
    s += PadRight(Columns(record, kSubentNumberLast + 1, kN1Last), kN1Last - kSubentNumberLast);
    // Anything the record held after kN1Last and before the date is not copied.
    s = PadRight(s, kDateLead) + std::string(date);
    // Text after the date is kept only when present, so a record ending at the date gains no
    // trailing padding.
    const std::string_view rest = ColumnsFrom(record, kDateLast + 1);
    if (!rest.empty())
        s = PadRight(s, kDateLast) + std::string(rest);
    return s;
}

// Line 1 as an ENTRY record: rewritten when it is one, written above the text
// otherwise (a blank line 1 is replaced).
void putEntryRecord(TextDocument& doc, std::string record)
{
    if (IsBlank(doc.line(1)) && doc.lineCount() > 1)
        doc.replaceLine(1, std::move(record));
    else if (IsBlank(doc.line(1)))
        doc.replaceLines(1, 1, {std::move(record), ""});
    else
        doc.insertLines(1, {std::move(record)});
}

void rewriteSubentRecords(TextDocument& doc, std::string_view number, std::string_view date)
{
    const int n = doc.lineCount();
    // Scans every line, so a SUBENT or NOSUBENT record anywhere in the text is rewritten; only
    // lines that change are replaced.
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        if (!isSubentKey(RecordKey(line)))
            continue;
        std::string now = withNumberAndDate(line, number, date);
        if (now != line)
            doc.replaceLine(L, std::move(now));
    }
}

bool lineOneHoldsEntry(const TextDocument& doc) { return doc.line(1).find("ENTRY") != std::string_view::npos; }

} // namespace

std::optional<std::string> EntryNumberFromEdit(std::string_view edit)
{
    // Blanks around the text do not count; e.g. "  12345X" trims to "12345X" and gives "12345".
    edit = Trim(edit);
    if (edit.size() < static_cast<size_t>(kNumberLength))
        return std::nullopt;
    return std::string(edit.substr(0, kNumberLength));
}

bool SetEntryNumber(EntryContext& ctx, const std::string& number)
{
    if (number.size() != static_cast<size_t>(kNumberLength))
        return false;
    TextDocument& doc = ctx.doc;
    // Read before any edit; when blank, a new ENTRY record gets no date, and the SUBENT records
    // get these same columns.
    const std::string date(Columns(doc.line(1), kDateFirst, kDateLast));
    UndoStep step(doc);
    doc.collapseSelection();
    if (lineOneHoldsEntry(doc)) {
        const std::string_view old = doc.line(1);
        // Columns before kEntryNumberFirst are kept (padded), the number takes the number columns,
        // and everything after kEntryNumberLast stays.
        std::string now = PadRight(Columns(old, 1, kEntryNumberFirst - 1), kEntryNumberFirst - 1) + number
            + std::string(ColumnsFrom(old, kEntryNumberLast + 1));
        doc.replaceLine(1, std::move(now));
    } else {
        putEntryRecord(doc, EntryRecord(number, IsBlank(date) ? std::nullopt : std::optional<std::string_view>(date),
                                        false));
    }
    rewriteSubentRecords(doc, number, date);
    doc.setCaret(1, 1);
    return true;
}

bool SetEntryDate(EntryContext& ctx, const Date& date, const std::string& entryNumber)
{
    // A stamp shorter than eight characters writes nothing.
    const std::string stamp = DateStamp(date);
    if (stamp.size() < 8)
        return false;
    TextDocument& doc = ctx.doc;
    UndoStep step(doc);
    doc.collapseSelection();
    if (lineOneHoldsEntry(doc)) {
        const std::string_view old = doc.line(1);
        doc.replaceLine(1, LeftJustify(old, kDateLead) + stamp + std::string(ColumnsFrom(old, kDateLast + 1)));
    } else {
        // A new ENTRY record uses the caller's number, even an empty or "00000" one.
        putEntryRecord(doc, EntryRecord(entryNumber, stamp, false));
    }
    // Without an entry number ("00000") the subaccession numbers stay as they are.
    const bool known = entryNumber.size() == static_cast<size_t>(kNumberLength) && entryNumber != "00000";
    // An empty number makes withNumberAndDate keep each record's own columns 15-19.
    rewriteSubentRecords(doc, known ? entryNumber : std::string(), stamp);
    doc.setCaret(1, 1);
    return true;
}

std::string PathForEntryNumber(const std::string& path, const std::string& number)
{
    // E.g. "/data/old.txt" with "12345" gives "/data/12345.txt"; a path without extension gives
    // just the number.
    const std::filesystem::path p(path);
    return (p.parent_path() / (number + p.extension().string())).string();
}

std::string EntryNumberPreset(const EntryAnalysis& a)
{
    if (a.subents.empty())
        return {};
    // substr stops at the string end, so a shorter subaccession is taken whole.
    return a.subents.front().subaccession.substr(0, kNumberLength);
}

EntryRecordGaps MissingEntryRecords(const TextDocument& doc)
{
    // Both start as missing and clear when found; the loop stops once neither is missing.
    EntryRecordGaps gaps{true, true};
    const int n = doc.lineCount();
    for (int L = 1; L <= n && (gaps.entry || gaps.endentry); ++L) {
        const std::string_view key = RecordKey(doc.line(L));
        if (key == "ENTRY")
            gaps.entry = false;
        else if (key == "ENDENTRY")
            gaps.endentry = false;
    }
    return gaps;
}

bool AddEntryAndEndentry(EntryContext& ctx, std::string_view number, bool cFlag)
{
    TextDocument& doc = ctx.doc;
    const EntryRecordGaps gaps = MissingEntryRecords(doc);
    if (!gaps.entry && !gaps.endentry) {
        ctx.prompter.information(std::string(kEntryRecordsPresent));
        return false;
    }
    UndoStep step(doc);
    doc.collapseSelection();
    // ENTRY goes in first, so the ENDENTRY position is taken from the already lengthened document.
    if (gaps.entry)
        doc.insertLines(1, {EntryRecord(UpperText(Trim(number)), std::nullopt, cFlag)});
    if (gaps.endentry) {
        const int last = doc.lineCount();
        // Before the empty line after the final line end; after a last record
        // that has no line end.
        if (doc.line(last).empty())
            doc.insertLines(last, {LeftJustify("ENDENTRY", kHeadLast)});
        else
            doc.insertLines(last + 1, {LeftJustify("ENDENTRY", kHeadLast), ""});
    }
    doc.setCaret(1, kTextFirst);
    return true;
}

bool RenumberSubentries(EntryContext& ctx)
{
    TextDocument& doc = ctx.doc;
    const EntryAnalysis a = AnalyseEntry(doc, ctx.isKeyword);
    // Without an ENTRY record there is no number to renumber against, and no undo step is opened.
    if (a.entryLine < 0)
        return false;
    UndoStep step(doc);
    bool changed = false;
    for (const SubentStructure& s : a.subents) {
        // Entry number plus the ordinal zero-padded to three: entry 12345, ordinal 7 gives
        // 12345007.
        const std::string expected = a.entryNumber + RightJustify(std::to_string(s.ordinal), 3, '0');
        if (s.subaccession == expected)
            continue;
        const std::string_view old = doc.line(s.subentLine);
        // Everything before kN2First is rebuilt from the key and the expected number
        // right-justified to end at kN1Last; the rest of the old record follows.
        doc.replaceLine(s.subentLine, LeftJustify(s.noSubent ? "NOSUBENT" : "SUBENT", kSubentNumberFirst - 1)
                                          + RightJustify(expected, kN1Last - kSubentNumberFirst + 1)
                                          + std::string(ColumnsFrom(old, kN2First)));
        changed = true;
    }
    return changed;
}

} // namespace caldera
