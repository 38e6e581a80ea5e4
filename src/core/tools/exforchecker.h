#pragma once

#include "tools/checkreport.h"

#include <string_view>
#include <vector>

namespace caldera {

class CodeDictionary;
struct LabelMark;

// The checker stand-in: checks the records of an entry or TRANS file (labels and
// their order, counts, numbers, dates, characters, codes against the
// dictionaries, COMMON and DATA tables). Without a dictionary, or for a
// dictionary it does not hold, the code checks are skipped. Never fails: any
// text gives a report. `labels`, when given, receives the label records it read.
[[nodiscard]] CheckReport CheckExforText(std::string_view text, const CodeDictionary* dict,
                                         std::vector<LabelMark>* labels = nullptr);
// The same on records already split (views that must outlive the call).
[[nodiscard]] CheckReport CheckExforRecords(std::vector<std::string_view> records, const CodeDictionary* dict,
                                            std::vector<LabelMark>* labels = nullptr);

} // namespace caldera
