/*
 * Builds the dictionary data module: the constructor registers every task dataset and each Dic NNN
 * browse dataset in one name-keyed map. Each dataset gets a loader that reads its whole table, or
 * a fixed query, from the store when it opens. Open connects the store and opens the fixed start
 * list, and Close undoes it in the same order. All filters share m_context, which carries the
 * settings pointer and the upper-cased name filter. Browsing walks Dic950Tbl and maps each
 * record's iNumber to a browse dataset, while the lookup helpers read whole tables with no filter.
 */
#include "dict/dictionarydata.h"

#include "config/settings.h"
#include "dict/statusflag.h"

#include <charconv>
#include <cstdio>
#include <unordered_set>

namespace caldera {

namespace {

using R = DisplayRule;
using F = DictFilter;

// Fixed query texts; parameters are bound, never pasted.
constexpr const char* kIstpQrSql =
    "select  * from Dictionary227  WHERE (Code LIKE :Numb) AND (( :BeTgt) OR (NOT  (statFlag LIKE 'Z%') )) "
    "AND (statFlag = 'TRA') ORDER BY rowid";
// Unlike the isotope query there is no :BeTgt switch here: only TRA codes whose Code matches the
// :Numb pattern, in rowid order.
constexpr const char* kCmpndQrSql =
    "select  * from Dictionary209  WHERE (Code LIKE :Numb)  AND (statFlag = 'TRA') ORDER BY rowid";

// The datasets Open opens, in this order (Close closes them in the same order).
constexpr const char* kStartDatasets[] = {"InstTbl", "FacilTbl", "DtctTbl", "MthdTbl", "AnlzTbl",  "StTbl",  "InsTbl",
                                          "HdTbl",   "ErrAnlTbl", "AddTbl", "KeyTbl",  "JrnTbl",   "RptTbl", "BkTbl",
                                          "CnfTbl",  "DtTpTbl",  "RelRefTbl", "RsltTbl", "LbrTbl", "TpRctTbl"};

} // namespace

DictionaryData::DictionaryData(const Settings& settings)
    : m_settings(settings)
{
    // Only a pointer to the caller's Settings is kept, so that object must outlive the module; the
    // filters read it through m_context on every record test.
    m_context.settings = &m_settings;
    // Defaults so the two queries have every parameter bound before SetIstpQrParams or
    // SetCmpndQrParams is called; "-1" matches the setter's default beTgt.
    m_istpParams = {{":Numb", ""}, {":BeTgt", "-1"}};
    m_cmpndParams = {{":Numb", ""}};

    // Arguments: dataset name, dictionary number, display rule, column width, filter kind, and
    // whether filtering starts on. Several names share one dictionary (24 backs HdTbl, UntQr and
    // ErrAnlTbl) with different rules or filters.
    add("InstTbl", 3, R::CodeExpansion, 70, F::StatusName, true);
    add("FacilTbl", 18, R::CodeExpansionUse, 70, F::NameOnly, false);
    add("DtctTbl", 22, R::CodeExpansionUse, 70, F::StatusName, true);
    add("MthdTbl", 21, R::CodeExpansionUse, 70, F::StatusName, true);
    add("AnlzTbl", 23, R::CodeExpansionUse, 70, F::StatusName, true);
    add("StTbl", 16, R::CodeExpansion, 70, F::None, true);
    add("InsTbl", 19, R::CodeExpansionUse, 70, F::StatusName, true);
    add("HdTbl", 24, R::CodeExpansion, 70, F::StatusName, true);
    add("UntQr", 24, R::CodeExpansion, 70, F::None, false);
    add("ErrAnlTbl", 24, R::CodeExpansion, 70, F::ErrorNames, true);
    add("AddTbl", 20, R::CodeExpansion, 70, F::StatusName, true);
    add("IstpTbl", 227, R::Nuclide, 120, F::Status, true);
    ds("IstpTbl").setOrderBy("ID");
    add("IncTbl", 33, R::CodeExpansion, 70, F::Particles, false);
    // Every record move fires this, but the handler runs only while the notify flag is on and a
    // handler is set; Open turns the flag off.
    ds("IncTbl").setOnMove([this] {
        if (m_notifyParticleScroll && m_particleScroll)
            m_particleScroll();
    });
    add("PrcTbl", 30, R::CodeExpansion, 120, F::Status, false);
    add("RctCdQr", 236, R::CodeShortHelp, 100, F::StatusName, true);
    add("BrnTbl", 31, R::CodeExpansion, 70, F::Status, true);
    add("KeyTbl", 2, R::None, 0, F::None, false);
    add("JrnTbl", 5, R::CodeExpansion, 70, F::StatusName, true);
    add("RfrTpTbl", 4, R::None, 0, F::None, false);
    add("RptTbl", 6, R::CodeExpansion, 20, F::StatusName, true);
    add("BkTbl", 207, R::CodeExpansion, 20, F::StatusName, true);
    add("PrmTbl", 32, R::CodeExpansion, 120, F::Status, true);
    add("ModTbl", 34, R::CodeExpansion, 70, F::None, false);
    add("DtTpTbl", 35, R::CodeExpansion, 200, F::Status, true);
    add("CnfTbl", 7, R::CodeExpansion, 120, F::StatusName, true);
    add("UntTbl", 25, R::CodeExpansion, 200, F::None, false);
    // This loader runs the fixed query instead of reading the whole table. Because it reads
    // m_istpParams at load time, new parameters take effect on the next open.
    add("IstpQr", 227, R::None, 0, F::None, false,
        [this] { return m_store.select(227, kIstpQrSql, m_istpParams); });
    add("RctTpTbl", 213, R::CodeExpansion, 150, F::Status, true);
    add("CmpndQr", 209, R::CodeExpansion, 120, F::None, false,
        [this] { return m_store.select(209, kCmpndQrSql, m_cmpndParams); });
    add("CmpndTbl", 209, R::Nuclide, 120, F::None, false);
    add("RctCdTbl", 236, R::CodeShortHelp, 120, F::Status, false);
    add("HistTbl", 15, R::CodeLongExpansion, 120, F::None, false);
    add("Dic950Tbl", 950, R::CodeExpansion, 150, F::NameOnly, false);
    add("RelRefTbl", 17, R::CodeExpansion, 150, F::None, false);
    add("RsltTbl", 37, R::CodeExpansion, 200, F::StatusName, true);
    add("LbrTbl", 144, R::CodeExpansion, 120, F::StatusName, true);
    // TpRctTbl must be registered before QntTbl, because ds() below dereferences the map lookup
    // without a check.
    add("TpRctTbl", 213, R::None, 0, F::StatusNameOnExpansion, false);
    add("QntTbl", 236, R::CodeLongExpansion, 200, F::SameReactionType, true);
    ds("QntTbl").setOrderBy("ReactionType");
    ds("QntTbl").setMaster(&ds("TpRctTbl"));

    // Each addBrowse registers a dataset named Dic plus the three-digit number, with the
    // StatusName filter on, and records it in m_browse.
    addBrowse(1, R::CodeLongExpansionJoined, 250);
    for (int n : {2, 6, 18, 19, 20, 23, 30, 45, 213, 227})
        addBrowse(n, R::CodeExpansion, 150);
    addBrowse(3, R::CodeExpansion, 200);
    addBrowse(17, R::CodeExpansion, 120);
    addBrowse(48, R::CodeExpansion, 180);
    addBrowse(235, R::CodeExpansion, 100);
    addBrowse(4, R::CodeLongExpansion, 150);
    addBrowse(5, R::CodeLongExpansion, 150);
    addBrowse(15, R::CodeLongExpansion, 120);
    for (int n : {7, 36, 207})
        addBrowse(n, R::CodeExpansionLongExpansion, 250);
    for (int n : {16, 31, 32})
        addBrowse(n, R::CodeExpansionLongExpansion, 200);
    addBrowse(8, R::CodeElementName, 100);
    for (int n : {21, 22, 24, 25, 33, 34, 35, 37})
        addBrowse(n, R::CodeExpansionLongNotes, 200);
    addBrowse(43, R::CodeExpansionLongNotes, 250);
    addBrowse(209, R::CodeExpansionLongNotes, 250);
    addBrowse(27, R::CodeOptionalExpansion, 150);
    addBrowse(144, R::CodeOptionalExpansion, 200);
    addBrowse(47, R::CodeReaction, 150);
    addBrowse(52, R::CodeExpansionCountryLongNotes, 250);
    addBrowse(113, R::CodeShortHelp, 150);
    addBrowse(236, R::CodeShortHelpLongExpansion, 250);
    // Every browse dataset starts filtered except the related-reference types.
    m_browse[17]->setFiltered(false);
    m_searchSource = &ds("AddTbl");
}

DictionaryData::~DictionaryData()
{
    // Closes the start datasets and the store while the members they use still exist.
    Close();
}

DictDataset::Loader DictionaryData::tableLoader(int dictionary)
{
    // Captures the module and the number rather than a table, so the table is fetched from
    // whichever store is open when the dataset loads.
    return [this, dictionary] { return m_store.table(dictionary); };
}

void DictionaryData::add(std::string name, int dictionary, DisplayRule rule, int width, DictFilter filter, bool on,
                DictDataset::Loader loader)
{
    if (!loader)
        loader = tableLoader(dictionary);
    auto d = std::make_unique<DictDataset>(name, dictionary, rule, width, filter, on, &m_context, std::move(loader));
    // emplace does not replace an existing key: a duplicate name keeps the first dataset and
    // discards the new one.
    m_datasets.emplace(std::move(name), std::move(d));
}

void DictionaryData::addBrowse(int number, DisplayRule rule, int width)
{
    // "Dic" plus three digits plus the terminator needs 8 bytes; numbers above 999 would be
    // truncated by snprintf.
    char name[8];
    std::snprintf(name, sizeof name, "Dic%03d", number);
    add(name, number, rule, width, F::StatusName, true);
    // Looks up by name instead of keeping d, so for a duplicate name m_browse points at the
    // dataset that was kept.
    m_browse[number] = m_datasets.find(std::string_view(name))->second.get();
}

DictDataset& DictionaryData::ds(std::string_view name)
{
    // Precondition: name must be one registered in the constructor. Unknown names dereference
    // end(); use Dataset() for a checked lookup.
    return *m_datasets.find(name)->second;
}

DictDataset* DictionaryData::Dataset(std::string_view name)
{
    const auto it = m_datasets.find(name);
    return it == m_datasets.end() ? nullptr : it->second.get();
}

DictDataset* DictionaryData::BrowseDataset(int number)
{
    const auto it = m_browse.find(number);
    return it == m_browse.end() ? nullptr : it->second;
}

bool DictionaryData::Open(const std::string& storePath, Prompter& prompter)
{
    // Closes any earlier connection and datasets first, so Open can be called again with another
    // path.
    Close();
    m_storePath = storePath;
    std::string error;
    const bool ok = m_store.open(storePath, error);
    if (!ok)
        prompter.error("Cannot open the dictionary database " + error + ". Dictionary functions are not available.");
    // The start datasets are opened even when the store failed; without a store they come up
    // empty.
    for (const char* name : kStartDatasets)
        ds(name).open();
    SetNameFilter({});
    m_notifyParticleScroll = false;
    return ok;
}

void DictionaryData::Close()
{
    for (const char* name : kStartDatasets)
        ds(name).close();
    m_store.close();
}

void DictionaryData::SetIstpQrParams(std::string numb, std::string beTgt)
{
    m_istpParams = {{":Numb", std::move(numb)}, {":BeTgt", std::move(beTgt)}};
}

void DictionaryData::SetCmpndQrParams(std::string numb)
{
    m_cmpndParams = {{":Numb", std::move(numb)}};
}

void DictionaryData::SetNameFilter(std::string text)
{
    m_nameFilter = std::move(text);
    // The filters compare against this upper-cased copy, so matching ignores the case of the typed
    // text.
    m_context.nameFilterUpper = UpperCase(m_nameFilter);
}

void DictionaryData::OpenBrowseTables()
{
    Dic950Tbl().open();
    for (auto& [n, d] : m_browse)
        d->open();
    SetNameFilter({});
}

void DictionaryData::CloseBrowseTables()
{
    Dic950Tbl().close();
    for (auto& [n, d] : m_browse)
        d->close();
    SetNameFilter({});
}

int DictionaryData::currentIndexNumber()
{
    const std::string text(TrimBlanks(Dic950Tbl().currentValue("iNumber")));
    int number = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Accepts only a trimmed, fully numeric iNumber: "3" gives 3, while "" or "3a" gives 0. No
    // browse dataset is keyed 0, so SelectBrowseTable then finds none.
    return ec == std::errc() && ptr == text.data() + text.size() ? number : 0;
}

void DictionaryData::SelectBrowseTable()
{
    m_browseTable = BrowseDataset(currentIndexNumber());
}

std::vector<std::string> DictionaryData::ListCodes(DictDataset& dataset)
{
    return dataset.listNames();
}

bool DictionaryData::FindCode(DictDataset& dataset, std::string_view code)
{
    return dataset.locate(code);
}

bool DictionaryData::Search(DictDataset& dataset, std::string_view text)
{
    SetNameFilter(std::string(text));
    // Turning filtering off and back on forces the filter to re-run with the new name filter.
    dataset.setFiltered(false);
    dataset.setFiltered(true);
    if (!dataset.first())
        return false;
    // A record with an empty display text counts as nothing found; datasets
    // without a display field only need a record.
    return dataset.displayRule() == DisplayRule::None || !dataset.currentName().empty();
}

bool DictionaryData::ConfirmCodeStatus(DictDataset& dataset, Prompter& prompter)
{
    if (!dataset.hasCurrent())
        return false;
    const std::string flag = dataset.statFlag(dataset.currentPosition());
    const StatusFlagInfo* info = FindStatusFlag(flag);
    if (!info) {
        prompter.error("Code " + dataset.currentCode() + " has the unknown status \"" + flag +
                       "\" in the dictionary database.");
        return false;
    }
    // TRA and PRE insert without a question; any other known flag asks, and the answer is the
    // result.
    if (flag == "TRA" || flag == "PRE")
        return true;
    return prompter.confirm(std::string("Code is ") + info->word + ". Code " + info->description +
                            ". Continue to insert?");
}

std::vector<DictTreeNode> DictionaryData::DictionaryTree()
{
    std::vector<DictTreeNode> tree;
    OpenBrowseTables();
    DictDataset& index = Dic950Tbl();
    // SelectBrowseTable reads the current index record, so it must run after each move of index.
    for (bool more = index.first(); more; more = index.next()) {
        SelectBrowseTable();
        DictDataset* browse = m_browseTable;
        // Index entries with no browse dataset or an empty one get no node.
        if (!browse || browse->recordCount() == 0)
            continue;
        DictTreeNode node;
        node.text = index.currentName();
        node.number = currentIndexNumber();
        // Clears any earlier search text and re-applies the filter, so children list every
        // accepted code rather than a narrowed set.
        SetNameFilter({});
        browse->setFiltered(false);
        browse->setFiltered(true);
        node.children = browse->listNames();
        tree.push_back(std::move(node));
    }
    CloseBrowseTables();
    // The browse datasets are closed now, so the pointer is cleared instead of being left pointing
    // at a closed dataset.
    m_browseTable = nullptr;
    return tree;
}

DictTablePtr DictionaryData::Table(int dictionary)
{
    return m_store.table(dictionary);
}

std::vector<std::string> DictionaryData::Codes(int dictionary)
{
    const DictTablePtr t = Table(dictionary);
    std::vector<std::string> codes;
    // Table is never null (an absent table has zero rows), so the reserve and loop need no check.
    codes.reserve(static_cast<size_t>(t->rowCount()));
    for (int r = 0; r < t->rowCount(); ++r)
        codes.push_back(t->code(r));
    return codes;
}

bool DictionaryData::HasCode(int dictionary, std::string_view code)
{
    return Table(dictionary)->findCode(code) >= 0;
}

std::string DictionaryData::CodeStatus(int dictionary, std::string_view code)
{
    const DictTablePtr t = Table(dictionary);
    const int r = t->findCode(code);
    // A missing code gives an empty string; a found flag is trimmed of blanks.
    return r < 0 ? std::string() : std::string(TrimBlanks(t->statFlag(r)));
}

std::string DictionaryData::CodeField(int dictionary, std::string_view code, std::string_view column)
{
    const DictTablePtr t = Table(dictionary);
    const int r = t->findCode(code);
    return r < 0 ? std::string() : t->value(r, t->column(column));
}

std::string DictionaryData::CodeExpansion(int dictionary, std::string_view code)
{
    const DictTablePtr t = Table(dictionary);
    const int r = t->findCode(code);
    if (r < 0)
        return {};
    // Expansion is used only when it is non-empty. Otherwise the first existing column of
    // ShortHelp and ElementName is returned even if empty, and LongExpansion is the last resort.
    if (const int c = t->column("Expansion"); c >= 0 && !t->value(r, c).empty())
        return t->value(r, c);
    for (const char* column : {"ShortHelp", "ElementName"}) {
        if (const int c = t->column(column); c >= 0)
            return t->value(r, c);
    }
    return t->value(r, t->column("LongExpansion"));
}

KeywordLookup DictionaryData::MakeKeywordLookup()
{
    const DictTablePtr t = Table(2);
    // The set is held by a shared_ptr that the lambda copies, so every copy of the lookup shares
    // it and it does not depend on the store or the module.
    auto codes = std::make_shared<std::unordered_set<std::string>>();
    for (int r = 0; r < t->rowCount(); ++r)
        codes->insert(t->code(r));
    return [codes](std::string_view text) { return codes->count(std::string(text)) > 0; };
}

} // namespace caldera
