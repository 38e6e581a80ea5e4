#pragma once

#include <array>
#include <string_view>

namespace caldera {

class TextDocument;

// The EXFOR spellings of special symbols, in the order of the "Substitute" menu.
inline constexpr std::array<std::string_view, 12> kSymbolTable = {
    "degree", "alpha", "beta", "gamma", "micro", "theta", "omega", "nu-bar", "h-bar", "<=", ">=", "~"};

// Inserts one-line text at the caret, within the caret's line (a caret beyond
// the line's end pads it with blanks); the caret ends after the text. Any
// selection is dropped first, not replaced. One undo step.
void InsertAtCaret(TextDocument& doc, std::string_view text);

} // namespace caldera
