#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class HeadingDictionary;
class Prompter;

// "Code " + code + " does not exist"
[[nodiscard]] std::string CodeDoesNotExistText(std::string_view code);

// The logic of the column-title frame: a heading box over dictionary 24 and a
// unit box whose list follows the heading's unit family.
class HeadingChooser {
public:
    explicit HeadingChooser(HeadingDictionary& dictionary) : m_dictionary(dictionary) {}

    // The heading list and the unit list (all units) of a fresh frame.
    [[nodiscard]] std::vector<std::string> headingList();
    void resetUnits();

    // The code of a box text: the part before " - ", or the whole text,
    // trimmed and upper-cased.
    [[nodiscard]] static std::string CodeOf(std::string_view text);
    // The accepted heading code, or none. A code typed without " - " that the
    // dictionary lacks is reported when `messages` is given.
    [[nodiscard]] std::optional<std::string> readHeading(std::string_view text, Prompter* messages);
    // The same for the unit; an empty box is not accepted, silently.
    [[nodiscard]] std::optional<std::string> readUnit(std::string_view text, Prompter* messages);

    // Leaving the heading box or entering the unit box: when the heading code
    // changed since the last time, the unit list becomes the units of its
    // family (all units for none, "*..." or "S"), with "PER-CENT" added when its
    // plotting flags ask for it. True when the list was rebuilt (the unit box is
    // then cleared).
    bool refreshUnits(std::string_view headingText);
    [[nodiscard]] const std::vector<std::string>& unitNames() const { return m_unitNames; }
    [[nodiscard]] const std::vector<std::string>& unitCodes() const { return m_unitCodes; }

    // "Add Column" / "Rename Column": both boxes read (heading with messages);
    // the accepted codes, or none when the dialog stays open.
    [[nodiscard]] std::optional<std::pair<std::string, std::string>> acceptTitle(std::string_view headingText,
                                                                                 std::string_view unitText,
                                                                                 Prompter& prompter);

private:
    HeadingDictionary& m_dictionary;
    std::optional<std::string> m_lastHeading;
    std::vector<std::string> m_unitNames;
    std::vector<std::string> m_unitCodes;
};

} // namespace caldera
