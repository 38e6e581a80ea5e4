#pragma once

#include <string>
#include <string_view>

namespace caldera {

struct CompressOptions {
    bool authorRules = false;       // the label (or keyword) is AUTHOR
    bool spaceInAuthorList = false; // setting "Use space in author list"
};

// Footnote marks an author list loses: punctuation, three single-byte symbols
// and the digits.
[[nodiscard]] bool IsFootnoteChar(char c);

// The whole text (lines joined by line breaks) compressed to one line by the
// EXFOR rules: apostrophes held as backquotes, blank runs collapsed, the AUTHOR
// rules when asked, and a blank after the ")" closing a leading "(".
[[nodiscard]] std::string CompressText(std::string_view text, const CompressOptions& options);

// One line of a keyword text as the record writer normalises it. The opening
// "(" of an author list is added only on the first line, the closing ")" only
// on the last.
[[nodiscard]] std::string NormaliseLine(std::string_view line, bool firstLine, bool lastLine,
                                        const CompressOptions& options);

// The AUTHOR rules' pair cleanup: blanks around "." and "," and doubled "," or
// "." are removed until none of these pairs is left.
[[nodiscard]] std::string SqueezeAuthorPunctuation(std::string_view text);

} // namespace caldera
