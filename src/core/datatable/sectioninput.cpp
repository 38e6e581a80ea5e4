/*
 * Connects the table dialogs to an analysed entry. DataSaveChoicesFor and CommonPlacementChoices
 * work out what the save dialogs offer for the caret's subentry. SaveDataTable and SaveCommonTable
 * resolve the chosen target, ask for a write mode when the subentry already holds that section,
 * and pass a SectionTarget to the section writer. For EDIT, TableFromSectionLines reads the
 * request's lines through a throwaway subentry. EditedDataRecords and EditedCommonRecords rebuild
 * the section from the table, then restore the original head tail, end count and unchanged records
 * byte for byte.
 */
#include "datatable/sectioninput.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionreader.h"
#include "datatable/sectionwriter.h"
#include "entry/memorydocument.h"
#include "entry/position.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>
#include <optional>

namespace caldera {

namespace {

// NOSUBENT entries and deleted subentries are not real and can never be a save target.
bool isRealSubent(const SubentStructure& s) { return !s.noSubent && !s.deleted; }

// The subentry that holds the caret, when it is a real SUBENT.
int currentSubent(const EntryAnalysis& a, int caretLine)
{
    // QueryPosition may give an index outside the list, a NOSUBENT or a deleted subentry; each of
    // these yields -1.
    const int k = QueryPosition(a.subents, caretLine).subentIndex;
    if (k < 0 || k >= static_cast<int>(a.subents.size()) || !isRealSubent(a.subents[static_cast<size_t>(k)]))
        return -1;
    return k;
}

// A section needs its head record and an end record after it; the hasData flag alone is not
// enough.
bool holdsDataSection(const SubentStructure& s) { return s.hasData && s.dataLine > 0 && s.enddataLine > s.dataLine; }

bool holdsCommonSection(const SubentStructure& s)
{
    return s.hasCommon && s.commonLine > 0 && s.endcommonLine > s.commonLine;
}

} // namespace

std::optional<int> ParseCount(std::string_view text)
{
    int value = 0;
    const std::string_view t = Trim(text);
    // Surrounding blanks are trimmed, so " 12 " gives 12. A blank text gives no count.
    if (t.empty() || !ParseInt(t, value))
        return std::nullopt;
    return value;
}

DataSaveChoices DataSaveChoicesFor(const EntryAnalysis& a, int caretLine)
{
    DataSaveChoices c;
    c.current = currentSubent(a, caretLine);
    if (c.current >= 0) {
        const SubentStructure& s = a.subents[static_cast<size_t>(c.current)];
        // The label is filled even for the first subentry, which is shown but disabled.
        c.currentLabel = std::string(Trim(s.subaccession));
        c.currentEnabled = !s.isFirst();
    }
    for (int k = 0; k < static_cast<int>(a.subents.size()); ++k) {
        const SubentStructure& s = a.subents[static_cast<size_t>(k)];
        // The first subentry is excluded, so an entry with only one real SUBENT offers nothing to
        // select.
        if (isRealSubent(s) && !s.isFirst())
            c.selectable.push_back(k);
    }
    // The preset prefers the current subentry, then a selectable one, then end of file. For
    // example, a caret in the first subentry with later real SUBENTs presets "Selected SUBENT".
    if (c.currentEnabled)
        c.preset = DataSaveTo::CurrentSubent;
    else if (!c.selectable.empty())
        c.preset = DataSaveTo::SelectedSubent;
    else
        c.preset = DataSaveTo::EndOfFile;
    return c;
}

bool ConfirmDataSave(const DataTable& table, Prompter& prompter)
{
    if (table.isEmpty()) {
        prompter.error(std::string(kNoDataToInsertText));
        return false;
    }
    if (!table.allColumnsTitled() && !prompter.confirm(std::string(kUntitledColumnsText)))
        return false;
    return true;
}

bool ConfirmCloseTable(const DataTable& table, Prompter& prompter)
{
    return !table.isModified() || prompter.confirm(std::string(kCloseWithoutSavingText));
}

bool SaveDataTable(TextDocument& doc, const EntryAnalysis& a, const DataTable& table, const DataSaveChoices& choices,
                   DataSaveTo to, int selected, Prompter& prompter)
{
    // End of file ignores both the analysis and the choices.
    if (to == DataSaveTo::EndOfFile)
        return WriteDataSection(doc, table, DataWriteMode::New, SectionTarget{nullptr, true}, prompter);
    int k = -1;
    // A choice is honoured only if the dialog could have offered it: the current subentry must be
    // enabled, and a selected index must be in `selectable`.
    if (to == DataSaveTo::CurrentSubent && choices.currentEnabled)
        k = choices.current;
    else if (to == DataSaveTo::SelectedSubent
             && std::find(choices.selectable.begin(), choices.selectable.end(), selected) != choices.selectable.end())
        k = selected;
    // A choice the dialog could not offer writes nothing rather than guessing.
    if (k < 0 || k >= static_cast<int>(a.subents.size()))
        return false;
    const SubentStructure& s = a.subents[static_cast<size_t>(k)];
    // A subentry without a DATA section is written in New mode. The writer then puts the section
    // in place of NODATA or before ENDSUBENT.
    DataWriteMode mode = DataWriteMode::New;
    if (holdsDataSection(s)) {
        const int answer = prompter.choose(ChoiceRequest{std::string(kDataInputModeCaption), std::string(kDataExistsText),
                                                         {},
                                                         {"Replace DATA Section", "Add Data Table with Column Titles",
                                                          "Add Data Table without Column Titles"},
                                                         0});
        // A negative answer is taken as Cancel and writes nothing.
        if (answer < 0)
            return false;
        // Buttons map by position: 0 replaces, 1 adds with titles, and any other index adds
        // without titles.
        mode = answer == 0 ? DataWriteMode::Replace
            : answer == 1  ? DataWriteMode::AddWithTitles
                           : DataWriteMode::AddWithoutTitles;
    }
    return WriteDataSection(doc, table, mode, SectionTarget{&s, false}, prompter);
}

PlacementChoices CommonPlacementChoices(const EntryAnalysis& a, int caretLine)
{
    PlacementChoices c;
    const bool current = currentSubent(a, caretLine) >= 0;
    // Of the four placements, the first is never enabled, the third only when the caret is in a
    // real subentry, and the other two always.
    c.enabled = {false, true, current, true};
    c.preset = current ? Placement::CurrentSubent : Placement::Subent001;
    return c;
}

bool SaveCommonTable(TextDocument& doc, const EntryAnalysis& a, const DataTable& table, Placement placement,
                     int caretLine, Prompter& prompter)
{
    if (placement == Placement::EndOfFile)
        return WriteCommonSection(doc, table, CommonWriteMode::New, SectionTarget{nullptr, true}, prompter);
    const SubentStructure* s = nullptr;
    if (placement == Placement::CurrentSubent) {
        const int k = currentSubent(a, caretLine);
        if (k >= 0)
            s = &a.subents[static_cast<size_t>(k)];
    } else if (placement == Placement::Subent001) {
        // Only the entry's first subentry qualifies, and only if it is real. A first subentry that
        // is a NOSUBENT or deleted leaves no target.
        for (const SubentStructure& candidate : a.subents) {
            if (candidate.isFirst() && isRealSubent(candidate)) {
                s = &candidate;
                break;
            }
        }
    }
    if (!s)
        return false;
    CommonWriteMode mode = CommonWriteMode::New;
    // Only a subentry with a complete COMMON..ENDCOMMON section asks for a mode; otherwise New is
    // used.
    if (holdsCommonSection(*s)) {
        const int answer = prompter.choose(ChoiceRequest{std::string(kCommonInputModeCaption),
                                                         std::string(kCommonExistsText),
                                                         {},
                                                         {"Replace COMMON Section", "Add columns to COMMON Section"},
                                                         0});
        if (answer < 0)
            return false;
        // Answer 0 replaces; any other non-negative answer adds columns.
        mode = answer == 0 ? CommonWriteMode::Replace : CommonWriteMode::AddColumns;
    }
    return WriteCommonSection(doc, table, mode, SectionTarget{s, false}, prompter);
}

bool TableFromSectionLines(DataTable& table, std::string_view keyword, const std::vector<std::string>& lines,
                           Prompter& prompter)
{
    // No lines gives an empty table and counts as success.
    if (lines.empty()) {
        table.clearTable();
        return true;
    }
    // The section alone in a subentry of its own, read by the same analysis
    // and section reader as a whole entry.
    std::vector<std::string> text{"SUBENT        00000001", "BIB", "ENDBIB"};
    text.insert(text.end(), lines.begin(), lines.end());
    text.emplace_back("ENDSUBENT");
    MemoryDocument doc(joinLines(text, LineEnding::Lf));
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    if (a.subents.empty()) {
        table.clearTable();
        return true;
    }
    const SubentStructure& s = a.subents.front();
    // Any keyword other than "COMMON" is read as DATA.
    const bool ok = keyword == "COMMON" ? LoadCommonSection(table, doc, s, prompter)
                                        : LoadDataSection(table, doc, s, prompter);
    // The modified flag is cleared even when loading failed, so closing a freshly loaded table
    // asks no question.
    table.setModified(false);
    return ok;
}

namespace {

// ENDDATA / ENDCOMMON of a library entry give the number of records between
// the section's head and end record; a rewrite keeps that count.
void keepEndCount(std::vector<std::string>& records, const std::vector<std::string>& original)
{
    // A count is written only when the original's last record had something in its N1 field.
    // size() - 2 leaves out the head and end records, so 7 records give 5.
    if (records.size() < 2 || original.empty() || Trim(FieldText(original.back(), kN1First, kN1Last)).empty())
        return;
    const std::string count = std::to_string(records.size() - 2);
    // The end record's head is padded to kHeadLast, and the count is right-justified in the N1
    // width.
    records.back() = LeftJustify(RecordHead(records.back()), kHeadLast) + RightJustify(count, kN1Last - kN1First + 1);
}

// Whether two records of a section say the same: every 11-column field the
// same text, or the same number written another way.
bool sameFields(std::string_view a, std::string_view b)
{
    constexpr int kFields = 6;
    for (int f = 0; f < kFields; ++f) {
        // Field f covers columns 1 + f*kFieldWidth onward: six fields from column 1.
        const int first = 1 + f * kFieldWidth;
        const std::string_view x = Trim(FieldText(a, first, first + kFieldWidth - 1));
        const std::string_view y = Trim(FieldText(b, first, first + kFieldWidth - 1));
        if (x == y)
            continue;
        const std::optional<double> nx = ParseNumber(x);
        const std::optional<double> ny = ParseNumber(y);
        // Differing texts match only if both parse to the same number, so "1.0" and "1." match
        // while "" and "0" do not.
        if (!nx || !ny || *nx != *ny)
            return false;
    }
    return true;
}

// A rewritten record that says what the original record in its place says
// takes the original's bytes, so an edit changes only the records it touched.
// Places are matched from the start and, after rows were added or removed,
// from the end.
void keepUnchangedRecords(std::vector<std::string>& records, const std::vector<std::string>& original)
{
    const size_t n = records.size();
    const size_t m = original.size();
    for (size_t i = 0; i < n; ++i) {
        // Record i is tried first against original[i]. If that fails, it is tried against the
        // original record at the same distance from the end. For example, n = 6 and m = 5 compare
        // records[5] with original[4].
        if (i < m && sameFields(records[i], original[i])) {
            records[i] = original[i];
        } else if (n - i <= m) {
            const std::string& fromEnd = original[m - (n - i)];
            if (sameFields(records[i], fromEnd))
                records[i] = fromEnd;
        }
    }
}

// What the head record of the edited section carries after N2 (up to column
// 66) stays there: the rewrite only counts the fields and records anew.
void keepHeadTail(std::vector<std::string>& records, const std::vector<std::string>& original)
{
    if (records.empty() || original.empty())
        return;
    // Columns past kN2Last up to kTextLast are taken, with trailing blanks dropped; a blank tail
    // changes nothing.
    const std::string_view tail = TrimRight(Columns(original.front(), kN2Last + 1, kTextLast));
    if (tail.empty())
        return;
    std::string& head = records.front();
    // resize both pads a short head and cuts off whatever the new head had past N2.
    head.resize(kN2Last, ' ');
    head += tail;
}

} // namespace

// Records whose values did not change keep their bytes.
std::vector<std::string> EditedDataRecords(const DataTable& table, const std::vector<std::string>& original)
{
    std::vector<std::string> records = DataSectionLines(table, true);
    // The head and end fix-ups run before keepUnchangedRecords, so those records are compared in
    // final form and take the original bytes when their fields match.
    keepHeadTail(records, original);
    keepEndCount(records, original);
    keepUnchangedRecords(records, original);
    return records;
}

std::vector<std::string> EditedCommonRecords(const DataTable& table, const std::vector<std::string>& original,
                                             Prompter& prompter)
{
    std::vector<CommonField> fields = TableCommonFields(table);
    std::vector<std::string> leftOut;
    // Columns are dropped from the end until kMaxDataColumns remain. Inserting at the front keeps
    // the reported headings in table order: with 20 columns, columns 19 and 20 are reported in
    // that order.
    while (fields.size() > static_cast<size_t>(kMaxDataColumns)) {
        leftOut.insert(leftOut.begin(), fields.back().heading);
        fields.pop_back();
    }
    if (!leftOut.empty())
        prompter.information(CommonColumnsLeftOutText(leftOut));
    std::vector<std::string> records = CommonSectionLines(fields);
    keepHeadTail(records, original);
    keepEndCount(records, original);
    keepUnchangedRecords(records, original);
    return records;
}

} // namespace caldera
