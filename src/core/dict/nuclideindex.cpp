/*
 * Builds lookup indexes over the nuclide and compound dictionaries, so a text picked from a list
 * resolves to the stored code. Nuclides and Compounds turn rows into NuclideEntry records through
 * entryOf and add. add registers each entry under its full code and, when the code has a dash,
 * under the part after the first dash. Match returns the earlier entry for either key, and codeOf
 * consults the isotopes first and then the compounds.
 */
#include "dict/nuclideindex.h"

#include "dict/displayrule.h"
#include "dict/dictionarydata.h"

#include <algorithm>
#include <charconv>
#include <numeric>

namespace caldera {

namespace {

long long integerValue(std::string_view s)
{
    long long v = 0;
    s = TrimBlanks(s);
    // Parsing stops at the first non-digit, and a failed parse leaves 0, so a blank ID sorts as 0.
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

std::vector<int> rowsInIdOrder(const DictTable& t)
{
    std::vector<int> rows(static_cast<size_t>(t.rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    const int id = t.column("ID");
    // Stable, so rows with equal IDs keep table order; without an ID column all rows stay in table
    // order.
    if (id >= 0)
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return integerValue(t.value(a, id)) < integerValue(t.value(b, id)); });
    return rows;
}

NuclideEntry entryOf(const DictTable& t, const DisplayColumns& c, int row, int useColumn)
{
    NuclideEntry e;
    e.code = std::string(TrimBlanks(t.code(row)));
    e.name = DisplayName(DisplayRule::Nuclide, t, c, row);
    e.nameElm = DisplayNameElm(DisplayRule::Nuclide, t, c, row);
    e.useFlag = std::string(TrimBlanks(t.value(row, useColumn)));
    e.statFlag = std::string(TrimBlanks(t.statFlag(row)));
    return e;
}

// "92-U-235" for "92-U-235-G"; empty for any other code.
std::string groundStateBase(std::string_view code)
{
    // Needs exactly two dashes before "-G", so "92-U-235-M-G" and "U-235-G" give nothing.
    if (code.size() < 3 || code.substr(code.size() - 2) != "-G")
        return {};
    const std::string_view base = code.substr(0, code.size() - 2);
    if (std::count(base.begin(), base.end(), '-') != 2)
        return {};
    return std::string(base);
}

} // namespace

std::string_view WithoutCharge(std::string_view code)
{
    const size_t dash = code.find('-');
    return dash == std::string_view::npos ? std::string_view() : code.substr(dash + 1);
}

bool OfferedAsParticle(const NuclideEntry& e)
{
    return e.useFlag.find('Z') == std::string::npos && std::count(e.code.begin(), e.code.end(), '-') <= 2;
}

void NuclideIndex::add(NuclideEntry e)
{
    const size_t at = m_entries.size();
    // try_emplace keeps the first entry for a repeated key, so later duplicates are still listed
    // but never returned by Match.
    m_byCode.try_emplace(e.code, at);
    const std::string_view tail = WithoutCharge(e.code);
    if (!tail.empty())
        m_bySymbolMass.try_emplace(std::string(tail), at);
    m_entries.push_back(std::move(e));
}

NuclideIndex NuclideIndex::Nuclides(const DictTable& t)
{
    NuclideIndex index;
    const DisplayColumns c(t);
    const int use = t.column("UseFlag");
    const std::vector<int> rows = rowsInIdOrder(t);
    // Extra room for the ground-state entries inserted below.
    index.m_entries.reserve(rows.size() + rows.size() / 6);
    for (int row : rows) {
        NuclideEntry e = entryOf(t, c, row, use);
        const std::string base = groundStateBase(e.code);
        // When "92-U-235-G" appears and neither the table nor the index has "92-U-235", a plain
        // entry marked added is placed just before it. It copies the flags, so the shorter code
        // still resolves.
        if (!base.empty() && t.findCode(base) < 0 && !index.m_byCode.count(base)) {
            NuclideEntry plain;
            plain.code = base;
            plain.name = base;
            plain.nameElm = std::string(WithoutCharge(base));
            plain.useFlag = e.useFlag;
            plain.statFlag = e.statFlag;
            plain.added = true;
            index.add(std::move(plain));
        }
        index.add(std::move(e));
    }
    return index;
}

NuclideIndex NuclideIndex::Compounds(const DictTable& t)
{
    NuclideIndex index;
    const DisplayColumns c(t);
    const int use = t.column("UseFlags");
    index.m_entries.reserve(static_cast<size_t>(t.rowCount()));
    for (int row = 0; row < t.rowCount(); ++row)
        index.add(entryOf(t, c, row, use));
    return index;
}

const std::string* NuclideIndex::Match(std::string_view text) const
{
    const std::string key(text);
    const auto whole = m_byCode.find(key);
    const auto tail = m_bySymbolMass.find(key);
    // The earlier entry wins when both forms match.
    size_t at = m_entries.size();
    if (whole != m_byCode.end())
        at = whole->second;
    if (tail != m_bySymbolMass.end())
        at = std::min(at, tail->second);
    return at < m_entries.size() ? &m_entries[at].code : nullptr;
}

std::vector<const NuclideEntry*> NuclideIndex::OfElement(int z) const
{
    const std::string prefix = std::to_string(z) + "-";
    std::vector<const NuclideEntry*> out;
    for (const auto& e : m_entries) {
        // The prefix includes the dash, so z = 9 does not pick up codes starting "92-".
        if (e.code.compare(0, prefix.size(), prefix) == 0)
            out.push_back(&e);
    }
    return out;
}

std::string NuclideCodes::codeOf(std::string_view text, bool withCompounds) const
{
    std::string code = CodeFromText(text);
    // A code without a dash is returned as extracted, without any lookup.
    if (code.find('-') == std::string::npos)
        return code;
    if (const std::string* nuclide = isotopes.Match(code))
        return *nuclide;
    if (withCompounds)
        if (const std::string* compound = compounds.Match(code))
            return *compound;
    return code;
}

NuclideCodes LoadNuclideCodes(DictionaryData& dict)
{
    NuclideCodes codes;
    codes.isotopes = NuclideIndex::Nuclides(*dict.Table(227));
    codes.compounds = NuclideIndex::Compounds(*dict.Table(209));
    return codes;
}

} // namespace caldera
