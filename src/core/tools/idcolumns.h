#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {


// Whether columns 67-80 of a record hold nothing but what the ordering writes
// there: blanks, or an identification (accession and subentry, a right-justified
// sequence number) with an optional alteration flag in column 80.
[[nodiscard]] bool HoldsOnlyIdentification(std::string_view record);

// The records (1-based) whose columns 67-80 hold other text, which the
// ordering would overwrite.
[[nodiscard]] std::vector<int> RecordsWithTextPastColumn66(const std::vector<std::string_view>& records);

// The refusal of the ordering naming those records.
[[nodiscard]] std::string TextPastColumn66Message(const std::vector<int>& records);

} // namespace caldera
