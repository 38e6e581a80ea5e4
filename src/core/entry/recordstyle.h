#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// What a character of a record is, for the editor's colouring. The values are
// the editor's style numbers.
enum class RecordStyle : std::uint8_t {
    Text = 0,      // free text and blanks
    Label,         // system identifiers (ENTRY, SUBENT, BIB, COMMON, DATA...)
    Keyword,       // BIB keywords in columns 1-10
    Pointer,       // column 11 of BIB records and of heading fields
    Flag,          // alteration flag in column 11 of ENTRY/SUBENT or in column 80
    Code,          // a code string in parentheses from column 12
    Number,        // N1, N2 and the other fields of system records; data values
    Heading,       // COMMON/DATA headings
    Unit,          // COMMON/DATA units
    End,           // ENDBIB, ENDCOMMON, ENDDATA, ENDSUBENT, ENDENTRY, ENDTRANS and NOBIB, NOCOMMON, NODATA
    Id,            // record identification, columns 67-79
};
inline constexpr int kRecordStyleCount = 11;

enum class RecordSection : std::uint8_t { Outside, Bib, Common, Data };

// What the records above tell about the next one: the section it is in, how far
// it stands from its COMMON/DATA record, and whether a code string runs on into it.
struct RecordStyleState {
    RecordSection section = RecordSection::Outside;
    std::uint8_t rowRecords = 1;  // records per table row: N1 fields over 6 a record
    std::uint8_t row = 0;         // records since the COMMON/DATA record, saturating
    std::uint8_t depth = 0;       // open parentheses of a code string
    std::uint8_t codeRecords = 0; // records the open code string has run over

    bool operator==(const RecordStyleState&) const = default;
};

// A code string left open for this many records is taken as closed: a missing
// ")" must not colour the rest of a long text, and the state of any record can
// be found from a bounded number of records above it. The author lists of large
// collaborations run over dozens of records and stay code to their ")".
inline constexpr int kMaxCodeRecords = 200;

// A record whose meaning does not depend on what precedes it: a system
// identifier (COMMON and DATA only with an integer N1, since a heading row of a
// table may start with "DATA"). The state after it follows from it alone.
[[nodiscard]] bool IsStyleAnchor(std::string_view record);
[[nodiscard]] RecordStyleState StateAfterAnchor(std::string_view record);

// The state for the record after `record`.
[[nodiscard]] RecordStyleState NextStyleState(const RecordStyleState& before, std::string_view record);

// Writes the style of each character of `record` into out (out.size() >= record.size()).
void StyleRecordInto(std::string_view record, const RecordStyleState& state, std::span<std::uint8_t> out);

// A run of columns (1-based, inclusive) of one style.
struct StyleSpan {
    int first = 0;
    int last = 0;
    RecordStyle style = RecordStyle::Text;
    bool operator==(const StyleSpan&) const = default;
};
// The styles of a record as runs covering every column of it.
[[nodiscard]] std::vector<StyleSpan> RecordStyleSpans(std::string_view record, const RecordStyleState& state);

[[nodiscard]] const char* RecordStyleName(RecordStyle style);

} // namespace caldera
