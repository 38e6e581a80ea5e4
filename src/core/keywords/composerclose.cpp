/*
 * Decides whether a generic composer dialog may close: OK needs some non-blank text, and any other
 * way of closing asks only when typed text would be lost.
 */
#include "keywords/composerclose.h"

#include "entry/prompter.h"
#include "entry/record.h"

namespace caldera {

bool HasText(const std::vector<std::string>& lines)
{
    for (const auto& l : lines)
        if (!IsBlank(l))
            return true;
    return false;
}

bool ComposerOkAllowed(ComposerKind kind, const std::vector<std::string>& lines, Prompter& prompter)
{
    if (HasText(lines))
        return true;
    // This is reached only when every line is blank; the kind picks the message, and all three
    // cases return false.
    switch (kind) {
    case ComposerKind::Coded:
        prompter.error("Code is not defined");
        break;
    case ComposerKind::Facility:
        prompter.error("Code doesn't exist");
        break;
    case ComposerKind::FreeText:
        prompter.error("Information is not defined");
        break;
    }
    return false;
}

bool ComposerMayClose(bool placementVisible, bool hasText, Prompter& prompter)
{
    // A hidden placement group (EDIT) or a blank frame means nothing is lost, so no question is
    // asked.
    if (!placementVisible || !hasText)
        return true;
    return prompter.confirm("Close without adding?");
}

} // namespace caldera
