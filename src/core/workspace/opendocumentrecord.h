#pragma once

#include <cstdint>
#include <string>

namespace caldera {

// State of an open ENTRY document.
enum class DocState : std::uint8_t {
    New = 0,     // "Empty file" that the user has not named yet
    Named = 1,   // opened, restored, reopened or saved under a name
    Created = 2, // written by an entry creator
};

// One open ENTRY document: its full path and state.
struct OpenDocumentRecord {
    std::string fileName;
    DocState state = DocState::Named;
};

} // namespace caldera
