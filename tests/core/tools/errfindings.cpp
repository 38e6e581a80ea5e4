/*
 * Reads the text result file of a checker into ErrFinding records so that tests can compare two
 * checkers' findings. ParseErrFile skips a six-line header and walks the rest line by line. A
 * finding line starts a finding that waits in a pending list until a record line arrives; a caret
 * line directly after that record gives column ranges to the findings it took. Any other line
 * flushes the pending findings and may switch to the second pass, mark the run as stopped or add a
 * statistics entry. FindingsNotIn compares two such lists as multisets.
 */
#include "errfindings.h"

#include <algorithm>

namespace caldera::test {

namespace {

constexpr size_t kIndent = 7;       // record column c is written in column c + 7
constexpr size_t kUnitFirst = 73;   // 0-based start of the accession and subentry
constexpr size_t kUnitWidth = 8;
constexpr std::string_view kErrorLead = "  **  ";
constexpr std::string_view kWarningLead = "  ??  WARNING  ";

// Carriage returns are dropped along with blanks, so files with CRLF endings parse the same as LF
// files.
std::string trimRight(std::string_view s)
{
    size_t e = s.size();
    while (e > 0 && (s[e - 1] == ' ' || s[e - 1] == '\r'))
        --e;
    return std::string(s.substr(0, e));
}

std::string unitOf(std::string_view line)
{
    // A line ending at or before 0-based column 73 has no unit. Otherwise the unit is the next
    // eight characters, trimmed on the right.
    if (line.size() <= kUnitFirst)
        return {};
    std::string u = trimRight(line.substr(kUnitFirst, kUnitWidth));
    return u;
}

// A marks line has at least one caret and nothing else but blanks and carriage returns.
bool isMarks(std::string_view line)
{
    return line.find('^') != std::string_view::npos
           && line.find_first_not_of(" ^\r") == std::string_view::npos;
}

// Each run of carets becomes a 1-based record-column range: carets at text positions 28 to 30 give
// 28+1-7 and 31-7, that is "22-24".
std::string marksOf(std::string_view line)
{
    std::string out;
    size_t i = 0;
    while ((i = line.find('^', i)) != std::string_view::npos) {
        size_t e = i;
        while (e < line.size() && line[e] == '^')
            ++e;
        if (!out.empty())
            out += ',';
        out += std::to_string(i + 1 - kIndent) + "-" + std::to_string(e - kIndent);
        i = e;
    }
    return out;
}

} // namespace

// Gives e.g. E2 "message" followed by the unit; the record and the marks are added only when set.
std::string ErrFinding::describe() const
{
    std::string s = (error ? "E" : "W") + std::to_string(pass) + " \"" + message + "\" " + unit;
    if (!record.empty())
        s += " | " + record + " |";
    if (!marks.empty())
        s += " ^" + marks;
    return s;
}

ErrFile ParseErrFile(std::string_view text)
{
    ErrFile out;
    // Every finding takes the pass current when its line is read; the pass becomes 2 at the " -
    // Second pass" line.
    int pass = 1;
    // Findings whose record has not come yet; `open` are those the marks line
    // that may follow a record line belongs to.
    std::vector<ErrFinding> pending;
    std::vector<size_t> open;
    auto flush = [&] {
        for (auto& f : pending)
            out.findings.push_back(std::move(f));
        pending.clear();
    };
    size_t lineNo = 0;
    size_t pos = 0;
    // The <= lets a last line without a newline be read; text ending in a newline yields one extra
    // empty line, which only flushes.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // The first six lines count as header whatever they hold.
        if (++lineNo <= 6)
            continue; // the header
        const bool error = line.starts_with(kErrorLead);
        const bool warning = line.starts_with(kWarningLead);
        if (error || warning) {
            // A new finding ends any earlier record's claim on a later marks line.
            open.clear();
            ErrFinding f;
            f.pass = pass;
            f.error = error;
            const std::string_view body = line.substr(error ? kErrorLead.size() : kWarningLead.size());
            // The message runs from the end of the lead to column 73, where the unit begins: 67
            // characters for an error and 58 for a warning.
            const size_t messageWidth = kUnitFirst - (error ? kErrorLead.size() : kWarningLead.size());
            f.message = trimRight(body.substr(0, std::min(body.size(), messageWidth)));
            f.unit = unitOf(line);
            pending.push_back(std::move(f));
            continue;
        }
        if (isMarks(line)) {
            // The same marks go to every finding the preceding record line took. A marks line with
            // nothing open is dropped.
            for (size_t i : open)
                out.findings[i].marks = marksOf(line);
            open.clear();
            continue;
        }
        // Record lines run on past column 66 to the accession; a continuation
        // record starts with blanks.
        if (line.size() > kUnitFirst && line.starts_with(std::string_view("       "))) {
            // A record line: it belongs to the waiting findings of its unit.
            const std::string unit = unitOf(line);
            const std::string record = trimRight(line.substr(kIndent, std::min(line.size(), kUnitFirst) - kIndent));
            open.clear();
            // A pending finding that names another unit is emitted without a record. One with no
            // unit or the same unit takes this record, and this unit if it had none, and is kept
            // open for a marks line.
            for (auto& f : pending) {
                if (!f.unit.empty() && f.unit != unit) {
                    out.findings.push_back(std::move(f));
                    continue;
                }
                f.record = record;
                if (f.unit.empty())
                    f.unit = unit;
                // The index is taken before push_back, so it points at the finding about to be
                // added.
                open.push_back(out.findings.size());
                out.findings.push_back(std::move(f));
            }
            pending.clear();
            continue;
        }
        // Any other line emits the pending findings as they stand, without a record.
        flush();
        open.clear();
        if (line.starts_with(" - Second pass"))
            pass = 2;
        else if (line.find("*** MAJOR ERRORS FOUND ***") != std::string_view::npos)
            out.stopped = true;
        else if (line.starts_with("   # of ") && line.find("warnings") == std::string_view::npos
                 && line.find("errors") == std::string_view::npos) {
            std::string label(line.substr(8, line.find('-') - 8));
            const size_t value = line.find_last_of(' ');
            out.statistics.push_back(label + " " + trimRight(line.substr(value + 1)));
        }
    }
    // Findings still waiting at the end of the text are emitted without a record.
    flush();
    return out;
}

std::vector<ErrFinding> FindingsNotIn(const std::vector<ErrFinding>& side, const std::vector<ErrFinding>& other)
{
    // Both sides are copied and sorted with the defaulted ordering, so set_difference counts
    // duplicates. A finding twice in side and once in other appears once in the result.
    std::vector<ErrFinding> a = side, b = other, out;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}

} // namespace caldera::test
