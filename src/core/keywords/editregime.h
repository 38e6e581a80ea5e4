#pragma once

#include "keywords/recordwriter.h"

#include <string_view>
#include <vector>

namespace caldera {

// EDIT of a block whose layout "Compress" would change (free text after the
// codes on records of its own, radiations indented under their nuclide) opens
// in "User's Format", so that OK without changes writes the block back as it
// was. `options` holds the pointer request of the composer.
[[nodiscard]] bool EditNeedsUserFormat(std::string_view keyword, const std::vector<std::string>& lines,
                                       const WriterOptions& options);

} // namespace caldera
