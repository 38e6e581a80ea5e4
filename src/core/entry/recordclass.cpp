/*
 * Gives each record a Label and a role as a reader goes through the document. LabelOf matches
 * columns 1-10 against the fixed identifier table. RecordClassifier::next carries the current
 * section and the table counters from call to call. next must therefore see every line in document
 * order: a COMMON or DATA record resets the counters, and each later record is counted as heading,
 * unit or value.
 */
#include "entry/recordclass.h"

#include "entry/columns.h"
#include "entry/record.h"

#include <array>

namespace caldera {

namespace {

struct Named {
    std::string_view name;
    Label label;
};

constexpr std::array<Named, 16> kLabels = {{
    {"TRANS", Label::Trans},         {"ENDTRANS", Label::EndTrans},   {"ENTRY", Label::Entry},
    {"ENDENTRY", Label::EndEntry},   {"SUBENT", Label::Subent},       {"NOSUBENT", Label::NoSubent},
    {"ENDSUBENT", Label::EndSubent}, {"BIB", Label::Bib},             {"ENDBIB", Label::EndBib},
    {"NOBIB", Label::NoBib},         {"COMMON", Label::Common},       {"ENDCOMMON", Label::EndCommon},
    {"NOCOMMON", Label::NoCommon},   {"DATA", Label::Data},           {"ENDDATA", Label::EndData},
    {"NODATA", Label::NoData},
}};

} // namespace

Label LabelOf(std::string_view key)
{
    // The length window and first-letter test reject most keys before the table scan: no
    // identifier in the table is shorter than 3 or longer than 9 characters.
    if (key.size() < 3 || key.size() > 9)
        return Label::None;
    switch (key.front()) {
    case 'B': case 'C': case 'D': case 'E': case 'N': case 'S': case 'T':
        break;
    default:
        return Label::None;
    }
    for (const auto& n : kLabels) {
        if (n.name == key)
            return n.label;
    }
    return Label::None;
}

std::string_view LabelName(Label label)
{
    for (const auto& n : kLabels) {
        if (n.label == label)
            return n.name;
    }
    // Label::None, or any label missing from the table, gives an empty name.
    return {};
}

bool IsSectionLabel(Label label)
{
    // This follows the declaration order of Label: Bib and every label declared after it count as
    // section labels.
    return label >= Label::Bib;
}

RecordClass RecordClassifier::next(std::string_view line)
{
    RecordClass c;
    c.key = RecordKey(line);
    Label label = LabelOf(c.key);
    const bool inTable = m_section == RecordSection::Common || m_section == RecordSection::Data;
    // Inside a table, BIB, COMMON or DATA in columns 1-10 is table content, such as a heading, not
    // a new section. The other identifiers still end the table.
    if (inTable && (label == Label::Bib || label == Label::Common || label == Label::Data))
        label = Label::None;
    if (label != Label::None) {
        c.role = RecordRole::Label;
        c.label = label;
        // Every label closes the current section first; only BIB, COMMON and DATA open a new one
        // below.
        m_section = RecordSection::None;
        switch (label) {
        case Label::Bib:
            m_section = RecordSection::Bib;
            [[fallthrough]];
        case Label::EndBib:
        case Label::NoBib:
            c.section = RecordSection::Bib;
            break;
        case Label::Common:
        case Label::Data:
            m_section = label == Label::Common ? RecordSection::Common : RecordSection::Data;
            // The field count comes from the N1 field of the COMMON or DATA record. All counters
            // restart, so the records that follow begin again at the heading part.
            m_fields = ReadCount(line, kN1First, kN1Last);
            m_perRow = RecordsPerRow(m_fields);
            m_records = 0;
            m_inRow = 0;
            m_part = 0;
            c.section = m_section;
            break;
        case Label::EndCommon:
        case Label::NoCommon:
            c.section = RecordSection::Common;
            break;
        case Label::EndData:
        case Label::NoData:
            c.section = RecordSection::Data;
            break;
        default:
            break;
        }
        return c;
    }
    c.section = m_section;
    switch (m_section) {
    case RecordSection::None:
        c.role = RecordRole::Other;
        break;
    case RecordSection::Bib:
        c.role = RecordRole::Text;
        break;
    case RecordSection::Common:
    case RecordSection::Data: {
        // Counted, not divided: this runs for every record of a large table.
        c.recordInRow = m_inRow;
        // With m_perRow = 2, records 1-2 are headings, 3-4 units and all later ones values.
        // recordInRow runs 0, 1, 0, 1, and so on.
        c.role = m_part == 0 ? RecordRole::Heading : m_part == 1 ? RecordRole::Unit : RecordRole::Value;
        ++m_records;
        if (++m_inRow == m_perRow) {
            m_inRow = 0;
            // m_part stops at 2, so every row after the unit row is a value row.
            if (m_part < 2)
                ++m_part;
        }
        break;
    }
    }
    return c;
}

} // namespace caldera
