/*
 * Splits Latin-1 text into words for the spelling check and decides which words the check passes
 * over. NextWord skips separator bytes, then extends the word over word bytes and over apostrophes
 * that sit between two letters. IsSkippedWord then judges the found word by its digits and
 * lowercase letters.
 */
#include "spell/spellwords.h"

#include <algorithm>

namespace caldera {

namespace {

bool isLetter(unsigned char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return true;
    // Latin-1 letters, without the multiplication and division signs.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7;
}

bool isLower(unsigned char c)
{
    // Bytes from 0xDF up, except the division sign, count as lowercase, so Latin-1 capitals (0xC0
    // to 0xDE) never do.
    return (c >= 'a' && c <= 'z') || (c >= 0xDF && c != 0xF7);
}

} // namespace

bool IsWordByte(unsigned char c)
{
    return isLetter(c) || (c >= '0' && c <= '9');
}

WordSpan NextWord(std::string_view text, std::size_t from, std::size_t end)
{
    end = std::min(end, text.size());
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    std::size_t i = from;
    while (i < end && !IsWordByte(at(i)))
        ++i;
    if (i >= end)
        return {};
    std::size_t j = i;
    while (j < end) {
        if (IsWordByte(at(j))) {
            ++j;
        } else if (text[j] == '\'' && j > i && isLetter(at(j - 1)) && j + 1 < end && isLetter(at(j + 1))) {
            ++j;
        } else {
            break;
        }
    }
    return {i, j - i};
}

bool IsSkippedWord(std::string_view word)
{
    bool anyLower = false;
    for (const char ch : word) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= '0' && c <= '9')
            return true;
        anyLower = anyLower || isLower(c);
    }
    // A word with no lowercase letter at all, Latin-1 capitals included, is skipped.
    return !anyLower;
}

} // namespace caldera
