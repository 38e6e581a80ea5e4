/*
 * Rewrites an entry file with every record numbered in columns 67-79 and the N1/N2 counts of the
 * label records recounted. Orderer reads the records in order, sorts each one with a
 * RecordClassifier and keeps it as a pending body, id and alteration flag. Counts known only at a
 * section's end are written back into the record that opened the section, through m_sectionOpen.
 * For that reason the text is only assembled after every record, including a TRANS record added in
 * front and an ENDTRANS record added at the end, has been read.
 */
#include "tools/recordorder.h"

#include "entry/record.h"
#include "entry/recordclass.h"
#include "entry/textdocument.h"

#include <vector>

namespace caldera {

namespace {

// Columns 67-79 of an ordered record: accession (5), subentry (3), sequence (5).
constexpr int kAccessionWidth = 5;
constexpr int kSubentryWidth = 3;
constexpr int kSequenceWidth = 5;
// Sequence numbers wrap so that they always fit the five-column field.
constexpr int kSequenceModulo = 100000;


std::string fixedWidth(std::string_view text, int width)
{
    return LeftJustify(Trim(text), width);
}

// N1 and N2 in columns 12-22 and 23-33 of a 66-column body.
void setCounts(std::string& body, int n1, int n2)
{
    body.replace(kN1First - 1, kFieldWidth, RightJustify(std::to_string(n1), kFieldWidth));
    body.replace(kN2First - 1, kFieldWidth, RightJustify(std::to_string(n2), kFieldWidth));
}

void setN2(std::string& body, int n2)
{
    body.replace(kN2First - 1, kFieldWidth, RightJustify(std::to_string(n2), kFieldWidth));
}

void setDate(std::string& body, std::string_view date)
{
    // The columns from N2 up to the date are blanked first, so leftover text cannot sit in front
    // of the new date.
    body.replace(kN2First - 1, kDateFirst - kN2First, std::string(kDateFirst - kN2First, ' '));
    body.replace(kDateFirst - 1, kDateLast - kDateFirst + 1, LeftJustify(date, kDateLast - kDateFirst + 1));
}

bool allDigits(std::string_view s)
{
    for (char c : s) {
        if (c < '0' || c > '9')
            return false;
    }
    return !s.empty();
}

// Blank dates become today; a two-digit year is taken as 19YY.
void completeDate(std::string& body)
{
    // A blank N2 gets today's stamp. Six digits such as "850312" become "19850312". Any other
    // content is left as it is.
    const std::string_view n2 = FieldText(body, kN2First, kN2Last);
    if (n2.empty())
        setDate(body, TodayStamp());
    else if (n2.size() == 6 && allDigits(n2))
        setDate(body, "19" + std::string(n2));
}

class Orderer {
public:
    Orderer(size_t expected, std::vector<LabelMark>* labels) : m_labels(labels)
    {
        // Room for each input record plus the two records the ordering may add, each record with
        // its newline.
        m_out.reserve(expected * (kRecordWidth + 1) + 2 * (kRecordWidth + 1));
    }

    std::string run(const std::vector<std::string_view>& lines);

private:
    enum class Section { None, Bib, Common, Data };

    // A record held until the end, so that closeSection can still change the counts of its
    // section's opening record.
    struct Pending {
        std::string body; // columns 1-66
        std::string id;   // columns 67-79
        char flag = ' ';
    };

    void emit(std::string body, std::string id, char flag);
    void closeSection();
    void record(std::string_view line);
    // The id is accession, subentry and sequence, for example "12345" + "002" + "    7".
    std::string id(std::string_view seq) const { return m_accession + m_subentry + std::string(seq); }
    std::string nextId()
    {
        // Sequences start at 1 after each ENTRY or SUBENT. After 99999 the next id uses 0.
        const int seq = m_sequence++ % kSequenceModulo;
        return id(RightJustify(std::to_string(seq), kSequenceWidth));
    }

