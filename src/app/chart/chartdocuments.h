#pragma once

#include "entry/subentstructure.h"

#include <functional>
#include <string>
#include <vector>

namespace caldera {

class TextDocument;

// One entry the main-window chart can take curves from: its text and its
// analysed subentries.
struct ChartEntry {
    std::string label;            // "ENTRY " + its number
    std::string name;             // the file, to tell subentries of equal entries apart
    const TextDocument* document = nullptr;
    std::vector<SubentStructure> subents;
};

// The entries offered by "Add Curves to Chart" and the one preselected.
struct ChartEntries {
    std::vector<ChartEntry> entries;
    int active = -1;
};
using ChartEntriesProvider = std::function<ChartEntries()>;

} // namespace caldera
