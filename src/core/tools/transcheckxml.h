#pragma once

#include "tools/checkreport.h"

#include <string>
#include <string_view>

namespace caldera {

// Writes a check report as the XML result the check-result panel reads in its
// table form: an XML declaration, a comment, then the report element (the
// third top-level node) with one "exception" (error) or "warning" child per
// finding: attributes "msg1" (the message) and "msg2" (the text marked, or
// "null"), a child "exforrefs" (accession and subaccession number) and, for
// findings about a record, a child "position" whose "line" is the record's line
// plus one, as the panel counts.
[[nodiscard]] std::string FormatTransCheckXml(const CheckReport& report, std::string_view text, std::string_view inputName);

} // namespace caldera