    std::vector<Pending> m_records;
    std::string m_out;
    RecordClassifier m_classifier;
    std::vector<LabelMark>* m_labels;
    // Records added by the ordering read as 0 here, so they are never reported in m_labels.
    int m_line = 0; // record of the input being read, 0 for one the ordering adds
    // The first character of the first ENTRY number, which leads the TRANS id.
    std::string m_area = "0";
    std::string m_accession = std::string(kAccessionWidth, '0');
    std::string m_subentry = std::string(kSubentryWidth, '0');
    int m_sequence = 1;

    Section m_section = Section::None;
    size_t m_sectionOpen = 0;
    int m_sectionRecords = 0;
    int m_sectionKeywords = 0;
    // Records per data row in the DATA section being read, taken from the classifier when the
    // section opens.
    std::int64_t m_perRow = 1;

    bool m_inSubent = false;
    int m_subentRecords = 0;
    int m_subentries = 0;
    int m_entries = 0;
    bool m_endtransSeen = false;
};

void Orderer::emit(std::string body, std::string idText, char flag)
{
    m_records.push_back({std::move(body), std::move(idText), flag});
}

void Orderer::closeSection()
{
    if (m_section == Section::None)
        return;
    // The opening record is still pending, so its counts can be set now that the section has
    // ended.
    std::string& open = m_records[m_sectionOpen].body;
    switch (m_section) {
    case Section::Bib:
        setCounts(open, m_sectionKeywords, m_sectionRecords);
        break;
    case Section::Common:
        setN2(open, m_sectionRecords);
        break;
    case Section::Data: {
        // Two rows' worth of records, the heading and unit rows, are not data rows. With perRow 2
        // and 10 section records, N2 becomes 10/2 - 2 = 3. A negative result is written as 0.
        const std::int64_t rows = m_sectionRecords / m_perRow - 2;
        setN2(open, rows > 0 ? static_cast<int>(rows) : 0);
        break;
    }
    case Section::None:
        break;
    }
    m_section = Section::None;
}

void Orderer::record(std::string_view raw)
{
    std::string expanded;
    std::string_view line = raw;
    if (raw.find('\t') != std::string_view::npos) {
        // Tabs are expanded first, so the columns below are counted as they are displayed.
        expanded = DisplayForm(raw);
        line = expanded;
    }
    std::string body = LeftJustify(line, kTextLast);
    // The flag is kept only when the alteration column holds a recognised flag. Otherwise the id
    // is followed by a blank.
    const char flag = line.size() >= static_cast<size_t>(kAlterationColumn) && IsAlterationFlag(line[kAlterationColumn - 1])
                          ? line[kAlterationColumn - 1]
                          : ' ';
    const RecordClass rc = m_classifier.next(line);
    const Label label = rc.label;
    if (label != Label::None && m_labels && m_line > 0)
        m_labels->push_back({m_line, label});

    // Records inside a subentry, the SUBENT record itself excluded, are what
    // ENDSUBENT counts; section records count themselves out of their section.
    auto countInside = [&] {
        if (m_inSubent)
            ++m_subentRecords;
    };

    if (label == Label::Trans) {
        setDate(body, TodayStamp());
        // The TRANS id is the area character, four zeros, subentry 000 and sequence "    0", which
        // puts it ahead of every entry.
        emit(std::move(body), m_area + std::string(4, '0') + std::string(kSubentryWidth, '0') + RightJustify("0", kSequenceWidth), flag);
        return;
    }
    if (label == Label::EndTrans) {
        closeSection();
        setCounts(body, m_entries, 0);
        emit(std::move(body), "Z999999999999", flag);
        m_endtransSeen = true;
        return;
    }
    if (label == Label::Entry) {
        closeSection();
        m_inSubent = false;
        ++m_entries;
        m_subentries = 0;
        m_accession = fixedWidth(EntryNumberOf(line), kAccessionWidth);
        m_subentry = std::string(kSubentryWidth, '0');
        m_sequence = 1;
        completeDate(body);
        emit(std::move(body), nextId(), flag);
        return;
    }
    if (label == Label::Subent || label == Label::NoSubent) {
        closeSection();
        const std::string_view sub = SubaccessionOf(line);
        // A subaccession longer than three characters carries its accession: "12345002" gives
        // accession "12345" and subentry "002". A shorter one keeps the current accession and is
        // padded with zeros, so "2" becomes "002".
        const size_t split = sub.size() > static_cast<size_t>(kSubentryWidth) ? sub.size() - kSubentryWidth : 0;
        if (split > 0)
            m_accession = fixedWidth(sub.substr(0, split), kAccessionWidth);
        m_subentry = RightJustify(sub.substr(split), kSubentryWidth, '0');
        m_sequence = 1;
        ++m_subentries;
        // Only SUBENT opens a counted subentry. Records after NOSUBENT add nothing to
        // m_subentRecords.
        m_inSubent = label == Label::Subent;
        m_subentRecords = 0;
        completeDate(body);
        emit(std::move(body), nextId(), flag);
        return;
    }
    if (label == Label::EndSubent) {
        closeSection();
        // ENDSUBENT is not part of its own count, since countInside is not called before this.
        setCounts(body, m_subentRecords, 0);
        m_inSubent = false;
        // Subentry end records take sequence 99999, so they follow every record of their subentry.
        emit(std::move(body), id("99999"), flag);
        return;
    }
    if (label == Label::EndEntry) {
        closeSection();
        m_inSubent = false;
        setCounts(body, m_subentries, 0);
        emit(std::move(body), m_accession + "99999999", flag);
        return;
    }
    if (label == Label::EndBib || label == Label::EndCommon || label == Label::EndData) {
        // The end record takes the count of records between the section's opening and end records.
        const int records = m_sectionRecords;
        closeSection();
        setCounts(body, records, 0);
        countInside();
        emit(std::move(body), nextId(), flag);
        return;
    }
    // Inside COMMON and DATA, "DATA" and the like are headings, not labels.
    if (label == Label::Bib || label == Label::Common || label == Label::Data) {
        closeSection();
        countInside();
        m_section = label == Label::Bib ? Section::Bib : label == Label::Common ? Section::Common : Section::Data;
        m_sectionOpen = m_records.size();
        m_sectionRecords = 0;
        m_sectionKeywords = 0;
        m_perRow = m_classifier.perRow();
        emit(std::move(body), nextId(), flag);
        return;
    }
    if (label != Label::None) {
        // NOBIB, NOCOMMON, NODATA. Many library entries write these without counts: a blank count is 0.
        closeSection();
        if (FieldText(body, kN1First, kN1Last).empty())
            body.replace(kN1First - 1, kFieldWidth, RightJustify("0", kFieldWidth));
        if (FieldText(body, kN2First, kN2Last).empty())
            setN2(body, 0);
    } else if (m_section != Section::None) {
        // Only plain records inside a section are counted. Those that start with a keyword also
        // count towards the BIB N1.
        ++m_sectionRecords;
        if (!rc.key.empty())
            ++m_sectionKeywords;
    }
    countInside();
    emit(std::move(body), nextId(), flag);
}

std::string Orderer::run(const std::vector<std::string_view>& lines)
{
    // The area is taken from the first ENTRY record only, even when its number is blank.
    for (const auto line : lines) {
        if (RecordKey(line) == "ENTRY") {
            const std::string_view number = Trim(EntryNumberOf(line));
            if (!number.empty())
                m_area = std::string(1, number.front());
            break;
        }
    }
    size_t first = 0;
    while (first < lines.size() && IsBlank(lines[first]))
        ++first;
    // TRANS is added when the first non-blank record is not TRANS, or when every record is blank.
    if (first >= lines.size() || RecordKey(lines[first]) != "TRANS")
        record(std::string(BareRecord("TRANS", true)));
    for (const auto line : lines) {
        ++m_line;
        record(line);
    }
    // Records added from here on are not input lines and are kept out of the label list.
    m_line = 0;
    // Closes a section left open by text that ends without its end record.
    closeSection();
    if (!m_endtransSeen)
        record(std::string(BareRecord("ENDTRANS", true)));

    for (const auto& r : m_records) {
        m_out += r.body;
        m_out += r.id;
        m_out += r.flag;
        m_out += '\n';
    }
    return std::move(m_out);
}

} // namespace

std::string OrderRecords(std::string_view text, std::vector<LabelMark>* labels)
{
    const auto lines = SplitRecords(text);
    return Orderer(lines.size(), labels).run(lines);
}

} // namespace caldera
