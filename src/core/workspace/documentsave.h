#pragma once

#include "entry/subentstructure.h"

#include <cstddef>
#include <string>

namespace caldera {

class TextDocument;

struct SaveRequest {
    std::string path;
    // The active document is completed (END records) and its tabs expanded
    // first; other documents are written as they are.
    bool fullProcedure = true;
    // Keep the old file as a backup copy (not for a new empty document).
    bool keepBackup = true;
    // Without the full procedure: expand tabs in every line but the last,
    // cutting lines to this length (0: write the text as it is).
    std::size_t expandTabsTo = 0;
};

// Where the backup copy of a saved file goes.
[[nodiscard]] std::string BackupPathOf(const std::string& path);

// The save procedure: completes the END records and expands tabs (full
// procedure), writes the text atomically with the document's line ending,
// marks the document saved and puts the caret back. On failure the file on
// disk and the text are left as they were and error says why.
[[nodiscard]] bool SaveDocument(TextDocument& doc, const SaveRequest& request, const KeywordLookup& isKeyword,
                                std::string& error);

// Caret after a save: line 1 when the line is gone, column 1 when the line
// is now shorter.
void RestoreCaret(TextDocument& doc, int line, int column);

} // namespace caldera
