#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class Prompter;
class TextDocument;
struct SubentStructure;

// Where the curves of one request come from: a data table (the "Data Table"
// dialog's grid, or a subentry's DATA section read into one) with the
// subentry's REACTION and STATUS texts when there is a subentry.
class CurveSource {
public:
    // The table of the "Data Table" dialog; it must outlive the source.
    // Without a subentry the chart shows no information texts.
    explicit CurveSource(const DataTable& table);
    CurveSource(const DataTable& table, const SubentStructure& subent, std::string key);
    ~CurveSource();
    CurveSource(CurveSource&&) noexcept;
    CurveSource& operator=(CurveSource&&) noexcept;

    // A subentry's DATA section read from the document (values as the entry
    // holds them, exponents in E notation). `key` names the subentry among all
    // open documents. Empty, after a message, when the section cannot be read.
    [[nodiscard]] static std::optional<CurveSource> FromSubent(const TextDocument& doc, const SubentStructure& subent,
                                                               std::string key, Prompter& prompter);

    [[nodiscard]] int columnCount() const;
    [[nodiscard]] int rowCount() const;
    // Column c (1-based), trimmed.
    [[nodiscard]] std::string_view heading(int c) const;
    [[nodiscard]] std::string_view unit(int c) const;
    // Cell of column c, data row r (1-based), trimmed.
    [[nodiscard]] std::string_view text(int c, int r) const;
    // Value of a cell, empty when it does not convert.
    [[nodiscard]] std::optional<double> value(int c, int r) const;

    [[nodiscard]] bool hasSubentry() const { return m_hasSubentry; }
    [[nodiscard]] const std::string& key() const { return m_key; }
    [[nodiscard]] const std::string& reaction() const { return m_reaction; }
    // The STATUS text after its first ")", trimmed: the code in parentheses
    // says nothing a reader of the chart needs.
    [[nodiscard]] const std::string& status() const { return m_status; }

private:
    CurveSource() = default;
    void takeSubent(const SubentStructure& subent, std::string key);

    std::unique_ptr<DataTable> m_own;
    const DataTable* m_table = nullptr;
    bool m_hasSubentry = false;
    std::string m_key;
    std::string m_reaction;
    std::string m_status;
};

// The column headings a curve definition offers: a blank entry, then every
// heading of the source.
[[nodiscard]] std::vector<std::string> ColumnChoices(const CurveSource& source);

} // namespace caldera
