/*
 * Reads an analysed subentry's DATA and COMMON sections into the DataTable, or into CommonField
 * records. Line positions and counts come from the SubentStructure; fields are located with
 * DataFieldRecord and the fixed layout of kFieldsPerRecord fields of kFieldWidth columns per
 * record. In the table, row 0 holds headings, row 1 units, and later rows the values. Both loaders
 * refuse sections wider than kMaxDataColumns before touching the table.
 */
#include "datatable/sectionreader.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/subentstructure.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

namespace {

// Records per row round up: kFieldsPerRecord fields take one record, one more field takes two, and
// zero or fewer fields still count as one.
int recordsFor(int fields) { return fields <= 0 ? 1 : (fields - 1) / kFieldsPerRecord + 1; }

// Field k (1-based) of a block of records starting at line `first`; lines from
// `end` on do not belong to the section.
std::string_view blockField(const TextDocument& doc, int first, int k, int end)
{
    // A field whose record falls at or past `end` reads as empty rather than reading text beyond
    // the section.
    const int L = first + DataFieldRecord(k);
    if (L >= end)
        return {};
    // Only the field columns of the line are read, so text after the last field is never taken.
    return Trim(RecordField(Columns(doc.line(L), 1, kFieldsPerRecord * kFieldWidth), (k - 1) % kFieldsPerRecord + 1));
}

} // namespace

bool LoadDataSection(DataTable& table, const TextDocument& doc, const SubentStructure& s, Prompter& prompter,
                     CellReading reading)
{
    // A NODATA subentry counts as zero columns and gives an empty table. The width check comes
    // first so a refusal leaves the table as it was.
    const int n = s.hasData ? s.columnCount : 0;
    if (n > kMaxDataColumns) {
        prompter.error(std::string(kTooManyColumnsText));
        return false;
    }
    if (n <= 0) {
        table.clearTable();
        return true;
    }
    const int perRow = recordsFor(n);
    // Rows the document really holds, whatever the analysis counted.
    const int available = s.firstDataRowLine > 0 ? std::max(0, doc.lineCount() - s.firstDataRowLine + 1) / perRow : 0;
    // A negative analysis count becomes 0, and a count larger than the text holds is cut to
    // `available`.
    const int rows = std::clamp(s.dataRowCount, 0, available);
    table.reset(n, rows);
    for (int c = 1; c <= n; ++c) {
        // Headings and units are set only for columns the analysis listed; the rest stay blank.
        if (c <= static_cast<int>(s.headings.size()))
            table.setCell(c, 0, Trim(s.headings[static_cast<size_t>(c - 1)]));
        if (c <= static_cast<int>(s.units.size()))
            table.setCell(c, 1, Trim(s.units[static_cast<size_t>(c - 1)]));
    }
    CellStore& cells = table.cells();
    for (int r = 0; r < rows; ++r) {
        const int first = s.firstDataRowLine + r * perRow;
        for (int c = 1; c <= n; ++c) {
            const std::string text =
                ReadExforNumber(doc.line(first + DataFieldRecord(c)), (c - 1) % kFieldsPerRecord + 1);
            // cells.set is indexed by data row r from 0 and column c - 1, unlike setCell, which
            // counts columns from 1 and data rows from 2.
            cells.set(r, c - 1, reading == CellReading::Normalized ? NormalizeCellText(text) : text);
        }
    }
    // The table is marked non-empty even when zero rows were read.
    table.setEmpty(false);
    return true;
}

std::vector<CommonField> ReadCommonFields(const TextDocument& doc, const SubentStructure& s)
{
    std::vector<CommonField> fields;
    // Returns nothing for NOCOMMON, a non-positive N1, or one beyond kMaxDataColumns.
    if (!s.hasCommon || s.commonFieldCount <= 0 || s.commonFieldCount > kMaxDataColumns)
        return fields;
    const int n = s.commonFieldCount;
    const int per = recordsFor(n);
    // After the COMMON record come the heading block, the unit block and the value block, each
    // `per` records long.
    const int headings = s.commonLine + 1;
    const int units = headings + per;
    const int values = units + per;
    // Without a valid ENDCOMMON, the section is taken to run to the end of the document.
    const int end = s.endcommonLine > s.commonLine ? s.endcommonLine : doc.lineCount() + 1;
    fields.reserve(static_cast<size_t>(n));
    for (int k = 1; k <= n; ++k) {
        CommonField f;
        f.heading = std::string(blockField(doc, headings, k, end));
        f.unit = std::string(blockField(doc, units, k, end));
        const int L = values + DataFieldRecord(k);
        // A value whose record lies past the section end stays empty.
        if (L < end)
            f.value = ReadExforNumber(doc.line(L), (k - 1) % kFieldsPerRecord + 1);
        fields.push_back(std::move(f));
    }
    return fields;
}

bool LoadCommonSection(DataTable& table, const TextDocument& doc, const SubentStructure& s, Prompter& prompter)
{
    // This check repeats the width test so a too-wide section is reported and the table kept,
    // where an empty field list alone would clear it.
    if (s.hasCommon && s.commonFieldCount > kMaxDataColumns) {
        prompter.error(std::string(kTooManyColumnsText));
        return false;
    }
    const std::vector<CommonField> fields = ReadCommonFields(doc, s);
    if (fields.empty()) {
        table.clearTable();
        return true;
    }
    const int n = static_cast<int>(fields.size());
    // A COMMON table has one data row, at grid row 2; only its value is normalised.
    table.reset(n, 1);
    for (int c = 1; c <= n; ++c) {
        const CommonField& f = fields[static_cast<size_t>(c - 1)];
        table.setCell(c, 0, f.heading);
        table.setCell(c, 1, f.unit);
        table.setCellNormalized(c, 2, f.value);
    }
    table.setEmpty(false);
    return true;
}

} // namespace caldera
