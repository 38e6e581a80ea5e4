#pragma once

#include "dict/codesource.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class Prompter;

// The statFlag column of the search and browser grids shows while codes of
// another status than TRA can be offered.
[[nodiscard]] inline bool StatusColumnVisible(bool extinctUse, bool obsoleteUse)
{
    return extinctUse || obsoleteUse;
}

// The search dialog ("Find Text") without its widgets: the rows of one dataset
// under its filter and the text to find, "Select" enabling, and the result.
class SearchDialogModel {
public:
    // Activation: the dataset's filter on, with the caller's text to find.
    SearchDialogModel(CodeSource& source, std::string textToFind);

    [[nodiscard]] const std::string& textToFind() const { return m_text; }
    [[nodiscard]] const std::vector<CodeRecord>& rows() const { return m_rows; }
    [[nodiscard]] bool selectEnabled() const { return !m_rows.empty(); }

    // "Find": the rows whose display text contains the text (when the filter
    // honours it); none: "Nothing was found" and "Select" disabled.
    void find(std::string text, Prompter& prompter);

    // Closing with "Select" on a row gives its display text; any other way of
    // closing gives an empty result.
    [[nodiscard]] std::string result(std::optional<int> selectedRow) const;

private:
    CodeSource& m_source;
    std::string m_text;
    std::vector<CodeRecord> m_rows;
};

} // namespace caldera
