#include "datatable/tableimport.h"

#include "datatable/datatable.h"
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
    bool isBlock = false;
    std::vector<std::string> lines;
    TextTable block;
};

// Sheet number of `name` in the open workbook, 0 when it has none.
int findSheet(OfficeService& office, std::string_view name)
{
    for (int n = 1; n <= office.sheetCount(); ++n) {
        if (office.sheetName(n) == name)
            return n;
    }
    return 0;
}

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

void ensureRows(DataTable& table, int row)
{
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
    office.DisconnectSpreadsheet(found);
}

bool ImportTable(DataTable& table, const ImportSettings& s, OfficeService& office, const CorrectionDialog& dialog,
                 Prompter& prompter)
{
    std::error_code ec;
    if (s.fileName.empty() || !std::filesystem::exists(s.fileName, ec)) {
        prompter.error(FileNotExistText(s.fileName));
        return false;
    }
    std::optional<Source> src = readSource(s, office, prompter);
    if (!src)
        return false;

    table.takeUndoCopy();
    const int limit = table.maxColumns();
    bool truncated = false;
    int row = 1;
    int col = 1;
    const bool fresh = s.newTable || table.isEmpty();
    if (fresh) {
        table.clearTable();
        // A given column count sizes the new table (block sources only).
        if (src->isBlock && !s.toEndOfLine && s.columnCount > 1) {
            const int n = std::min(s.columnCount, limit);
            truncated = s.columnCount > limit;
            table.insertColumns(2, n - 1);
        }
    } else {
        col = std::clamp(s.destColumn, 1, limit);
        row = s.addToEnd ? table.dataRowCount() + 1 : std::max(s.destRow - 1, 1);
        if (s.addToEnd)
            col = 1;
    }
    ClassifyColumns(table);

    bool changed = false;
    if (!src->isBlock) {
        const int first = std::max(s.startRow, 1);
        const int count = static_cast<int>(src->lines.size());
        const int last = s.toEndOfFile ? count : std::min(count, first + std::max(s.rowCount, 0) - 1);
        for (int i = first; i <= last; ++i, ++row) {
            ensureRows(table, row);
            changed = true;
            const std::string& line = src->lines[static_cast<size_t>(i - 1)];
            if (IsBlank(line))
                continue;
            const SplitResult r = SplitLine(table, line, s.separator, s.otherSeparator, row, col, dialog, prompter);
            truncated = truncated || r.truncated;
            if (r.stop)
                break;
        }
    } else {
        const TextTable& b = src->block;
        const bool check = s.format == TableFileFormat::Word;
        const int firstRow = std::max(s.startRow, 1);
        const int lastRow =
            s.toEndOfFile ? b.rowCount() : std::min(b.rowCount(), firstRow + std::max(s.rowCount, 0) - 1);
        const int firstCol = std::max(s.startColumn, 1);
        const int lastCol = s.toEndOfLine ? b.columnCount() : firstCol + std::max(s.columnCount, 0) - 1;
        bool stop = false;
        for (int r = firstRow; r <= lastRow && !stop; ++r, ++row) {
            ensureRows(table, row);
            changed = true;
            const int gridRow = row + 1;
            for (int c = firstCol; c <= lastCol; ++c) {
                const int target = col + (c - firstCol);
                if (target > limit) {
                    truncated = true;
                    break;
                }
                if (target > table.columnCount())
                    table.insertColumns(table.columnCount() + 1, target - table.columnCount());
                std::string text(Trim(b.cell(r, c)));
                if (text.empty()) {
                    table.setCell(target, gridRow, "");
                    continue;
                }
                if (check) {
                    const IncomingValue v = CheckIncomingValue(table, target, gridRow, text, dialog, prompter);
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
    if (truncated)
        prompter.information(FieldsBeyondLimitText(limit));
    if (!changed && !fresh)
        return false;
    table.setEmpty(false);
    table.setModified();
    return true;
}

} // namespace caldera
