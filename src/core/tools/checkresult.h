#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class TextDocument;

// ---- Text results (the checker's FILE.err)

// The lines the text page shows: the first six (the header) dropped, then every
// line that is blank or holds "Label invalid or missing" or "End-of-file found".
[[nodiscard]] std::vector<std::string> CheckResultLines(std::string_view content);

// Search key of a click on line `index` (0-based) of the shown lines: a line with
// "**" stands for the record on the line after it (unless it is the last line);
// a line longer than 66 characters gives its first 66, trimmed. Empty: no key.
[[nodiscard]] std::string ResultClickKey(const std::vector<std::string>& lines, int index);

// First line (1-based) of the document that contains key; 0 when none does.
[[nodiscard]] int FindKeyLine(const TextDocument& doc, std::string_view key);

// What a click on a shown line looks for: the key of ResultClickKey and the
// accession and subentry the record line names in columns 74-81 (empty when
// it names none).
struct ResultClickTarget {
    std::string key;
    std::string accession;
    std::string subentry;
};
[[nodiscard]] ResultClickTarget ResultClick(const std::vector<std::string>& lines, int index);

// The line of a clicked finding: the first line holding the key inside the
// subentry it names, else inside its entry, else anywhere; 0 when none does.
[[nodiscard]] int FindTargetLine(const TextDocument& doc, const ResultClickTarget& target);

// ---- XML results (the TRANS checker's BASE.xml)

struct XmlFinding {
    bool exception = false;
    std::string accession;
    std::string subaccession;
    std::string msg1;
    std::string msg2;
    std::string line;   // as written; empty without a position
};

struct XmlCheckResult {
    bool ok = false;    // false: no document element
    std::vector<XmlFinding> findings;
    int exceptions = 0;
    int warnings = 0;
};

// Reads the XML result: the report element is the document's top-level node
// number 2 (after the declaration and one further node); each child "warning" or
// "exception" is a finding with "msg1", "msg2", "exforrefs" and "position".
[[nodiscard]] XmlCheckResult ParseCheckResultXml(std::string_view content);
[[nodiscard]] XmlCheckResult ReadCheckResultXml(const std::string& path);

// The five grid cells of a finding: "WARNING"/"EXCEPTION", accession followed by
// the subaccession right-justified in 3 with "0", msg1, msg2 ("null" left
// empty), the line.
[[nodiscard]] std::vector<std::string> XmlFindingCells(const XmlFinding& f);

// The document line a table click selects for the line cell n: n - 1 when n is
// 2 or more; 0 means the selection is removed.
[[nodiscard]] int XmlClickLine(std::string_view lineCell);

// The TRANS checker's result base: the document path without the last
// extension of its file name (the folder part is kept whole).
[[nodiscard]] std::string TransCheckBase(const std::string& documentPath);

} // namespace caldera
