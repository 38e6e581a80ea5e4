/*
 * Scans an ENTRY or TRANS document line by line into structure records: for each subentry, the
 * line numbers of its labels, its BIB keywords, its REACTION and STATUS texts, and its DATA column
 * and row counts. AnalyseEntry and AnalyseTrans feed every line, in order, through one
 * RecordClassifier and one SubentScanner. The scanner's state (current subentry, section flags,
 * closed-subentry count) carries from one line to the next. EditTouchesStructure later compares
 * one edited line against a finished analysis to tell whether that analysis read the line.
 */
#include "entry/analysis.h"

#include "entry/record.h"
#include "entry/recordclass.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

int SubentStructure::subentryNumber() const
{
    return SubentryNumber(subaccession);
}

// Returns the line of the first keyword entry with that name, or -1.
int SubentStructure::findKeyword(std::string_view keyword) const
{
    for (const auto& k : keywords) {
        if (k.keyword == keyword)
            return k.line;
    }
    return -1;
}

std::string SubentProblem(const SubentStructure& s)
{
    // Only the first problem is reported, checked in the order ENDSUBENT, BIB, ENDBIB. A NOSUBENT
    // skips the BIB checks, and a subentry marked deleted reports nothing.
    if (s.deleted)
        return {};
    if (s.endsubentLine < 0)
        return "SUBENT is missed. ";
    if (!s.noSubent && s.bibLine < 0)
        return "BIB title is missed. ";
    if (!s.noSubent && s.endbibLine < 0)
        return "BIBEND is missed. ";
    return {};
}

KeywordLookup BibKeywordLookup()
{
    return [](std::string_view k) { return IsBibKeyword(k); };
}

namespace {

// Continuation text of REACTION and STATUS: columns 11-66, trimmed.
std::string_view pointerText(std::string_view line)
{
    return Trim(Columns(line, kPointerTextFirst, kTextLast));
}

// The subentry part of the scan, shared by ENTRY and TRANS documents.
class SubentScanner {
public:
    SubentScanner(const TextDocument& doc, const KeywordLookup& isKeyword) : m_doc(doc), m_isKeyword(isKeyword) {}

    // Handles line L of class rc; returns the new subentry when the line opened one.
    SubentStructure* scan(int L, std::string_view line, std::string_view head, const RecordClass& rc, std::vector<SubentStructure>& into);
    void reset()
    {
        m_cur = nullptr;
        m_inSub = false;
        clearSections();
    }
    void resetClosed() { m_closed = 0; }
    // Called on every SUBENT, NOSUBENT, ENTRY, ENDENTRY and ENDTRANS record.
    void closeBareSubent(int L)
    {
        if (m_cur && !m_cur->noSubent && m_cur->endsubentLine < 0 && m_cur->subentLine == L - 1) {
            m_cur->deleted = true;
            m_cur->endsubentLine = m_cur->subentLine;
            ++m_closed;
        }
    }
    [[nodiscard]] SubentStructure* current() const { return m_cur; }
    // Whether the last record scanned lies in the BIB section of a subentry.
    [[nodiscard]] bool inBib() const { return m_inSub && m_inBib; }
    // Set by each COMMON record, so the last COMMON scanned decides it.
    bool commonIsEmpty = false;

private:
    void clearSections()
    {
        m_inBib = false;
        m_inReaction = m_inStatus = false;
        m_unitsRead = false;
    }
    void readFields(std::string_view line, const RecordClass& rc, std::vector<std::string>& slots, bool isHeading);
    void outsideBib(int L, std::string_view line, const RecordClass& rc);

