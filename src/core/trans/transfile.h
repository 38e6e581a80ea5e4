#pragma once

#include <string>

namespace caldera {

class TextDocument;

// State of the TRANS document: new and never saved, opened or created under
// its name, or grown by "Add Entry".
enum class TransState { New = 0, Named = 1, Added = 2 };

// Name of the "Empty file" TRANS document in the TRANS folder.
[[nodiscard]] std::string EmptyTransPath(const std::string& folder);

// The TRANS save: every line but the last in its display form (tabs expanded,
// at most 256 characters), no END records completed, written atomically with
// the document's line ends; the old file is kept as backup when keepBackup.
// On failure the file and the text stay as they were.
[[nodiscard]] bool SaveTransDocument(TextDocument& doc, const std::string& path, bool keepBackup,
                                     std::string& error);

} // namespace caldera
