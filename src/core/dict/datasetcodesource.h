#pragma once

#include "dict/browsermodel.h"
#include "dict/codesource.h"

#include <map>
#include <memory>

namespace caldera {

class DictDataset;
class DictionaryData;

// A data module dataset seen as a CodeSource. Listing with a text to find sets
// the module's NameFilter only for that call and puts it back afterwards.
class DatasetCodeSource : public CodeSource {
public:
    DatasetCodeSource(DictionaryData& module, DictDataset& dataset) : m_module(module), m_dataset(dataset) {}

    [[nodiscard]] std::vector<CodeRecord> records(std::string_view nameFilter = {}) override;
    [[nodiscard]] std::optional<CodeRecord> find(std::string_view code) override;
    [[nodiscard]] bool confirmStatus(const CodeRecord& record, Prompter& prompter) override;
    [[nodiscard]] bool filterOn() const override;
    void setFilterOn(bool on) override;

    [[nodiscard]] DictDataset& dataset() { return m_dataset; }

private:
    [[nodiscard]] CodeRecord at(int position);

    DictionaryData& m_module;
    DictDataset& m_dataset;
};

// The dictionary index and browse datasets of the module, open for the
// lifetime of this object (the browser's).
class ModuleBrowseSource : public BrowseSource {
public:
    explicit ModuleBrowseSource(DictionaryData& module);
    ~ModuleBrowseSource() override;
    ModuleBrowseSource(const ModuleBrowseSource&) = delete;
    ModuleBrowseSource& operator=(const ModuleBrowseSource&) = delete;

    [[nodiscard]] std::vector<DictionaryIndexEntry> dictionaries() override;
    [[nodiscard]] CodeSource* browseTable(int number) override;

private:
    DictionaryData& m_module;
    std::map<int, std::unique_ptr<DatasetCodeSource>> m_tables;
};

} // namespace caldera
