#pragma once

#include "keywords/composerregistry.h"

#include <string>
#include <vector>

namespace caldera {

// What the text frame of a composer holds when EDIT opens it: the block's
// text, the regime and the composer's pointer switch.
struct EditFrameStart {
    std::vector<std::string> lines;
    bool userFormat = false;
    bool pointerMode = false;
};

// The frame of an EDIT request. Piece composers open in "User's Format" when
// "Compress" would lay the block out differently. The other frames open in
// "Compress" unless it would change the block's content (re-cased author
// names, a removed character) while "User's Format" gives the block back as
// it stands: then they open in "User's Format" with the block's own text.
// The pointer switch of REACTION, MONITOR and RAD-DET follows the window's
// flag.
[[nodiscard]] EditFrameStart StartEditFrame(const ComposerRequest& request);

// Whether two lists of BIB records carry the same content: the keyword, the
// column-11 pointers and the characters of columns 12-66 apart from blanks
// and record breaks. A re-wrap by "Compress" keeps it.
[[nodiscard]] bool SameBibContent(const std::vector<std::string>& before, const std::vector<std::string>& after);

} // namespace caldera
