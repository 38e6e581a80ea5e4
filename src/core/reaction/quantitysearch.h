#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DictionaryData;
struct Settings;

// One quantity of Dictionary236 as "Find Quantities" lists it.
struct QuantityRow {
    std::string statFlag;
    std::string name; // code - short help
    std::string code;
};

// "Find Quantities": the quantities of Dictionary236 that pass the status
// filter, narrowed to one reaction type of Dictionary213 and to a search text
// (compared without regard to case). Holds no shared dictionary state, so
// closing the dialog leaves nothing behind.
class QuantitySearch {
public:
    QuantitySearch(DictionaryData& dict, const Settings& settings);

    // "Code - Expansion" of every reaction type, in table order.
    [[nodiscard]] const std::vector<std::string>& reactionTypes() const { return m_types; }
    // The type box text: the code before " - ", or the whole text upper-cased;
    // empty shows every type.
    void setReactionType(std::string_view text);
    void setSearchText(std::string_view text);
    [[nodiscard]] const std::vector<QuantityRow>& rows() const { return m_rows; }
    // The statFlag column is shown only when extinct or obsolete codes are used.
    [[nodiscard]] bool showsStatus() const;

private:
    void reload();

    DictionaryData& m_dict;
    const Settings& m_settings;
    std::vector<std::string> m_types;
    std::string m_type;
    std::string m_findUpper;
    std::vector<QuantityRow> m_rows;
};

} // namespace caldera
