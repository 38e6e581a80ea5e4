#pragma once

#include "entry/analysis.h"

namespace caldera {

class TextDocument;

// Adds the END records an entry lacks (ENDENTRY, ENDSUBENT, ENDDATA, ENDBIB with
// NOCOMMON) and drops blank records before the end, as one undo step. The
// analysis must be of the document as it is; analyse again afterwards.
// Returns whether the text changed.
bool CompleteEndRecords(TextDocument& doc, const EntryAnalysis& analysis);

} // namespace caldera
