#pragma once

#include "entry/subentstructure.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class TextDocument;

// What STATUS takes from SUBENT 001: the first author («A.B.Smith+» when more
// follow) and the reference code(s).
struct StatusSources {
    std::string author;
    // One reference (a single REFERENCE record, perhaps with its DOI record):
    // the reference edit shows it. Otherwise the list of references.
    bool single = true;
    std::string reference;
    std::vector<std::string> references;
};

// «(A.B.Smith,C.Jones)» gives «A.B.Smith+», «(W.P.Poenitz)» «W.P.Poenitz»;
// empty without "(".
[[nodiscard]] std::string StatusAuthor(std::string_view authorRecord);
// The text from the first "(" of columns 12-66 to its matching ")": the
// reference code of «(J,NIM,44,292,196610) text (1966)»; empty without "(".
[[nodiscard]] std::string StatusReference(std::string_view referenceRecord);
// Author and references from the first subentry; records of free text (not
// starting with "(") and DOI records name no reference.
[[nodiscard]] StatusSources ReadStatusSources(const TextDocument& doc, const std::vector<SubentStructure>& subents);

// The text after a STATUS code: "Table 2", "Tables 2,3", "Figures 3 and 4";
// empty without a number.
[[nodiscard]] std::string StatusNumberText(bool figures, std::string_view number);

} // namespace caldera
