/*
 * Imports a text file, a word-processor document or a workbook sheet into a DataTable. ImportTable
 * checks that the file exists, then has readSource read all of it into a Source of lines or a cell
 * block and close the office document. Only after that does it take the undo copy and write. For a
 * new or empty table it may first offer the first two source rows as headings and units. Lines
 * then go through SplitLine and blocks are written cell by cell, with the column limit enforced
 * and a single message shown when fields were cut off.
 */
#include "datatable/tableimport.h"

#include "datatable/datatable.h"
#include "datatable/headingdictionary.h"
#include "entry/numbertext.h"
#include "datatable/validation.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "office/officeservice.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace caldera {

namespace {

// What an import reads before it touches the table: lines or a block of cells.
struct Source {
    // Tells whether lines or block holds the data.
    bool isBlock = false;
    std::vector<std::string> lines;
    TextTable block;
};

// Sheet number of `name` in the open workbook, 0 when it has none.
int findSheet(OfficeService& office, std::string_view name)
{
    // Sheets are numbered from 1, and the first sheet with an equal name is the one returned.
    for (int n = 1; n <= office.sheetCount(); ++n) {
        if (office.sheetName(n) == name)
            return n;
    }
    return 0;
}

// Returns nothing when reading fails, after any message; once a workbook or document is opened, it
// is closed unsaved and disconnected before returning.
std::optional<Source> readSource(const ImportSettings& s, OfficeService& office, Prompter& prompter)
{
    Source src;
    switch (s.format) {
    case TableFileFormat::Text: {
        std::string text, error;
        if (!ReadTextFile(s.fileName, text, error)) {
            prompter.error(error);
            return std::nullopt;
        }
        src.lines = splitLines(text);
        // The end of the last line is no line of its own.
        if (!src.lines.empty() && src.lines.back().empty())
            src.lines.pop_back();
        return src;
    }
    case TableFileFormat::Word: {
        if (!office.OpenWordDocument(s.fileName))
            return std::nullopt;
        const WordDocument& doc = *office.currentDocument();
        // found stays true when lines are read, and only a missing table number clears it.
        bool found = true;
        if (s.wordTable) {
            src.isBlock = true;
            if (const TextTable* t = doc.table(s.tableNumber))
                src.block = *t;
            else
                found = false;
        } else {
            src.lines = doc.lines();
        }
        (void)office.CloseWordDocument(false);
        office.DisconnectWord();
        if (!found) {
            prompter.error(TableNotExistText(s.tableNumber));
            return std::nullopt;
        }
        return src;
    }
    case TableFileFormat::Excel: {
        if (!office.OpenWorkbook(s.fileName)) {
            office.DisconnectSpreadsheet(false);
            return std::nullopt;
        }
        const int n = findSheet(office, s.sheet);
        bool ok = false;
        if (n == 0)
            prompter.error(PageNotExistText(s.sheet));
        else if (office.SelectSheet(n) && office.usedRange())
            ok = true;
        if (ok) {
            src.isBlock = true;
            // The block is copied out before the sheet is released.
            src.block = *office.usedRange();
        }
        office.ReleaseSheet();
        office.DisconnectSpreadsheet(false);
        if (!ok)
            return std::nullopt;
        return src;
    }
    }
    return std::nullopt;
}

// Cells that can be column titles: some text, and no number among them.
bool looksLikeTitles(const std::vector<std::string>& cells)
{
    // A row of only blank cells gives false, as does any cell that parses as a number.
    bool any = false;
    for (const auto& c : cells) {
        if (IsBlank(c))
            continue;
        if (ParseNumber(c))
            return false;
        any = true;
    }
    return any;
}

bool areDictionaryCodes(const std::vector<std::string>& headings, const std::vector<std::string>& units,
                        HeadingDictionary& dictionary)
{
    // These receive the dictionary's output for each heading; only whether the heading was found
    // is used.
    std::string unitCode, flags;
    for (const auto& h : headings) {
        if (!IsBlank(h) && !dictionary.findHeading(Trim(h), unitCode, flags))
            return false;
    }
    for (const auto& u : units) {
        if (!IsBlank(u) && !dictionary.hasUnit(Trim(u)))
            return false;
    }
    return true;
}

// Row `row` (1-based) of the source as the import would split it; nothing
// beyond the source.
std::vector<std::string> sourceRow(const Source& src, const ImportSettings& s, int row)
{
    if (!src.isBlock) {
        if (row < 1 || row > static_cast<int>(src.lines.size()))
            return {};
        return SplitFields(src.lines[static_cast<size_t>(row - 1)], s.separator, s.otherSeparator);
    }
    std::vector<std::string> cells;
    const int first = std::max(s.startColumn, 1);
    // Block columns run from startColumn either to the block's last column or over columnCount
    // columns, and a row past the block gives an empty list.
    const int last = s.toEndOfLine ? src.block.columnCount() : first + std::max(s.columnCount, 0) - 1;
    for (int c = first; c <= last && row <= src.block.rowCount(); ++c)
        cells.emplace_back(Trim(src.block.cell(row, c)));
    return cells;
}

void ensureRows(DataTable& table, int row)
{
    // Appends blank rows so that data row row exists: with 5 rows and row 8, three rows go in at
    // row 6.
    if (row > table.dataRowCount())
        table.insertDataRows(table.dataRowCount() + 1, row - table.dataRowCount());
}

} // namespace

