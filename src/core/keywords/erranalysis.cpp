/*
 * Checks and formats the values of the ERR-ANALYS composer. CheckErrorValue validates a typed
 * percentage, ErrAnalysLine builds a whole record, and the ErrAnalysInput methods either insert a
 * piece at the cursor or add a full line once the picker's code and both values pass.
 */
#include "keywords/erranalysis.h"

#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/keywordtext.h"
#include "keywords/codepicker.h"

namespace caldera {

namespace {
constexpr double kMaxPercent = 100.0;
}

std::optional<std::string> CheckErrorValue(std::string_view typed, Prompter& prompter)
{
    const std::string text(Trim(typed));
    // Empty input is accepted as an empty value, so a record may leave either bound out.
    if (text.empty())
        return std::string();
    double value = 0;
    if (!ParseReal(text, value)) {
        prompter.error("Error in digital number " + text);
        return std::nullopt;
    }
    if (value > kMaxPercent) {
        prompter.error(text + " should be <= 100%");
        return std::nullopt;
    }
    // "5" gets a point and becomes "5."; "0.5" comes back as trimmed.
    return text.find('.') == std::string::npos ? text + "." : text;
}

std::string CorrelationLetter(std::string_view item)
{
    return item.empty() ? std::string() : std::string(1, item.front());
}

std::string ErrAnalysLine(std::string_view code, std::string_view minimum, std::string_view maximum,
                          std::string_view letter)
{
    std::string s = "(" + std::string(code);
    // One comma follows the code when any field is filled; a letter keeps both bound slots, even
    // empty, so "", "", "F" gives "(ERR-2,,,F)".
    if (!letter.empty() || !minimum.empty() || !maximum.empty())
        s += ",";
    if (!letter.empty())
        s += std::string(minimum) + "," + std::string(maximum) + "," + std::string(letter);
    else if (!maximum.empty())
        s += std::string(minimum) + "," + std::string(maximum);
    else
        s += minimum;
    return s + ")";
}

bool ErrAnalysInput::addValue(std::string_view typed, KeywordText& text, Prompter& prompter)
{
    const auto value = CheckErrorValue(typed, prompter);
    // An empty value returns false without inserting anything and without an error message.
    if (!value || value->empty())
        return false;
    text.insertAtCursor("," + *value);
    return true;
}

bool ErrAnalysInput::addCorrelation(std::string_view item, KeywordText& text, Prompter& prompter)
{
    const std::string letter = CorrelationLetter(item);
    // The empty first list item yields no letter and is refused here, while newRecord just leaves
    // the letter out.
    if (letter.empty()) {
        prompter.error("Correlation Property Field is not given");
        return false;
    }
    text.insertAtCursor("," + letter + ")");
    return true;
}

bool ErrAnalysInput::newRecord(CodePicker& picker, std::string_view minimum, std::string_view maximum,
                               std::string_view item, KeywordText& text, Prompter& prompter)
{
    const auto code = picker.confirmedCode(prompter);
    if (!code)
        return false;
    // Checks stop at the first refusal, so one error shows and nothing is added unless the code
    // and both values pass.
    const auto min = CheckErrorValue(minimum, prompter);
    if (!min)
        return false;
    const auto max = CheckErrorValue(maximum, prompter);
    if (!max)
        return false;
    text.addLine(ErrAnalysLine(*code, *min, *max, CorrelationLetter(item)));
    return true;
}

} // namespace caldera
