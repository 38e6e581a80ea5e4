#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class KeywordText;

// The rules by which the decay, half-life, monitor, detection and level
// composers put pieces of a code string into their text frame.

// A number field: a "." is appended to a non-empty text without one ("12"
// gives "12."). Blanks around are dropped.
[[nodiscard]] std::string NumberText(std::string_view text);
// The same cut after its first ".": "3.5" gives "3.".
[[nodiscard]] std::string IntegerNumberText(std::string_view text);

// Cursor insertion: with one line the piece goes to the end of that line,
// otherwise to the cursor. A piece that follows a field gets one "," in
// front; none after "(", ")", "," or at the start of a line.
void InsertPiece(KeywordText& text, std::string piece);

// Starts a line with a nuclide: "(" + piece in an empty frame; otherwise an
// empty last line becomes "(" and a last line shorter than 7 characters gets
// the piece, else a new line "(" + piece is added.
void StartLineWith(KeywordText& text, const std::string& piece);

// A new last line with the cursor at its end.
void AddLastLine(KeywordText& text, const std::string& line);

// A pointer line: value + "(", the cursor after it. The value steps on by one
// when it is an integer; returns the next value.
[[nodiscard]] std::string AddPointerLine(KeywordText& text, const std::string& value);
[[nodiscard]] std::string NextPointerValue(const std::string& value);

// OK of these composers: a text with more "(" than ")" gets ")" at the end
// of its last line (trailing blanks dropped first). A closed text, free text
// after the codes included, is left as it is.
void CloseOpenParenthesis(std::vector<std::string>& lines);

} // namespace caldera
