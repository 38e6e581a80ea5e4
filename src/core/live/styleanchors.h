#pragma once

#include "entry/recordstyle.h"

#include <functional>
#include <string_view>
#include <vector>

namespace caldera {

// Gives record `line` (1-based) of the text being coloured; the view need only
// stay valid until the next call.
using RecordSource = std::function<std::string_view(int line)>;

// The anchor records of a text (see IsStyleAnchor), kept up to date edit by
// edit, so the colouring state of any record comes from the nearest anchor
// above it and at most a few records between: the editor colours the lines it
// shows without reading the text above them.
class StyleAnchors {
public:
    // Reads every record once (a text just loaded).
    void rebuild(int lineCount, const RecordSource& source);
    // After an edit that began on `line` and added `linesAdded` line ends
    // (negative: removed them). Only the records the edit touched are read.
    void edited(int line, int linesAdded, const RecordSource& source);

    // The state the record on `line` is coloured with.
    [[nodiscard]] RecordStyleState stateAt(int line, const RecordSource& source) const;
    // The first line that stateAt(line) reads, so a caller can fetch the text
    // from there in one piece.
    [[nodiscard]] int firstLineRead(int line) const;

    [[nodiscard]] std::vector<int> anchorLines() const;

private:
    struct Anchor {
        int line = 0;
        RecordStyleState after;
    };
    void examine(int first, int last, const RecordSource& source, std::vector<Anchor>& out) const;
    [[nodiscard]] const Anchor* anchorBefore(int line) const;

    std::vector<Anchor> m_anchors; // by line
};

// Records looked at above a line inside a BIB section: enough for a code string
// cut off at kMaxCodeRecords to close on both ways of counting.
inline constexpr int kStyleLookback = 2 * kMaxCodeRecords + 2;

} // namespace caldera
