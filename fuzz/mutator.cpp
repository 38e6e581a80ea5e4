/*
 * Produces mutants of EXFOR-like text for the fuzz driver. mutate may cut a long input down to a
 * window of lines, then applies one to four random edits through once; each edit is one of twelve
 * kinds of byte, line or field damage. Every random choice comes from the one seeded generator,
 * through pick or m_rng, so the same seed and the same pool give the same sequence of mutants.
 * Line-level edits split the text with Lines, change the vector and join it back, which also gives
 * the result a final line end.
 */
#include "mutator.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace caldera::fuzz {

namespace {

// Labels written into columns 1-10 by the label swap; each is padded with blanks to ten characters
// there.
constexpr std::array<std::string_view, 24> kLabels = {
    "ENTRY", "SUBENT", "NOSUBENT", "BIB", "ENDBIB", "NOBIB", "COMMON", "ENDCOMMON", "NOCOMMON", "DATA", "ENDDATA", "NODATA",
    "ENDSUBENT", "ENDENTRY", "TRANS", "ENDTRANS", "REQUEST", "ENDREQUEST", "REACTION", "REFERENCE", "HISTORY", "STATUS",
    "INSTITUTE", "AUTHOR"};

// Values for the fixed-field replacement: 32-bit integer bounds, overflowing and malformed
// numbers, blanks and leading zeros; each is right-aligned in an 11-character field and cut to 11
// characters.
constexpr std::array<std::string_view, 14> kNumbers = {
    "2147483647", "-2147483648", "4294967321", "99999999999", "0", "-1", "1E+308", "1.0E-400", "", "   ",
    "9999", "1000", "00000001", "NaN"};

// Short pieces inserted at any byte position; the NUL byte needs the explicit length to be part of
// its view.
constexpr std::array<std::string_view, 10> kPieces = {
    "(", ")", "((", "))", ",", "/", "$", "\t", std::string_view("\0", 1), "\r"};

// Splits on '\n' only, so a '\r' stays inside its line; empty text gives no lines, and a final
// line without '\n' is still kept.
struct Lines {
    std::vector<std::string> list;
    explicit Lines(const std::string& text)
    {
        size_t start = 0;
        while (start < text.size()) {
            const size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                list.push_back(text.substr(start));
                break;
            }
            list.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    }
    // Ends every line with '\n', so "a" comes back as "a\n" while "a\n\n" comes back unchanged.
    [[nodiscard]] std::string join() const
    {
        std::string out;
        for (const auto& l : list)
            out += l + "\n";
        return out;
    }
};

// Pads a short line with blanks, then writes value right-aligned into width columns from column;
// for example "0" at column 22 with width 11 turns columns 22-32 into ten blanks and a '0'.
void setField(std::string& line, size_t column, std::string_view value, size_t width)
{
    if (line.size() < column + width)
        line.resize(column + width, ' ');
    std::string field(width, ' ');
    const std::string_view v = value.substr(0, width);
    field.replace(width - v.size(), v.size(), v);
    line.replace(column, width, field);
}

} // namespace

std::string Mutator::mutate(const std::string& input, const std::vector<std::string>& pool)
{
    std::string text = input;
    // Large seeds are cut to a window of records so runs stay fast.
    Lines lines(text);
    // The window holds 40 to 299 lines; its start is drawn from below size - n, which stays in
    // range because the list has more than 300 lines.
    if (lines.list.size() > 300) {
        const size_t n = 40 + pick(260);
        const size_t first = pick(lines.list.size() - n);
        lines.list = std::vector<std::string>(lines.list.begin() + static_cast<long>(first),
                                              lines.list.begin() + static_cast<long>(first + n));
        text = lines.join();
    }
    // One to four edits are stacked on the same text.
    const size_t steps = 1 + pick(4);
    for (size_t i = 0; i < steps; ++i)
        once(text, pool);
    return text;
}

