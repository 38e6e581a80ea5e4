#pragma once

#include <string>
#include <string_view>

namespace caldera {

// A word inside a text: 0-based offset and length.
struct WordSpan {
    std::size_t pos = 0;
    std::size_t length = 0;
    [[nodiscard]] bool found() const { return length > 0; }
};

// Letters (ASCII and Latin-1) and digits make words; an apostrophe between two
// letters belongs to the word ("don't"). Everything else separates words, so
// punctuation next to a word is never part of it.
[[nodiscard]] bool IsWordByte(unsigned char c);

// The first word that starts at or after `from` and before `end` (clipped to
// the text); a word is cut at `end`. Not found: length 0.
[[nodiscard]] WordSpan NextWord(std::string_view text, std::size_t from, std::size_t end = std::string_view::npos);

// Words the check passes over: all capitals (codes, acronyms, nuclides) and
// words that contain a digit.
[[nodiscard]] bool IsSkippedWord(std::string_view word);

} // namespace caldera
