/*
 * Lists the quantities of Dictionary236 for the "Find Quantities" dialog. The constructor loads
 * the reaction-type texts once and builds the first list. Each setter stores its filter and
 * rebuilds the whole list through reload. In reload, each row must pass the status check, the type
 * match and the text match, in that order.
 */
#include "reaction/quantitysearch.h"

#include "config/settings.h"
#include "dict/dictdataset.h"
#include "dict/displayrule.h"
#include "dict/dictionarydata.h"

namespace caldera {

QuantitySearch::QuantitySearch(DictionaryData& dict, const Settings& settings) : m_dict(dict), m_settings(settings)
{
    const DictTablePtr t = m_dict.Table(213);
    const DisplayColumns c(*t);
    for (int row = 0; row < t->rowCount(); ++row)
        m_types.push_back(DisplayName(DisplayRule::CodeExpansion, *t, c, row));
    // Rows are filled here so rows() holds every accepted quantity before any setter runs.
    reload();
}

void QuantitySearch::setReactionType(std::string_view text)
{
    // A blank box clears the type filter instead of matching an empty code.
    m_type = TrimBlanks(text).empty() ? std::string() : CodeFromText(text);
    reload();
}

void QuantitySearch::setSearchText(std::string_view text)
{
    // The text is stored upper-cased so reload compares it against upper-cased names.
    m_findUpper = UpperCase(TrimBlanks(text));
    reload();
}

bool QuantitySearch::showsStatus() const
{
    return m_settings.extinctUse || m_settings.obsoleteUse;
}

void QuantitySearch::reload()
{
    m_rows.clear();
    const DictTablePtr t = m_dict.Table(236);
    const DisplayColumns c(*t);
    const int type = t->column("ReactionType");
    for (int row = 0; row < t->rowCount(); ++row) {
        const std::string stat(TrimBlanks(t->statFlag(row)));
        // Status filtering depends on the settings, so a change there shows only on the next
        // reload.
        if (!StatusAccepted(stat, &m_settings))
            continue;
        if (!m_type.empty() && TrimBlanks(t->value(row, type)) != m_type)
            continue;
        std::string name = DisplayName(DisplayRule::CodeShortHelp, *t, c, row);
        // The text is searched in the displayed "code - short help", not in the code column alone.
        if (!m_findUpper.empty() && UpperCase(name).find(m_findUpper) == std::string::npos)
            continue;
        m_rows.push_back({stat, std::move(name), std::string(TrimBlanks(t->code(row)))});
    }
}

} // namespace caldera
