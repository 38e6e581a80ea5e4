/*
 * Builds the choice lists for every box of a REACTION form from the dictionary tables, and turns
 * the text of a box back into a code. FillReactionLists reads the process table with its filter
 * on, then particles, nuclides, branches, parameters, modifiers, compounds, quantities and data
 * types, in that order. The order decides how entries within a list appear, because only some
 * lists are sorted afterwards, depending on the form. The nuclide codes it loads are kept in the
 * result so ExtractCode can later map a chosen text back to a code. PanelProductRule and
 * PanelNewRecordEnabled decide, from the codes chosen so far, whether the embedded panel needs a
 * product and allows "New Record".
 */
#include "reaction/reactionlists.h"

#include "config/settings.h"
#include "dict/displayrule.h"
#include "dict/dictionarydata.h"

#include <algorithm>
#include <numeric>

namespace caldera {

namespace {

using S = Subfield;

// Switches a dataset's filter for the time of a reading and back.
class FilterSwitch {
public:
    // Saves the current filter state before switching it, and the destructor puts it back, so the
    // table is restored even if the reading in between throws. Copying is deleted so that a single
    // saved state is restored only once.
    FilterSwitch(DictDataset& ds, bool on) : m_ds(ds), m_was(ds.filtered()) { m_ds.setFiltered(on); }
    ~FilterSwitch() { m_ds.setFiltered(m_was); }
    FilterSwitch(const FilterSwitch&) = delete;
    FilterSwitch& operator=(const FilterSwitch&) = delete;

private:
    DictDataset& m_ds;
    bool m_was;
};

// Returns a reference into the entry, so the text lives only as long as the entry it came from.
const std::string& shown(const NuclideEntry& e, bool byName)
{
    return byName ? e.nameElm : e.name;
}

void sortList(std::vector<std::string>& v)
{
    std::sort(v.begin(), v.end());
}

bool isNuclideBox(Subfield s)
{
    // These are the boxes whose lists FillReactionLists fills from the nuclide codes.
    return s == S::SF1 || s == S::SF2 || s == S::SF3 || s == S::SF4 || s == S::SF7;
}

} // namespace

ReactionLists FillReactionLists(DictionaryData& dict, const Settings& settings, ReactionListForm form)
{
    ReactionLists lists;
    auto& e = lists.entries;
    // Maps a subfield to its slot in the array, so SF1 goes to index 0 and Quantity goes to index
    // 9.
    auto list = [&e](Subfield s) -> std::vector<std::string>& { return e[SubfieldIndex(s)]; };
    // Only the value 1 selects the element-name form; any other value shows the plain name.
    const bool byName = settings.elementSort == 1;

    {
        DictDataset& prc = dict.PrcTbl();
        // The scope ends right after the read, so the filter is back to its old state before any
        // other table is touched. SF3 starts with the processes, and particles, nuclides and
        // compounds are appended after them.
        FilterSwitch on(prc, true);
        list(S::SF3) = prc.listNames();
    }

    // Particles by code, one pass for SF2, SF3 and SF7.
    {
        const DictTablePtr t = dict.Table(33);
        const DisplayColumns c(*t);
        const int allowed = t->column("AllowedSF");
        // Visits the rows in order of their trimmed code. stable_sort keeps the table order among
        // rows with equal codes, which is the order the Panel form shows, since it never sorts.
        std::vector<int> rows(static_cast<size_t>(t->rowCount()));
        std::iota(rows.begin(), rows.end(), 0);
        std::stable_sort(rows.begin(), rows.end(),
                         [&](int a, int b) { return TrimBlanks(t->code(a)) < TrimBlanks(t->code(b)); });
        for (int row : rows) {
            // Only rows with status TRA become particles.
            if (TrimBlanks(t->statFlag(row)) != "TRA")
                continue;
            const std::string& sfs = t->value(row, allowed);
            const std::string name = DisplayName(DisplayRule::CodeExpansion, *t, c, row);
            // The AllowedSF value is searched for digits. For example, "237" puts the name in SF2,
            // SF3 and SF7, while "3" puts it in SF3 only.
            if (sfs.find('2') != std::string::npos)
                list(S::SF2).push_back(name);
            if (sfs.find('3') != std::string::npos)
                list(S::SF3).push_back(name);
            if (sfs.find('7') != std::string::npos)
                list(S::SF7).push_back(name);
        }
    }

    lists.codes = LoadNuclideCodes(dict);
    const auto& nuclides = lists.codes.isotopes.entries();
    // SF1 and SF4 each receive every accepted nuclide and every compound, so their total is an
    // upper bound for the reservation.
    for (auto* v : {&list(S::SF1), &list(S::SF4)})
        v->reserve(nuclides.size() + lists.codes.compounds.entries().size());
    for (const NuclideEntry& n : nuclides) {
        // Nuclides are filtered by status here, but the compounds appended further on are not.
        if (!StatusAccepted(n.statFlag, &settings))
            continue;
        const std::string& text = shown(n, byName);
        list(S::SF1).push_back(text);
        list(S::SF4).push_back(text);
        if (OfferedAsParticle(n)) {
            list(S::SF2).push_back(text);
            list(S::SF3).push_back(text);
            list(S::SF7).push_back(text);
        }
    }

    list(S::SF5) = dict.BrnTbl().listNames();
    list(S::SF6) = dict.PrmTbl().listNames();
    list(S::SF8) = dict.ModTbl().listNames();

    for (const NuclideEntry& c : lists.codes.compounds.entries()) {
        const std::string& text = shown(c, byName);
        list(S::SF1).push_back(text);
        list(S::SF4).push_back(text);
        list(S::SF3).push_back(text);
    }

    // The MultiRow form leaves the combined-quantity list empty.
    if (form != ReactionListForm::MultiRow)
        list(S::Quantity) = dict.RctCdTbl().listNames();
    list(S::SF9) = dict.DtTpTbl().listNames();

    // SF1 and SF4 are never sorted in any form, so nuclides come first and compounds after them,
    // in dictionary order.
    switch (form) {
    case ReactionListForm::Single:
        for (Subfield s : {S::SF2, S::SF3, S::SF7})
            sortList(list(s));
        break;
    case ReactionListForm::MultiRow:
        for (Subfield s : {S::SF2, S::SF3, S::SF5, S::SF6, S::SF7, S::SF8, S::SF9})
            sortList(list(s));
        break;
    case ReactionListForm::Panel:
        break;
    }
    return lists;
}

std::string ExtractCode(std::string_view text, Subfield box, const NuclideCodes& codes)
{
    // Boxes not fed by nuclides take the code straight from the text.
    if (!isNuclideBox(box))
        return CodeFromText(text);
    // The flag is true for SF1, SF3 and SF4, the boxes whose lists also hold compounds.
    return codes.codeOf(text, box == S::SF1 || box == S::SF3 || box == S::SF4);
}

ProductRule PanelProductRule(std::string_view sf2, std::string_view sf3)
{
    // This check comes first, so it wins over the particle. For example, sf2 "0" with sf3 "TOT"
    // gives Disabled, not Optional.
    if (sf3 == "TOT" || sf3 == "ABS" || sf3 == "NON")
        return ProductRule::Disabled;
    // Matches by substring. For example, sf3 "N+F" contains "+F" and gives Optional, while sf3
    // "EL" with sf2 "N" falls through to Required.
    if (sf2 == "0" || sf3 == "F" || sf3 == "X" || sf3.find("F+") != std::string_view::npos
        || sf3.find("+F") != std::string_view::npos || sf3.find("X+") != std::string_view::npos
        || sf3.find("+X") != std::string_view::npos)
        return ProductRule::Optional;
    return ProductRule::Required;
}

bool PanelNewRecordEnabled(const ReactionFields& f)
{
    // Target, particle and process must all be set. If the process is TOT, the product may be
    // empty, and the parameter or the quantity still has to be set.
    if (f[S::SF1].empty() || f[S::SF2].empty() || f[S::SF3].empty())
        return false;
    if (f[S::SF4].empty() && PanelProductRule(f[S::SF2], f[S::SF3]) == ProductRule::Required)
        return false;
    return !f[S::SF6].empty() || !f[S::Quantity].empty();
}

} // namespace caldera
