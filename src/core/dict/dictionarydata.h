#pragma once

#include "dict/dictdataset.h"
#include "dict/dictstore.h"
#include "entry/prompter.h"
#include "entry/subentstructure.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

struct Settings;

// One node of the main window's dictionary tree: the index record's display
// text ("3 - Institutes") and the display texts of the accepted codes.
struct DictTreeNode {
    int number = 0;
    std::string text;
    std::vector<std::string> children;
};

// The dictionary data module: one read-only connection to the store, the task
// datasets every composer lists and searches through, the browse datasets
// Dic001 .. Dic236, and the shared filter state. The filters read "Extinct Use"
// and "Obsolete Use" from the settings each time they test a record.
//
// Without a store (missing or unreadable file) every dataset is empty, every
// lookup fails and every list is empty: the program runs without dictionary
// functions.
class DictionaryData {
public:
    explicit DictionaryData(const Settings& settings);
    ~DictionaryData();
    DictionaryData(const DictionaryData&) = delete;
    DictionaryData& operator=(const DictionaryData&) = delete;

    // Connects to the store and opens the twenty start datasets. A missing or
    // unreadable store: one error naming the file, and false.
    bool Open(const std::string& storePath, Prompter& prompter);
    // Closes the start datasets and disconnects.
    void Close();
    [[nodiscard]] bool IsOpen() const { return m_store.isOpen(); }
    [[nodiscard]] const std::string& StorePath() const { return m_storePath; }

    // ---- Task datasets (see each composer for its use)
    DictDataset& InstTbl() { return ds("InstTbl"); }
    DictDataset& FacilTbl() { return ds("FacilTbl"); }
    DictDataset& DtctTbl() { return ds("DtctTbl"); }
    DictDataset& MthdTbl() { return ds("MthdTbl"); }
    DictDataset& AnlzTbl() { return ds("AnlzTbl"); }
    DictDataset& StTbl() { return ds("StTbl"); }
    DictDataset& InsTbl() { return ds("InsTbl"); }
    DictDataset& HdTbl() { return ds("HdTbl"); }
    DictDataset& UntQr() { return ds("UntQr"); }
    DictDataset& ErrAnlTbl() { return ds("ErrAnlTbl"); }
    DictDataset& AddTbl() { return ds("AddTbl"); }
    DictDataset& IstpTbl() { return ds("IstpTbl"); }
    DictDataset& IncTbl() { return ds("IncTbl"); }
    DictDataset& PrcTbl() { return ds("PrcTbl"); }
    DictDataset& RctCdQr() { return ds("RctCdQr"); }
    DictDataset& BrnTbl() { return ds("BrnTbl"); }
    DictDataset& KeyTbl() { return ds("KeyTbl"); }
    DictDataset& JrnTbl() { return ds("JrnTbl"); }
    DictDataset& RfrTpTbl() { return ds("RfrTpTbl"); }
    DictDataset& RptTbl() { return ds("RptTbl"); }
    DictDataset& BkTbl() { return ds("BkTbl"); }
    DictDataset& PrmTbl() { return ds("PrmTbl"); }
    DictDataset& ModTbl() { return ds("ModTbl"); }
    DictDataset& DtTpTbl() { return ds("DtTpTbl"); }
    DictDataset& CnfTbl() { return ds("CnfTbl"); }
    DictDataset& UntTbl() { return ds("UntTbl"); }
    DictDataset& IstpQr() { return ds("IstpQr"); }
    DictDataset& RctTpTbl() { return ds("RctTpTbl"); }
    DictDataset& CmpndQr() { return ds("CmpndQr"); }
    DictDataset& CmpndTbl() { return ds("CmpndTbl"); }
    DictDataset& RctCdTbl() { return ds("RctCdTbl"); }
    DictDataset& HistTbl() { return ds("HistTbl"); }
    DictDataset& Dic950Tbl() { return ds("Dic950Tbl"); }
    DictDataset& RelRefTbl() { return ds("RelRefTbl"); }
    DictDataset& RsltTbl() { return ds("RsltTbl"); }
    DictDataset& LbrTbl() { return ds("LbrTbl"); }
    DictDataset& TpRctTbl() { return ds("TpRctTbl"); }
    DictDataset& QntTbl() { return ds("QntTbl"); }

    // A task or browse dataset by name ("InstTbl", "Dic003"), or nullptr.
    [[nodiscard]] DictDataset* Dataset(std::string_view name);
    // The browse dataset Dic + number, or nullptr when the dictionary has none.
    [[nodiscard]] DictDataset* BrowseDataset(int number);

    // Parameters of the two queries; the dataset is re-read on its next open.
    // numb: the element's atomic number followed by "-%" ("92-%").
    void SetIstpQrParams(std::string numb, std::string beTgt = "-1");
    void SetCmpndQrParams(std::string numb);

