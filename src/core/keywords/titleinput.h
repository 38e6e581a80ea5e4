#pragma once

#include <string>
#include <vector>

namespace caldera {

class Prompter;

// One keyword a composer hands to the insertion path.
struct ComposedKeyword {
    std::string keyword;
    std::vector<std::string> lines;
    bool userFormat = false;
    bool noTitle = false;     // TITLE: write the single "No Title" record
    bool authorRules = false; // AUTHOR
};

// What the TITLE composer holds: the "NO TITLE" box and its two frames.
struct TitleInput {
    bool noTitle = false;
    std::vector<std::string> titleLines;
    std::vector<std::string> commentLines;
    bool userFormat = false; // regime of the title frame

    // OK looks at the frame on show only: the title, or with "NO TITLE" the
    // comment; an empty one says "TITLE information is not defined". So a
    // hidden title text cannot carry an empty COMMENT past the check.
    [[nodiscard]] bool okAllowed(Prompter& prompter) const;
    // Either frame holding text counts for "Close without adding?".
    [[nodiscard]] bool hasText() const;
    // TITLE, then with "NO TITLE" the COMMENT with the title frame's regime.
    [[nodiscard]] std::vector<ComposedKeyword> keywords() const;
};

// AUTHOR: OK with an empty frame says "Code isn't defined".
[[nodiscard]] bool AuthorOkAllowed(const std::vector<std::string>& lines, Prompter& prompter);

// The AUTHOR text of an edited block: the opening "(" of the first line and
// the closing ")" of the last removed; a single blank line gives no lines.
[[nodiscard]] std::vector<std::string> AuthorLinesForEdit(std::vector<std::string> lines);

inline constexpr const char* kDefaultCollaboration = "nTOF Collaboration";

} // namespace caldera
