/*
 * Turns datasets of the dictionary module into code sources on demand and caches them by dataset
 * name, so repeated source() calls for a name return the same object while this instance lives.
 * Reference types, libraries and monitor headings are read from the module again on every call.
 * Every method returns nullptr or an empty list when there is no module or the module is not open.
 */
#include "keywords/referencedictionaries.h"

#include "dict/datasetcodesource.h"
#include "dict/dictionarydata.h"
#include "keywords/referencelines.h"

namespace caldera {

// Defined here, where DatasetCodeSource is a complete type, so the unique_ptr map can destroy its
// entries.
ReferenceDictionaries::~ReferenceDictionaries() = default;

CodeSource* ReferenceDictionaries::source(std::string_view dataset)
{
    // Nothing is cached in this case, so a module opened later is picked up on the next call.
    if (!m_module || !m_module->IsOpen() || dataset.empty())
        return nullptr;
    // The transparent std::less<> lets the string_view be looked up without building a
    // std::string.
    const auto it = m_sources.find(dataset);
    if (it != m_sources.end())
        return it->second.get();
    DictDataset* ds = m_module->Dataset(dataset);
    // A dataset the module lacks is not cached, so each later request asks the module again.
    if (!ds)
        return nullptr;
    auto& slot = m_sources[std::string(dataset)];
    slot = std::make_unique<DatasetCodeSource>(*m_module, *ds);
    // The map owns the source, and map nodes do not move when other entries are added, so the
    // pointer stays valid until this object is destroyed.
    return slot.get();
}

ReferenceField::SourceFor ReferenceDictionaries::referenceSources()
{
    // The lambda captures this, so it must not be called after this ReferenceDictionaries is
    // destroyed. ReferenceDataset maps a dictionary number to a dataset name.
    return [this](int dictionary) { return source(ReferenceDataset(dictionary)); };
}

std::vector<ReferenceType> ReferenceDictionaries::types()
{
    if (!m_module || !m_module->IsOpen())
        return {};
    return LoadReferenceTypes(*m_module);
}

std::vector<LibraryEntry> ReferenceDictionaries::libraries()
{
    if (!m_module || !m_module->IsOpen())
        return {};
    // The module's name filter is reset to a default-constructed value before LbrTbl is read, and
    // it stays that way afterwards.
    m_module->SetNameFilter({});
    return LoadLibraries(m_module->LbrTbl());
}

std::vector<std::string> ReferenceDictionaries::monitorHeadings()
{
    if (!m_module || !m_module->IsOpen())
        return {};
    return MonitorHeadings(m_module->HdTbl());
}

} // namespace caldera
