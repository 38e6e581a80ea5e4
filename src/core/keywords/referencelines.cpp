/*
 * Writes the lines of the REFERENCE, REL-REF and MONIT-REF composers into a KeywordText held by
 * reference. REL-REF and MONIT-REF lines are opened by a code or heading and then extended with
 * AddReferencePiece, or they are written whole from a piece the reference information frame
 * returns. When a validation is refused, the method returns false and adds nothing.
 */
#include "keywords/referencelines.h"

#include "dict/dictdataset.h"
#include "dict/listcodes.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/casetable.h"
#include "keywords/listedcode.h"

namespace caldera {

namespace {

constexpr const char* kDoiPrefix = "#doi:";

} // namespace

bool ReferenceLines::newRecord(ReferenceField& field, std::string& doi, Prompter& prompter)
{
    const auto reference = field.newRecord(prompter);
    if (!reference)
        return false;
    m_text.addLine("(" + *reference + ")");
    if (!doi.empty())
        addDoi(doi);
    return true;
}

void ReferenceLines::addDoi(std::string& doi)
{
    m_text.addLine(kDoiPrefix + doi);
    // Clearing the caller's DOI string keeps a later New Record from writing the same DOI a second
    // time.
    doi.clear();
}

void AddReferencePiece(KeywordText& text, const std::string& piece)
{
    if (text.empty())
        text.addLine(piece);
    else
        text.appendToLastLine(piece, false, true);
}

bool RelRefLines::addCode(const std::string& listText, Prompter& prompter)
{
    const auto code = ValidateListedCode(listText, m_relations, prompter);
    if (!code)
        return false;
    const std::string line = "(" + code->code + ",";
    m_text.addLine(line);
    // The cursor is set after addLine so the line count includes the new line; the column is one
    // past the line's length, just after the comma.
    m_text.setCursor(static_cast<int>(m_text.lines().size()), static_cast<int>(line.size()) + 1);
    return true;
}

bool RelRefLines::newRecord(const std::optional<std::string>& piece, const std::string& listText, Prompter& prompter)
{
    // The piece is checked first, so a refused reference never leads to a second prompt for the
    // relation code.
    if (!piece)
        return false;
    const auto code = ValidateListedCode(listText, m_relations, prompter);
    if (!code)
        return false;
    m_text.addLine("(" + code->code + "," + *piece + ")");
    return true;
}

std::vector<std::string> MonitorHeadings(DictDataset& headings)
{
    std::vector<std::string> out;
    const int count = headings.recordCount();
    for (int p = 0; p < count; ++p) {
        // Both fields are trimmed before the comparison, so padded values such as " 1" still
        // qualify; the ERR test that follows is case-sensitive.
        if (Trim(headings.value(p, "DataType")) != "1" || Trim(headings.value(p, "DataSubtype")) != "1")
            continue;
        std::string name = headings.displayName(p);
        if (name.find("ERR") == std::string::npos)
            out.push_back(std::move(name));
    }
    return out;
}

bool MonitRefLines::addHeading(const std::string& listText, Prompter& prompter)
{
    const auto heading = ValidateListedCode(listText, m_headings, prompter);
    if (!heading)
        return false;
    const std::string line = "((" + heading->code + ")";
    m_text.addLine(line);
    m_text.setCursor(static_cast<int>(m_text.lines().size()), static_cast<int>(line.size()) + 1);
    return true;
}

bool MonitRefLines::newRecord(const std::optional<std::string>& piece, const std::string& listText)
{
    if (!piece)
        return false;
    std::string prefix = "(";
    // Unlike addHeading this does not prompt: an empty code, an unknown heading or a missing
    // heading list just leaves the plain "(" prefix, so a piece P gives «(P)» rather than
    // «((H)P)».
    const std::string code = UpperText(ListTextCode(listText));
    if (!code.empty() && m_headings)
        if (const auto heading = m_headings->find(code))
            prefix = "((" + heading->code + ")";
    m_text.addLine(prefix + *piece + ")");
    return true;
}

} // namespace caldera
