#pragma once

#include <string>
#include <string_view>

namespace caldera {

// Documents are single-byte Latin-1 text; office files hold Unicode.

// The Latin-1 byte for one character: itself up to U+00FF; the minus sign and
// the dashes "-"; no-break (U+00A0), thin and other fixed-width spaces a blank; "?" for
// anything else.
[[nodiscard]] char Latin1Char(char32_t c);
// A UTF-8 text in Latin-1 (malformed bytes count as "?").
[[nodiscard]] std::string Utf8ToLatin1(std::string_view utf8);
[[nodiscard]] std::string Latin1ToUtf8(std::string_view latin1);

} // namespace caldera
