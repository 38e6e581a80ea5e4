#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// The keyword writer of the entry wizards: each line normalised as the record
// writer compresses it, lines joined, a line that starts with "(" starting a
// new record, records broken after the last blank (AUTHOR: comma) that keeps
// them within 64 characters, continuation records starting with 11 blanks.
// A word that cannot be broken is split at column 66; no record is empty and
// only the blanks at a break are lost. No lines (or only empty ones) give no
// records, or the keyword head alone with `headWhenEmpty`.
[[nodiscard]] std::vector<std::string> WizardKeywordRecords(std::string_view keyword,
                                                            const std::vector<std::string>& lines, bool authorRules,
                                                            bool headWhenEmpty = false);

// A keyword with a code and a free text: "KEYWORD    (code) text", the text
// run together from its lines, broken after blanks or commas within column 66,
// continuation records starting with 12 blanks.
[[nodiscard]] std::vector<std::string> CodeTextRecords(std::string_view keyword, std::string_view code,
                                                       std::string_view freeText);

} // namespace caldera
