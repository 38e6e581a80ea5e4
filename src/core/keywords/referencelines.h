#pragma once

#include "dict/codesource.h"
#include "keywords/keywordtext.h"
#include "keywords/referenceinfo.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class DictDataset;
class Prompter;

// The REFERENCE composer's lines: one «(reference)» line per reference, its
// «#doi:...» line after it.
class ReferenceLines {
public:
    explicit ReferenceLines(KeywordText& text) : m_text(text) {}

    // "New Record": the reference, then the DOI when one is typed (the DOI field
    // is then cleared). A refused reference adds nothing and keeps the DOI.
    bool newRecord(ReferenceField& field, std::string& doi, Prompter& prompter);
    // "Add DOI".
    void addDoi(std::string& doi);

private:
    KeywordText& m_text;
};

// Shared by REL-REF and MONIT-REF: a piece of the reference information frame
// ("Add" of the subaccession or the author) starts the text or joins the last
// line inside its closing parenthesis.
void AddReferencePiece(KeywordText& text, const std::string& piece);

// The REL-REF composer's lines: «(relation,subaccession,author,reference)».
class RelRefLines {
public:
    RelRefLines(KeywordText& text, CodeSource* relations) : m_text(text), m_relations(relations) {}

    // Code "Add": the open line «(code,»; the cursor goes to its end.
    bool addCode(const std::string& listText, Prompter& prompter);
    // Standard or library "New Record" with the piece the reference
    // information frame made (nothing when it refused).
    bool newRecord(const std::optional<std::string>& piece, const std::string& listText, Prompter& prompter);

private:
    KeywordText& m_text;
    CodeSource* m_relations;
};

// The monitor headings MONIT-REF offers: headings of data type 1, subtype 1,
// without "ERR" in their display text, whatever their status.
[[nodiscard]] std::vector<std::string> MonitorHeadings(DictDataset& headings);

// The MONIT-REF composer's lines: «((heading)subaccession,author,reference)».
class MonitRefLines {
public:
    MonitRefLines(KeywordText& text, CodeSource* headings) : m_text(text), m_headings(headings) {}

    // Heading "Add": the line «((heading)».
    bool addHeading(const std::string& listText, Prompter& prompter);
    // Standard or library "New Record"; the heading goes in front when the
    // heading list holds a valid one.
    bool newRecord(const std::optional<std::string>& piece, const std::string& listText);

private:
    KeywordText& m_text;
    CodeSource* m_headings;
};

} // namespace caldera
