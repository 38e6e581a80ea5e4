#pragma once

#include <string>
#include <string_view>

namespace caldera {

// The "ENTRY Number" field of "Add ENTRY and ENDENTRY": five characters, the
// first a letter or digit, the other four digits.
[[nodiscard]] bool IsEntryNumberText(std::string_view text);

// The field's initial text: the first five characters of the entry number.
[[nodiscard]] std::string EntryNumberField(std::string_view entryNumber);

// What the dialog returns: the number upper-cased and the "C" choice.
struct EntryTitleResult {
    std::string number;
    bool cFlag = false;
};
[[nodiscard]] EntryTitleResult MakeEntryTitleResult(std::string_view field, bool cFlag);

} // namespace caldera
