/*
 * Builds CodeLists of display texts paired with trimmed codes. They come from the nuclide index,
 * dictionary tables 25 and 33, and the heading dataset. Heading lists change the dataset's filter
 * switch and the module's name filter while reading. HeadingState saves both at construction and
 * restores them in its destructor, so each list leaves the shared dictionary state as it found it.
 */
#include "keywords/piecelists.h"

#include "config/settings.h"
#include "dict/dictdataset.h"
#include "dict/displayrule.h"
#include "dict/nuclideindex.h"
#include "dict/dictionarydata.h"

#include <algorithm>
#include <numeric>

namespace caldera {

namespace {

// Puts a dataset's filter switch and the module's NameFilter back on exit.
class HeadingState {
public:
    // Saves the current values before a caller changes them, using the dataset reference from
    // HdTbl.
    explicit HeadingState(DictionaryData& dict)
        : m_dict(dict), m_ds(dict.HdTbl()), m_filtered(m_ds.filtered()), m_name(dict.NameFilter())
    {
    }
    ~HeadingState()
    {
        m_dict.SetNameFilter(m_name);
        m_ds.setFiltered(m_filtered);
    }
    HeadingState(const HeadingState&) = delete;
    HeadingState& operator=(const HeadingState&) = delete;
    DictDataset& dataset() { return m_ds; }

private:
    DictionaryData& m_dict;
    DictDataset& m_ds;
    bool m_filtered;
    std::string m_name;
};

template <typename Accept>
CodeList headings(DictDataset& ds, Accept accept)
{
    CodeList list;
    for (int pos : ds.acceptedPositions()) {
        std::string text = ds.displayName(pos);
        // Any display text containing "ERR" is left out of every heading list.
        if (text.find("ERR") != std::string::npos || !accept(pos, text))
            continue;
        list.add(text, std::string(TrimBlanks(ds.code(pos))));
    }
    return list;
}

} // namespace

bool CodeList::keeps(std::string_view code) const
{
    // An exact match against the codes, which were trimmed when added.
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

void CodeList::add(std::string text, std::string code)
{
    texts.push_back(std::move(text));
    codes.push_back(std::move(code));
}

CodeList NuclideList(const NuclideIndex& nuclides, const Settings& settings, bool allNuclides)
{
    CodeList list;
    const bool byName = settings.elementSort != 0;
    for (const NuclideEntry& e : nuclides.entries()) {
        // Entries with an unaccepted status flag are dropped. Unless allNuclides is set, entries
        // not offered as particles are dropped too.
        if (!StatusAccepted(e.statFlag, &settings) || (!allNuclides && !OfferedAsParticle(e)))
            continue;
        list.add(std::string(TrimBlanks(byName ? e.nameElm : e.name)), e.code);
    }
    return list;
}

CodeList TimeUnits(DictionaryData& dict)
{
    CodeList list;
    const DictTablePtr t = dict.Table(25);
    const DisplayColumns c(*t);
    const int unit = t->column("UnitCode");
    for (int row = 0; row < t->rowCount(); ++row) {
        // Only rows whose UnitCode contains "TIME" are kept.
        if (t->value(row, unit).find("TIME") == std::string::npos)
            continue;
        list.add(DisplayName(DisplayRule::CodeExpansion, *t, c, row), std::string(TrimBlanks(t->code(row))));
    }
    return list;
}

CodeList RadiationTypes(DictionaryData& dict)
{
    CodeList list;
    const DictTablePtr t = dict.Table(33);
    const DisplayColumns c(*t);
    const int allowed = t->column("AllowedSF");
    std::vector<int> rows(static_cast<size_t>(t->rowCount()));
    std::iota(rows.begin(), rows.end(), 0);
    // Rows are ordered by trimmed code, and stable_sort keeps table order among equal codes.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return TrimBlanks(t->code(a)) < TrimBlanks(t->code(b)); });
    for (int row : rows) {
        // A row is kept only with status flag "TRA" and an AllowedSF value containing "D".
        if (TrimBlanks(t->statFlag(row)) != "TRA" || t->value(row, allowed).find('D') == std::string::npos)
            continue;
        list.add(DisplayName(DisplayRule::CodeExpansion, *t, c, row), std::string(TrimBlanks(t->code(row))));
    }
    return list;
}

CodeList MonitorHeadings(DictionaryData& dict, bool decayMon)
{
    HeadingState state(dict);
    DictDataset& ds = state.dataset();
    // Filtering is turned off before reading, and HeadingState turns it back afterwards.
    ds.setFiltered(false);
    return headings(ds, [&](int pos, const std::string& text) {
        // Requires data type 1 and subtype 1, and with decayMon also "MONIT" in the text.
        return TrimBlanks(ds.value(pos, "DataType")) == "1" && TrimBlanks(ds.value(pos, "DataSubtype")) == "1"
               && (!decayMon || text.find("MONIT") != std::string::npos);
    });
}

CodeList SecondaryHeadings(DictionaryData& dict, int kind)
{
    HeadingState state(dict);
    DictDataset& ds = state.dataset();
    // Clears the name filter but leaves the dataset's filter switch as it was.
    dict.SetNameFilter({});
    return headings(ds, [&](int pos, const std::string& text) {
        const std::string type(TrimBlanks(ds.value(pos, "DataType")));
        const std::string sub(TrimBlanks(ds.value(pos, "DataSubtype")));
        switch (kind) {
        // kind 0 needs type 6, subtype 1. kind 1 needs type 5, subtypes 1 to 3, and a text
        // starting with "E". Any other kind needs type 5, subtype 8, and "MOM" in the text.
        case 0:
            return type == "6" && sub == "1";
        case 1:
            return type == "5" && (sub == "1" || sub == "2" || sub == "3") && !text.empty() && text[0] == 'E';
        default:
            return type == "5" && sub == "8" && text.find("MOM") != std::string::npos;
        }
    });
}

CodeList NamedHeadings(DictionaryData& dict, const std::string& nameFilter)
{
    HeadingState state(dict);
    DictDataset& ds = state.dataset();
    ds.setFiltered(false);
    // Filtering is switched off, the given name filter is set, and filtering is switched on again.
    // Every accepted position is then listed.
    dict.SetNameFilter(nameFilter);
    ds.setFiltered(true);
    return headings(ds, [](int, const std::string&) { return true; });
}

} // namespace caldera
