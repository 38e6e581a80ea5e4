/*
 * Finds the ENTRY block around the caret, checks it alone with the EXFOR checker and moves each
 * finding back onto the line of the edited text it belongs to. EntryAround works on 1-based record
 * numbers. CheckEntryAround wraps that range in its own TRANS and ENDTRANS, passes it to
 * CheckExforRecords, renumbers the findings and sorts them. RunLiveCheck adds the job's document
 * id and generation so stale results can be dropped. NextFinding scans in line and column order,
 * so it expects the sorted list that CheckEntryAround returns.
 */
#include "live/livecheck.h"

#include "entry/record.h"
#include "entry/textdocument.h"
#include "tools/exforchecker.h"

#include <algorithm>
#include <tuple>

namespace caldera {

namespace {

bool isKey(std::string_view record, std::string_view key)
{
    return RecordKey(record) == key;
}

} // namespace

RecordRange EntryAround(const std::vector<std::string_view>& records, int caretLine)
{
    const int n = static_cast<int>(records.size());
    // Maps a 1-based record number, as used by caretLine and RecordRange, to its index in the
    // vector.
    auto record = [&](int k) { return records[static_cast<size_t>(k - 1)]; };
    int first = 0;
    // Searches upward from the caret, clamped to the last record, for the nearest ENTRY, so a
    // caret below an entry's end still selects it. Example: ENTRY on 3, ENDENTRY on 10, caret on
    // 12 gives first = 3.
    for (int k = std::min(caretLine, n); k >= 1 && first == 0; --k)
        if (isKey(record(k), "ENTRY"))
            first = k;
    // Runs only when nothing was found above: the first ENTRY below is taken, and max(…, 1) keeps
    // k in range for a caret line of 0 or less.
    for (int k = std::max(caretLine + 1, 1); k <= n && first == 0; ++k)
        if (isKey(record(k), "ENTRY"))
            first = k;
    if (first == 0)
        return {};
    // With no closing record the entry runs to the last record of the text.
    int last = n;
    for (int k = first + 1; k <= n; ++k) {
        const std::string_view key = RecordKey(record(k));
        if (key == "ENDENTRY") {
            last = k;
            break;
        }
        // An entry cut off by the next ENTRY or by a TRANS boundary ends on the record before it,
        // so the checker sees it without its ENDENTRY.
        if (key == "ENTRY" || key == "TRANS" || key == "ENDTRANS") {
            last = k - 1;
            break;
        }
    }
    return {first, last};
}

std::vector<CheckFinding> CheckEntryAround(std::string_view text, int caretLine, const CodeDictionary* dict,
                                           RecordRange* range)
{
    const std::vector<std::string_view> records = SplitRecords(text);
    const RecordRange entry = EntryAround(records, caretLine);
    if (range)
        *range = entry;
    if (entry.empty())
        return {};
    // The checker reads TRANS files: the entry goes between a TRANS and an
    // ENDTRANS record of its own, so only the entry's own faults are found.
    const int count = entry.last - entry.first + 1;
    std::vector<std::string_view> wrapped;
    wrapped.reserve(static_cast<size_t>(count) + 2);
    wrapped.emplace_back("TRANS");
    // Copies records first..last inclusive: the begin offset is first - 1 because record numbers
    // are 1-based.
    wrapped.insert(wrapped.end(), records.begin() + (entry.first - 1), records.begin() + entry.last);
    wrapped.emplace_back("ENDTRANS");

    CheckReport report = CheckExforRecords(std::move(wrapped), dict);
    std::vector<CheckFinding> findings;
    findings.reserve(report.findings.size());
    for (CheckFinding& f : report.findings) {
        const int inner = f.line - 1; // record of the entry, 1-based
        if (inner >= 1 && inner <= count) {
            f.line = entry.first + inner - 1;
        } else {
            // Findings on the added TRANS or ENDTRANS, such as a missing ENDENTRY reported at
            // ENDTRANS, go to the entry's last record with no columns marked.
            f.line = entry.last;
            f.firstColumn = f.lastColumn = 0;
        }
        findings.push_back(std::move(f));
    }
    // A stable sort keeps the checker's order among findings at the same line and column.
    std::stable_sort(findings.begin(), findings.end(), [](const CheckFinding& a, const CheckFinding& b) {
        return std::tuple(a.line, FindingColumn(a)) < std::tuple(b.line, FindingColumn(b));
    });
    return findings;
}

LiveCheckResult RunLiveCheck(const LiveCheckJob& job, const CodeDictionary* dict)
{
    LiveCheckResult r;
    r.document = job.document;
    r.generation = job.generation;
    r.findings = CheckEntryAround(job.text, job.caretLine, dict, &r.entry);
    return r;
}

FindingCounts CountFindings(const std::vector<CheckFinding>& findings)
{
    FindingCounts c;
    for (const CheckFinding& f : findings)
        ++(f.severity == Severity::Error ? c.errors : c.warnings);
    return c;
}

int NextFinding(const std::vector<CheckFinding>& findings, int line, int column, bool forward)
{
    const int n = static_cast<int>(findings.size());
    if (n == 0)
        return -1;
    const auto at = std::tuple(line, column);
    auto place = [&](int i) {
        const CheckFinding& f = findings[static_cast<size_t>(i)];
        return std::tuple(f.line, FindingColumn(f));
    };
    if (forward) {
        // Forward: the first finding strictly after the caret, or finding 0 when none is after it.
        // A finding exactly at the caret is passed over in both directions, so repeated presses
        // move on.
        for (int i = 0; i < n; ++i)
            if (place(i) > at)
                return i;
        return 0;
    }
    // Backward: the last finding strictly before the caret, or the last finding when none is
    // before it.
    for (int i = n - 1; i >= 0; --i)
        if (place(i) < at)
            return i;
    return n - 1;
}

} // namespace caldera
