/*
 * Checks EXFOR text record by record with one state machine. Each record gets character and
 * record-ID checks, then the RecordClassifier decides whether it is a label. Labels drive State
 * and the N1/N2 count checks in label(); records inside BIB, COMMON and DATA go to bibRecord or
 * tableRecord. Findings reach the CheckReport through CheckSink, which also holds the current
 * accession and subentry, and BibRules and ReactionTableCheck share that sink and are told of each
 * entry, subentry, keyword and heading. A structure error marks the current subentry and entry
 * broken, which skips their count checks.
 */
#include "tools/exforchecker.h"

#include "entry/record.h"
#include "entry/recordclass.h"
#include "entry/textdocument.h"
#include "tools/bibcheck.h"
#include "tools/checkcontext.h"
#include "tools/idcolumns.h"
#include "tools/reactiontablecheck.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

namespace caldera {

namespace {

// Pass numbers stored in each finding; the report writes the structure pass first.
constexpr int kStructurePass = 1;
constexpr int kContentPass = 2;
constexpr int kSubentryWidth = 3;

// Each state names the last structural record accepted; expected() gives the label looked for
// next.
enum class State {
    BeforeTrans,
    AfterTrans,
    AfterEntry,
    AfterSubent,
    InBib,
    AfterBib,
    InCommon,
    AfterCommon,
    InData,
    AfterData,
    AfterSubentEnd,
    AfterEndEntry,
    AfterEndTrans,
};


bool isDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Five characters: a digit or capital letter, then four digits. "A1234" passes, "a1234" and "1234"
// do not.
bool isAccession(std::string_view s)
{
    if (s.size() != 5)
        return false;
    const char area = s.front();
    return ((area >= '0' && area <= '9') || (area >= 'A' && area <= 'Z')) && isDigits(s.substr(1));
}

// Columns of the non-blank text in first..last, or {0, 0}.
std::pair<int, int> textSpan(std::string_view line, int first, int last)
{
    const std::string_view f = Columns(line, first, last);
    size_t b = 0, e = f.size();
    while (b < e && f[b] == ' ')
        ++b;
    while (e > b && f[e - 1] == ' ')
        --e;
    if (b == e)
        return {0, 0};
    return {first + static_cast<int>(b), first + static_cast<int>(e) - 1};
}

class Checker {
public:
    // m_sink is declared before m_bib and m_table, so it is built before they take a reference to
    // it.
    Checker(CheckReport& report, const CodeDictionary* dict, std::vector<LabelMark>* labels)
        : m_report(report), m_sink(report, dict), m_labels(labels), m_bib(m_sink), m_table(m_sink)
    {
    }
    void run(std::vector<std::string_view> records);

private:
    // Reset at each BIB, COMMON or DATA label and filled by the records up to its end label.
    struct Section {
        int line = 0;           // the BIB, COMMON or DATA record
        int records = 0;        // records between it and its end record
        int keywords = 0;       // BIB: keyword records
        std::int64_t fields = 0; // COMMON/DATA: N1
        // Taken from the classifier at the section label and kept at 1 or more before dividing by
        // it.
        std::int64_t perRow = 1; // records per table row
        int headings = 0;
        bool fieldsGiven = false;
    };

    // k is 1-based and must lie in 1..m_lines.size().
    [[nodiscard]] std::string_view line(int k) const { return m_lines[static_cast<size_t>(k - 1)]; }
    [[nodiscard]] std::string expected() const;
    void record(int k);
    void label(int k, std::string_view key);
    bool accepts(std::string_view key) const;
    void structureError(int k, std::string message);
    void countCheck(int k, int first, int last, int expectedCount, std::string_view name);
    void closeSection(bool checked);
    void tableSection(bool data);
    void checkDate(int k);
    void entryRecord(int k);
    void subentRecord(int k, bool noSubent);
    void bibRecord(int k, std::string_view key);
    void flushKeyword();
    void tableRecord(int k, const RecordClass& rc);
    void checkHeading(const PlacedText& heading);
    void checkRecordId(int k, std::string_view key);

    CheckReport& m_report;
    CheckSink m_sink;
    std::vector<LabelMark>* m_labels;
    RecordClassifier m_classifier;
    BibRules m_bib;
    ReactionTableCheck m_table;
    std::vector<std::string_view> m_lines;
    State m_state = State::BeforeTrans;

