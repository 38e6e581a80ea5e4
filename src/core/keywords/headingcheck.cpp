/*
 * Checks a heading list text against a lookup supplied by the caller. It returns the upper-cased
 * code, or reports an unknown one.
 */
#include "keywords/headingcheck.h"

#include "dict/displayrule.h"
#include "entry/prompter.h"

namespace caldera {

std::optional<std::string> ValidateHeading(std::string_view text, const HeadingKnown& known, Prompter& prompter,
                                           bool reportPicked)
{
    const bool picked = text.find(" - ") != std::string_view::npos;
    const std::string code = UpperCase(CodeFromText(text));
    // An empty lookup function counts as not known, so every heading is then refused.
    if (!code.empty() && known && known(code))
        return code;
    if (!picked || reportPicked)
        prompter.error(kCodeDoesntExist);
    return std::nullopt;
}

} // namespace caldera
