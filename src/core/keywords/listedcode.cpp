/*
 * Turns a list text into a dictionary record and reports errors only for typed codes. A picked
 * text containing " - " fails silently, whether it is empty or unknown.
 */
#include "keywords/listedcode.h"

#include "dict/listcodes.h"
#include "entry/prompter.h"
#include "keywords/casetable.h"

namespace caldera {

std::optional<CodeRecord> ValidateListedCode(std::string_view listText, CodeSource* source, Prompter& prompter)
{
    const bool picked = listText.find(" - ") != std::string_view::npos;
    const std::string code = UpperText(ListTextCode(listText));
    if (code.empty()) {
        if (!picked)
            prompter.error("Code isn't defined");
        return std::nullopt;
    }
    // A null source finds nothing, so a typed code then gives "Code doesn't exist".
    std::optional<CodeRecord> found = source ? source->find(code) : std::nullopt;
    if (!found && !picked)
        prompter.error("Code doesn't exist");
    return found;
}

} // namespace caldera
