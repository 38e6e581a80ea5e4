#pragma once

#include "tools/checkreport.h"

#include <string>
#include <string_view>

namespace caldera {

// Writes a check report in the layout of the NRDC checker's result file, so the
// result panel reads either: six header lines; the first pass (labels and
// counts); the second pass with each entry's findings under an " ENTRY" line,
// every finding a "  ** " (error) or "  ??  WARNING " line, the record (seven
// blanks, columns 1-66, accession and subentry in columns 74-81) and a line of
// "^" under the offending columns (record column c at column c+7); then the
// "Tape statistics". `text` is the checked text, `inputName` the name shown.
[[nodiscard]] std::string FormatCheckReport(const CheckReport& report, std::string_view text, std::string_view inputName);

} // namespace caldera
