#pragma once

#include <string>
#include <string_view>

namespace caldera {

class CodeDictionary;

// A readable HTML page of an EXFOR entry or TRANS file: per subentry the
// bibliography as a definition list (REACTION strings followed by the
// expansions of their quantity and target), COMMON and DATA as tables with
// headings and units. The page is single-byte text (ISO-8859-1) like the entry.
// Without a dictionary the expansions are left out.
[[nodiscard]] std::string FormatEntryHtml(std::string_view text, std::string_view title, const CodeDictionary* dict);

} // namespace caldera
