#include "tools/errreport.h"

#include "entry/clock.h"
#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>
#include <vector>

namespace caldera {

namespace {

constexpr int kIndent = 7;          // the record starts in column 8 of a result line
constexpr int kMessageWidth = 39;
constexpr int kNameWidth = 65;
constexpr size_t kUnitColumn = 74;  // accession and subentry of a finding


std::string runDate()
{
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const Date d = today();
    const int m = std::clamp(d.month, 1, 12);
    return RightJustify(std::to_string(d.day), 2, '0') + "-" + kMonths[m - 1] + "-" + std::to_string(d.year);
}

// Accession and subentry of the finding, then the sequence number the record
// carries in columns 75-79 (blank before ordering).
std::string recordLine(std::string_view record, const CheckFinding& f, bool withFlag)
{
    std::string out(kIndent, ' ');
    out += LeftJustify(record, kTextLast);
    out += LeftJustify(f.accession, 5);
    out += LeftJustify(f.subentry, 3);
    out += LeftJustify(Columns(record, 75, 79), 5);
    if (withFlag)
        out += LeftJustify(Columns(record, kAlterationColumn, kAlterationColumn), 1);
    return out;
}

// The marks of every finding on one record share one line.
std::string caretLine(const std::vector<const CheckFinding*>& group)
{
    std::string out(kIndent + kRecordWidth, ' ');
    for (const CheckFinding* f : group) {
        const size_t last = static_cast<size_t>(kIndent + f->lastColumn);
        if (out.size() < last)
            out.resize(last, ' ');
        // A finding without columns shares the record but marks nothing.
        for (int c = std::max(f->firstColumn, 1); c <= f->lastColumn; ++c)
            out[static_cast<size_t>(kIndent + c - 1)] = '^';
    }
    return out;
}

// Errors of the contents pass name their unit in columns 74-81.
std::string messageLine(const CheckFinding& f)
{
    if (f.severity == Severity::Error && f.pass != 1)
        return "  **  " + PadRight(f.message, kUnitColumn - 7) + LeftJustify(f.accession, 5) + LeftJustify(f.subentry, 3);
    const std::string lead = f.severity == Severity::Error ? "  **  " : "  ??  WARNING  ";
    return lead + PadRight(f.message, kMessageWidth);
}

// Findings of one pass ordered by record, the end of the file last.
std::vector<const CheckFinding*> passFindings(const CheckReport& report, int pass)
{
    std::vector<const CheckFinding*> out;
    for (const auto& f : report.findings)
        if (f.pass == pass)
            out.push_back(&f);
    std::stable_sort(out.begin(), out.end(), [](const CheckFinding* a, const CheckFinding* b) {
        const int la = a->line == 0 ? INT32_MAX : a->line;
        const int lb = b->line == 0 ? INT32_MAX : b->line;
        return la < lb;
    });
    return out;
}

void writePass(std::string& out, const CheckReport& report, const std::vector<std::string_view>& lines, int pass)
{
    const auto findings = passFindings(report, pass);
    size_t next = 0;
    // In the contents pass the findings on one record are written as their
    // messages, then the record once with all their marks.
    auto writeFindings = [&] {
        const CheckFinding& f = *findings[next];
        if (!f.withRecord) {
            // About a whole table: the message names its unit and stands alone.
            ++next;
            std::string m = messageLine(f);
            if (m.size() < kUnitColumn - 1)
                m = PadRight(m, static_cast<int>(kUnitColumn) - 1) + LeftJustify(f.accession, 5) + LeftJustify(f.subentry, 3);
            out += m + "\n\n";
            return;
        }
        std::vector<const CheckFinding*> group{findings[next++]};
        if (pass != 1 && f.line > 0)
            while (next < findings.size() && findings[next]->line == f.line && findings[next]->withRecord)
                group.push_back(findings[next++]);
        for (const CheckFinding* g : group)
            out += messageLine(*g) + "\n";
        if (f.line > 0 && static_cast<size_t>(f.line) <= lines.size()) {
            out += recordLine(lines[static_cast<size_t>(f.line - 1)], f, pass == 1) + "\n";
            if (std::any_of(group.begin(), group.end(), [](const CheckFinding* g) { return g->firstColumn > 0; }))
                out += caretLine(group) + "\n";
        }
        if (pass == 1)
            out += "\n";
    };
    // The labels pass names the TRANS label, and closes each entry it read
    // from ENTRY to ENDENTRY with a blank line.
    if (pass == 1 && report.transLine > 0 && static_cast<size_t>(report.transLine) <= lines.size())
        out += " File labeled: " + std::string(TrimRight(Columns(lines[static_cast<size_t>(report.transLine - 1)], 1, kN2Last)))
               + "\n\n";
    for (const auto& e : report.entries) {
        while (next < findings.size() && findings[next]->line != 0 && findings[next]->line < e.line)
            writeFindings();
        out += " ENTRY " + e.accession + " " + e.date + "\n";
        if (pass == 1 && e.endLine > 0) {
            while (next < findings.size() && findings[next]->line != 0 && findings[next]->line <= e.endLine)
                writeFindings();
            out += "\n";
        }
    }
    while (next < findings.size())
        writeFindings();
}

std::string statistic(std::string_view label, int value)
{
    return "   # of " + std::string(label) + RightJustify(std::to_string(value), 9) + "\n";
}

} // namespace

std::string FormatCheckReport(const CheckReport& report, std::string_view text, std::string_view inputName)
{
    const auto lines = SplitRecords(text);
    std::string out;
    const std::string title = " CALDERA-TOOLS check run on " + runDate();
    out += "\n";
    out += title + "\n";
    out += " " + std::string(title.size() - 1, '-') + "\n";
    out += "  \n";
    out += " Input file: " + PadRight(inputName, kNameWidth) + "\n";
    out += "\n";
    writePass(out, report, lines, 1);
    out += "   First pass completed with no fatal errors\n";
    out += "1\n";
    out += " - Second pass checking -\n";
    out += "\n\n";
    writePass(out, report, lines, 2);
    out += "\n\n";
    out += " Tape statistics\n\n";
    const auto& s = report.statistics;
    out += statistic("records------------->", s.records);
    out += statistic("entries------------->", s.entries);
    out += statistic("subentries---------->", s.subentries);
    out += statistic("new data subentries->", s.newDataSubentries);
    out += statistic("new entries--------->", s.newEntries);
    out += statistic("warnings------------>", report.warnings());
    out += statistic("errors-------------->", report.errors());
    out += "\n";
    return out;
}

} // namespace caldera