    // ---- Shared state
    [[nodiscard]] const std::string& NameFilter() const { return m_nameFilter; }
    void SetNameFilter(std::string text);
    [[nodiscard]] const std::string& AllowedSubfield() const { return m_context.allowedSubfield; }
    // "2", "3", "7" or "D", set before listing particles (IncTbl).
    void SetAllowedSubfield(std::string subfield) { m_context.allowedSubfield = std::move(subfield); }
    // While on, every move to another IncTbl record calls the handler.
    [[nodiscard]] bool NotifyParticleScroll() const { return m_notifyParticleScroll; }
    void SetNotifyParticleScroll(bool on) { m_notifyParticleScroll = on; }
    void SetParticleScrollHandler(std::function<void()> handler) { m_particleScroll = std::move(handler); }

    // The dataset the search dialog works on (AddTbl at start).
    [[nodiscard]] DictDataset* SearchSource() const { return m_searchSource; }
    void SetSearchSource(DictDataset* dataset) { m_searchSource = dataset; }

    // ---- Browsing
    // Open (close) Dic950Tbl and every browse dataset; both clear NameFilter.
    void OpenBrowseTables();
    void CloseBrowseTables();
    // Makes BrowseTable the browse dataset of the current Dic950Tbl record
    // (by iNumber), or none.
    void SelectBrowseTable();
    [[nodiscard]] DictDataset* BrowseTable() const { return m_browseTable; }

    // ---- Operations on a dataset
    // Display texts of the records the dataset's filter accepts, in order.
    [[nodiscard]] std::vector<std::string> ListCodes(DictDataset& dataset);
    // Goes to the first accepted record whose Code equals code exactly; false
    // when there is none.
    bool FindCode(DictDataset& dataset, std::string_view code);
    // Sets NameFilter, re-applies the dataset's filter and goes to its first
    // record. True when a record with a display text was found.
    bool Search(DictDataset& dataset, std::string_view text);
    // The status question for the dataset's current record: true when the code
    // may be inserted (TRA and PRE pass silently; CIN, EXT, INT, OBS and PRO ask;
    // an unknown flag is an error). False when there is no current record.
    bool ConfirmCodeStatus(DictDataset& dataset, Prompter& prompter);

    // The main window's dictionary tree: one node per indexed dictionary that has
    // a browse dataset with records.
    [[nodiscard]] std::vector<DictTreeNode> DictionaryTree();

    // ---- Simple lookups for checkers and formatters (whole tables, no filter)
    // The table DictionaryNNN in table order (empty when absent). Never null.
    [[nodiscard]] DictTablePtr Table(int dictionary);
    // Every Code of a dictionary, in table order.
    [[nodiscard]] std::vector<std::string> Codes(int dictionary);
    // Whether the dictionary holds the code (exact match).
    [[nodiscard]] bool HasCode(int dictionary, std::string_view code);
    // The statFlag of a code ("TRA", "EXT", ...), or empty when it is not there.
    [[nodiscard]] std::string CodeStatus(int dictionary, std::string_view code);
    // The expansion of a code: the Expansion column when it is not empty, else
    // ShortHelp (113, 236), ElementName (8) or LongExpansion; empty when the code
    // is not there.
    [[nodiscard]] std::string CodeExpansion(int dictionary, std::string_view code);
    // Any column of a code's record; empty when the code or column is not there.
    [[nodiscard]] std::string CodeField(int dictionary, std::string_view code, std::string_view column);
    // Exact match against the Code column of Dictionary002, for the structure
    // analysis. The lookup keeps its own copy of the codes: it stays valid after
    // the module is gone.
    [[nodiscard]] KeywordLookup MakeKeywordLookup();

private:
    DictDataset& ds(std::string_view name);
    void add(std::string name, int dictionary, DisplayRule rule, int width, DictFilter filter, bool on,
             DictDataset::Loader loader = {});
    void addBrowse(int number, DisplayRule rule, int width);
    [[nodiscard]] DictDataset::Loader tableLoader(int dictionary);
    // iNumber of the current Dic950Tbl record, or 0.
    [[nodiscard]] int currentIndexNumber();

    const Settings& m_settings;
    DictStore m_store;
    std::string m_storePath;
    DictFilterContext m_context;
    std::string m_nameFilter;
    bool m_notifyParticleScroll = false;
    std::function<void()> m_particleScroll;
    std::map<std::string, std::unique_ptr<DictDataset>, std::less<>> m_datasets;
    std::map<int, DictDataset*> m_browse;
    DictDataset* m_browseTable = nullptr;
    DictDataset* m_searchSource = nullptr;
    std::vector<std::pair<const char*, std::string>> m_istpParams;
    std::vector<std::pair<const char*, std::string>> m_cmpndParams;
};

} // namespace caldera