    Section m_section;
    // Units whose structure went wrong: their counts are not checked.
    bool m_subentBroken = false;
    bool m_entryBroken = false;
    // Every record after SUBENT (section labels, their contents and end records); ENDSUBENT's N1
    // is checked against it.
    int m_subentRecords = 0;
    int m_subentries = 0;
    int m_entries = 0;
    // 0 until the entry's first well-formed subentry, which must then be 001.
    int m_lastSubentry = 0;
    std::string m_entryAccession;
    // Last valid accession of the file; each new ENTRY must be greater as a string, so a repeat is
    // an error too.
    std::string m_lastAccession;
    // Together with an accepted ENDENTRY, decides whether the entry gets an endLine in the report.
    bool m_entryAccepted = false;
    bool m_subentFlagged = false;
    bool m_subentHasData = false;

    // The current BIB keyword and the records its text runs over, read by flushKeyword when the
    // next keyword or the section end arrives.
    std::string m_keyword;
    std::vector<int> m_keywordLines;
};

std::string Checker::expected() const
{
    switch (m_state) {
    case State::BeforeTrans: return "TRANS";
    case State::AfterTrans: return "ENTRY";
    case State::AfterEntry: return "SUBENT";
    case State::AfterSubent: return "BIB";
    case State::InBib: return "ENDBIB";
    case State::AfterBib: return "COMMON";
    case State::InCommon: return "ENDCOMMON";
    case State::AfterCommon: return "ENDSUBENT";
    case State::InData: return "ENDDATA";
    case State::AfterData: return "ENDSUBENT";
    case State::AfterSubentEnd: return "ENDENTRY";
    case State::AfterEndEntry: return "ENTRY";
    case State::AfterEndTrans: return "";
    }
    return "";
}

bool Checker::accepts(std::string_view key) const
{
    switch (m_state) {
    case State::BeforeTrans: return key == "TRANS";
    case State::AfterTrans: return key == "ENTRY";
    // Right after ENTRY only a subentry label may follow.
    case State::AfterEntry: return key == "SUBENT" || key == "NOSUBENT";
    // A bare SUBENT record stands for a deleted subentry in master files.
    case State::AfterSubent:
        return key == "BIB" || key == "NOBIB" || key == "SUBENT" || key == "NOSUBENT" || key == "ENDENTRY";
    case State::InBib: return key == "ENDBIB";
    case State::AfterBib: return key == "COMMON" || key == "NOCOMMON";
    case State::InCommon: return key == "ENDCOMMON";
    // ENDSUBENT is taken straight after COMMON, so a subentry may end without a DATA or NODATA
    // record.
    case State::AfterCommon: return key == "DATA" || key == "NODATA" || key == "ENDSUBENT";
    case State::InData: return key == "ENDDATA";
    case State::AfterData: return key == "ENDSUBENT";
    case State::AfterSubentEnd: return key == "SUBENT" || key == "NOSUBENT" || key == "ENDENTRY";
    case State::AfterEndEntry: return key == "ENTRY" || key == "ENDTRANS";
    case State::AfterEndTrans: return false;
    }
    return false;
}

void Checker::structureError(int k, std::string message)
{
    // Both flags are set so neither the current subentry's nor the entry's counts are checked;
    // SUBENT and ENTRY clear them again.
    m_sink.error(kStructurePass, std::move(message), k);
    m_subentBroken = true;
    m_entryBroken = true;
}

void Checker::countCheck(int k, int first, int last, int expectedCount, std::string_view name)
{
    const std::string_view given = FieldText(line(k), first, last);
    // A blank count field is not checked.
    if (given.empty())
        return;
    int value = -1;
    // A value that does not parse is reported as well; for example N2 "5" where 4 records were
    // counted gives "N2 count should be 4".
    if (ParseInt(given, value) && value == expectedCount)
        return;
    const auto [b, e] = textSpan(line(k), first, last);
    m_sink.error(kStructurePass, std::string(name) + " count should be " + std::to_string(expectedCount), k, b, e);
}

void Checker::closeSection(bool checked)
{
    const bool inSection = m_state == State::InBib || m_state == State::InCommon || m_state == State::InData;
    if (!inSection)
        return;
    // Also runs when an unaccepted label cuts the BIB short, so the last keyword's codes are still
    // checked.
    if (m_state == State::InBib)
        flushKeyword();
    if (checked && !m_subentBroken) {
        const int s = m_section.line;
        if (m_state == State::InBib) {
            countCheck(s, kN1First, kN1Last, m_section.keywords, "N1");
            countCheck(s, kN2First, kN2Last, m_section.records, "N2");
        } else if (m_state == State::InCommon) {
            // An N1 beyond the records that follow leaves the headings unfinished.
            if (m_section.fieldsGiven && m_section.records < m_section.perRow) {
                const auto [b, e] = textSpan(line(s), kN1First, kN1Last);
                m_sink.error(kContentPass, "Number of headings differs from N1", s, b, e);
            }
            countCheck(s, kN2First, kN2Last, m_section.records, "N2");
            tableSection(false);
        } else {
            // N1 is read wide: a row of 2^32 records must not wrap to 0 and be divided by.
            const std::int64_t perRow = std::max<std::int64_t>(m_section.perRow, 1);
            // Example: perRow 2 and 8 records give 4 rows; less the heading and unit rows that is
            // N2 = 2. With 7 records the last row is incomplete.
            if (m_section.records % perRow != 0)
                m_sink.error(kStructurePass, "Incomplete DATA row", s);
            else
                countCheck(s, kN2First, kN2Last,
                           static_cast<int>(std::max<std::int64_t>(0, m_section.records / perRow - 2)), "N2");
            tableSection(true);
        }
    }
}

void Checker::tableSection(bool data)
{
    if (!m_section.fieldsGiven)
        return;
    // m_section.line is 1-based, so as an index it points at the record after the section label:
    // exactly the section's contents.
    const auto first = m_lines.begin() + m_section.line;
    m_table.table(data, m_section.line, m_section.line + 1, {first, first + m_section.records}, m_section.fields);
}

void Checker::checkDate(int k)
{
    const std::string_view date = FieldText(line(k), kN2First, kN2Last);
    if (date.empty())
        return;
    if (!IsValidDate(date)) {
        const auto [b, e] = textSpan(line(k), kN2First, kN2Last);
        m_sink.error(kContentPass, "Illegal date", k, b, e);
    }
}

void Checker::entryRecord(int k)
{
    const std::string_view l = line(k);
    const std::string accession(FieldText(l, kN1First, kN1Last));
    // Padded to five columns so a short accession still fills the accession part of each finding's
    // unit.
    m_entryAccession = LeftJustify(accession, 5);
    m_sink.setUnit(m_entryAccession, "000");
    m_report.entries.push_back({k, m_entryAccession, std::string(FieldText(l, kDateFirst, kDateLast))});
    ++m_entries;
    ++m_report.statistics.entries;
    // An empty or blank flag column makes the entry count as new.
    if (Columns(l, kFlagColumn, kFlagColumn).empty() || Columns(l, kFlagColumn, kFlagColumn) == " ")
        ++m_report.statistics.newEntries;
    m_subentries = 0;
    m_lastSubentry = 0;
    m_entryBroken = false;
    m_bib.entry();
    const auto [b, e] = textSpan(l, kN1First, kN1Last);
    // Bad accessions do not update m_lastAccession, so the next entry is compared with the last
    // valid one.
    if (!isAccession(accession))
        m_sink.error(kStructurePass, "Illegal accession number", k, b, e);
    else if (!m_lastAccession.empty() && accession <= m_lastAccession)
        m_sink.error(kStructurePass, "Invalid #Entry num.: must be increasing", k);
    if (isAccession(accession))
        m_lastAccession = accession;
    checkDate(k);
}

void Checker::subentRecord(int k, bool noSubent)
{
    const std::string_view l = line(k);
    const std::string_view sub = SubaccessionOf(l);
    const auto [b, e] = textSpan(l, kN1First, kN1Last);
    // The last three characters of the subaccession name the subentry; shorter ones use "000".
    const std::string number = sub.size() >= 3 ? std::string(sub.substr(sub.size() - kSubentryWidth)) : "000";
    m_sink.setUnit(m_entryAccession, number);
    ++m_subentries;
    ++m_report.statistics.subentries;
    m_subentRecords = 0;
    m_subentBroken = false;
    m_subentHasData = false;
    // A NOSUBENT record never counts as flagged.
    m_subentFlagged = !noSubent && Columns(l, kFlagColumn, kFlagColumn) != " " && !Columns(l, kFlagColumn, kFlagColumn).empty();
    // Example in entry "12345": "12345001", then "12345002" pass; a second "12345002" is out of
    // sequence and "12346002" differs from the entry.
    if (sub.size() != 8 || !isDigits(sub.substr(5)) || !isAccession(sub.substr(0, 5))) {
        m_sink.error(kStructurePass, "Illegal subaccession number", k, b, e);
    } else if (sub.substr(0, 5) != Trim(m_entryAccession)) {
        m_sink.error(kStructurePass, "Subaccession differs from entry", k, b, e);
    } else {
        const int n = SubentryNumber(sub);
        if (m_lastSubentry == 0 && n != 1)
            m_sink.error(kStructurePass, "First subentry is not 001", k, b, e);
        else if (m_lastSubentry != 0 && n <= m_lastSubentry)
            m_sink.error(kStructurePass, "Subentry out of sequence", k, b, e);
        // Only well-formed numbers from this entry update the sequence.
        m_lastSubentry = n;
        if (!noSubent)
            m_bib.subentry(k, n);
        // Every unflagged SUBENT after 001 is a new data subentry, with or without
        // its DATA section (NODATA and deleted subentries count too).
        if (!noSubent && n != 1 && !m_subentFlagged)
            ++m_report.statistics.newDataSubentries;
    }
    // std::stoi is only called on digit strings, so a malformed number gives 0 rather than a
    // thrown exception.
    m_table.subentry(isDigits(number) ? std::stoi(number) : 0);
    checkDate(k);
}

void Checker::label(int k, std::string_view key)
{
    // The unit records name their own unit in a finding about them.
    if (key == "ENTRY")
        m_sink.setUnit(LeftJustify(FieldText(line(k), kN1First, kN1Last), 5), "000");
    else if ((key == "SUBENT" || key == "NOSUBENT") && SubaccessionOf(line(k)).size() >= kSubentryWidth)
        m_sink.setUnit(m_entryAccession, std::string(SubaccessionOf(line(k)).substr(SubaccessionOf(line(k)).size() - kSubentryWidth)));
    // Even an unaccepted label is acted on below and moves the state, so checking resumes from the
    // label actually found rather than flagging every later record.
    const bool accepted = accepts(key);
    if (!accepted) {
        if (m_state == State::AfterEndTrans)
            structureError(k, "Record found after ENDTRANS");
        else
            structureError(k, "Label invalid or missing: " + LeftJustify(expected(), 10));
        closeSection(false);
    }
    // True only between a SUBENT and its end, where ENDSUBENT has a record count to check.
    const bool inSubent = m_state != State::AfterEntry && m_state != State::AfterSubentEnd
                          && m_state != State::AfterEndEntry && m_state != State::AfterTrans
                          && m_state != State::BeforeTrans && m_state != State::AfterEndTrans;

    if (key == "TRANS") {
        // The report only names a TRANS label that opened the file.
        if (accepted)
            m_report.transLine = k;
        checkDate(k);
        m_state = State::AfterTrans;
    } else if (key == "ENTRY") {
        entryRecord(k);
        m_entryAccepted = accepted;
        m_state = State::AfterEntry;
    } else if (key == "SUBENT" || key == "NOSUBENT") {
        subentRecord(k, key == "NOSUBENT");
        // NOSUBENT has no body, so the state goes straight to the end of a subentry.
        m_state = key == "SUBENT" ? State::AfterSubent : State::AfterSubentEnd;
    } else if (key == "BIB" || key == "COMMON" || key == "DATA") {
        ++m_subentRecords;
        m_section = Section{};
        m_section.line = k;
        if (key != "BIB") {
            // COMMON and DATA take their field count and records per row from the classifier's
            // reading of this label; a count of 0 or less means no N1 was given.
            const std::int64_t n1 = m_classifier.fields();
            m_section.fieldsGiven = n1 > 0;
            m_section.fields = std::max<std::int64_t>(n1, 0);
            m_section.perRow = m_classifier.perRow();
        }
        if (key == "DATA") {
            m_bib.data();
            m_subentHasData = true;
        }
        m_keyword.clear();
        m_keywordLines.clear();
        m_state = key == "BIB" ? State::InBib : key == "COMMON" ? State::InCommon : State::InData;
    } else if (key == "ENDBIB" || key == "ENDCOMMON" || key == "ENDDATA") {
        // An end label closes only its own section; its N1 must equal the records between the
        // section label and it.
        const bool matches = (key == "ENDBIB" && m_state == State::InBib) || (key == "ENDCOMMON" && m_state == State::InCommon)
                             || (key == "ENDDATA" && m_state == State::InData);
        if (matches) {
            closeSection(true);
            if (!m_subentBroken)
                countCheck(k, kN1First, kN1Last, m_section.records, "N1");
        }
        // Section and end labels count toward the subentry's records.
        ++m_subentRecords;
        m_state = key == "ENDBIB" ? State::AfterBib : key == "ENDCOMMON" ? State::AfterCommon : State::AfterData;
    } else if (key == "NOBIB" || key == "NOCOMMON" || key == "NODATA") {
        ++m_subentRecords;
        m_state = key == "NOBIB" ? State::AfterBib : key == "NOCOMMON" ? State::AfterCommon : State::AfterData;
    } else if (key == "ENDSUBENT") {
        m_table.endSubentry();
        if (inSubent && !m_subentBroken)
            countCheck(k, kN1First, kN1Last, m_subentRecords, "N1");
        if (inSubent)
            m_bib.endSubentry();
        m_state = State::AfterSubentEnd;
    } else if (key == "ENDENTRY") {
        m_table.endSubentry();
        m_bib.endEntry();
        // ENDENTRY's N1 is the number of subentry labels, NOSUBENT included.
        if (!m_entryBroken)
            countCheck(k, kN1First, kN1Last, m_subentries, "N1");
        // Set only when both ends were accepted; the report then closes the entry's structure-pass
        // findings at this line.
        if (accepted && m_entryAccepted && !m_report.entries.empty())
            m_report.entries.back().endLine = k;
        m_sink.setUnit(m_entryAccession, "000");
        m_state = State::AfterEndEntry;
    } else if (key == "ENDTRANS") {
        // ENDTRANS's N1 counts every ENTRY record met, accepted or not.
        countCheck(k, kN1First, kN1Last, m_entries, "N1");
        m_state = State::AfterEndTrans;
    }
}

void Checker::bibRecord(int k, std::string_view key)
{
    ++m_section.records;
    ++m_subentRecords;
    if (key.empty()) {
        // SUPPL-INF carries a file's text as it is, blank lines included.
        if (m_keyword != "SUPPL-INF" && TrimRight(Columns(line(k), kKeywordFirst, kTextLast)).empty()) {
            m_sink.error(kContentPass, "Blank record", k);
            return;
        }
        if (m_keyword.empty())
            m_sink.error(kContentPass, "Keyword missing", k, kKeywordFirst, kKeywordLast);
        m_keywordLines.push_back(k);
        return;
    }
    // The previous keyword's codes are checked before its text is replaced.
    flushKeyword();
    ++m_section.keywords;
    m_keyword = std::string(key);
    m_keywordLines.assign(1, k);
    const auto [b, e] = textSpan(line(k), kKeywordFirst, kKeywordLast);
    m_bib.keyword(key, k, b, e);
    // With dictionary 2 loaded it decides; otherwise the built-in keyword list, plus ANG-SEC, is
    // used.
    if (m_sink.has(Dict::Keywords)) {
        if (const CodeInfo* info = m_sink.dictionary()->find(Dict::Keywords, key)) {
            PlacedText t;
            t.append(key, k, b);
            m_sink.reportStatus(*info, t);
        } else {
            m_sink.error(kContentPass, "Keyword not in dictionary 2", k, b, e);
        }
    } else if (!IsBibKeyword(key) && key != "ANG-SEC") {
        m_sink.error(kContentPass, "Unknown keyword", k, b, e);
    }
}

// Codes start with "(" in column 12 of a keyword's record and may run on into
// its continuation records until the parentheses balance.
void Checker::flushKeyword()
{
    // A continuation before any keyword leaves m_keyword empty, so its records are never parsed
    // for codes.
    if (m_keyword.empty() || m_keywordLines.empty())
        return;
    const size_t n = m_keywordLines.size();
    // One pass over the keyword's text pairs every parenthesis, so a run of
    // records that never close costs no more than one that does.
    struct Close {
        size_t record = 0;
        int column = 0;
    };
    std::vector<std::optional<Close>> closeOf(n); // of the "(" in column 12 of each record
    std::vector<std::pair<size_t, int>> open;      // record and column of each open "("
    for (size_t r = 0; r < n; ++r) {
        const std::string_view text = Columns(line(m_keywordLines[r]), kTextFirst, kTextLast);
        for (size_t j = 0; j < text.size(); ++j) {
            const int col = kTextFirst + static_cast<int>(j);
            if (text[j] == '(') {
                open.emplace_back(r, col);
            } else if (text[j] == ')' && !open.empty()) {
                // Only the ")" that closes a "(" standing at the text's first column is kept.
                // Example: "(A,(B)" then "C)" pairs the inner parentheses on record 1 and closes
                // the code on record 2.
                if (open.back().second == kTextFirst)
                    closeOf[open.back().first] = Close{r, col};
                open.pop_back();
            }
        }
    }
    for (size_t i = 0; i < n; ++i) {
        const int k = m_keywordLines[i];
        if (Columns(line(k), kTextFirst, kTextFirst) != "(")
            continue;
        // Only this record is reported; the loop goes on to the keyword's next record.
        if (!closeOf[i]) {
            m_sink.error(kContentPass, "Unbalanced parentheses", k, kTextFirst, kTextFirst);
            continue;
        }
        const Close end = *closeOf[i];
        PlacedText code;
        for (size_t r = i; r <= end.record; ++r) {
            // The opening and closing parentheses are left out. Each character keeps its own
            // record and column so findings inside the code point at the right place.
            const int from = r == i ? kTextFirst + 1 : kTextFirst;
            const int to = r == end.record ? end.column - 1 : kTextLast;
            const std::string_view text = Columns(line(m_keywordLines[r]), from, to);
            for (size_t j = 0; j < text.size(); ++j)
                code.append(text.substr(j, 1), m_keywordLines[r], from + static_cast<int>(j));
        }
        // REACTION codes go to the table check together with the pointer column; other keywords go
        // to the generic code check.
        if (m_keyword == "REACTION")
            m_table.reaction(code, Columns(line(k), kPointerTextFirst, kPointerTextFirst));
        else
            CheckKeywordCode(m_sink, m_keyword, code);
        if (m_keyword == "ASSUMED")
            m_table.assumed(SplitTopLevel(code).front());
        // Together with the loop's ++i, this skips the records the code ran over so they are not
        // scanned again for "(".
        i = end.record;
    }
    // Cleared so a second call for the same keyword checks nothing twice.
    m_keywordLines.clear();
}

void Checker::checkHeading(const PlacedText& heading)
{
    // Without dictionary 24 headings are not checked at all.
    if (!m_sink.has(Dict::Headings))
        return;
    if (const CodeInfo* info = FindHeading(*m_sink.dictionary(), heading.text))
        m_sink.reportStatus(*info, heading);
    else
        m_sink.at(Severity::Error, "Heading not in dictionary 24", heading);
}

void Checker::tableRecord(int k, const RecordClass& rc)
{
    ++m_section.records;
    ++m_subentRecords;
    const std::string_view l = line(k);
    const std::int64_t perRow = m_section.perRow;
    // 0 for heading records, 1 for unit records, 2 for data.
    const int part = rc.role == RecordRole::Heading ? 0 : rc.role == RecordRole::Unit ? 1 : 2;
    const std::int64_t within = rc.recordInRow;
    for (int f = 1; f <= kFieldsPerRecord; ++f) {
        // Fields are numbered across the records of one row: in the row's second record
        // (recordInRow 1), field f is number kFieldsPerRecord + f.
        const std::int64_t field = within * kFieldsPerRecord + f;
        const int first = DataFieldFirstColumn(f);
        const int last = first + kFieldWidth - 1;
        const auto [b, e] = textSpan(l, first, last);
        // Only applies when N1 was given; past N1 every field must be blank.
        const bool beyond = m_section.fieldsGiven && field > m_section.fields;
        if (b == 0)
            continue;
        if (beyond) {
            m_sink.error(kContentPass, "Field beyond N1 not blank", k, b, e);
            continue;
        }
        PlacedText t;
        t.append(Columns(l, b, e), k, b);
        if (part == 0) {
            // Column 11 of a heading field is a pointer.
            const auto [hb, he] = textSpan(l, first, last - 1);
            t = PlacedText{};
            if (hb > 0)
                t.append(Columns(l, hb, he), k, hb);
            ++m_section.headings;
            checkHeading(t);
            m_bib.heading(t.text);
        } else if (part == 1) {
            m_sink.checkCode(Dict::Units, t);
        } else if (!IsExforNumber(t.text)) {
            m_sink.error(kContentPass, "Illegal numeric field", k, b, e);
        }
    }
    // Checked once, at the row's last heading record, against the N1 of the section label.
    if (part == 0 && within == perRow - 1 && m_section.fieldsGiven && m_section.headings != m_section.fields) {
        const auto [b, e] = textSpan(line(m_section.line), kN1First, kN1Last);
        m_sink.error(kContentPass, "Number of headings differs from N1", m_section.line, b, e);
    }
}

// Columns 67-79 of an entry's records, when written, identify the record: its
// accession number, then subentry and sequence numbers. Other text there is
// text run past column 66.
void Checker::checkRecordId(int k, std::string_view key)
{
    const std::string_view id = Columns(line(k), kIdFirst, kIdLast);
    if (IsBlank(id))
        return;
    const bool entryLabel = key == "ENTRY";
    // Outside an entry (before the first ENTRY, between entries, after ENDTRANS) only ENTRY
    // records are checked.
    const bool inEntry = m_state != State::BeforeTrans && m_state != State::AfterTrans
                         && m_state != State::AfterEndEntry && m_state != State::AfterEndTrans;
    if (!entryLabel && !inEntry)
        return;
    // An ENTRY record is compared with its own accession, because this check runs before label()
    // stores it.
    const std::string accession = entryLabel ? LeftJustify(FieldText(line(k), kN1First, kN1Last), 5) : m_entryAccession;
    const std::string_view numbers = id.substr(std::min<size_t>(5, id.size()));
    // After the accession, only digits and blanks may follow.
    const bool numeric = std::all_of(numbers.begin(), numbers.end(), [](char c) { return c == ' ' || (c >= '0' && c <= '9'); });
    if (id.substr(0, std::min<size_t>(5, id.size())) == accession && numeric)
        return;
    const auto [b, e] = textSpan(line(k), kIdFirst, kIdLast);
    m_sink.error(kContentPass, "Invalid record ID", k, b, e);
}

void Checker::record(int k)
{
    CheckRecordCharacters(m_sink, line(k), k);
    const std::string_view l = line(k);
    const std::string_view key = RecordKey(l);
    checkRecordId(k, key);
    // Every record is passed to the classifier in file order, labels and contents alike.
    const RecordClass rc = m_classifier.next(l);
    if (rc.role == RecordRole::Label) {
        if (m_labels)
            m_labels->push_back({k, rc.label});
        label(k, key);
        return;
    }
    switch (m_state) {
    case State::InBib:
        bibRecord(k, key);
        return;
    case State::InCommon:
    case State::InData:
        tableRecord(k, rc);
        return;
    default:
        break;
    }
    // A stray record inside a subentry still counts toward its N1.
    if (m_state != State::AfterEntry && m_state != State::AfterSubentEnd && m_state != State::AfterEndEntry)
        ++m_subentRecords;
    if (m_state == State::AfterEndTrans)
        structureError(k, "Record found after ENDTRANS");
    else
        structureError(k, "Label invalid or missing: " + LeftJustify(expected(), 10));
}

void Checker::run(std::vector<std::string_view> records)
{
    m_lines = std::move(records);
    // The statistic counts all records, whatever their findings.
    m_report.statistics.records = static_cast<int>(m_lines.size());
    for (int k = 1; k <= static_cast<int>(m_lines.size()); ++k)
        record(k);
    // A file that ends inside a BIB still has its last keyword's codes checked; section counts are
    // not checked.
    if (m_state == State::InBib)
        flushKeyword();
    if (m_state != State::AfterEndTrans)
        m_sink.error(kStructurePass, "End-of-file found while looking for:    " + LeftJustify(expected(), 10), 0);
}

} // namespace

// Labels is optional; when given, one mark is appended for each label record.
CheckReport CheckExforText(std::string_view text, const CodeDictionary* dict, std::vector<LabelMark>* labels)
{
    CheckReport report;
    Checker(report, dict, labels).run(SplitRecords(text));
    return report;
}

CheckReport CheckExforRecords(std::vector<std::string_view> records, const CodeDictionary* dict,
                              std::vector<LabelMark>* labels)
{
    CheckReport report;
    Checker(report, dict, labels).run(std::move(records));
    return report;
}

} // namespace caldera
