/*
 * Pastes lines of text into a DataTable, cutting each line into fields at a chosen separator.
 * PasteText drops blank lines, takes an undo copy and picks the first data row and column. For
 * each line it appends, inserts or reuses a row before SplitLine writes the fields. SplitLine adds
 * columns up to the table's limit and passes each non-empty field through CheckIncomingValue,
 * whose stop request ends the whole paste. Fields cut off by the column limit are reported once,
 * after the last line.
 */
#include "datatable/paste.h"

#include "datatable/datatable.h"
#include "entry/columns.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

namespace {

std::string_view separatorText(Separator s, std::string_view other)
{
    switch (s) {
    case Separator::Space:
        return " ";
    case Separator::Tab:
        return "\t";
    case Separator::Comma:
        return ",";
    case Separator::Semicolon:
        return ";";
    case Separator::Other:
        return other;
    }
    return " ";
}

} // namespace

std::string FieldsBeyondLimitText(int limit)
{
    // A limit of 18 uses the fixed message; any other limit, such as 4, has the number built in.
    if (limit == kMaxDataColumns)
        return std::string(kFieldsBeyondLimitText);
    const std::string n = std::to_string(limit);
    return "Fields beyond column " + n + " were left out: the table has at most " + n + " columns";
}

std::vector<std::string> SplitFields(std::string_view line, Separator separator, std::string_view other)
{
    // Indentation is stripped for every separator, so a tab-separated line starting with a tab
    // gets no empty first field.
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    std::string text(line);
    if (separator == Separator::Space) {
        std::replace(text.begin(), text.end(), '\t', ' ');
        std::string squeezed;
        for (char c : Trim(text)) {
            if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ')
                continue;
            squeezed += c;
        }
        text = squeezed;
    }
    std::vector<std::string> pieces;
    const std::string_view sep = separatorText(separator, other);
    // An Other separator given as empty text leaves the whole line as one field.
    if (sep.empty()) {
        pieces.emplace_back(Trim(text));
        return pieces;
    }
    size_t start = 0;
    // Adjacent separators give empty pieces and a trailing one gives a last empty piece; with
    // commas, "a,,b" gives "a", "", "b".
    for (;;) {
        const size_t at = text.find(sep, start);
        if (at == std::string::npos) {
            pieces.emplace_back(Trim(std::string_view(text).substr(start)));
            break;
        }
        pieces.emplace_back(Trim(std::string_view(text).substr(start, at - start)));
        start = at + sep.size();
    }
    return pieces;
}

SplitResult SplitLine(DataTable& table, std::string_view line, Separator separator, std::string_view other, int row,
                      int startColumn, const CorrectionDialog& dialog, Prompter& prompter)
{
    SplitResult result;
    const std::vector<std::string> pieces = SplitFields(line, separator, other);
    const int gridRow = row + 1;
    for (size_t k = 0; k < pieces.size(); ++k) {
        const int col = startColumn + static_cast<int>(k);
        if (col > table.maxColumns()) {
            result.truncated = true;
            break;
        }
        // Untitled columns are appended at the right; with 2 columns, a field for column 4 adds
        // two.
        if (col > table.columnCount())
            table.insertColumns(table.columnCount() + 1, col - table.columnCount());
        std::string text = pieces[k];
        if (!text.empty()) {
            const IncomingValue checked = CheckIncomingValue(table, col, gridRow, text, dialog, prompter);
            text = checked.text;
            table.setCellNormalized(col, gridRow, text);
            // The checked text is stored before stopping, so the stopping field is kept while the
            // rest of the line is left untouched.
            if (checked.stop) {
                result.stop = true;
                return result;
            }
        } else {
            table.setCell(col, gridRow, "");
        }
    }
    return result;
}

bool PasteText(DataTable& table, std::string_view text, const PasteOptions& o, const CorrectionDialog& dialog,
               Prompter& prompter)
{
    std::vector<std::string> lines = splitLines(text);
    lines.erase(std::remove_if(lines.begin(), lines.end(), [](const std::string& l) { return IsBlank(l); }),
                lines.end());
    if (lines.empty())
        return false;
    table.takeUndoCopy();
    const bool wasEmpty = table.isEmpty();
    int row = o.startRow;
    int startColumn = std::max(o.startColumn, 1);
    bool append = o.addToEnd;
    // An empty table ignores the chosen position and fills from data row 1, column 1.
    if (wasEmpty) {
        row = 1;
        startColumn = 1;
        append = false;
    } else {
        // A start row past the last data row becomes an append.
        if (append || row > table.dataRowCount())
            append = true;
        row = std::max(row, 1);
    }
    if (append)
        row = table.dataRowCount() + 1;
    // A blank table has no kinds; computing them clears any left from before.
    ClassifyColumns(table);

    bool truncated = false;
    int lastWritten = row;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (wasEmpty) {
            // Fill the blank table from row 1 without leaving a blank row behind.
            if (row > table.dataRowCount())
                table.insertDataRows(row, 1);
        } else if (append || (!o.insertRows && row > table.dataRowCount())) {
            // Appending, or replacing past the end: a new last row is added and the index moves to
            // it.
            table.insertDataRows(table.dataRowCount() + 1, 1);
            row = table.dataRowCount();
        } else if (o.insertRows) {
            // Insert mode pushes the row now at this index down.
            table.insertDataRows(row, 1);
        }
        const SplitResult r =
            SplitLine(table, lines[i], o.separator, o.otherSeparator, row, startColumn, dialog, prompter);
        truncated = truncated || r.truncated;
        lastWritten = row;
        ++row;
        // Rows written before a stop stay written; the undo copy taken at the start can still
        // restore the table.
        if (r.stop)
            break;
    }
    if (truncated)
        prompter.information(FieldsBeyondLimitText(table.maxColumns()));
    table.setPasteRow(lastWritten);
    table.setEmpty(false);
    table.setModified();
    return true;
}

} // namespace caldera
