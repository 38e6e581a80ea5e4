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
    return !anyLower;
}

std::string Latin1ToUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool Utf8ToLatin1(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        // Two-byte sequences C2 xx and C3 xx cover U+0080..U+00FF.
        if ((c == 0xC2 || c == 0xC3) && i + 1 < text.size()) {
            const auto d = static_cast<unsigned char>(text[i + 1]);
            if ((d & 0xC0) == 0x80) {
                out += static_cast<char>(((c & 0x03) << 6) | (d & 0x3F));
                ++i;
                continue;
            }
        }
        return false;
    }
    return true;
}

} // namespace caldera
