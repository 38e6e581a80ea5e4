/*
 * Adapts the data module's dictionaries 24 and 25 to the HeadingDictionary interface used by the
 * column-title frame. Heading names and unit records come from walking every row of the table and
 * formatting each with the code-expansion display rule, while lookups go straight to the table by
 * code. The unit list is built on the first request and cached in m_units, so later calls return
 * the same vector for the life of this object.
 */
#include "datatable/dictionarydataheadings.h"

#include "dict/displayrule.h"
#include "dict/dictionarydata.h"

namespace caldera {

namespace {
constexpr int kHeadingDictionary = 24;
constexpr int kUnitDictionary = 25;
} // namespace

std::vector<std::string> DictionaryDataHeadings::headingNames()
{
    const DictTablePtr t = m_dtmd.Table(kHeadingDictionary);
    const DisplayColumns columns(*t);
    std::vector<std::string> names;
    names.reserve(static_cast<size_t>(t->rowCount()));
    for (int r = 0; r < t->rowCount(); ++r)
        names.push_back(DisplayName(DisplayRule::CodeExpansion, *t, columns, r));
    return names;
}

bool DictionaryDataHeadings::findHeading(std::string_view code, std::string& unitCode, std::string& plottingFlags)
{
    const DictTablePtr t = m_dtmd.Table(kHeadingDictionary);
    const int row = t->findCode(code);
    if (row < 0)
        return false;
    unitCode = t->value(row, t->column("UnitCode"));
    plottingFlags = t->value(row, t->column("PlottingFlags"));
    return true;
}

bool DictionaryDataHeadings::hasUnit(std::string_view code)
{
    return m_dtmd.HasCode(kUnitDictionary, code);
}

const std::vector<HeadingDictionary::Unit>& DictionaryDataHeadings::units()
{
    // Filled on the first call only; every later call returns the cached records unchanged.
    if (!m_units) {
        const DictTablePtr t = m_dtmd.Table(kUnitDictionary);
        const DisplayColumns columns(*t);
        const int family = t->column("UnitCode");
        m_units.emplace();
        m_units->reserve(static_cast<size_t>(t->rowCount()));
        for (int r = 0; r < t->rowCount(); ++r)
            m_units->push_back({t->code(r), DisplayName(DisplayRule::CodeExpansion, *t, columns, r), t->value(r, family)});
    }
    return *m_units;
}

} // namespace caldera
