#pragma once

#include "entry/subentstructure.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class TextDocument;

// An inclusive range of editor lines; first = -1 when there is none.
struct LineRange {
    int first = -1;
    int last = -1;
    [[nodiscard]] bool valid() const { return first >= 1 && last >= first; }
    [[nodiscard]] int count() const { return valid() ? last - first + 1 : 0; }
};

// Index of the first keyword `keyword` in the subentry's table, -1 when absent.
[[nodiscard]] int FindKeywordIndex(const SubentStructure& s, std::string_view keyword);

// The keyword that line L belongs to: the first whose line is at or before L
// and whose successor's line is after it, else the last keyword; -1 when the
// subentry has no keywords.
[[nodiscard]] int KeywordIndexAtLine(const SubentStructure& s, int L);

// Keyword k's block: from its line to the line before the next keyword, or for
// the last keyword to the line before ENDBIB. Without ENDBIB the last block
// takes the continuation records (blank keyword columns) that follow it.
[[nodiscard]] LineRange KeywordBlock(const TextDocument& doc, const SubentStructure& s, int k);

// The block's lines as a composer gets them: columns 12 onward without
// trailing blanks, a record identification at the end cut off. Column 11 goes
// in front when it is not blank; in a block where any record has a pointer it
// goes in front of every line, blank or not, so each line starts with its
// record's column 11 (the record writer's pointer lines).
[[nodiscard]] std::vector<std::string> BlockText(const TextDocument& doc, const LineRange& block);

// Whether column 11 of a record holds a pointer (anything but blank and "(").
[[nodiscard]] bool HasPointer(std::string_view record);

} // namespace caldera