std::string PageNotExistText(std::string_view sheet)
{
    return "Page " + std::string(sheet) + " does not exist";
}

std::string TableNotExistText(int n)
{
    return "Table " + std::to_string(n) + " does not exist";
}

std::vector<std::string> WorkbookSheets(OfficeService& office, const std::string& fileName)
{
    std::vector<std::string> names;
    // A workbook that cannot be opened gives an empty list, and the spreadsheet is disconnected in
    // both cases.
    if (office.OpenWorkbook(fileName)) {
        for (int n = 1; n <= office.sheetCount(); ++n)
            names.push_back(office.sheetName(n));
    }
    office.DisconnectSpreadsheet(false);
    return names;
}

void PreviewImportFile(OfficeService& office, const ImportSettings& s, Prompter& prompter)
{
    if (s.format == TableFileFormat::Word) {
        // The document is left to the user in the word processor.
        if (office.OpenWordDocument(s.fileName)) {
            office.ShowWordDocument();
            (void)office.CloseWordDocument(false);
        }
        office.DisconnectWord();
        return;
    }
    // Text files have nothing to preview.
    if (s.format != TableFileFormat::Excel)
        return;
    bool found = false;
    if (office.OpenWorkbook(s.fileName)) {
        const int n = findSheet(office, s.sheet);
        if (n == 0)
            prompter.error(PageNotExistText(s.sheet));
        else
            found = office.SelectSheet(n);
        office.ReleaseSheet();
    }
    // Whether the sheet was found and selected is passed to DisconnectSpreadsheet.
    office.DisconnectSpreadsheet(found);
}

