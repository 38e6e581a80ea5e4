#pragma once

#include "dict/codesource.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class Prompter;

// What the dictionary code picker of a composer does, without its widgets: the
// list of codes, the list text, the enabling of its buttons, the validation of
// a typed or chosen code with the status question, and the search text handed
// to the search dialog. Adding the code to the keyword text is the caller's.
class CodePicker {
public:
    struct Buttons {
        bool newCodeVisible = true;
        bool addToStringVisible = true;
        bool addVisible = false; // "Add", the ERR-ANALYS variant
        bool newCodeEnabled = false;
        bool addToStringEnabled = false;
        bool addEnabled = false;
        bool spellCheckVisible = true;
        bool regimeVisible = false;
        bool enabled = true;     // text frame, group and list
    };

    // Set up for a keyword; the wizards hide "Spell Check".
    void setUp(std::string keyword, bool wizard);
    void setSource(CodeSource* source) { m_source = source; }
    [[nodiscard]] CodeSource* source() const { return m_source; }

    // The list's items: the display texts the dataset's filter accepts.
    [[nodiscard]] std::vector<std::string> fillList();

    void setListText(std::string text);
    [[nodiscard]] const std::string& listText() const { return m_listText; }
    void setEnabled(bool on);

    // Code validation: the code of the list text, found in the dataset, or the
    // error "Code does not exist".
    [[nodiscard]] std::optional<CodeRecord> validate(Prompter& prompter);

    // "New Code" and "Add to String": validation and the status question; on
    // success the list text is cleared and the two buttons disabled, and the
    // code to add is returned.
    [[nodiscard]] std::optional<std::string> takeCode(Prompter& prompter);
    // Validation and the status question, the list text left as it is.
    [[nodiscard]] std::optional<std::string> confirmedCode(Prompter& prompter);
    // "Add" of the ERR-ANALYS variant: the line "(" + code, open for the values.
    [[nodiscard]] std::optional<std::string> takeOpenCodeLine(Prompter& prompter);

    // "Search": the text to find, the list text unless it is empty or already a
    // valid code. Then searchDone with the display text the user picked.
    [[nodiscard]] std::string searchText();
    void searchDone(const std::optional<std::string>& picked);

    [[nodiscard]] const Buttons& buttons() const { return m_buttons; }
    [[nodiscard]] const std::string& keyword() const { return m_keyword; }
    [[nodiscard]] bool isErrAnalys() const { return m_keyword == "ERR-ANALYS"; }
    [[nodiscard]] const std::optional<CodeRecord>& lastCode() const { return m_lastCode; }

private:
    void updateAddButtons();

    std::string m_keyword;
    CodeSource* m_source = nullptr;
    std::string m_listText;
    Buttons m_buttons;
    std::optional<CodeRecord> m_lastCode;
};

} // namespace caldera
