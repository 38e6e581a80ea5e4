/*
 * Adapts dictionary-module datasets to the CodeSource and BrowseSource interfaces.
 * DatasetCodeSource turns dataset positions into CodeRecord values. Around listing and lookup it
 * swaps in its own value of the module's shared NameFilter and then restores the previous one.
 * ModuleBrowseSource keeps the module's browse tables open for its own lifetime. It builds the
 * index from the module's Dic950Tbl and creates one DatasetCodeSource per dictionary number on
 * first request, then keeps it.
 */
#include "dict/datasetcodesource.h"

#include "dict/dictionarydata.h"
#include "entry/record.h"

namespace caldera {

CodeRecord DatasetCodeSource::at(int position)
{
    // Only the code is trimmed here, because statFlag() already returns a trimmed value.
    return {std::string(Trim(m_dataset.code(position))), m_dataset.displayName(position),
            m_dataset.statFlag(position)};
}

std::vector<CodeRecord> DatasetCodeSource::records(std::string_view nameFilter)
{
    // NameFilter belongs to the module and other users read it, so the previous value is saved and
    // put back once the positions are collected.
    const std::string saved = m_module.NameFilter();
    m_module.SetNameFilter(std::string(nameFilter));
    std::vector<CodeRecord> out;
    for (const int p : m_dataset.acceptedPositions())
        out.push_back(at(p));
    m_module.SetNameFilter(saved);
    return out;
}

std::optional<CodeRecord> DatasetCodeSource::find(std::string_view code)
{
    const std::string saved = m_module.NameFilter();
    // Exact lookup runs with the name filter cleared, so a pending find text cannot hide the
    // record being looked up.
    m_module.SetNameFilter({});
    std::optional<CodeRecord> out;
    if (m_module.FindCode(m_dataset, code))
        out = at(m_dataset.currentPosition());
    m_module.SetNameFilter(saved);
    return out;
}

bool DatasetCodeSource::confirmStatus(const CodeRecord& record, Prompter& prompter)
{
    // The dataset is moved to the record's code before ConfirmCodeStatus is asked about it; a code
    // the module cannot find answers false without asking.
    if (!m_module.FindCode(m_dataset, record.code))
        return false;
    return m_module.ConfirmCodeStatus(m_dataset, prompter);
}

bool DatasetCodeSource::filterOn() const
{
    return m_dataset.filtered();
}

void DatasetCodeSource::setFilterOn(bool on)
{
    m_dataset.setFiltered(on);
}

ModuleBrowseSource::ModuleBrowseSource(DictionaryData& module) : m_module(module)
{
    m_module.OpenBrowseTables();
}

ModuleBrowseSource::~ModuleBrowseSource()
{
    m_module.CloseBrowseTables();
}

std::vector<DictionaryIndexEntry> ModuleBrowseSource::dictionaries()
{
    std::vector<DictionaryIndexEntry> out;
    DictDataset& index = m_module.Dic950Tbl();
    for (const int p : index.acceptedPositions()) {
        int number = 0;
        // An iNumber that does not parse gives number 0 for that index row.
        if (!ParseInt(Trim(index.value(p, "iNumber")), number))
            number = 0;
        out.push_back({index.displayName(p), number});
    }
    return out;
}

CodeSource* ModuleBrowseSource::browseTable(int number)
{
    // Sources are created once per number and owned by m_tables, so a returned pointer stays valid
    // until this object is destroyed. A number without a dataset is not cached and is asked of the
    // module again on each call.
    auto it = m_tables.find(number);
    if (it != m_tables.end())
        return it->second.get();
    DictDataset* ds = m_module.BrowseDataset(number);
    if (!ds)
        return nullptr;
    auto source = std::make_unique<DatasetCodeSource>(m_module, *ds);
    CodeSource* raw = source.get();
    m_tables.emplace(number, std::move(source));
    return raw;
}

} // namespace caldera
