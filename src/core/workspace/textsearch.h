#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class TextDocument;

// The search options of Find and Replace, rebuilt from the dialog each time.
struct SearchOptions {
    bool backward = false;
    bool matchCase = false;
    bool global = false;     // wrap around the end (start) of the text
    bool wholeWords = false;
    bool replace = false;
    bool replaceAll = false; // replace without asking
};

// A place in the text: 1-based line and column.
struct TextPlace {
    int line = 1;
    int column = 1;
    auto operator<=>(const TextPlace&) const = default;
};

// One occurrence of the search text; it never spans lines.
struct TextMatch {
    int line = 0;
    int column = 0;
    int length = 0;
    [[nodiscard]] TextPlace start() const { return {line, column}; }
    [[nodiscard]] TextPlace end() const { return {line, column + length}; }
};

// Letters, digits and "_": what "Match Whole Words Only" and the word at the
// caret count as word characters.
[[nodiscard]] bool IsWordChar(char c);

// The word the caret stands on (or just after); empty elsewhere.
[[nodiscard]] std::string WordAtCaret(const TextDocument& doc);

// Finds the search text in one pass over a range of the document: forward, the
// first match that starts at `from` or later and ends at `limit` or earlier;
// backward, the last match that ends at `from` or earlier and starts at `limit`
// or later. No wrapping here.
[[nodiscard]] std::optional<TextMatch> FindInRange(const TextDocument& doc, std::string_view text,
                                                   const SearchOptions& options, TextPlace from,
                                                   TextPlace limit);

// The first and one-past-last places of the document.
[[nodiscard]] TextPlace DocumentStart(const TextDocument& doc);
[[nodiscard]] TextPlace DocumentEnd(const TextDocument& doc);

} // namespace caldera
