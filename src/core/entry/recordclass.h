#pragma once

#include "entry/recordcount.h"

#include <cstdint>
#include <string_view>

namespace caldera {

// The identifier of a label record (columns 1-10).
enum class Label : std::uint8_t {
    None,
    Trans,
    EndTrans,
    Entry,
    EndEntry,
    Subent,
    NoSubent,
    EndSubent,
    Bib,
    EndBib,
    NoBib,
    Common,
    EndCommon,
    NoCommon,
    Data,
    EndData,
    NoData,
};

// The section a record lies in.
enum class RecordSection : std::uint8_t { None, Bib, Common, Data };

enum class RecordRole : std::uint8_t {
    Label,   // a label record; `label` says which
    Text,    // inside BIB: a keyword or continuation record
    Heading, // COMMON/DATA heading records
    Unit,    // COMMON/DATA unit records
    Value,   // COMMON/DATA value records
    Other,   // outside any section and not a label
};

struct RecordClass {
    RecordRole role = RecordRole::Other;
    Label label = Label::None;
    // The section the record belongs to; for a label that opens a section, the
    // section it opens.
    RecordSection section = RecordSection::None;
    // Tables: which record of its row (0-based) the record is.
    std::int64_t recordInRow = 0;
    std::string_view key; // columns 1-10, trimmed
};

// The label named by columns 1-10 (trimmed), Label::None for any other text.
[[nodiscard]] Label LabelOf(std::string_view key);
[[nodiscard]] std::string_view LabelName(Label label);
[[nodiscard]] bool IsSectionLabel(Label label); // BIB ... NODATA


// Reads the records of a text in order and says what each one is. Inside a
// COMMON or DATA table "BIB", "COMMON" and "DATA" in columns 1-10 are headings
// (DATA is a common heading), every other identifier is a label and ends the
// table.
class RecordClassifier {
public:
    RecordClass next(std::string_view line);

    [[nodiscard]] RecordSection section() const { return m_section; }
    // N1 of the open COMMON or DATA record, -1 when not given.
    [[nodiscard]] std::int64_t fields() const { return m_fields; }
    [[nodiscard]] std::int64_t perRow() const { return m_perRow; }
    // Records read so far in the open table.
    [[nodiscard]] std::int64_t tableRecords() const { return m_records; }

private:
    RecordSection m_section = RecordSection::None;
    std::int64_t m_fields = -1;
    std::int64_t m_perRow = 1;
    std::int64_t m_records = 0;
    std::int64_t m_inRow = 0;
    int m_part = 0; // 0 headings, 1 units, 2 values
};

// A label record as a reader of the structure saw it: used to compare readers.
struct LabelMark {
    int line = 0; // 1-based record of the text
    Label label = Label::None;
    friend bool operator==(const LabelMark&, const LabelMark&) = default;
};

} // namespace caldera
