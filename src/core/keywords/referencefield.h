#pragma once

#include "dict/codesource.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;
class DictionaryData;

// The dictionaries a reference type takes its codes from; 0 is a type without
// codes (thesis, private communication, ...).
inline constexpr int kJournalDictionary = 5;
inline constexpr int kReportDictionary = 6;
inline constexpr int kConferenceDictionary = 7;
inline constexpr int kBookDictionary = 207;
inline constexpr int kMaxReferenceTypes = 21;

// One offered reference type: its code ("J"), the dictionary of its codes and
// the text shown in the type list.
struct ReferenceType {
    std::string code;
    int dictionary = 0;
    std::string name;
};

// The reference types of the dictionary module: every record of the type
// dictionary after the first three (data-library types), in table order.
[[nodiscard]] std::vector<ReferenceType> LoadReferenceTypes(DictionaryData& module);
// The data module dataset of a dictionary ("JrnTbl"); empty for 0.
[[nodiscard]] std::string_view ReferenceDataset(int dictionary);

// The date of a reference as typed ("85", "198503") made four digits ("1985").
struct ReferenceDate {
    std::string text;
    bool error = false; // "Error in Date field": fewer than two leading digits
};
[[nodiscard]] ReferenceDate NormaliseReferenceDate(std::string_view typed);

// The fields of the reference field frame.
struct ReferenceFields {
    std::string codeText; // "Edition (or Code) :", a display text or a typed code
    std::string volume;
    std::string issue;
    std::string page;
    std::string date;
    std::string author;
    std::string number;   // "Number( Reports/Preprint):"
};

// The reference string of a type from a validated code and the fields, the
// date already normalised: «J,NP/A,234,(3),567,1985», «T,Smith,2001».
[[nodiscard]] std::string AssembleReference(const ReferenceType& type, std::string_view code,
                                            const ReferenceFields& fields, std::string_view date);

// The reference field frame without its widgets: the type list, the enabling
// that follows the type, the code validation against the type's dictionary,
// and "New Record", which assembles the reference string.
class ReferenceField {
public:
    using SourceFor = std::function<CodeSource*(int dictionary)>;

    struct Enabling {
        bool code = false;   // "Edition (or Code) :", its list and "Search"
        bool volume = false;
        bool issue = false;
        bool author = false;
        bool number = false;
        bool newRecord = false;
    };

    // The types (at most 21 are kept); the fourth is selected (the first when
    // there are fewer).
    void setTypes(std::vector<ReferenceType> types);
    void setSources(SourceFor sources) { m_sources = std::move(sources); }
    [[nodiscard]] const std::vector<ReferenceType>& types() const { return m_types; }
    [[nodiscard]] int typeIndex() const { return m_type; }
    [[nodiscard]] const ReferenceType* type() const;
    // Type changed: the fields are cleared.
    void setType(int index);
    // The display texts of the type's dictionary (none for a type without one).
    [[nodiscard]] std::vector<std::string> codeList();
    // The dataset "Search" works on: the type's, journals for a type without one.
    [[nodiscard]] CodeSource* searchSource() const;

    [[nodiscard]] ReferenceFields& fields() { return m_fields; }
    [[nodiscard]] const ReferenceFields& fields() const { return m_fields; }
    [[nodiscard]] Enabling enabling() const;

    // "New Record": the date check ("Error in Date field" does not stop it),
    // then for a type with a dictionary the code validation ("Code does not
    // exist", "Number field is need for Reports", the status question). The
    // reference string, or nothing when a check refused it; the fields stay.
    [[nodiscard]] std::optional<std::string> newRecord(Prompter& prompter);
    [[nodiscard]] const std::string& reference() const { return m_reference; }
    [[nodiscard]] bool lastSucceeded() const { return m_succeeded; }

    // "Search": the text to find (the code text unless it is empty or a valid
    // code); then the picked display text, if any, becomes the code text.
    [[nodiscard]] std::string searchText();
    void searchDone(const std::optional<std::string>& picked);

private:
    [[nodiscard]] std::optional<std::string> validateCode(Prompter& prompter);

    std::vector<ReferenceType> m_types;
    int m_type = -1;
    SourceFor m_sources;
    ReferenceFields m_fields;
    std::string m_reference;
    bool m_succeeded = false;
};

} // namespace caldera
