#pragma once

#include "entry/subentstructure.h"

namespace caldera {

class Prompter;
class TextDocument;

// What an entry command works on: the active document, the questions it may
// ask and the keyword lookup the structure analysis uses.
struct EntryContext {
    TextDocument& doc;
    Prompter& prompter;
    KeywordLookup isKeyword = BibKeywordLookup();
};

// State the main window keeps between keyword commands.
struct KeywordSession {
    // Set by EDIT from column 11 of the edited block and by the REACTION
    // composers; read by the pointer switches of REACTION, MONITOR, RAD-DET.
    bool pointerMode = false;
    // Setting "Use space in author list", handed to the record writer.
    bool spaceInAuthorList = false;
};

} // namespace caldera
