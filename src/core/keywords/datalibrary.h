#pragma once

#include "dict/codesource.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class DictDataset;
class Prompter;

// One evaluated data library of the list: its record and its date.
struct LibraryEntry {
    CodeRecord record;
    std::string dateUp;
};

// The libraries the dataset's filter accepts, in table order (at most 101).
[[nodiscard]] std::vector<LibraryEntry> LoadLibraries(DictDataset& libraries);

// The data library frame without its widgets: the library list with the date
// of each, and "New Record", which builds the library part of a reference:
// «3,ENDF/B-VIII,,2017» (type 3, code and version, material, date).
class DataLibraryField {
public:
    struct Fields {
        std::string codeText; // "Code:"
        std::string material; // "Material Number: "
        std::string date;     // "Date:"
        std::string version;  // "Version:"
    };

    void setLibraries(std::vector<LibraryEntry> libraries);
    [[nodiscard]] std::vector<std::string> names() const;
    [[nodiscard]] const std::vector<LibraryEntry>& libraries() const { return m_libraries; }
    // Choosing a list item puts the library's date into "Date:".
    void choose(int index);
    [[nodiscard]] Fields& fields() { return m_fields; }
    [[nodiscard]] const Fields& fields() const { return m_fields; }
    [[nodiscard]] bool newRecordEnabled() const { return !m_fields.codeText.empty(); }

    // "New Record": the code located among the libraries ("Code doesn't exist"),
    // the status question in its library form, then the library string. The
    // fields stay as typed whatever happens.
    [[nodiscard]] std::optional<std::string> newRecord(Prompter& prompter);
    [[nodiscard]] const std::string& libraryString() const { return m_string; }
    [[nodiscard]] bool lastSucceeded() const { return m_succeeded; }

    // "Search": the text to find; then the picked display text becomes the code
    // text and its library's date the "Date:".
    [[nodiscard]] std::string searchText() const;
    void searchDone(const std::optional<std::string>& picked);

private:
    [[nodiscard]] const LibraryEntry* find(const std::string& code) const;

    std::vector<LibraryEntry> m_libraries;
    Fields m_fields;
    std::string m_string;
    bool m_succeeded = false;
};

} // namespace caldera
