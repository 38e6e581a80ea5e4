#pragma once

#include <string>
#include <string_view>

namespace caldera {

// Latin spelling of one Cyrillic letter (Unicode А..я without Ё/ё), empty for
// any other character. Hard and soft signs give an apostrophe, so the result
// is always plain ASCII.
[[nodiscard]] std::string_view CyrillicLatin(char32_t c);

// "Convert Cyrillic Name": every Cyrillic letter of a UTF-8 text replaced by
// its Latin spelling; everything else, Ё and ё included, stays as it is.
[[nodiscard]] std::string TransliterateUtf8(std::string_view text);

// The same for single-byte Windows-1251 text (letters 0xC0-0xFF).
[[nodiscard]] std::string TransliterateCp1251(std::string_view text);

} // namespace caldera