    const TextDocument& m_doc;
    const KeywordLookup& m_isKeyword;
    SubentStructure* m_cur = nullptr;
    int m_closed = 0;
    bool m_inSub = false, m_inBib = false, m_unitsRead = false;
    bool m_inReaction = false, m_inStatus = false;
    int m_records = 0;
};

SubentStructure* SubentScanner::scan(int L, std::string_view line, std::string_view head, const RecordClass& rc,
                             std::vector<SubentStructure>& into)
{
    const Label label = rc.role == RecordRole::Label ? rc.label : Label::None;
    const bool opensSubent = label == Label::Subent || label == Label::NoSubent;
    if (opensSubent || label == Label::EndEntry)
        closeBareSubent(L);
    if (opensSubent) {
        // closeBareSubent has already run against the previous subentry; from here on m_cur refers
        // to the new last element.
        SubentStructure& s = into.emplace_back();
        m_cur = &s;
        m_inSub = true;
        clearSections();
        s.subentLine = L;
        s.noSubent = label == Label::NoSubent;
        // ordinal is one more than the number of subentries closed so far. Example: after a SUBENT
        // and its ENDSUBENT m_closed is 1, so the next SUBENT gets ordinal 2. A NOSUBENT closes at
        // once and so counts toward the next ordinal.
        s.ordinal = 1 + m_closed;
        if (s.noSubent) {
            s.endsubentLine = L;
            ++m_closed;
        }
        if (line.size() > static_cast<size_t>(kFlagColumn))
            s.subaccession = std::string(FieldText(line, kN1First, kN1Last));
        return &s;
    }
    // Records before any subentry, after a NOSUBENT, or (below) after an ENDSUBENT belong to no
    // subentry and are ignored until the next SUBENT.
    if (!m_cur || m_cur->noSubent)
        return nullptr;
    SubentStructure& s = *m_cur;
    if (label == Label::EndSubent) {
        clearSections();
        m_inSub = false;
        s.endsubentLine = L;
        ++m_closed;
        return nullptr;
    }
    if (!m_inSub)
        return nullptr;

    if (label == Label::Bib) {
        clearSections();
        m_inBib = true;
        s.bibLine = L;
        // A new BIB drops the REACTION and STATUS texts gathered so far for this subentry.
        s.reactionText.clear();
        s.statusText.clear();
        return nullptr;
    }
    if (label == Label::EndBib) {
        clearSections();
        s.endbibLine = L;
        return nullptr;
    }
    if (label == Label::NoBib) {
        clearSections();
        s.bibLine = s.endbibLine = L;
        return nullptr;
    }

    if (m_inBib && rc.role == RecordRole::Text) {
        // Only lines with a head add keywords, at most kMaxSubentKeywords per subentry and only
        // those the lookup accepts; with no lookup, none are listed.
        if (!head.empty() && s.keywords.size() < static_cast<size_t>(kMaxSubentKeywords)) {
            const std::string_view kw = HeadKeyword(head);
            if (m_isKeyword && m_isKeyword(kw))
                s.keywords.push_back({std::string(kw), L});
        }
        const std::string_view key = rc.key;
        // Each text is the keyword line's columns plus those of every following line without a
        // key, joined by spaces; any key ends the run. The two checks are separate, so a STATUS
        // line both ends a REACTION run and starts its own.
        if (key == "REACTION") {
            s.reactionText = std::string(pointerText(line));
            m_inReaction = true;
        } else if (m_inReaction) {
            if (!key.empty())
                m_inReaction = false;
            else
                (s.reactionText += ' ') += pointerText(line);
        }
        if (key == "STATUS") {
            s.statusText = std::string(pointerText(line));
            m_inStatus = true;
        } else if (m_inStatus) {
            if (!key.empty())
                m_inStatus = false;
            else
                (s.statusText += ' ') += pointerText(line);
        }
        return nullptr;
    }
    // Any non-text record in the BIB section ends it, not only ENDBIB.
    if (m_inBib)
        clearSections(); // a label ends the BIB section
    outsideBib(L, line, rc);
    return nullptr;
}

// Fields of one heading or unit record of a DATA table, up to the column count.
void SubentScanner::readFields(std::string_view line, const RecordClass& rc, std::vector<std::string>& slots,
                               bool isHeading)
{
    SubentStructure& s = *m_cur;
    // The fallback counts consecutive filled fields of the first heading record, so it finds at
    // most kFieldsPerRecord columns. recordsPerRow is the number of records those fields fill; for
    // example, kFieldsPerRecord + 1 fields give 2.
    if (isHeading && rc.recordInRow == 0 && s.columnCount == 0 && !IsBlank(line)) {
        // No column count on the DATA record: count the filled fields of the first heading record.
        int n = 0;
        while (n < kFieldsPerRecord && !IsBlank(RecordField(line, n + 1)))
            ++n;
        s.columnCount = n;
        s.recordsPerRow = n == 0 ? 1 : (n - 1) / kFieldsPerRecord + 1;
    }
    const std::int64_t firstField = rc.recordInRow * kFieldsPerRecord;
    // Record r of a row holds columns r*kFieldsPerRecord+1 onward. Only columns up to columnCount
    // are kept, and slots stop growing at kMaxDataColumns.
    for (int k = 1; k <= kFieldsPerRecord && firstField + k <= s.columnCount; ++k) {
        if (slots.size() < static_cast<size_t>(kMaxDataColumns))
            slots.emplace_back(Trim(RecordField(line, k)));
    }
}

void SubentScanner::outsideBib(int L, std::string_view line, const RecordClass& rc)
{
    SubentStructure& s = *m_cur;
    if (rc.role != RecordRole::Label) {
        // COMMON tables are read by the features that use them.
        if (rc.section != RecordSection::Data)
            return;
        if (rc.role == RecordRole::Heading) {
            readFields(line, rc, s.headings, true);
        } else if (rc.role == RecordRole::Unit) {
            readFields(line, rc, s.units, false);
            // The last unit record of a row ends the headings: the next line is taken as the first
            // data row, and value records are counted from zero.
            if (rc.recordInRow + 1 == s.recordsPerRow) {
                m_unitsRead = true;
                s.firstDataRowLine = L + 1;
                m_records = 0;
            }
        } else if (rc.role == RecordRole::Value) {
            ++m_records;
        }
        return;
    }
    switch (rc.label) {
    case Label::EndData:
        // Only whole rows count, rounded down: 10 value records at 2 per row give 5. Without a
        // completed unit row, dataRowCount keeps its earlier value.
        if (m_unitsRead)
            s.dataRowCount = m_records / std::max(s.recordsPerRow, 1);
        s.enddataLine = L;
        m_unitsRead = false;
        break;
    case Label::Common:
        s.hasCommon = true;
        s.commonLine = L;
        // A COMMON record shorter than 13 characters gives a field count of 0.
        s.commonFieldCount = line.size() < 13 ? 0 : FieldInt(line, kN1First, kN1Last);
        // This reads the line after COMMON, which is why readByAnalysis counts that line as read.
        commonIsEmpty = RecordHead(m_doc.line(L + 1)) == "ENDCOMMON";
        m_unitsRead = false;
        break;
    case Label::NoCommon:
        s.commonLine = s.endcommonLine = L;
        m_unitsRead = false;
        break;
    case Label::EndCommon:
        s.endcommonLine = L;
        break;
    case Label::Data: {
        s.hasData = true;
        s.dataLine = L;
        const std::int64_t n = ReadCount(line, kN1First, kN1Last);
        // Counts outside 0 to 127 become 0, so readFields takes the count from the first heading
        // record instead.
        s.columnCount = n >= 0 && n <= 127 ? static_cast<int>(n) : 0;
        s.recordsPerRow = s.columnCount == 0 ? 1 : (s.columnCount - 1) / kFieldsPerRecord + 1;
        m_unitsRead = false;
        break;
    }
    case Label::NoData:
        s.hasData = false;
        s.dataLine = s.enddataLine = L;
        break;
    default:
        break;
    }
}

} // namespace

