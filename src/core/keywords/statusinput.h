#pragma once

#include "keywords/codepicker.h"
#include "keywords/statussources.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class KeywordText;
class Prompter;

// The STATUS mode of a code list text: 1 for codes that point to a subentry
// (COREL, CRCTD, DEP, OUTDT, RNORM, SPSDD, SUPPL), 2 for TABLE, 3 for CURVE,
// 0 otherwise. The whole text is searched, expansion included.
[[nodiscard]] int StatusMode(std::string_view listText);

// The reference group of the STATUS composer (author, reference or list of
// references, table or figure numbers, "Data (unpublished)") without widgets.
class StatusReferenceGroup {
public:
    void fill(const StatusSources& sources);
    // Mode 2 or 3 shows the group and resets it; other modes hide it.
    void setMode(int mode);
    [[nodiscard]] bool visible() const { return m_mode == 2 || m_mode == 3; }
    [[nodiscard]] bool figures() const { return m_mode == 3; }

    [[nodiscard]] std::string& author() { return m_author; }
    [[nodiscard]] bool single() const { return m_single; }
    [[nodiscard]] std::string& reference() { return m_reference; }
    [[nodiscard]] const std::vector<std::string>& references() const { return m_references; }
    [[nodiscard]] int selected() const { return m_selected; }
    // Choosing a reference of the list ticks "Data (unpublished)" exactly when
    // it begins with "W" (private communication).
    void select(int index);
    [[nodiscard]] std::string& number() { return m_number; }
    [[nodiscard]] bool unpublished() const { return m_unpublished; }
    void setUnpublished(bool on) { m_unpublished = on; }
    [[nodiscard]] const std::string& referencePart() const { return m_referencePart; }
    [[nodiscard]] const std::string& textPart() const { return m_textPart; }

    // "New Record": the two parts, the code validated, then the line
    // «(TABLE,,A.B.Smith+,J,PR,25,123,1980) Table 2» as a new last line.
    bool newRecord(CodePicker& picker, KeywordText& text, Prompter& prompter);

private:
    [[nodiscard]] std::string chosenReference() const;

    int m_mode = 0;
    std::string m_author;
    bool m_single = true;
    std::string m_reference;
    std::vector<std::string> m_references;
    int m_selected = -1;
    std::string m_number;
    bool m_unpublished = false;
    std::string m_referencePart;
    std::string m_textPart;
};

// The STATUS composer without its widgets: the code picker on the STATUS
// dictionary, the mode that follows its text, the subaccession group and the
// reference group.
class StatusInput {
public:
    explicit StatusInput(CodePicker& picker) : m_picker(picker) {}

    [[nodiscard]] CodePicker& picker() { return m_picker; }
    [[nodiscard]] StatusReferenceGroup& reference() { return m_reference; }
    // Set-up on the picker's list: the reference group filled, mode 2, and the
    // list text preset to the first item with "TABLE" (the first item when
    // none has it), which is returned.
    std::string setUp(const std::vector<std::string>& items, const StatusSources& sources);
    // The code list text changed; true when the mode changed.
    bool setListText(std::string text);
    [[nodiscard]] int mode() const { return m_mode; }
    [[nodiscard]] bool subaccessionVisible() const { return m_mode == 1; }
    // The dialog's height for the mode.
    [[nodiscard]] int dialogHeight() const;

    [[nodiscard]] std::string& subentryNumber() { return m_subentry; }
    [[nodiscard]] bool subaccessionEnabled() const;
    // Subaccession "Add to String": «(DEP)» becomes «(DEP,12345002)».
    bool addSubentryToString(KeywordText& text, Prompter& prompter);
    // Subaccession "Add": the line «(DEP,12345002)».
    bool addSubentryLine(KeywordText& text, Prompter& prompter);

private:
    [[nodiscard]] std::optional<std::string> checkedSubentry(Prompter& prompter) const;
    void setMode(int mode);

    CodePicker& m_picker;
    StatusReferenceGroup m_reference;
    int m_mode = -1;
    std::string m_subentry;
};

} // namespace caldera
