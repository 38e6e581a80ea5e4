/*
 * Maps the area characters that start EXFOR accession numbers to hint texts, and handles the
 * numeric part of TRANS and ENTRY identifiers. AreaIndex, AreaAt and AreaHint convert between area
 * characters and positions in one fixed table, and out-of-range indices fall back to its first
 * row. IdentifierNumber checks an edit's text against an IdentifierRule. StepIdentifierNumber and
 * ComposeIdentifier build on it to wrap the number for the up and down buttons or to join it,
 * zero-padded, to an area character.
 */
#include "entry/areatable.h"

#include "entry/record.h"

#include <algorithm>

namespace caldera {

const std::array<CentreArea, kAreaCount>& CentreAreas()
{
    // Built once on first use. kAreaCount must equal the number of rows, because std::array
    // value-initializes any missing ones. There are 27 now.
    static const std::array<CentreArea, kAreaCount> areas = {{
        {'0', "NNDC, Brookhaven: charged-particle data (early compilations)"},
        {'1', "NNDC, Brookhaven: neutron data"},
        {'2', "NEA Data Bank, Paris: neutron data"},
        {'3', "IAEA Nuclear Data Section, Vienna: neutron data"},
        {'4', "CJD, Obninsk: neutron data"},
        {'6', "IAEA Nuclear Data Section, Vienna: miscellaneous data"},
        {'8', "IAEA Nuclear Data Section, Vienna: miscellaneous data"},
        {'9', "IAEA Nuclear Data Section, Vienna: miscellaneous data"},
        {'A', "CAJaD, Moscow: charged-particle data"},
        {'B', "CAJaD, Moscow: charged-particle data"},
        {'C', "NNDC, Brookhaven: charged-particle data"},
        {'D', "IAEA Nuclear Data Section, Vienna: charged-particle data"},
        {'E', "JCPRG, Sapporo: charged-particle data"},
        {'F', "CAJaD, Moscow: charged-particle data"},
        {'G', "IAEA Nuclear Data Section, Vienna: photonuclear data"},
        {'H', "NEA Data Bank, Paris: charged-particle data"},
        {'J', "JCPRG, Sapporo: charged-particle data"},
        {'K', "JCPRG, Sapporo: charged-particle data"},
        {'L', "NNDC, Brookhaven: photonuclear data"},
        {'M', "CDFE, Moscow: photonuclear and charged-particle data"},
        {'N', "NEA Data Bank, Paris: charged-particle data"},
        {'O', "NEA Data Bank, Paris: charged-particle data"},
        {'P', "IAEA Nuclear Data Section, Vienna: charged-particle data"},
        {'R', "JAEA Nuclear Data Center, Tokai: charged-particle data"},
        {'S', "CNDC, Beijing: charged-particle data"},
        {'T', "NNDC, Brookhaven: charged-particle data"},
        {'V', "IAEA Nuclear Data Section, Vienna: evaluated and miscellaneous data"},
    }};
    return areas;
}

int AreaIndex(char area)
{
    const auto& areas = CentreAreas();
    const auto it = std::find_if(areas.begin(), areas.end(), [area](const CentreArea& a) { return a.area == area; });
    // Linear search that returns the first matching row. For example, '5' has no row and gives -1.
    return it == areas.end() ? -1 : static_cast<int>(it - areas.begin());
}

char AreaAt(int index)
{
    // An index outside 0..kAreaCount-1 reads row 0, so AreaAt(27) gives '0'.
    return CentreAreas()[index >= 0 && index < kAreaCount ? index : 0].area;
}

std::string AreaHint(int index)
{
    return CentreAreas()[index >= 0 && index < kAreaCount ? index : 0].centre;
}

std::optional<int> IdentifierNumber(std::string_view text, const IdentifierRule& rule)
{
    int n = 0;
    // The text is trimmed before parsing. With kTransIdentifierRule, "1000" and "-3" both give
    // nothing, while "0" is accepted.
    if (!ParseInt(Trim(text), n) || n < 0 || n > rule.max)
        return std::nullopt;
    return n;
}

std::string StepIdentifierNumber(std::string_view text, int delta, const IdentifierRule& rule)
{
    // Text that is not a valid number counts as 0, so up gives 1 and down gives -1, which wraps to
    // max. With the TRANS rule, "999" up gives 1000, which wraps to "001".
    int n = IdentifierNumber(text, rule).value_or(0) + delta;
    if (n < 1)
        n = rule.max;
    else if (n > rule.max)
        n = 1;
    return RightJustify(std::to_string(n), rule.digits, '0');
}

std::string ComposeIdentifier(int areaIndex, std::string_view numberText, const IdentifierRule& rule)
{
    const std::optional<int> n = IdentifierNumber(numberText, rule);
    if (!n)
        return {};
    // With the ENTRY rule, area index 0 and "7" give "0" + "0007".
    return AreaAt(areaIndex) + RightJustify(std::to_string(*n), rule.digits, '0');
}

bool IsEntryNumber(std::string_view text)
{
    // Five characters in total: the area character and four digits.
    return text.size() == 5 && AreaIndex(text[0]) >= 0
        && std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace caldera
