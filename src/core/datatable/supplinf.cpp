/*
 * Models the SUPPL-INF editor: a code, free text and a table of up to four columns, written out as
 * records and read back from them. WriteSupplInfRecords puts the code and free text through the
 * keyword record writer, then adds title lines, a dashed rule, one line per non-empty row and the
 * rule again. ParseSupplInf keeps a recognised table only when writing it again reproduces the
 * given text exactly. SupplInfEditRecords uses the same write to decide whether a block keeps its
 * original records. The column operations take an undo copy before they change cells.
 */
#include "datatable/supplinf.h"

#include "entry/numbertext.h"
#include "datatable/precisionoptions.h"
#include "datatable/tableedit.h"
#include "entry/columns.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/recordwriter.h"

#include <cmath>
#include <optional>

namespace caldera {

namespace {

// The table lines start after the record head: titles at column 15, the rule
// at column 14, values at column 16.
constexpr int kTitleIndent = 14;
// The rule occupies record columns 14 to 43.
constexpr int kRuleIndent = 13;
constexpr int kRuleLength = 30;
constexpr int kValueIndent = 15;

std::string ruleLine()
{
    return std::string(kRuleIndent, ' ') + std::string(kRuleLength, '-');
}

std::string titleLine(int n, std::string_view title)
{
    return std::string(kTitleIndent, ' ') + SupplInfColumnTitle(n) + " " + std::string(Trim(title));
}

// The text of a record as EDIT hands it to a composer: column 12 on, without
// trailing blanks (column 11 is blank in everything written here).
std::string textOf(std::string_view record)
{
    return std::string(TrimRight(ColumnsFrom(record, kTextFirst)));
}

std::vector<std::string> keywordLines(const SupplInf& s)
{
    std::vector<std::string> lines;
    // The code goes in parentheses on the first line, then a blank and the first free-text line
    // when that line is non-empty; an empty first free-text line adds nothing.
    std::string first = "(" + s.code + ")";
    if (!s.freeText.empty() && !s.freeText.front().empty())
        first += " " + s.freeText.front();
    lines.push_back(std::move(first));
    for (size_t i = 1; i < s.freeText.size(); ++i)
        lines.push_back(s.freeText[i]);
    return lines;
}

// Recognises a table written by this editor at the end of the text: column
// lines, rule, rows, rule. Returns the index of its first line.
std::optional<size_t> ownTableStart(const std::vector<std::string>& text, SupplInf& s)
{
    // The rule in the text form textOf gives, which is the form the lines of `text` are in.
    const std::string rule = textOf(ruleLine());
    if (text.size() < 3 || text.back() != rule)
        return std::nullopt;
    size_t firstRule = text.size() - 1;
    // Walks up from the closing rule to the nearest rule above it; reaching index 0 means the text
    // has only one rule.
    while (firstRule > 0 && text[firstRule - 1] != rule)
        --firstRule;
    if (firstRule == 0)
        return std::nullopt;
    // firstRule now indexes the opening rule; when the two rules are adjacent the table has no
    // rows.
    --firstRule;
    size_t start = firstRule;
    int n = 0;
    // Column lines "Col. 1:" .. "Col. n:" directly above the first rule.
    for (int k = kSupplInfMaxColumns; k >= 1; --k) {
        if (firstRule < static_cast<size_t>(k))
            continue;
        bool ok = true;
        for (int j = 1; j <= k && ok; ++j) {
            const std::string head = textOf(std::string(kTitleIndent, ' ') + SupplInfColumnTitle(j));
            ok = text[firstRule - k + j - 1].rfind(head, 0) == 0;
        }
        if (ok) {
            n = k;
            break;
        }
    }
    if (n == 0)
        return std::nullopt;
    start = firstRule - static_cast<size_t>(n);
    s.columns.clear();
    for (int j = 1; j <= n; ++j) {
        const std::string head = textOf(std::string(kTitleIndent, ' ') + SupplInfColumnTitle(j));
        s.columns.push_back({std::string(Trim(std::string_view(text[start + j - 1]).substr(head.size()))), true});
    }
    const int w = SupplInfFieldWidth(n);
    // Offset of the value fields inside a text-form line: record column 16 shifted by the columns
    // textOf cuts off.
    const size_t valueStart = static_cast<size_t>(kValueIndent - (kTextFirst - 1));
    // Every line between the two rules counts as a row, blank ones included, and the table keeps
    // at least one data row.
    const int rows = static_cast<int>(text.size() - 1 - (firstRule + 1));
    s.table.reset(n, std::max(rows, 1));
    s.table.setEmpty(false);
    for (int j = 1; j <= n; ++j)
        s.table.setCell(j, 0, SupplInfColumnTitle(j));
    for (int r = 0; r < rows; ++r) {
        const std::string& line = text[firstRule + 1 + static_cast<size_t>(r)];
        for (int j = 1; j <= n; ++j) {
            // Fields are w characters apart and the last column takes the rest of the line; a line
            // that ends before a field's start leaves that cell and later ones unset.
            const size_t at = valueStart + static_cast<size_t>((j - 1) * w);
            if (at >= line.size())
                break;
            const std::string_view field =
                j < n ? std::string_view(line).substr(at, static_cast<size_t>(w)) : std::string_view(line).substr(at);
            s.table.setCell(j, r + 2, std::string(Trim(field)));
        }
    }
    return start;
}

} // namespace

SupplInf::SupplInf()
{
    table.setMaxColumns(kSupplInfMaxColumns);
    SetSupplInfColumnCount(*this, 2);
}

std::string SupplInfColumnTitle(int n)
{
    return "Col. " + std::to_string(n) + ":";
}

void SetSupplInfColumnCount(SupplInf& s, int count)
{
    count = std::clamp(count, 0, kSupplInfMaxColumns);
    DataTable& t = s.table;
    // An empty table is rebuilt with the count as its width; otherwise columns are appended after
    // the last or removed from the end, so existing cells keep their places.
    if (t.isEmpty() && count > 0) {
        t.reset(count, std::max(t.dataRowCount(), 1));
        t.setEmpty(false);
    } else if (count > t.columnCount()) {
        t.insertColumns(t.columnCount() + 1, count - t.columnCount());
    } else if (count < t.columnCount()) {
        t.eraseColumns(count + 1, t.columnCount() - count);
    }
    // Zero columns still leaves a non-empty table with at least one data row.
    if (count == 0) {
        t.reset(0, std::max(t.dataRowCount(), 1));
        t.setEmpty(false);
    }
    for (int c = 1; c <= count; ++c)
        t.setCell(c, 0, SupplInfColumnTitle(c));
    // The column list is cut or padded to the count, keeping the entries of the columns that
    // remain.
    while (static_cast<int>(s.columns.size()) > count)
        s.columns.pop_back();
    while (static_cast<int>(s.columns.size()) < count)
        s.columns.push_back({"", true});
}

void SyncSupplInfColumns(SupplInf& s)
{
    SetSupplInfColumnCount(s, s.table.columnCount());
}

int SupplInfFieldWidth(int columns)
{
    // With four columns, 15 leading blanks plus 4 × 12 gives 63 characters; width 14 would reach
    // 71, past column 66. With three columns, 15 + 3 × 14 = 57.
    return columns >= kSupplInfMaxColumns ? 12 : 14;
}

bool WriteSupplInfRecords(const SupplInf& s, std::vector<std::string>& records, std::string& error)
{
    WriterOptions options;
    options.userFormat = s.userFormat;
    std::vector<std::string> out = WriteKeywordRecords("SUPPL-INF", keywordLines(s), options);
    const DataTable& t = s.table;
    const int n = std::min(t.columnCount(), kSupplInfMaxColumns);
    if (n > 0) {
        for (int c = 1; c <= n; ++c) {
            const std::string title = c <= static_cast<int>(s.columns.size()) ? s.columns[c - 1].title : "";
            std::string line = titleLine(c, title);
            if (static_cast<int>(TrimRight(line).size()) > kTextLast) {
                error = "The title of column " + std::to_string(c) + " does not fit into columns 1-66";
                return false;
            }
            out.push_back(std::string(TrimRight(line)));
        }
        out.push_back(ruleLine());
        const int w = SupplInfFieldWidth(n);
        // Grid rows 0 and 1 hold titles, so data starts at row 2; empty rows produce no line.
        for (int r = 2; r < t.gridRowCount(); ++r) {
            if (t.rowIsEmpty(r))
                continue;
            std::string line(kValueIndent, ' ');
            for (int c = 1; c <= n; ++c) {
                const std::string value(Trim(t.cell(c, r)));
                // A middle value must be shorter than its field so that at least one blank
                // separates it from the next, and a 14-character value fails at width 14. The last
                // value only has to end by kTextLast.
                const bool fits = c < n ? static_cast<int>(value.size()) < w
                                        : static_cast<int>(line.size() + value.size()) <= kTextLast;
                if (!fits) {
                    error = "Value " + value + " in row " + std::to_string(r - 1) + ", column " + std::to_string(c)
                        + " does not fit into columns 1-66";
                    return false;
                }
                line += PadRight(value, w);
            }
            out.push_back(std::move(line));
        }
        out.push_back(ruleLine());
    }
    // On failure `records` is left as it was.
    records = std::move(out);
    return true;
}

SupplInf ParseSupplInf(const std::vector<std::string>& text)
{
    SupplInf s;
    s.userFormat = true;
    SetSupplInfColumnCount(s, 0);
    if (text.empty())
        return s;
    std::vector<std::string> rest = text;
    std::string& first = rest.front();
    const size_t close = first.find(')');
    // A first line "(CODE) text" yields the code and leaves "text" as the first free-text line,
    // with the one blank that keywordLines adds removed. The code is not checked against
    // kSupplInfCodes.
    if (!first.empty() && first.front() == '(' && close != std::string::npos) {
        s.code = std::string(Trim(std::string_view(first).substr(1, close - 1)));
        std::string tail = first.substr(close + 1);
        if (!tail.empty() && tail.front() == ' ')
            tail.erase(0, 1);
        first = tail;
    }
    // A table this editor wrote is taken back into the table when writing it
    // again gives the same text; anything else stays as it is.
    SupplInf own = s;
    // `own` is a separate copy, so a failed recognition, which may already have changed its
    // columns, leaves `s` intact.
    if (const auto start = ownTableStart(rest, own)) {
        own.freeText.assign(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(*start));
        std::vector<std::string> records;
        std::string error;
        if (WriteSupplInfRecords(own, records, error)) {
            std::vector<std::string> again;
            for (const auto& r : records)
                again.push_back(textOf(r));
            std::vector<std::string> wanted = text;
            if (again == wanted)
                return own;
        }
    }
    // Unrecognised text keeps all its lines as free text, the first without its code, and there
    // are no columns.
    s.freeText = std::move(rest);
    return s;
}

bool SupplInfEditRecords(const SupplInf& opened, const SupplInf& now, const std::vector<std::string>& originalRecords,
                         std::vector<std::string>& records, std::string& error)
{
    std::vector<std::string> before, after;
    if (!WriteSupplInfRecords(now, after, error))
        return false;
    std::string ignored;
    // If the opened state and the current one write the same records, the block keeps its original
    // records, including any layout the writer would not produce; if the opened state cannot be
    // written, the new records are used.
    if (!originalRecords.empty() && WriteSupplInfRecords(opened, before, ignored) && before == after) {
        records = originalRecords;
        return true;
    }
    records = std::move(after);
    return true;
}

std::string SupplInfPlacementQuestion(Placement placement, const PositionFlags& f, bool first)
{
    if (placement == Placement::Cursor) {
        // At the cursor, the keyword may go only inside a subentry other than the first, and only
        // when none of inCommon, inData, onUnitRecord, onBibRecord or onNocommon is set.
        const bool allowed = f.inSubent && !first && !f.inCommon && !f.inData && !f.onUnitRecord && !f.onBibRecord
            && !f.onNocommon;
        return allowed ? std::string() : "SUPPL-INF input is disabled at this cursor position. Cancel?";
    }
    // For the current subentry, only the first one is refused; other placements are never
    // questioned.
    if (placement == Placement::CurrentSubent && first)
        return "SUPPL-INF input is disabled in SUBENT1. Cancel?";
    return {};
}

bool CheckSupplInfColumn(DataTable& table, int col, const CorrectionDialog& dialog, Prompter& prompter)
{
    if (table.isEmpty() || col < 1 || col > table.columnCount()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    bool changed = false;
    for (int r = 2; r < table.gridRowCount(); ++r) {
        // Control characters and blanks off both ends, inner runs one blank.
        std::string text;
        for (char c : table.cell(col, r)) {
            // Every byte up to the space character, control characters included, counts as a
            // blank; "\t 1.5   e3 " becomes "1.5 e3".
            const bool blank = static_cast<unsigned char>(c) <= ' ';
            if (blank && (text.empty() || text.back() == ' '))
                continue;
            text += blank ? ' ' : c;
        }
        text.resize(TrimRight(text).size());
        if (text.empty())
            continue;
        const std::optional<double> v = ParseNumber(text);
        // The normalised text stands unless a dialog gives another; a negative value goes straight
        // to the dialog, and with no dialog set it counts as cancelled.
        std::optional<std::string> corrected = text;
        if (!v) {
            corrected = RunCorrection(MakeCorrectionRequest(table, col, r, std::string(kNotNumericalText), text),
                                      dialog, prompter);
        } else if (*v < 0) {
            // The corrected text is taken as typed.
            corrected = dialog ? dialog(MakeCorrectionRequest(table, col, r, std::string(kBelowZeroText), text))
                               : std::nullopt;
        }
        // Cancel asks whether to stop: yes ends the check without the finished message and keeps
        // the changes made so far; no skips this cell.
        if (!corrected) {
            if (prompter.confirm(std::string(kStopCheckInputText)))
                return changed;
            continue;
        }
        // Normalised text that differs from the cell counts as a change, so blank clean-up is
        // written back; only the first change takes an undo copy, which makes the whole check one
        // undo step.
        if (*corrected != table.cell(col, r)) {
            if (!changed)
                table.takeUndoCopy();
            table.setCell(col, r, *corrected);
            table.setModified();
            changed = true;
        }
    }
    prompter.information(std::string(kColumnCheckFinishedText));
    return changed;
}

bool CopySupplInfColumn(DataTable& table, int from, int to, Prompter& prompter)
{
    if (table.isEmpty() || from < 1 || from > table.columnCount()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    // An invalid or identical target is refused without a message.
    if (to < 1 || to > table.columnCount() || to == from)
        return false;
    table.takeUndoCopy();
    for (int r = 2; r < table.gridRowCount(); ++r)
        table.setCell(to, r, std::string(table.cell(from, r)));
    table.setModified();
    return true;
}

// 2.5 gives "2", 3.5 gives "4" and -0.4 gives "0".
std::string IntegerText(double value)
{
    const double r = std::nearbyint(value); // halves to even in the default rounding mode
    const long long n = static_cast<long long>(r);
    return std::to_string(n == 0 ? 0LL : n);
}

bool ApplySupplInfPrecision(DataTable& table, int col, bool integerFormat, const PrecisionOptions& options)
{
    if (col < 1 || col > table.columnCount())
        return false;
    // The undo copy is taken even when no cell is numeric; cells that do not parse, empty ones
    // included, are left as they are.
    table.takeUndoCopy();
    for (int r = 2; r < table.gridRowCount(); ++r) {
        const std::optional<double> v = ParseNumber(table.cell(col, r));
        if (!v)
            continue;
        table.setCell(col, r, integerFormat ? IntegerText(*v) : FormatNumber(options, *v));
    }
    table.setModified();
    return true;
}

} // namespace caldera
