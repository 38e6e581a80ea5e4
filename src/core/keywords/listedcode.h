#pragma once

#include "dict/codesource.h"

#include <optional>
#include <string_view>

namespace caldera {

class Prompter;

// Validation of a code list that holds display texts or a typed code (relation
// codes, monitor headings, HISTORY codes): a picked text ("A - Altered") whose
// code is not found is refused without a word; a typed code that is not found
// gives "Code doesn't exist", an empty text "Code isn't defined".
[[nodiscard]] std::optional<CodeRecord> ValidateListedCode(std::string_view listText, CodeSource* source,
                                                           Prompter& prompter);

} // namespace caldera
