#pragma once

#include "keywords/datalibrary.h"
#include "keywords/referencefield.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DictionaryData;

// The datasets the reference composers work on, over the run's dictionary
// module; without a module every source is missing and every list empty.
class ReferenceDictionaries {
public:
    explicit ReferenceDictionaries(DictionaryData* module) : m_module(module) {}
    ~ReferenceDictionaries();
    ReferenceDictionaries(const ReferenceDictionaries&) = delete;
    ReferenceDictionaries& operator=(const ReferenceDictionaries&) = delete;

    // A dataset of the module as a code source, or nullptr.
    [[nodiscard]] CodeSource* source(std::string_view dataset);
    [[nodiscard]] ReferenceField::SourceFor referenceSources();
    [[nodiscard]] std::vector<ReferenceType> types();
    [[nodiscard]] std::vector<LibraryEntry> libraries();
    // The monitor headings (the heading filter must be off).
    [[nodiscard]] std::vector<std::string> monitorHeadings();

private:
    DictionaryData* m_module;
    std::map<std::string, std::unique_ptr<CodeSource>, std::less<>> m_sources;
};

} // namespace caldera
