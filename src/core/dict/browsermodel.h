#pragma once

#include "dict/codesource.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

// One row of the dictionary index ("All Dictionaries").
struct DictionaryIndexEntry {
    std::string name; // display text
    int number = 0;   // iNumber
};

// What the browser reads: the index and, per dictionary, its browse dataset.
class BrowseSource {
public:
    virtual ~BrowseSource() = default;
    [[nodiscard]] virtual std::vector<DictionaryIndexEntry> dictionaries() = 0;
    // The browse dataset of a dictionary, nullptr when it has none.
    [[nodiscard]] virtual CodeSource* browseTable(int number) = 0;
};

// Dictionaries whose codes the browser shows but never inserts.
[[nodiscard]] bool IsInsertExcludedDictionary(int number);

// The dictionary browser without its widgets.
class BrowserModel {
public:
    // Creation: the index is read and its first row selected.
    BrowserModel(BrowseSource& source, bool documentOpen, bool entryMode);

    [[nodiscard]] const std::vector<DictionaryIndexEntry>& dictionaries() const { return m_index; }
    [[nodiscard]] int selectedDictionary() const { return m_selected; }
    void selectDictionary(int row);

    [[nodiscard]] const std::vector<CodeRecord>& rows() const { return m_rows; }
    [[nodiscard]] const std::string& textToFind() const { return m_text; }
    [[nodiscard]] bool textToFindVisible() const { return m_table != nullptr; }
    void find(std::string text);

    [[nodiscard]] bool insertVisible() const { return m_entryMode; }
    // One rule for selecting a dictionary and for "Find": a document is open,
    // the dictionary is not one of the excluded ones, and there is a row.
    [[nodiscard]] bool insertEnabled() const;

    // "Insert Code": the codes of the marked rows in dataset order, joined by
    // ","; with none marked, the code of the current row.
    [[nodiscard]] std::string result(const std::vector<int>& markedRows, std::optional<int> currentRow) const;

private:
    BrowseSource& m_source;
    bool m_documentOpen;
    bool m_entryMode;
    std::vector<DictionaryIndexEntry> m_index;
    int m_selected = -1;
    CodeSource* m_table = nullptr;
    std::vector<CodeRecord> m_rows;
    std::string m_text;
};

} // namespace caldera
