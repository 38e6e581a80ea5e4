/*
 * Checks and builds the keywords of the TITLE composer and prepares AUTHOR text for editing,
 * reporting refusals through the prompter.
 */
#include "keywords/titleinput.h"

#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/composerclose.h"

namespace caldera {

bool TitleInput::okAllowed(Prompter& prompter) const
{
    if (HasText(noTitle ? commentLines : titleLines))
        return true;
    prompter.error("TITLE information is not defined");
    return false;
}

bool TitleInput::hasText() const
{
    return HasText(titleLines) || HasText(commentLines);
}

std::vector<ComposedKeyword> TitleInput::keywords() const
{
    std::vector<ComposedKeyword> out;
    // With NO TITLE, the TITLE entry carries no lines and only the noTitle flag, and the comment
    // text follows as a separate COMMENT entry.
    ComposedKeyword title{"TITLE", noTitle ? std::vector<std::string>{} : titleLines, userFormat, noTitle, false};
    out.push_back(std::move(title));
    if (noTitle)
        out.push_back({"COMMENT", commentLines, userFormat, false, false});
    return out;
}

bool AuthorOkAllowed(const std::vector<std::string>& lines, Prompter& prompter)
{
    if (HasText(lines))
        return true;
    prompter.error("Code isn't defined");
    return false;
}

std::vector<std::string> AuthorLinesForEdit(std::vector<std::string> lines)
{
    if (lines.size() == 1 && IsBlank(lines.front()))
        return {};
    if (lines.empty())
        return lines;
    auto& first = lines.front();
    // The '(' is removed only when it is the first non-blank character. The ')' removed is the
    // last one on the last line wherever it stands, so «(A.B.Smith, C.Jones)» on one line gives
    // «A.B.Smith, C.Jones».
    if (const auto p = first.find_first_not_of(' '); p != std::string::npos && first[p] == '(')
        first.erase(p, 1);
    auto& last = lines.back();
    if (const auto p = last.find_last_of(')'); p != std::string::npos)
        last.erase(p, 1);
    return lines;
}

} // namespace caldera
