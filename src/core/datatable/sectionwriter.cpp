/*
 * Turns a DataTable into DATA and COMMON records and places them in a TextDocument. The builders
 * produce lines of up to kFieldsPerRecord fields of kFieldWidth columns: a head record, heading
 * and unit blocks, value records and an end record. WriteDataSection and WriteCommonSection pick a
 * line range from the mode and the target's SubentStructure. They replace that range in one undo
 * step and put the caret on its first line. A target with endOfFile set, or without a subentry,
 * sends the lines to the end of the file.
 */
#include "datatable/sectionwriter.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/subentstructure.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

namespace {

// Written for blank cells so the following fields keep their columns.
const std::string kBlankField(kFieldWidth, ' ');

// The line before which text lands "at the end of the file": a text that ends
// with a line end has an empty last line, which stays last.
int endOfFileLine(const TextDocument& doc)
{
    const int n = doc.lineCount();
    return doc.line(n).empty() ? n : n + 1;
}

void replace(TextDocument& doc, int first, int count, const std::vector<std::string>& lines)
{
    // The UndoStep spans collapsing the selection, replacing the lines and moving the caret, so
    // one undo reverts all three.
    UndoStep step(doc);
    doc.collapseSelection();
    doc.replaceLines(first, count, lines);
    doc.setCaret(first, 1);
}

bool hasDataSection(const SubentStructure* s)
{
    return s && s->hasData && s->dataLine > 0 && s->enddataLine > s->dataLine;
}

bool hasNoDataRecord(const SubentStructure* s)
{
    // NODATA is a single record, so its head and end lines coincide.
    return s && !s->hasData && s->dataLine > 0 && s->dataLine == s->enddataLine;
}

bool hasCommonSection(const SubentStructure* s)
{
    return s && s->hasCommon && s->commonLine > 0 && s->endcommonLine > s->commonLine;
}

bool hasNoCommonRecord(const SubentStructure* s)
{
    // NOCOMMON likewise occupies one line.
    return s && !s->hasCommon && s->commonLine > 0 && s->commonLine == s->endcommonLine;
}

// Where a new DATA section goes in a subentry: in place of NODATA, else in
// front of ENDSUBENT.
void newDataPlace(const TextDocument& doc, const SectionTarget& t, int& first, int& count)
{
    // A count of 0 means pure insertion. Only NODATA is replaced (count 1). A NOSUBENT, or a
    // subentry without a valid ENDSUBENT, falls back to the end of the file.
    count = 0;
    if (t.endOfFile || !t.subent)
        first = endOfFileLine(doc);
    else if (hasNoDataRecord(t.subent))
        first = t.subent->dataLine, count = 1;
    else if (t.subent->endsubentLine > t.subent->subentLine && !t.subent->noSubent)
        first = t.subent->endsubentLine;
    else
        first = endOfFileLine(doc);
}

} // namespace

void AppendFieldRecords(std::vector<std::string>& out, const std::vector<std::string>& fields)
{
    // Each output line holds up to kFieldsPerRecord fields, so only the last line can be shorter.
    // No fields give no lines.
    for (size_t i = 0; i < fields.size(); i += kFieldsPerRecord) {
        std::string line;
        line.reserve(kFieldsPerRecord * kFieldWidth);
        for (size_t k = i; k < std::min(fields.size(), i + kFieldsPerRecord); ++k)
            line += fields[k];
        out.push_back(std::move(line));
    }
}

std::string TitleField(std::string_view text)
{
    // Trimmed first, so leading blanks of a title are not kept.
    return LeftJustify(Trim(text), kFieldWidth);
}

void AppendRowRecords(std::vector<std::string>& out, const DataTable& table, int row, bool normalize)
{
    const int n = table.columnCount();
    std::string line;
    for (int c = 1; c <= n; ++c) {
        const std::string_view text = table.cell(c, row);
        if (IsBlank(text))
            line += kBlankField;
        else
            line += EncodeNumericField(normalize ? NormalizeCellText(text) : std::string(Trim(text)));
        // A record is closed after every kFieldsPerRecord-th column and after the last column, so
        // a row spans recordsFor(n) lines.
        if (c % kFieldsPerRecord == 0 || c == n) {
            out.push_back(std::move(line));
            line.clear();
        }
    }
}

