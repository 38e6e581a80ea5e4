#pragma once

#include "dict/dicttable.h"

#include <string>
#include <string_view>

namespace caldera {

// How a dataset forms its display field Name from a record.
enum class DisplayRule {
    None,                          // no display field: Name is empty
    CodeExpansion,                 // Code - Expansion
    CodeExpansionUse,              // Code - Expansion (UseFlag)
    CodeShortHelp,                 // Code - ShortHelp
    CodeLongExpansion,             // Code - LongExpansion
    CodeElementName,               // Code - ElementName
    CodeReaction,                  // Code - Reaction
    CodeOptionalExpansion,         // Code[ - Expansion]
    CodeLongExpansionJoined,       // Code[ - LongExpansion, line breaks as "; "]
    CodeExpansionLongExpansion,    // Code - Expansion[  (LongExpansion)]
    CodeExpansionLongNotes,        // Code - Expansion[  (LongNotes)]
    CodeExpansionCountryLongNotes, // Code - Expansion[ (Country)][ - LongNotes]
    CodeShortHelpLongExpansion,    // Code - ShortHelp[(LongExpansion)]
    Nuclide,                       // Code - Expansion, plus NameElm without the Z- part
};

// The column names a rule reads, resolved once per table.
struct DisplayColumns {
    int code = -1, expansion = -1, useFlag = -1, shortHelp = -1, longExpansion = -1, longNotes = -1,
        elementName = -1, reaction = -1, country = -1;
    explicit DisplayColumns(const DictTable& t);
};

// Name of one record. Values are trimmed; texts longer than the dataset's
// width are kept whole (code extraction takes the part before " - ").
[[nodiscard]] std::string DisplayName(DisplayRule rule, const DictTable& t, const DisplayColumns& c, int row);
// The second display field of the nuclide rule (empty for other rules).
[[nodiscard]] std::string DisplayNameElm(DisplayRule rule, const DictTable& t, const DisplayColumns& c, int row);

// A code from a list text: the part before the first " - ", trimmed; without
// " - ", the whole text trimmed and upper-cased ("abc" gives "ABC").
[[nodiscard]] std::string CodeFromText(std::string_view text);

// Blanks (and tabs) removed at both ends.
[[nodiscard]] std::string_view TrimBlanks(std::string_view s);
// ASCII upper case.
[[nodiscard]] std::string UpperCase(std::string_view s);

} // namespace caldera
