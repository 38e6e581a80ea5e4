/*
 * Builds two 256-entry byte tables once, on first use, and maps text through them byte by byte.
 * The upper table changes only the lower letter of each pair, the lower table only the upper
 * letter, and every other byte maps to itself. FormatCase combines the two for the four dialog
 * choices.
 */
#include "keywords/casetable.h"

#include <array>

namespace caldera {

namespace {

struct CaseTables {
    std::array<unsigned char, 256> upper{};
    std::array<unsigned char, 256> lower{};

    CaseTables()
    {
        // Identity first, so a byte that no pair names keeps its value in both tables.
        for (int i = 0; i < 256; ++i)
            upper[i] = lower[i] = static_cast<unsigned char>(i);
        pair('A', 'a', 26);
        pair(0xC0, 0xE0, 32); // А-Я / а-я
        // The Cyrillic letters outside the main block, upper first.
        static constexpr unsigned char extra[][2] = {
            {0xA8, 0xB8}, {0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
            {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4}, {0xAA, 0xBA},
            {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
        for (const auto& p : extra)
            pair(p[0], p[1], 1);
    }

    // Maps count consecutive pairs: pair('A', 'a', 26) sets upper['a'..'z'] to 'A'..'Z' and
    // lower['A'..'Z'] to 'a'..'z'.
    void pair(int up, int low, int count)
    {
        for (int i = 0; i < count; ++i) {
            upper[low + i] = static_cast<unsigned char>(up + i);
            lower[up + i] = static_cast<unsigned char>(low + i);
        }
    }
};

const CaseTables& tables()
{
    static const CaseTables t;
    return t;
}

} // namespace

char UpperByte(char c)
{
    return static_cast<char>(tables().upper[static_cast<unsigned char>(c)]);
}

char LowerByte(char c)
{
    return static_cast<char>(tables().lower[static_cast<unsigned char>(c)]);
}

std::string UpperText(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = UpperByte(c);
    return s;
}

std::string LowerText(std::string_view text)
{
    std::string s(text);
    for (char& c : s)
        c = LowerByte(c);
    return s;
}

std::string FormatCase(std::string_view text, CaseFormat format)
{
    switch (format) {
    case CaseFormat::Upper:
        return UpperText(text);
    case CaseFormat::Lower:
        return LowerText(text);
    case CaseFormat::Sentence: {
        std::string s = LowerText(text);
        if (!s.empty())
            s[0] = UpperByte(s[0]);
        return s;
    }
    case CaseFormat::WordStart: {
        std::string s = LowerText(text);
        // Everything is lowered first, then the first byte and each byte after a word-start mark
        // is raised: "o'neil-smith x" becomes "O'neil-Smith X".
        for (size_t i = 0; i < s.size(); ++i) {
            if (i == 0 || IsWordStartMark(s[i - 1]))
                s[i] = UpperByte(s[i]);
        }
        return s;
    }
    }
    // Reached only for a value outside the four enumerators; the text is returned unchanged.
    return std::string(text);
}

} // namespace caldera
