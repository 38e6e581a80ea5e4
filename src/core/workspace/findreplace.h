#pragma once

#include "workspace/textsearch.h"

#include <string>

namespace caldera {

class Prompter;
class TextDocument;

// What Find, Find again and Replace remember: one search text per working mode
// and one set of options for both.
struct SearchState {
    std::string entryText;
    std::string transText;
    SearchOptions options;

    [[nodiscard]] std::string& textFor(bool transMode) { return transMode ? transText : entryText; }
};

// "Search string " + text + " not found"
[[nodiscard]] std::string NotFoundMessage(const std::string& text);

// "Entire scope": the caret goes to the start of line 1 (searching down) or to
// the end of the last line (searching up).
void MoveToSearchScope(TextDocument& doc, bool backward);

// Searches from the caret and selects the next match (the caret at its end
// searching down, at its start searching up, so the next search goes on past
// it). "Global" wraps once around the text. Without a match: the information
// box, nothing moves. Returns whether a match was selected.
bool FindText(TextDocument& doc, const std::string& text, const SearchOptions& options, Prompter& prompter);

struct ReplaceOutcome {
    int replaced = 0;
    bool cancelled = false;
};

// The replace loop: every match from the caret on is selected and the user is
// asked "Replace " + text + " ?" (Yes replaces, No skips, Cancel stops with the
// selection collapsed to the match's start searching down, its end searching
// up). The loop resumes after the match it handled, so neither a skipped match
// nor a replacement that contains the search text is met again; with "Global"
// it wraps once and stops at the place it started from. When no further match
// exists: information "Search string " + text + " not found". All replacements
// are one undo step.
ReplaceOutcome ReplaceText(TextDocument& doc, const std::string& text, const std::string& replacement,
                           const SearchOptions& options, Prompter& prompter);

} // namespace caldera
