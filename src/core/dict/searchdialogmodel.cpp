/*
 * Keeps one dataset's rows for the search dialog: the constructor and each find refill them from
 * the source for the current text.
 */
#include "dict/searchdialogmodel.h"

#include "entry/prompter.h"

namespace caldera {

SearchDialogModel::SearchDialogModel(CodeSource& source, std::string textToFind)
    : m_source(source), m_text(std::move(textToFind))
{
    // The dialog works on the filtered dataset and leaves it filtered.
    m_source.setFilterOn(true);
    m_rows = m_source.records(m_text);
}

void SearchDialogModel::find(std::string text, Prompter& prompter)
{
    m_text = std::move(text);
    m_rows = m_source.records(m_text);
    if (m_rows.empty())
        prompter.information("Nothing was found");
}

std::string SearchDialogModel::result(std::optional<int> selectedRow) const
{
    // No selection, a negative index or one past the current rows all give an empty result.
    if (!selectedRow || *selectedRow < 0 || *selectedRow >= static_cast<int>(m_rows.size()))
        return {};
    return m_rows[static_cast<std::size_t>(*selectedRow)].name;
}

} // namespace caldera
