#pragma once

#include <string>

namespace caldera {

class TextDocument;

// The entries of an entry or TRANS file as one JSON object, for scripts and
// evaluators: identifiers, dates and flags of each entry and subentry; each BIB
// keyword with its items (pointer, code string, free-text lines; REACTION codes
// also split into their subfields); COMMON and DATA with headings, pointers,
// units and values, numbers as JSON numbers and blank fields as null. The
// text is ASCII: other bytes are written as \u00XX (Latin-1).
[[nodiscard]] std::string ExportEntriesJson(const TextDocument& doc);

} // namespace caldera
