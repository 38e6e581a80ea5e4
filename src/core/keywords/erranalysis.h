#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class CodePicker;
class KeywordText;
class Prompter;

// The items of "Correlation Property", the first one empty.
inline constexpr std::string_view kCorrelationItems[] = {"", "U-Uncorrelated", "F-Fully correlated",
                                                         "P-Partially correlated", "C-Correlated "};

// A minimum or maximum uncertainty in percent as typed: empty stays empty; a
// number up to 100 is accepted, "5" becoming "5."; anything else is refused
// with "Error in digital number 5x" or "150 should be <= 100%".
[[nodiscard]] std::optional<std::string> CheckErrorValue(std::string_view typed, Prompter& prompter);

// The correlation letter of a list item ("U" of "U-Uncorrelated"), empty for
// the empty item.
[[nodiscard]] std::string CorrelationLetter(std::string_view item);

// «(ERR-S,0.5,2.,U)», «(ERR-S,,2.)», «(ERR-1,1.)», «(ERR-T)», «(ERR-2,,,F)».
[[nodiscard]] std::string ErrAnalysLine(std::string_view code, std::string_view minimum, std::string_view maximum,
                                        std::string_view letter);

// The value groups of the ERR-ANALYS composer on its text.
class ErrAnalysInput {
public:
    // Minimum or maximum "Add": «,value» at the cursor.
    static bool addValue(std::string_view typed, KeywordText& text, Prompter& prompter);
    // Correlation "Add": «,U)» at the cursor, or "Correlation Property Field is
    // not given".
    static bool addCorrelation(std::string_view item, KeywordText& text, Prompter& prompter);
    // "New Record": the picker's code, the two values checked, the line.
    static bool newRecord(CodePicker& picker, std::string_view minimum, std::string_view maximum,
                          std::string_view item, KeywordText& text, Prompter& prompter);
};

} // namespace caldera