void AppendDataHead(std::vector<std::string>& out, const DataTable& table, int columns, int rows)
{
    // The head record carries the column and row counts, followed by the heading block and then
    // the unit block.
    out.push_back(DataRecord(columns, rows));
    for (int titleRow = 0; titleRow <= 1; ++titleRow) {
        std::vector<std::string> fields;
        fields.reserve(static_cast<size_t>(columns));
        for (int c = 1; c <= columns; ++c)
            fields.push_back(TitleField(table.cell(c, titleRow)));
        AppendFieldRecords(out, fields);
    }
}

std::vector<std::string> DataSectionLines(const DataTable& table, bool withTitles, int* rowsWritten)
{
    const int n = table.columnCount();
    std::vector<std::string> rows;
    // perRow only sizes the reservations.
    const int perRow = (n - 1) / kFieldsPerRecord + 1;
    rows.reserve(static_cast<size_t>(table.dataRowCount()) * perRow);
    int written = 0;
    for (int r = 2; r < table.gridRowCount(); ++r) {
        // Empty rows are skipped and not counted, so the head record's row count matches the rows
        // actually written.
        if (table.rowIsEmpty(r))
            continue;
        AppendRowRecords(rows, table, r, true);
        ++written;
    }
    // AddWithoutTitles reads this count to refuse a table with no data rows and to raise the
    // existing row count.
    if (rowsWritten)
        *rowsWritten = written;
    if (!withTitles)
        return rows;
    std::vector<std::string> out;
    out.reserve(rows.size() + 2 + 2 * static_cast<size_t>(perRow));
    AppendDataHead(out, table, n, written);
    out.insert(out.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    out.push_back(BareRecord("ENDDATA", true));
    return out;
}

std::vector<CommonField> TableCommonFields(const DataTable& table)
{
    std::vector<CommonField> fields;
    fields.reserve(static_cast<size_t>(table.columnCount()));
    for (int c = 1; c <= table.columnCount(); ++c)
        fields.push_back({std::string(Trim(table.heading(c))), std::string(Trim(table.unit(c))),
                          std::string(Trim(table.cell(c, 2)))});
    return fields;
}

std::string CommonColumnsLeftOutText(const std::vector<std::string>& headings)
{
    std::string text = "COMMON holds at most " + std::to_string(kMaxDataColumns) + " fields; columns left out:";
    for (size_t k = 0; k < headings.size(); ++k)
        text += (k == 0 ? " " : ", ") + (headings[k].empty() ? std::string("(untitled)") : headings[k]);
    return text;
}

std::vector<std::string> CommonSectionLines(const std::vector<CommonField>& fields)
{
    std::vector<std::string> out;
    // The head record carries the field count and is followed by the heading, unit and value
    // blocks.
    out.push_back(CommonRecord(static_cast<int>(fields.size())));
    std::vector<std::string> texts;
    texts.reserve(fields.size());
    for (const auto& f : fields)
        texts.push_back(TitleField(f.heading));
    AppendFieldRecords(out, texts);
    texts.clear();
    for (const auto& f : fields)
        texts.push_back(TitleField(f.unit));
    AppendFieldRecords(out, texts);
    texts.clear();
    for (const auto& f : fields)
        texts.push_back(IsBlank(f.value) ? kBlankField : EncodeNumericField(NormalizeCellText(f.value)));
    AppendFieldRecords(out, texts);
    out.push_back(BareRecord("ENDCOMMON", true));
    return out;
}

bool WriteDataSection(TextDocument& doc, const DataTable& table, DataWriteMode mode, const SectionTarget& target,
                      Prompter& prompter)
{
    // All refusals happen before the document is touched.
    if (table.isEmpty() || table.columnCount() < 1) {
        prompter.error(std::string(kNoDataToInsertText));
        return false;
    }
    if (table.columnCount() > kMaxDataColumns) {
        prompter.error(std::string(kTooManyColumnsText));
        return false;
    }
    const SubentStructure* s = target.endOfFile ? nullptr : target.subent;

    if (mode == DataWriteMode::AddWithoutTitles) {
        if (!hasDataSection(s)) {
            prompter.error(std::string(kNoDataSectionText));
            return false;
        }
        // Appended rows must have exactly the existing section's column count.
        if (s->columnCount != table.columnCount()) {
            prompter.error(std::string(kColumnCountDiffersText));
            return false;
        }
        int added = 0;
        std::vector<std::string> rows = DataSectionLines(table, false, &added);
        if (added == 0) {
            prompter.error(std::string(kNoDataToInsertText));
            return false;
        }
        // The rows go in front of ENDDATA and the DATA record counts them, in
        // one replacement from the DATA record on.
        const std::string_view oldRecord = doc.line(s->dataLine);
        // The new row count is the old one (negative taken as 0) plus the added rows: 10 + 3 gives
        // 13. Text of the old DATA record past N2 is carried over.
        std::string record = DataRecord(s->columnCount, std::max(s->dataRowCount, 0) + added);
        if (oldRecord.size() > static_cast<size_t>(kN2Last))
            record += oldRecord.substr(kN2Last);
        std::vector<std::string> lines;
        lines.reserve(static_cast<size_t>(s->enddataLine - s->dataLine) + rows.size());
        lines.push_back(std::move(record));
        // The replaced range runs from DATA up to, but not including, ENDDATA. Existing rows are
        // copied back unchanged, and the new rows land just before ENDDATA.
        for (int L = s->dataLine + 1; L < s->enddataLine; ++L)
            lines.emplace_back(doc.line(L));
        // The caret goes to the first added row.
        const int firstNew = s->dataLine + static_cast<int>(lines.size());
        lines.insert(lines.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
        UndoStep step(doc);
        doc.collapseSelection();
        doc.replaceLines(s->dataLine, s->enddataLine - s->dataLine, lines);
        doc.setCaret(firstNew, 1);
        return true;
    }

    std::vector<std::string> lines = DataSectionLines(table, true);
    int first = 0, count = 0;
    // Replace covers DATA through ENDDATA. AddWithTitles inserts a whole new section after
    // ENDDATA. Any mode without an existing DATA section falls through to newDataPlace.
    if (mode == DataWriteMode::Replace && hasDataSection(s)) {
        first = s->dataLine;
        count = s->enddataLine - s->dataLine + 1;
    } else if (mode == DataWriteMode::AddWithTitles && hasDataSection(s)) {
        first = s->enddataLine + 1;
    } else {
        newDataPlace(doc, SectionTarget{s, s == nullptr}, first, count);
    }
    replace(doc, first, count, lines);
    return true;
}

bool WriteCommonSection(TextDocument& doc, const DataTable& table, CommonWriteMode mode,
                        const SectionTarget& target, Prompter& prompter)
{
    if (table.isEmpty() || table.columnCount() < 1) {
        prompter.error(std::string(kNoCommonFieldsText));
        return false;
    }
    const SubentStructure* s = target.endOfFile ? nullptr : target.subent;
    std::vector<CommonField> fields;
    // Only AddColumns over an existing section starts from the file's fields; every other case
    // starts empty.
    if (mode == CommonWriteMode::AddColumns && hasCommonSection(s)) {
        // N1 comes from the file: a section wider than a table is refused before it is read.
        if (s->commonFieldCount > kMaxDataColumns) {
            prompter.error(std::string(kTooManyColumnsText));
            return false;
        }
        fields = ReadCommonFields(doc, *s);
    }
    if (fields.size() > static_cast<size_t>(kMaxDataColumns))
        fields.resize(kMaxDataColumns);
    std::vector<std::string> leftOut;
    // Table columns are appended until kMaxDataColumns fields are reached. With 15 existing fields
    // and a 5-column table, 3 columns are added and 2 reported.
    for (CommonField& f : TableCommonFields(table)) {
        if (fields.size() < static_cast<size_t>(kMaxDataColumns))
            fields.push_back(std::move(f));
        else
            leftOut.push_back(f.heading);
    }
    const std::vector<std::string> lines = CommonSectionLines(fields);

    int first = 0, count = 0;
    // Any mode but New replaces an existing COMMON..ENDCOMMON, and a NOCOMMON record is replaced.
    // Otherwise the section goes after ENDBIB of a real subentry, or to the end of the file.
    if (mode != CommonWriteMode::New && hasCommonSection(s)) {
        first = s->commonLine;
        count = s->endcommonLine - s->commonLine + 1;
    } else if (hasNoCommonRecord(s)) {
        first = s->commonLine;
        count = 1;
    } else if (s && !s->noSubent && s->endbibLine > 0) {
        first = s->endbibLine + 1;
    } else {
        first = endOfFileLine(doc);
    }
    replace(doc, first, count, lines);
    // Left-out columns are reported only after the section has been written.
    if (!leftOut.empty())
        prompter.information(CommonColumnsLeftOutText(leftOut));
    return true;
}

} // namespace caldera
