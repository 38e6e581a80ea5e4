#pragma once

#include <string>

namespace caldera {

// The user's documents folder, with a trailing "/": $XDG_DOCUMENTS_DIR, else
// ~/Documents, else the home folder, when they are folders. File dialogs start
// there before the user picked a folder; never in the program's folder, which
// is no place for the user's files.
[[nodiscard]] std::string DocumentsFolder();

} // namespace caldera