bool ImportTable(DataTable& table, const ImportSettings& s, OfficeService& office, const CorrectionDialog& dialog,
                 Prompter& prompter, HeadingDictionary* dictionary)
{
    std::error_code ec;
    // A failed existence check is reported as a missing file.
    if (s.fileName.empty() || !std::filesystem::exists(s.fileName, ec)) {
        prompter.error(FileNotExistText(s.fileName));
        return false;
    }
    std::optional<Source> src = readSource(s, office, prompter);
    if (!src)
        return false;

    // Title detection and the clearing below apply only when importing into a new or empty table.
    const bool fresh = s.newTable || table.isEmpty();
    // A table exported with its titles comes back titled, not as two rows of data.
    std::vector<std::string> headings, units;
    if (fresh) {
        const int first = std::max(s.startRow, 1);
        headings = sourceRow(*src, s, first);
        units = sourceRow(*src, s, first + 1);
        // Both candidate rows must hold text and no numbers. The preset answer is titles only when
        // a dictionary is given and knows every non-blank heading and unit code.
        if (looksLikeTitles(headings) && looksLikeTitles(units)) {
            const bool codes = dictionary && areDictionaryCodes(headings, units, *dictionary);
            ChoiceRequest request;
            request.caption = std::string(kTitleRowsCaption);
            request.label = std::string(kTitleRowsLabel);
            request.items = {"Column headings and units", "Data"};
            request.preset = codes ? kTitleRowsAreTitles : kTitleRowsAreData;
            const int answer = prompter.choose(request);
            // Cancelling returns before the undo copy, so the table is left untouched.
            if (answer < 0)
                return false;
            // Choosing data clears headings, which makes titleRows 0 so the two rows are read as
            // data.
            if (answer != kTitleRowsAreTitles)
                headings.clear();
        } else {
            headings.clear();
        }
    }
    const int titleRows = headings.empty() ? 0 : 2;

    // From here on the table changes, and the undo copy precedes clearTable.
    table.takeUndoCopy();
    const int limit = table.maxColumns();
    bool truncated = false;
    int row = 1;
    int col = 1;
    if (fresh) {
        table.clearTable();
        // A given column count sizes the new table (block sources only).
        if (src->isBlock && !s.toEndOfLine && s.columnCount > 1) {
            const int n = std::min(s.columnCount, limit);
            truncated = s.columnCount > limit;
            table.insertColumns(2, n - 1);
        }
        // titled counts title cells up to the column limit; headings longer than that are cut and
        // reported.
        const int titled = std::min(static_cast<int>(std::max(headings.size(), units.size())), limit);
        truncated = truncated || titled < static_cast<int>(headings.size());
        if (titleRows > 0 && titled > table.columnCount())
            table.insertColumns(table.columnCount() + 1, titled - table.columnCount());
        for (int c = 1; titleRows > 0 && c <= titled; ++c) {
            if (static_cast<size_t>(c) <= headings.size())
                table.setCell(c, 0, headings[static_cast<size_t>(c - 1)]);
            if (static_cast<size_t>(c) <= units.size())
                table.setCell(c, 1, units[static_cast<size_t>(c - 1)]);
        }
    } else {
        // In an existing table, writing starts at destColumn clamped to 1..limit and at data row
        // destRow - 1 (at least 1), or at column 1 after the last data row when adding to the end.
        col = std::clamp(s.destColumn, 1, limit);
        row = s.addToEnd ? table.dataRowCount() + 1 : std::max(s.destRow - 1, 1);
        if (s.addToEnd)
            col = 1;
    }
    // Column classification runs after the titles are placed and before any value is written.
    ClassifyColumns(table);

    bool changed = false;
    if (!src->isBlock) {
        // The rows asked for are rows of the file, titles among them.
        const int start = std::max(s.startRow, 1);
        const int first = start + titleRows;
        const int count = static_cast<int>(src->lines.size());
        const int last = s.toEndOfFile ? count : std::min(count, start + std::max(s.rowCount, 0) - 1);
        for (int i = first; i <= last; ++i, ++row) {
            ensureRows(table, row);
            // A blank line still takes up a table row, which it leaves as it was, and it counts as
            // a change.
            changed = true;
            const std::string& line = src->lines[static_cast<size_t>(i - 1)];
            if (IsBlank(line))
                continue;
            // SplitLine writes the fields from column col of this row, and its stop flag ends the
            // import while keeping the rows already written.
            const SplitResult r = SplitLine(table, line, s.separator, s.otherSeparator, row, col, dialog, prompter);
            truncated = truncated || r.truncated;
            if (r.stop)
                break;
        }
    } else {
        const TextTable& b = src->block;
        // Only word-processor tables go through CheckIncomingValue with the correction dialog;
        // sheet cells are taken as they stand.
        const bool check = s.format == TableFileFormat::Word;
        const int startRow = std::max(s.startRow, 1);
        const int firstRow = startRow + titleRows;
        const int lastRow =
            s.toEndOfFile ? b.rowCount() : std::min(b.rowCount(), startRow + std::max(s.rowCount, 0) - 1);
        const int firstCol = std::max(s.startColumn, 1);
        const int lastCol = s.toEndOfLine ? b.columnCount() : firstCol + std::max(s.columnCount, 0) - 1;
        bool stop = false;
        for (int r = firstRow; r <= lastRow && !stop; ++r, ++row) {
            ensureRows(table, row);
            changed = true;
            const int gridRow = row + 1;
            for (int c = firstCol; c <= lastCol; ++c) {
                const int target = col + (c - firstCol);
                // A cell past the column limit drops the rest of its row, and the import goes on
                // with the next row.
                if (target > limit) {
                    truncated = true;
                    break;
                }
                if (target > table.columnCount())
                    table.insertColumns(table.columnCount() + 1, target - table.columnCount());
                std::string text(Trim(b.cell(r, c)));
                // An empty cell blanks its target, overwriting whatever an existing table held
                // there.
                if (text.empty()) {
                    table.setCell(target, gridRow, "");
                    continue;
                }
                if (check) {
                    const IncomingValue v = CheckIncomingValue(table, target, gridRow, text, dialog, prompter);
                    // The checked value is written even when it also asks to stop, and stop then
                    // ends both loops.
                    table.setCellNormalized(target, gridRow, v.text);
                    if (v.stop) {
                        stop = true;
                        break;
                    }
                } else if (ParseNumber(text)) {
                    table.setCellNormalized(target, gridRow, text);
                } else {
                    // A sheet's texts stay texts; only numbers get their point.
                    table.setCell(target, gridRow, text);
                }
            }
        }
    }
    // One message covers every field that was cut off.
    if (truncated)
        prompter.information(FieldsBeyondLimitText(limit));
    // An existing table into which no source row was read reports no change, while a fresh table
    // was cleared and counts as changed.
    if (!changed && !fresh)
        return false;
    table.setEmpty(false);
    table.setModified();
    return true;
}

} // namespace caldera
