/*
 * Builds ASSUMED and MISC-COL lines from headings checked against a CodeList. When ListedHeading
 * refuses the code, each builder returns false before touching the text, so a refused heading
 * leaves the frame unchanged.
 */
#include "keywords/headinglistinput.h"

#include "dict/displayrule.h"
#include "entry/prompter.h"
#include "keywords/headingcheck.h"
#include "keywords/keywordtext.h"
#include "keywords/pieceinsert.h"
#include "keywords/monitorinput.h"

namespace caldera {

std::optional<std::string> ListedHeading(const CodeList& headings, std::string_view text, Prompter& prompter)
{
    const std::string code = CodeFromText(text);
    // The code is compared exactly as CodeFromText gives it, with no upper-casing.
    if (!headings.keeps(code)) {
        prompter.error(kCodeDoesntExist);
        return std::nullopt;
    }
    return code;
}

bool AddMiscColHeading(KeywordText& text, const CodeList& headings, std::string_view heading, Prompter& prompter)
{
    const auto code = ListedHeading(headings, heading, prompter);
    if (!code)
        return false;
    AddLastLine(text, "(" + *code + ")");
    return true;
}

bool AddAssumedHeading(KeywordText& text, const CodeList& headings, std::string_view heading, Prompter& prompter)
{
    const auto code = ListedHeading(headings, heading, prompter);
    if (!code)
        return false;
    AddLastLine(text, "(" + *code + ",");
    return true;
}

void AddAssumedTarget(KeywordText& text, const std::string& target)
{
    // The last line «(ASSUM,» is unbalanced and ends in ",", so its ")" handling and the extra
    // comma both stay off. The result is «(ASSUM,26-FE-54(».
    text.appendToLastLine(target + "(", true, true);
}

bool NewAssumedRecord(KeywordText& text, const CodeList& headings, std::string_view heading, bool reactionComplete,
                      const std::string& reaction, Prompter& prompter)
{
    // The reaction is checked before the heading, so an incomplete reaction produces only its own
    // error.
    if (!reactionComplete) {
        prompter.error(kReactionFieldsNotDetermined);
        return false;
    }
    const auto code = ListedHeading(headings, heading, prompter);
    if (!code)
        return false;
    AddLastLine(text, "(" + *code + "," + TrimReactionEnd(reaction) + ")");
    return true;
}

} // namespace caldera
