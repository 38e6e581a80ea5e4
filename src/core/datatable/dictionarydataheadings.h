#pragma once

#include "datatable/headingdictionary.h"

#include <optional>

namespace caldera {

class DictionaryData;

// Dictionaries 24 and 25 of the data module, as the column-title frame reads
// them (whole tables, no status filter).
class DictionaryDataHeadings : public HeadingDictionary {
public:
    explicit DictionaryDataHeadings(DictionaryData& dtmd) : m_dtmd(dtmd) {}

    [[nodiscard]] std::vector<std::string> headingNames() override;
    [[nodiscard]] bool findHeading(std::string_view code, std::string& unitCode, std::string& plottingFlags) override;
    [[nodiscard]] bool hasUnit(std::string_view code) override;
    [[nodiscard]] const std::vector<Unit>& units() override;

private:
    DictionaryData& m_dtmd;
    std::optional<std::vector<Unit>> m_units;
};

} // namespace caldera
