#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

struct LabelMark;

// The record-ordering stand-in: returns the text with every record laid out in 80
// columns and numbered in columns 67-79 (accession, subentry, sequence), the N1/N2
// counts of the section records recounted, a TRANS label in front and an ENDTRANS
// record at the end (created when missing), blank ENTRY/SUBENT dates set to today
// and two-digit years completed with "19". Records keep their order. Lines of the
// result end in LF. `labels`, when given, receives the label records it read
// (lines of `text`).
[[nodiscard]] std::string OrderRecords(std::string_view text, std::vector<LabelMark>* labels = nullptr);

} // namespace caldera
