/*
 * CodePicker keeps the state of a code-list picker: the keyword, the text typed or picked in the
 * list, the last validated code and a Buttons set of visibility and enabled flags. setUp resets it
 * for a keyword, fillList loads the names from m_source, and setListText, setEnabled and
 * searchDone drive the enabled flags. The take and confirm calls validate the list text against
 * m_source and ask it to confirm the record's status. isErrAnalys selects between two layouts: one
 * Add button, or New code and Add to string.
 */
#include "keywords/codepicker.h"

#include "dict/listcodes.h"
#include "entry/prompter.h"

namespace caldera {

void CodePicker::setUp(std::string keyword, bool wizard)
{
    m_keyword = std::move(keyword);
    // Buttons start again from their defaults, so nothing from the previous keyword survives.
    m_buttons = Buttons{};
    m_buttons.spellCheckVisible = !wizard;
    if (isErrAnalys()) {
        m_buttons.newCodeVisible = false;
        m_buttons.addToStringVisible = false;
        m_buttons.addVisible = true;
    }
    m_buttons.regimeVisible = isErrAnalys() && !wizard;
    m_listText.clear();
    m_lastCode.reset();
}

std::vector<std::string> CodePicker::fillList()
{
    std::vector<std::string> items;
    // Without a source the list is empty.
    if (m_source)
        items = RecordNames(m_source->records());
    if (isErrAnalys()) {
        m_buttons.addEnabled = false;
    } else {
        m_buttons.newCodeEnabled = false;
        m_buttons.addToStringEnabled = false;
        m_buttons.addVisible = false;
    }
    return items;
}

void CodePicker::setListText(std::string text)
{
    m_listText = std::move(text);
    updateAddButtons();
}

void CodePicker::setEnabled(bool on)
{
    m_buttons.enabled = on;
    if (!on) {
        m_buttons.newCodeEnabled = false;
        m_buttons.addToStringEnabled = false;
        m_buttons.addEnabled = false;
    }
}

void CodePicker::updateAddButtons()
{
    // A button is enabled only while the picker is enabled and the list text is not empty.
    const bool any = m_buttons.enabled && !m_listText.empty();
    if (isErrAnalys()) {
        m_buttons.addEnabled = any;
    } else {
        m_buttons.newCodeEnabled = any;
        m_buttons.addToStringEnabled = any;
    }
}

std::optional<CodeRecord> CodePicker::validate(Prompter& prompter)
{
    const std::string code = ListTextCode(m_listText);
    std::optional<CodeRecord> found;
    // An empty code is never looked up, so it is reported as not existing.
    if (m_source && !code.empty())
        found = m_source->find(code);
    if (!found) {
        prompter.error("Code does not exist");
        return std::nullopt;
    }
    m_lastCode = found;
    return found;
}

std::optional<std::string> CodePicker::takeCode(Prompter& prompter)
{
    const auto record = validate(prompter);
    // m_source is dereferenced only after validate found a record, which needs m_source to be set.
    if (!record || !m_source->confirmStatus(*record, prompter))
        return std::nullopt;
    m_listText.clear();
    m_buttons.newCodeEnabled = false;
    m_buttons.addToStringEnabled = false;
    return record->code;
}

std::optional<std::string> CodePicker::confirmedCode(Prompter& prompter)
{
    const auto record = validate(prompter);
    if (!record || !m_source->confirmStatus(*record, prompter))
        return std::nullopt;
    return record->code;
}

std::optional<std::string> CodePicker::takeOpenCodeLine(Prompter& prompter)
{
    const auto record = validate(prompter);
    if (!record || !m_source->confirmStatus(*record, prompter))
        return std::nullopt;
    m_listText.clear();
    m_buttons.addEnabled = false;
    // Gives the code after an opening parenthesis; the list text is cleared and Add disabled for
    // the next pick.
    return "(" + record->code;
}

std::string CodePicker::searchText()
{
    if (m_listText.empty())
        return {};
    const std::string code = ListTextCode(m_listText);
    // An existing code needs no search, so the result is empty; any other text is returned whole.
    if (m_source && !code.empty() && m_source->find(code))
        return {};
    return m_listText;
}

void CodePicker::searchDone(const std::optional<std::string>& picked)
{
    if (picked && !picked->empty())
        m_listText = *picked;
    // Unlike updateAddButtons, this enables the buttons of both layouts alike.
    const bool any = m_buttons.enabled && !m_listText.empty();
    m_buttons.newCodeEnabled = any;
    m_buttons.addToStringEnabled = any;
    m_buttons.addEnabled = any;
}

} // namespace caldera
