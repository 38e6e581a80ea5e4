/*
 * Serves the FACILITY composer: it reads institute codes from the first subentry's INSTITUTE
 * keyword and keeps the institute group's state, the typed text, the Add switch and the dataset
 * filter. fillInstituteList saves the filter that finish restores, so finish must follow it.
 * takeInstitute runs validateInstitute and the status question before clearing the text, and the
 * Add switch is recomputed from m_enabled and the text on each change.
 */
#include "keywords/facilitypicker.h"

#include "dict/listcodes.h"
#include "entry/columns.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/subentstructure.h"
#include "entry/textdocument.h"

#include <algorithm>
#include <cctype>

namespace caldera {

std::vector<std::string> FirstSubentInstitutes(const TextDocument& doc, const std::vector<SubentStructure>& subents)
{
    std::vector<std::string> codes;
    const auto first = std::find_if(subents.begin(), subents.end(), [](const SubentStructure& s) { return s.isFirst(); });
    if (first == subents.end())
        return codes;
    const int from = first->findKeyword("INSTITUTE");
    if (from < 1)
        return codes;
    // The text ends at the line before ENDBIB, or at the document's end when ENDBIB is not after
    // the keyword, and is cut at the line before any later keyword.
    int to = first->endbibLine > from ? first->endbibLine - 1 : doc.lineCount();
    for (const auto& k : first->keywords)
        if (k.line > from)
            to = std::min(to, k.line - 1);
    std::string text;
    // Only the text columns are joined, and reading stops at the first line that closes the
    // parenthesis.
    for (int line = from; line <= to; ++line) {
        text += Columns(doc.line(line), kTextFirst, kTextLast);
        if (text.find(')') != std::string::npos)
            break;
    }
    const auto open = text.find('(');
    if (open == std::string::npos)
        return codes;
    const auto close = text.find(')', open);
    // Without a ")" the text runs to its end, so an unclosed list still yields its codes.
    const std::string inner = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    std::size_t start = 0;
    for (;;) {
        // Pieces are trimmed and empty ones skipped, so "( A , ,B)" gives "A" and "B".
        const auto comma = inner.find(',', start);
        const auto piece = Trim(std::string_view(inner).substr(start, comma == std::string::npos ? std::string::npos
                                                                                               : comma - start));
        if (!piece.empty())
            codes.emplace_back(piece);
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return codes;
}

void FacilityPicker::setUp(CodeSource* facilities, CodeSource* institutes, bool wizard)
{
    m_codes.setUp("FACILITY", wizard);
    m_codes.setSource(facilities);
    m_institutes = institutes;
    m_instituteText.clear();
    m_addEnabled = false;
}

std::vector<std::string> FacilityPicker::fillInstituteList(const TextDocument* doc,
                                                           const std::vector<SubentStructure>* subents)
{
    std::vector<std::string> items;
    if (doc && subents)
        items = FirstSubentInstitutes(*doc, *subents);
    // A single listed institute counts as too few: the list becomes every record of the institute
    // dataset.
    if (items.size() < 2) {
        items.clear();
        if (m_institutes) {
            items = RecordNames(m_institutes->records());
            // Institutes of every status may then be picked in this dialog.
            if (!m_savedFilter)
                m_savedFilter = m_institutes->filterOn();
            m_institutes->setFilterOn(false);
        }
    }
    m_addEnabled = false;
    return items;
}

void FacilityPicker::finish()
{
    // The saved state is reset after restoring, so a second finish, such as the destructor's, does
    // nothing.
    if (m_savedFilter && m_institutes)
        m_institutes->setFilterOn(*m_savedFilter);
    m_savedFilter.reset();
}

void FacilityPicker::setInstituteText(std::string text)
{
    m_instituteText = std::move(text);
    m_addEnabled = m_enabled && !m_instituteText.empty();
}

void FacilityPicker::setEnabled(bool on)
{
    m_enabled = on;
    m_codes.setEnabled(on);
    m_addEnabled = on && !m_instituteText.empty();
}

std::optional<CodeRecord> FacilityPicker::validateInstitute(Prompter& prompter)
{
    if (!m_institutes)
        return std::nullopt;
    // A list text that is not found fails quietly; a typed code that is not found shows the error.
    const bool listed = m_instituteText.find(" - ") != std::string::npos;
    const std::string code = ListTextCode(m_instituteText);
    std::optional<CodeRecord> found;
    if (!code.empty())
        found = m_institutes->find(code);
    if (!found) {
        if (!listed)
            prompter.error("Institute code does not exist");
        return std::nullopt;
    }
    m_lastInstitute = found;
    return found;
}

std::optional<std::string> FacilityPicker::takeInstitute(Prompter& prompter)
{
    const auto record = validateInstitute(prompter);
    // Nothing is returned and the text is kept when the dataset is unset, the code is unknown or
    // the status question is declined.
    if (!record || !m_institutes->confirmStatus(*record, prompter))
        return std::nullopt;
    m_instituteText.clear();
    m_addEnabled = false;
    return record->code;
}

std::string FacilityPicker::instituteSearchText()
{
    if (m_instituteText.empty() || !m_institutes)
        return {};
    const std::string code = ListTextCode(m_instituteText);
    // A text that already names a known code needs no search and gives an empty string; otherwise
    // the text is the search key.
    if (!code.empty() && m_institutes->find(code))
        return {};
    return m_instituteText;
}

void FacilityPicker::instituteSearchDone(const std::optional<std::string>& picked)
{
    // An empty or missing pick leaves the typed text as it was.
    if (picked && !picked->empty())
        m_instituteText = *picked;
    m_addEnabled = m_enabled && !m_instituteText.empty();
}

} // namespace caldera
