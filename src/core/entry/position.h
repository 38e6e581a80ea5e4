#pragma once

#include "entry/analysis.h"

#include <string>

namespace caldera {

class Prompter;

// Where a line stands in the entry's structure.
struct PositionFlags {
    bool inSubent = false;
    bool onUnitRecord = false;   // the SUBENT or ENDSUBENT record
    bool inBib = false;
    bool onBibRecord = false;
    bool onEndbibRecord = false;
    bool inCommon = false;
    bool onNocommon = false;
    bool inData = false;         // also on a NODATA record
};

struct Position {
    std::string text;            // "SUBENTRY 10319002  BIB section", ...
    PositionFlags flags;
    int subentIndex = -1;        // index into the analysis' subentries, -1 outside
};

// Position of line L. With a prompter, every faulty subentry up to the one that
// holds L is reported as an error "ATTENTION! SUBENTRY ...: <problem>".
[[nodiscard]] Position QueryPosition(const std::vector<SubentStructure>& subents, int L, Prompter* warn = nullptr);

} // namespace caldera
