#pragma once

#include <string>
#include <string_view>

namespace caldera {

// Single-byte case mapping: the ASCII letters and the Cyrillic letters of the
// Windows-1251 code page in their upper/lower pairs. Every other byte maps to
// itself, so Latin-1 accents and symbols survive any conversion unchanged.
[[nodiscard]] char UpperByte(char c);
[[nodiscard]] char LowerByte(char c);
[[nodiscard]] std::string UpperText(std::string_view text);
[[nodiscard]] std::string LowerText(std::string_view text);

// The four choices of the "Case Format" dialog, in its order.
enum class CaseFormat {
    Sentence,      // "As in sentence."
    Lower,         // "all lower-case chars"
    Upper,         // "ALL UPPER-CASE CHARS"
    WordStart,     // "Start With Upper-Case Chars"
};

// Converts a text; line breaks stay where they are.
[[nodiscard]] std::string FormatCase(std::string_view text, CaseFormat format);

// The characters after which "Start With Upper-Case Chars" and the AUTHOR
// rules begin a new capital: blank, "(", ",", "-" and ".".
[[nodiscard]] inline bool IsWordStartMark(char c)
{
    return c == ' ' || c == '(' || c == ',' || c == '-' || c == '.';
}

} // namespace caldera
