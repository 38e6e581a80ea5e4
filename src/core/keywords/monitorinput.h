#pragma once

#include "keywords/headingcheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class KeywordText;
class Prompter;

// The end of a reaction text as the embedding composers take it: with a comma
// next to last the last two characters go, otherwise a final comma.
[[nodiscard]] std::string TrimReactionEnd(std::string reaction);

// What MONITOR's "New Record" reads from its options and the reaction panel.
struct MonitorFields {
    bool usePointer = false;
    std::string pointer = "1";
    bool useHeading = false;
    std::string heading; // list text
    bool reactionComplete = false; // target, incident particle and process given
    std::string reaction;          // as the panel assembles it
};

// MONITOR "New Record": [pointer] "(" [ "(" heading ")" ] reaction ")" as a new
// line. Refused (nothing added, false): an incomplete reaction ("Reaction
// fields are not determined") or a refused heading. The pointer steps on when
// it is an integer; `pointerMode` goes on when a pointer was written.
bool NewMonitorRecord(KeywordText& text, MonitorFields& f, const HeadingKnown& known, Prompter& prompter,
                      bool& pointerMode);

} // namespace caldera
