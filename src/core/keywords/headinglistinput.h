#pragma once

#include "keywords/piecelists.h"

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class KeywordText;
class Prompter;

// ASSUMED and MISC-COL: headings from their own list, checked against the
// kept codes (any unknown heading: "Code doesn't exist").
[[nodiscard]] std::optional<std::string> ListedHeading(const CodeList& headings, std::string_view text,
                                                       Prompter& prompter);

// MISC-COL "Add": "(" + code + ")" as a new line.
bool AddMiscColHeading(KeywordText& text, const CodeList& headings, std::string_view heading, Prompter& prompter);

// ASSUMED "Add": "(" + code + "," as a new line.
bool AddAssumedHeading(KeywordText& text, const CodeList& headings, std::string_view heading, Prompter& prompter);
// ASSUMED target "Add": the target and the "(" of its reaction joined to the
// last line, «(ASSUM,26-FE-54(».
void AddAssumedTarget(KeywordText& text, const std::string& target);
// ASSUMED "New Record": "(" heading "," reaction ")" as a new line. Refused:
// an incomplete reaction ("Reaction fields are not determined"), an unknown
// heading.
bool NewAssumedRecord(KeywordText& text, const CodeList& headings, std::string_view heading, bool reactionComplete,
                      const std::string& reaction, Prompter& prompter);

} // namespace caldera