EntryAnalysis AnalyseEntry(const TextDocument& doc, const KeywordLookup& isKeyword)
{
    EntryAnalysis a;
    a.lineCount = doc.lineCount();
    SubentScanner scanner(doc, isKeyword);
    RecordClassifier classifier;
    const int n = a.lineCount;
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const std::string_view head = RecordHead(line);
        const RecordClass rc = classifier.next(line);
        // Only the first ENTRY record sets entryLine and entryNumber; every line still goes to the
        // scanner.
        if (a.entryLine < 0 && rc.label == Label::Entry) {
            a.entryLine = L;
            a.entryNumber = std::string(EntryNumberOf(line));
        }
        scanner.scan(L, line, head, rc, a.subents);
    }
    a.commonIsEmpty = scanner.commonIsEmpty;
    return a;
}

TransAnalysis AnalyseTrans(const TextDocument& doc, const KeywordLookup& isKeyword)
{
    TransAnalysis a;
    a.lineCount = doc.lineCount();
    SubentScanner scanner(doc, isKeyword);
    RecordClassifier classifier;
    TransEntry* entry = nullptr;
    const int n = a.lineCount;
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const std::string_view head = RecordHead(line);
        const RecordClass rc = classifier.next(line);
        const Label label = rc.label;
        // Only the first TRANS record is taken, and it skips the scanner; a later one is scanned
        // like any other line.
        if (label == Label::Trans && a.transLine < 0) {
            a.transLine = L;
            a.transIdentifier = std::string(FieldText(line, kN1First, kN1Last));
            a.transN2 = std::string(FieldText(line, 24, 34));
            continue;
        }
        if (label == Label::EndTrans || label == Label::Entry || label == Label::EndEntry)
            scanner.closeBareSubent(L);
        if (label == Label::EndTrans) {
            a.endtransLine = L;
            continue;
        }
        if (label == Label::Entry) {
            entry = &a.entries.emplace_back();
            entry->entryLine = L;
            if (line.size() > static_cast<size_t>(kFlagColumn + 1))
                entry->entryNumber = std::string(FieldText(line, kN1First, kN1Last));
            if (head.size() == static_cast<size_t>(kHeadLast))
                entry->flag = std::string(head.substr(kFlagColumn - 1));
            if (line.size() > 24)
                entry->date = std::string(FieldText(line, 24, 34));
            // Ordinals count within each entry of the file.
            scanner.reset();
            scanner.resetClosed();
            continue;
        }
        if (label == Label::EndEntry) {
            if (entry)
                entry->endentryLine = L;
            // ENDENTRY resets the scanner but not the closed count; the next ENTRY clears that
            // too. Subentries before any ENTRY go to looseSubents.
            scanner.reset();
            continue;
        }
        const bool inBib = scanner.inBib();
        scanner.scan(L, line, head, rc, entry ? entry->subents : a.looseSubents);
        // A line feeds the author or reference only when the scanner was in BIB both before and
        // after it, that is, a BIB text record that did not end the section.
        if (entry && inBib && scanner.inBib()) {
            const std::string_view key = RecordKey(line);
            // Only the first AUTHOR line of each entry is used: "(A.SMITH,B.JONES)" loses its
            // opening parenthesis and is cut at the first comma, giving "A.SMITH".
            if (key == "AUTHOR" && entry->firstAuthor.empty()) {
                std::string_view t = FieldText(line, kTextFirst, kTextLast);
                if (!t.empty() && t.front() == '(')
                    t.remove_prefix(1);
                // "(G.R.HENNIG)" holds one name: it ends at the parenthesis.
                entry->firstAuthor = std::string(Trim(t.substr(0, t.find_first_of(",)"))));
            } else if (key == "REFERENCE" && entry->firstReference.empty()) {
                std::string_view t = FieldText(line, kTextFirst, kTextLast);
                if (!t.empty() && t.front() == '(')
                    t.remove_prefix(1);
                // The reference keeps everything up to the first ')', or the rest of the field
                // when there is none.
                entry->firstReference = std::string(t.substr(0, t.find(')')));
            }
        }
    }
    return a;
}

