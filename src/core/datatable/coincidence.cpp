/*
 * Finds rows that repeat the same abscissa and parameter texts, marks them in an appended FLAG
 * column, and writes the checked table back into the subentry's DATA section. CoincidenceCheck
 * holds the dialog state between these steps. select resets it, check runs FindCoincidences once
 * and remembers the outcome, highlighted reads the flag column, and save calls WriteCheckedTable.
 * Because FindCoincidences inserts a column, check must not run it twice on one table.
 */
#include "datatable/coincidence.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionwriter.h"
#include "datatable/sortrows.h"
#include "datatable/tableedit.h"
#include "entry/columns.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/subentstructure.h"
#include "entry/textdocument.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace caldera {

CoincidenceResult FindCoincidences(DataTable& table, int abscissa, int p1, int p2, Prompter& prompter)
{
    CoincidenceResult result;
    const int n = table.columnCount();
    if (abscissa < 1 || abscissa > n)
        return result;
    const int rows = table.dataRowCount();
    // Grid rows are data rows plus 2. Parameter texts follow '\0' separators, so ("1","23") and
    // ("12","3") stay different keys. A parameter out of range adds an empty field.
    const auto keyOf = [&](int row) {
        std::string key(Trim(table.cell(abscissa, row + 2)));
        for (int p : {p1, p2}) {
            key += '\0';
            if (p >= 1 && p <= n)
                key += Trim(table.cell(p, row + 2));
        }
        return key;
    };
    // Rows that agree form one class; a class of two or more is a group,
    // numbered in the order of its first row, as a pairwise scan numbers them.
    std::unordered_map<std::string, int> firstRow;
    firstRow.reserve(static_cast<size_t>(rows));
    std::vector<int> classOf(static_cast<size_t>(rows));
    std::vector<int> classSize;
    std::vector<int> classFirst;
    // Rows with keys A, B, A, C, B get classes 0, 1, 0, 2, 1 with sizes 2, 2, 1. Groups are then 1
    // for class 0, 2 for class 1, and none for class 2.
    for (int r = 0; r < rows; ++r) {
        const auto [it, inserted] = firstRow.try_emplace(keyOf(r), static_cast<int>(classSize.size()));
        if (inserted) {
            classSize.push_back(0);
            classFirst.push_back(r);
        }
        classOf[static_cast<size_t>(r)] = it->second;
        ++classSize[static_cast<size_t>(it->second)];
    }
    std::vector<int> groupOf(classSize.size(), 0);
    for (size_t c = 0; c < classSize.size(); ++c) {
        if (classSize[c] > 1)
            groupOf[c] = ++result.groups;
    }
    // No coincidence leaves the table unchanged.
    if (result.groups == 0)
        return result;
    // The groups are still counted, but flagColumn stays 0.
    if (n >= kMaxDataColumns) {
        prompter.error(ColumnLimitText());
        return result;
    }
    table.insertColumns(n + 1, 1);
    result.flagColumn = n + 1;
    table.setCell(result.flagColumn, 0, kFlagHeading);
    table.setCell(result.flagColumn, 1, kFlagUnit);
    for (int r = 0; r < rows; ++r) {
        const int g = groupOf[static_cast<size_t>(classOf[static_cast<size_t>(r)])];
        if (g > 0)
            table.setCell(result.flagColumn, r + 2, std::to_string(g));
    }
    return result;
}

void CoincidenceCheck::select(int abscissa, int parameter1, int parameter2)
{
    m_abscissa = abscissa;
    m_parameter1 = parameter1;
    m_parameter2 = parameter2;
    m_checked = false;
    m_canSave = false;
    m_result = {};
}

bool CoincidenceCheck::check(DataTable& table, Prompter& prompter)
{
    if (!canCheck())
        return false;
    // The first press reports the result and shows the page. Later presses repeat a "none found"
    // report and stay, or just show the page again.
    if (!m_checked) {
        m_result = FindCoincidences(table, m_abscissa, m_parameter1, m_parameter2, prompter);
        m_checked = true;
        m_canSave = m_result.groups > 0;
        if (m_result.groups == 0)
            prompter.information(std::string(kNoEqualXText));
        else
            prompter.error(std::string(kEqualXFoundText));
        return true;
    }
    if (m_result.groups == 0) {
        prompter.information(std::string(kNoEqualXText));
        return false;
    }
    return true;
}

bool CoincidenceCheck::highlighted(const DataTable& table, int row) const
{
    return m_checked && m_result.flagColumn > 0 && m_result.flagColumn <= table.columnCount()
        && !table.cellIsEmpty(m_result.flagColumn, row);
}

bool CoincidenceCheck::save(TextDocument& doc, const SubentStructure& subent, const DataTable& table, bool saveFlag,
                            Prompter& prompter)
{
    if (!m_canSave)
        return false;
    if (!prompter.confirm(std::string(kReplaceSourceText)))
        return false;
    if (!WriteCheckedTable(doc, subent, table, m_result.flagColumn, saveFlag))
        return false;
    // Saving again needs a new select and check.
    m_canSave = false;
    return true;
}

bool WriteCheckedTable(TextDocument& doc, const SubentStructure& s, const DataTable& table, int flagColumn, bool withFlag)
{
    if (!s.hasData || s.dataLine <= 0 || s.enddataLine <= s.dataLine || s.firstDataRowLine <= s.dataLine)
        return false;
    const bool flagWritten = withFlag && flagColumn > 0;
    // A flag column that is not written is taken as the last column: with 5 columns and the flag
    // in 5, 4 are written.
    const int columns = flagColumn > 0 && !flagWritten ? flagColumn - 1 : table.columnCount();
    if (columns < 1 || columns > kMaxDataColumns)
        return false;
    const int rows = table.dataRowCount();

    std::vector<std::string> lines;
    // Records per row: columns divided by kFieldsPerRecord, rounded up, in integer arithmetic.
    const int perRow = (columns - 1) / kFieldsPerRecord + 1;
    lines.reserve(static_cast<size_t>(rows) * perRow + 2 * static_cast<size_t>(perRow) + 1);
    if (flagWritten) {
        AppendDataHead(lines, table, columns, rows);
    } else {
        lines.push_back(DataRecord(columns, rows));
        // Without the flag column, the heading and unit records between DATA and the first row are
        // copied unchanged.
        for (int L = s.dataLine + 1; L < s.firstDataRowLine; ++L)
            lines.emplace_back(doc.line(L));
    }
    // Keep what followed N2 on the DATA record (record identification).
    const std::string_view oldRecord = doc.line(s.dataLine);
    if (oldRecord.size() > static_cast<size_t>(kN2Last))
        lines.front() += oldRecord.substr(kN2Last);

    const std::string blank(kFieldWidth, ' ');
    for (int r = 2; r < table.gridRowCount(); ++r) {
        std::string line;
        for (int c = 1; c <= columns; ++c) {
            const std::string_view text = table.cell(c, r);
            // Blank cells become a blank field. A record is closed after every kFieldsPerRecord
            // fields and at the row's last column.
            line += IsBlank(text) ? blank : EncodeNumericField(text);
            if (c % kFieldsPerRecord == 0 || c == columns) {
                lines.push_back(std::move(line));
                line.clear();
            }
        }
    }
    UndoStep step(doc);
    // Replaces the lines from DATA up to, but not including, ENDDATA.
    doc.replaceLines(s.dataLine, s.enddataLine - s.dataLine, lines);
    return true;
}

} // namespace caldera