void Mutator::once(std::string& text, const std::vector<std::string>& pool)
{
    // Twelve equally likely kinds; a value of 11 falls to the default case.
    switch (pick(12)) {
    case 0: // one byte anything
        if (!text.empty())
            text[pick(text.size())] = static_cast<char>(m_rng() & 0xff);
        break;
    case 1: { // a piece that parsers care about
        const auto piece = kPieces[pick(kPieces.size())];
        text.insert(pick(text.size() + 1), piece);
        break;
    }
    case 2: // a range gone
        if (!text.empty()) {
            const size_t at = pick(text.size());
            // Removes 1 to min(200, bytes left) bytes from at, so the erase never runs past the
            // end.
            text.erase(at, 1 + pick(std::min<size_t>(200, text.size() - at)));
        }
        break;
    case 3: { // a record label swapped
        Lines l(text);
        if (l.list.empty())
            break;
        auto& line = l.list[pick(l.list.size())];
        std::string label(kLabels[pick(kLabels.size())]);
        label.resize(10, ' ');
        if (line.size() < 10)
            line.resize(10, ' ');
        line.replace(0, 10, label);
        text = l.join();
        break;
    }
    case 4: { // a count or number field replaced by an extreme, often on a labelled record
        Lines l(text);
        if (l.list.empty())
            break;
        size_t k = pick(l.list.size());
        // Each try goes on only while a random bit is odd, so the search for a labelled line
        // (first column not blank) often stops early and k may stay a random line.
        for (int tries = 0; tries < 32 && (m_rng() & 1); ++tries) {
            const size_t j = pick(l.list.size());
            if (!l.list[j].empty() && l.list[j][0] != ' ') {
                k = j;
                break;
            }
        }
        auto& line = l.list[k];
        // The field is one of the six 11-column fields starting at 0, 11, 22, 33, 44 or 55.
        setField(line, 11 * (pick(6)), kNumbers[pick(kNumbers.size())], 11);
        text = l.join();
        break;
    }
    case 5: { // a record duplicated or dropped
        Lines l(text);
        if (l.list.empty())
            break;
        const size_t k = pick(l.list.size());
        if (m_rng() & 1)
            l.list.insert(l.list.begin() + static_cast<long>(k), l.list[k]);
        else
            l.list.erase(l.list.begin() + static_cast<long>(k));
        text = l.join();
        break;
    }
    case 6: { // two records swapped
        Lines l(text);
        if (l.list.size() < 2)
            break;
        // The two indices may be equal, which leaves the lines as they were.
        std::swap(l.list[pick(l.list.size())], l.list[pick(l.list.size())]);
        text = l.join();
        break;
    }
    case 7: { // records of another seed spliced in
        const std::string& other = pool[pick(pool.size())];
        Lines a(text), b(other);
        if (b.list.empty())
            break;
        const size_t from = pick(b.list.size());
        // Takes 1 to min(30, lines left) consecutive lines starting at from, and inserts them at
        // any position, the end included.
        const size_t n = 1 + pick(std::min<size_t>(30, b.list.size() - from));
        a.list.insert(a.list.begin() + static_cast<long>(pick(a.list.size() + 1)), b.list.begin() + static_cast<long>(from),
                      b.list.begin() + static_cast<long>(from + n));
        text = a.join();
        break;
    }
    case 8: // cut short, maybe without a final line end
        // Any length from zero to the whole text, so the final line end may be lost.
        text.resize(pick(text.size() + 1));
        break;
    case 9: { // other line ends
        std::string out;
        // Every '\n' in the text becomes the same ending, either CRLF or a lone CR.
        const std::string_view end = (m_rng() & 1) ? "\r\n" : "\r";
        for (char c : text) {
            if (c == '\n')
                out += end;
            else
                out += c;
        }
        text = out;
        break;
    }
    case 10: { // a record far past column 80
        Lines l(text);
        if (l.list.empty())
            break;
        auto& line = l.list[pick(l.list.size())];
        // Appends 100-499 copies of one character from the seven in the literal; pick(7) never
        // reaches the literal's closing NUL.
        line.append(100 + pick(400), static_cast<char>("X 1(,.E"[pick(7)]));
        text = l.join();
        break;
    }
    default: { // a digit changed inside a number
        // Probes up to 16 random positions; the first digit found gets a random digit, possibly
        // the same one, and text without digits is left as it is.
        for (int tries = 0; tries < 16 && !text.empty(); ++tries) {
            const size_t at = pick(text.size());
            if (text[at] >= '0' && text[at] <= '9') {
                text[at] = static_cast<char>('0' + pick(10));
                break;
            }
        }
        break;
    }
    }
}

} // namespace caldera::fuzz