namespace {

enum class Read { No, Yes, SameKeyword };

// Whether the analysis of subentry s read line `line`, which now starts with
// the keyword `keyword` (empty when none).
Read readByAnalysis(const SubentStructure& s, int line, std::string_view keyword)
{
    // Every label line the analysis recorded counts as read. After DATA, lines count up to the
    // first data row, or all of them when no unit row was completed.
    if (line == s.subentLine || line == s.endsubentLine || line == s.bibLine || line == s.endbibLine
        || line == s.commonLine || line == s.endcommonLine || line == s.dataLine || line == s.enddataLine)
        return Read::Yes;
    // The record after COMMON says whether the table is empty.
    if (s.hasCommon && line == s.commonLine + 1)
        return Read::Yes;
    // DATA headings and units.
    if (s.hasData && line > s.dataLine && (s.firstDataRowLine <= 0 || line < s.firstDataRowLine))
        return Read::Yes;
    for (size_t k = 0; k < s.keywords.size(); ++k) {
        const SubentKeyword& kw = s.keywords[k];
        const bool runsOn = kw.keyword == "REACTION" || kw.keyword == "STATUS";
        // A keyword line counts as read unless the new text starts with the same keyword, which
        // leaves the keyword list as it was. REACTION and STATUS lines always count, because their
        // text was stored.
        if (line == kw.line)
            return runsOn || kw.keyword != keyword ? Read::Yes : Read::SameKeyword;
        // REACTION and STATUS texts run on to the next keyword.
        if (runsOn && line > kw.line) {
            // The run ends at the next listed keyword, or at ENDBIB for the last one; with no
            // ENDBIB (-1), every later line counts.
            const int next = k + 1 < s.keywords.size() ? s.keywords[k + 1].line : s.endbibLine;
            if (next < 0 || line < next)
                return Read::Yes;
        }
    }
    return Read::No;
}

} // namespace

bool EditTouchesStructure(const EntryAnalysis& analysis, int line, std::string_view text, const KeywordLookup& isKeyword)
{
    const std::string_view key = RecordKey(text);
    // A label in the new text, or any edit of the ENTRY record, always counts.
    if (LabelOf(key) != Label::None || line == analysis.entryLine)
        return true;
    std::string_view keyword;
    // keyword stays empty unless the new text's head is a keyword the lookup accepts.
    if (isKeyword && !key.empty() && isKeyword(HeadKeyword(RecordHead(text))))
        keyword = HeadKeyword(RecordHead(text));
    for (const auto& s : analysis.subents) {
        // The first subentry that read the line decides. SameKeyword means only the text after an
        // unchanged keyword changed.
        switch (readByAnalysis(s, line, keyword)) {
        case Read::Yes: return true;
        case Read::SameKeyword: return false;
        case Read::No: break;
        }
    }
    // A keyword where the analysis saw none.
    return !keyword.empty();
}

} // namespace caldera
