#pragma once

#include "dict/codesource.h"
#include "keywords/codepicker.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class Prompter;
class TextDocument;
struct SubentStructure;

// The institute codes of SUBENT 001's INSTITUTE keyword: the text between the
// first "(" and the first ")" of its records, split at commas. Empty when there
// is no such keyword.
[[nodiscard]] std::vector<std::string> FirstSubentInstitutes(const TextDocument& doc,
                                                             const std::vector<SubentStructure>& subents);

// The FACILITY picker: a code picker on the facility dictionary plus the
// institute list. The institute list falls back to the whole institute
// dictionary when SUBENT 001 names fewer than two institutes; for that it
// switches the institute dataset's filter off, and puts it back when the picker
// is done (or destroyed), so later INSTITUTE lists honour the status options.
class FacilityPicker {
public:
    FacilityPicker() = default;
    FacilityPicker(const FacilityPicker&) = delete;
    FacilityPicker& operator=(const FacilityPicker&) = delete;
    ~FacilityPicker() { finish(); }

    void setUp(CodeSource* facilities, CodeSource* institutes, bool wizard);
    [[nodiscard]] CodePicker& codes() { return m_codes; }
    [[nodiscard]] CodeSource* institutes() const { return m_institutes; }

    [[nodiscard]] std::vector<std::string> fillInstituteList(const TextDocument* doc,
                                                             const std::vector<SubentStructure>* subents);

    void setInstituteText(std::string text);
    [[nodiscard]] const std::string& instituteText() const { return m_instituteText; }
    [[nodiscard]] bool addInstituteEnabled() const { return m_addEnabled; }
    void setEnabled(bool on);

    // Institute validation: a list text with " - " is looked up quietly; a typed
    // code (the whole text upper-cased) that is not found says "Institute code
    // does not exist".
    [[nodiscard]] std::optional<CodeRecord> validateInstitute(Prompter& prompter);
    // "Add to string" of the institute group: validation and the status
    // question; on success the institute text is cleared and the code returned.
    [[nodiscard]] std::optional<std::string> takeInstitute(Prompter& prompter);

    [[nodiscard]] std::string instituteSearchText();
    void instituteSearchDone(const std::optional<std::string>& picked);

    // Puts the institute dataset's filter back as it was.
    void finish();

private:
    CodePicker m_codes;
    CodeSource* m_institutes = nullptr;
    std::string m_instituteText;
    bool m_addEnabled = false;
    bool m_enabled = true;
    std::optional<bool> m_savedFilter;
    std::optional<CodeRecord> m_lastInstitute;
};

} // namespace caldera
