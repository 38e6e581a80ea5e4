/*
 * Replaces Cyrillic letters with Latin spellings in UTF-8 or Windows-1251 text. Both converters
 * turn a character into an index into the upper-case or lower-case table through CyrillicLatin and
 * copy other characters through.
 */
#include "keywords/transliteration.h"

#include <array>

namespace caldera {

namespace {

// А Б В Г Д Е Ж З И Й К Л М Н О П Р С Т У Ф Х Ц Ч Ш Щ Ъ Ы Ь Э Ю Я
constexpr std::array<std::string_view, 32> kUpper = {"A",  "B",  "V",  "G",    "D", "E", "Zh", "Z",
                                                     "I",  "Y",  "K",  "L",    "M", "N", "O",  "P",
                                                     "R",  "S",  "T",  "U",    "F", "Kh", "Ts", "Ch",
                                                     "Sh", "Shch", "'", "Y",   "'", "E", "Yu", "Ya"};
// Index i in either table is the letter 0x410+i or 0x430+i, so both tables must keep the
// alphabet's order and a length of 32.
constexpr std::array<std::string_view, 32> kLower = {"a",  "b",  "v",  "g",    "d", "e", "zh", "z",
                                                     "i",  "y",  "k",  "l",    "m", "n", "o",  "p",
                                                     "r",  "s",  "t",  "u",    "f", "kh", "ts", "ch",
                                                     "sh", "shch", "'", "y",   "'", "e", "yu", "ya"};

void AppendUtf8(std::string& out, char32_t c)
{
    // This is the standard UTF-8 encoding: one byte below 0x80, otherwise two, three or four
    // bytes, with each continuation byte carrying six bits.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string_view CyrillicLatin(char32_t c)
{
    // For example, U+0416 is index 6 of kUpper, which gives «Zh».
    if (c >= 0x410 && c <= 0x42F)
        return kUpper[c - 0x410];
    if (c >= 0x430 && c <= 0x44F)
        return kLower[c - 0x430];
    return {};
}

std::string TransliterateUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Two-byte sequences cover the whole Cyrillic block; anything else
        // (including malformed bytes) is copied unchanged.
        if ((b & 0xE0) == 0xC0 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) == 0x80) {
            const char32_t c = (static_cast<char32_t>(b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            // A Cyrillic letter is replaced; any other pair is re-encoded, which for a well-formed
            // pair gives back the same two bytes.
            if (const auto latin = CyrillicLatin(c); !latin.empty())
                out += latin;
            else
                AppendUtf8(out, c);
            i += 2;
            continue;
        }
        // Lead bytes of three-byte and four-byte sequences, and stray continuation bytes, fail the
        // two-byte test and arrive here, where they are copied one byte at a time.
        out += text[i++];
    }
    return out;
}

std::string TransliterateCp1251(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto b = static_cast<unsigned char>(ch);
        // Bytes 0xC0-0xFF map in order to U+0410-U+044F, so 0xC0 becomes index 0 of kUpper and
        // 0xE0 becomes index 0 of kLower; lower bytes are copied unchanged.
        if (b >= 0xC0)
            out += CyrillicLatin(0x410 + (b - 0xC0));
        else
            out += ch;
    }
    return out;
}

} // namespace caldera
