/*
 * Turns the checker's two result formats into jumps into the document. Text results are split into
 * shown lines, and a click on one gives a search key (its first 66 characters) plus the accession
 * and subentry in columns 74-81. FindTargetLine then looks for that key first inside the named
 * subentry, then inside its entry, then anywhere. XML results are parsed with tinyxml2 into
 * findings, counted as exceptions or warnings, and turned into five grid cells; a clicked line
 * cell maps to the document line one before it.
 */
#include "tools/checkresult.h"

#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"

#include <tinyxml2.h>

#include <algorithm>
#include <utility>

namespace caldera {

namespace {

// Counted against every raw line, blank ones included, so exactly the first six physical lines are
// dropped.
constexpr int kHeaderLines = 6;
// Lines of this length or shorter (messages, ENTRY headings) give no key, so the columns read
// after it are only taken from lines long enough to hold a record.
constexpr size_t kKeyLength = 66;
// A quoted record line names its accession in columns 74-78 and its subentry
// in columns 79-81.
constexpr int kAccessionFirst = 74;
constexpr int kAccessionLast = 78;
// The subentry takes the three columns right after the accession, 79-81.
constexpr int kSubentryLast = 81;

} // namespace

// Splits on '\n' and strips one trailing '\r' from each line, so CRLF files read the same. A final
// newline adds no empty line: for "a\nb\n" the loop stops when start reaches the size.
std::vector<std::string> CheckResultLines(std::string_view content)
{
    std::vector<std::string> out;
    int index = 0;
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find('\n', start);
        if (end == std::string_view::npos)
            end = content.size();
        std::string_view l = content.substr(start, end - start);
        // When the last line has no newline, end is the size and start goes past it, which ends
        // the loop.
        start = end + 1;
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        // The post-increment counts the line before the test, so header lines are skipped even
        // when they would be filtered anyway.
        if (index++ < kHeaderLines)
            continue;
        if (IsBlank(l) || l.find("Label invalid or missing") != std::string_view::npos
            || l.find("End-of-file found") != std::string_view::npos)
            continue;
        out.emplace_back(l);
    }
    return out;
}

std::string ResultClickKey(const std::vector<std::string>& lines, int index)
{
    return ResultClick(lines, index).key;
}

// An index outside the shown lines gives an all-empty target, which FindTargetLine treats as no
// jump.
ResultClickTarget ResultClick(const std::vector<std::string>& lines, int index)
{
    if (index < 0 || index >= static_cast<int>(lines.size()))
        return {};
    // A "**" message line has no record of its own; the record line written under it is used
    // instead. On the last line the message itself is kept and normally gives no key.
    if (lines[static_cast<size_t>(index)].find("**") != std::string::npos && index + 1 < static_cast<int>(lines.size()))
        ++index;
    const std::string& l = lines[static_cast<size_t>(index)];
    if (l.size() <= kKeyLength)
        return {};
    ResultClickTarget t;
    // Trimming both ends lets the key match the document text whatever the indent of the result
    // line.
    t.key = std::string(Trim(std::string_view(l).substr(0, kKeyLength)));
    t.accession = std::string(Trim(Columns(l, kAccessionFirst, kAccessionLast)));
    t.subentry = std::string(Trim(Columns(l, kAccessionLast + 1, kSubentryLast)));
    return t;
}

namespace {

// Plain substring search over the inclusive 1-based range [first, last]; the first hit wins and 0
// means none.
int findKeyBetween(const TextDocument& doc, std::string_view key, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        if (doc.line(k).find(key) != std::string_view::npos)
            return k;
    }
    return 0;
}

// Lines [first, last] from the record `open` names up to the next `close`
// record; {0, 0} when no such record is there.
std::pair<int, int> spanOf(const TextDocument& doc, std::string_view open, std::string_view close,
                           std::string_view number)
{
    // Only the first open record whose trimmed number matches is used; later duplicates are never
    // reached.
    const int n = doc.lineCount();
    for (int k = 1; k <= n; ++k) {
        const std::string_view line = doc.line(k);
        if (RecordKey(line) != open)
            continue;
        // ENTRY records are matched on their entry number, SUBENT records on their subaccession
        // (for example "12345002").
        const std::string_view id = open == "ENTRY" ? EntryNumberOf(line) : SubaccessionOf(line);
        if (Trim(id) != number)
            continue;
        int end = k + 1;
        // With no close record the span runs to the last line. std::min covers an open record on
        // line n, where end starts at n + 1: the span is then {n, n}.
        while (end < n && RecordKey(doc.line(end)) != close)
            ++end;
        return {k, std::min(end, n)};
    }
    return {0, 0};
}

} // namespace

