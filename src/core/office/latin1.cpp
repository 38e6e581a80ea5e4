/*
 * Converts text between UTF-8 and single-byte Latin-1. Utf8ToLatin1 decodes UTF-8 by hand and maps
 * each character through Latin1Char, emitting "?" for bytes that do not form a sequence.
 * Latin1ToUtf8 leaves ASCII alone and writes every byte from 0x80 up as two bytes.
 */
#include "office/latin1.h"

namespace caldera {

char Latin1Char(char32_t c)
{
    // Tested before the range check, which would otherwise pass U+00A0 through unchanged.
    if (c == 0xA0) // no-break space: a blank in a record
        return ' ';
    if (c <= 0xFF)
        return static_cast<char>(static_cast<unsigned char>(c));
    switch (c) {
    case 0x2212: // minus sign
    case 0x2010: // hyphen
    case 0x2011: // non-breaking hyphen
    case 0x2012: // figure dash
    case 0x2013: // en dash
    case 0x2014: // em dash
        return '-';
    case 0x2002: case 0x2003: case 0x2004: case 0x2005: case 0x2006:
    case 0x2007: case 0x2008: case 0x2009: case 0x200A: case 0x202F: case 0x205F:
        return ' ';
    default:
        return '?';
    }
}

std::string Utf8ToLatin1(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // The lead byte gives the length: 110xxxxx needs one continuation byte, 1110xxxx two,
        // 11110xxx three. A lone 10xxxxxx byte or 11111xxx becomes "?".
        if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            out += '?';
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            // A sequence cut off by the end of the text fails here.
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (t & 0x3F);
        }
        // Only the lead byte is consumed on failure, so the bytes after it are read again on their
        // own; a stray continuation byte then gives its own "?".
        if (!ok) {
            out += '?';
            ++i;
            continue;
        }
        out += Latin1Char(c);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

std::string Latin1ToUtf8(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char ch : s) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80) {
            out += ch;
        } else {
            // Example: 0xE9 becomes 0xC3 0xA9.
            out += static_cast<char>(0xC0 | (b >> 6));
            out += static_cast<char>(0x80 | (b & 0x3F));
        }
    }
    return out;
}

} // namespace caldera