int FindKeyLine(const TextDocument& doc, std::string_view key)
{
    if (key.empty())
        return 0;
    return findKeyBetween(doc, key, 1, doc.lineCount());
}

int FindTargetLine(const TextDocument& doc, const ResultClickTarget& target)
{
    if (target.key.empty())
        return 0;
    // The same record text may stand in several subentries (a REACTION, a
    // STATUS): the one the checker named comes first.
    if (!target.accession.empty()) {
        // The subentry is looked up as accession plus subentry, so "12345" and "002" search for
        // SUBENT 12345002. The subentry span is tried before the entry span.
        for (const auto& [first, last] : {spanOf(doc, "SUBENT", "ENDSUBENT", target.accession + target.subentry),
                                          spanOf(doc, "ENTRY", "ENDENTRY", target.accession)}) {
            // A zero first line means that record is not in the document, so the next, wider span
            // is tried.
            if (first == 0)
                continue;
            if (const int k = findKeyBetween(doc, target.key, first, last))
                return k;
        }
    }
    // Reached when there is no accession or neither span holds the key: the first match in the
    // whole document.
    return FindKeyLine(doc, target.key);
}

XmlCheckResult ParseCheckResultXml(std::string_view content)
{
    XmlCheckResult result;
    tinyxml2::XMLDocument doc;
    if (doc.Parse(content.data(), content.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement())
        return result;
    // ok only says the text parsed and has a root element; a report with no findings still sets
    // it.
    result.ok = true;
    // The report is the third top-level node; a file that puts it elsewhere is
    // read from its document element rather than not at all.
    const tinyxml2::XMLElement* report = nullptr;
    // Steps two siblings forward to the third top-level node. If that node is missing or is not an
    // element (a comment, for example), the root element is read instead.
    const tinyxml2::XMLNode* node = doc.FirstChild();
    for (int i = 0; node && i < 2; ++i)
        node = node->NextSibling();
    if (node)
        report = node->ToElement();
    if (!report)
        report = doc.RootElement();
    // A missing element or attribute yields an empty string, so a finding without exforrefs or
    // position still gets all its fields.
    auto attr = [](const tinyxml2::XMLElement* e, const char* name) {
        const char* v = e ? e->Attribute(name) : nullptr;
        return std::string(v ? v : "");
    };
    // Only direct children of the report count; any other element name is skipped and not counted.
    for (const auto* e = report->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const std::string_view name = e->Name();
        if (name != "warning" && name != "exception")
            continue;
        XmlFinding f;
        f.exception = name == "exception";
        f.msg1 = attr(e, "msg1");
        f.msg2 = attr(e, "msg2");
        const auto* refs = e->FirstChildElement("exforrefs");
        f.accession = attr(refs, "accession_number");
        f.subaccession = attr(refs, "subaccession_number");
        f.line = attr(e->FirstChildElement("position"), "line");
        (f.exception ? result.exceptions : result.warnings)++;
        result.findings.push_back(std::move(f));
    }
    return result;
}

// A file that cannot be read gives a default result with ok false; the read error text is dropped.
XmlCheckResult ReadCheckResultXml(const std::string& path)
{
    std::string content, error;
    if (!ReadTextFile(path, content, error))
        return {};
    return ParseCheckResultXml(content);
}

std::vector<std::string> XmlFindingCells(const XmlFinding& f)
{
    // The subaccession is padded to three digits with '0': accession "12345" and subaccession "2"
    // give "12345002".
    return {f.exception ? "EXCEPTION" : "WARNING", f.accession + RightJustify(f.subaccession, 3, '0'), f.msg1,
            f.msg2 == "null" ? std::string() : f.msg2, f.line};
}

int XmlClickLine(std::string_view lineCell)
{
    int n = 0;
    if (!ParseInt(lineCell, n) || n < 2)
        return 0;
    return n - 1;
}

std::string TransCheckBase(const std::string& documentPath)
{
    // Only the file name's last extension goes: a dot in a folder name, a
    // second dot ("report.v2.x4") or a leading one (".x4") stays.
    const size_t slash = documentPath.find_last_of('/');
    // Only '/' counts as a separator here; a backslash stays part of the file name.
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = documentPath.rfind('.');
    // For "/x/report.x4" the dot lies after nameStart, so "/x/report" is returned. For "/x.d/file"
    // the only dot lies before nameStart, so the path comes back whole.
    if (dot == std::string::npos || dot <= nameStart)
        return documentPath;
    return documentPath.substr(0, dot);
}

} // namespace caldera
