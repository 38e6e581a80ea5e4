#include "entry/analysis.h"

#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

int TSubent::subentryNumber() const
{
    return SubentryNumber(subaccession);
}

int TSubent::findKeyword(std::string_view keyword) const
{
    for (const auto& k : keywords) {
        if (k.keyword == keyword)
            return k.line;
    }
    return -1;
}

std::string SubentProblem(const TSubent& s)
{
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

bool isSubentHead(std::string_view h)
{
    return h == "SUBENT" || h == "SUBENT    C" || h == "SUBENT    I" || h == "NOSUBENT" || h == "NOSUBENT  C"
        || h == "NOSUBENT  I";
}

bool isEntryHead(std::string_view h)
{
    return h == "ENTRY" || h == "ENTRY     C" || h == "ENTRY     I";
}

// Continuation text of REACTION and STATUS: columns 11-66, trimmed.
std::string_view pointerText(std::string_view line)
{
    return Trim(Columns(line, kPointerTextFirst, kTextLast));
}

// The subentry part of the scan, shared by ENTRY and TRANS documents.
class SubentScanner {
public:
    SubentScanner(const TextDocument& doc, const KeywordLookup& isKeyword) : m_doc(doc), m_isKeyword(isKeyword) {}

    // Handles line L; returns the new subentry when the line opened one.
    TSubent* scan(int L, std::string_view line, std::string_view head, std::vector<TSubent>& into);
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
    [[nodiscard]] TSubent* current() const { return m_cur; }
    [[nodiscard]] bool inBib() const { return m_inSub && m_inBib; }
    bool commonIsEmpty = false;

private:
    void clearData() { m_inHead = m_inUnits = m_inRows = false; }
    void clearSections()
    {
        m_inBib = false;
        m_inReaction = m_inStatus = false;
        clearData();
    }
    void readFields(std::string_view line, std::vector<std::string>& slots, bool isHeading);
    void outsideBib(int L, std::string_view line, std::string_view head);

    const TextDocument& m_doc;
    const KeywordLookup& m_isKeyword;
    TSubent* m_cur = nullptr;
    int m_closed = 0;
    bool m_inSub = false, m_inBib = false, m_inHead = false, m_inUnits = false, m_inRows = false;
    bool m_inReaction = false, m_inStatus = false;
    int m_remaining = 0;
    int m_records = 0;
};

TSubent* SubentScanner::scan(int L, std::string_view line, std::string_view head, std::vector<TSubent>& into)
{
    if (isSubentHead(head) || head == "ENDENTRY")
        closeBareSubent(L);
    if (isSubentHead(head)) {
        TSubent& s = into.emplace_back();
        m_cur = &s;
        m_inSub = true;
        clearSections();
        s.subentLine = L;
        s.noSubent = head.find("NOSUBENT") != std::string_view::npos;
        s.ordinal = 1 + m_closed;
        if (s.noSubent) {
            s.endsubentLine = L;
            ++m_closed;
        }
        if (line.size() > static_cast<size_t>(kFlagColumn))
            s.subaccession = std::string(FieldText(line, kN1First, kN1Last));
        return &s;
    }
    if (!m_cur || m_cur->noSubent)
        return nullptr;
    TSubent& s = *m_cur;
    if (head == "ENDSUBENT") {
        clearSections();
        m_inSub = false;
        s.endsubentLine = L;
        ++m_closed;
        return nullptr;
    }
    if (!m_inSub)
        return nullptr;

    if (head == "BIB") {
        clearSections();
        m_inBib = true;
        s.bibLine = L;
        s.reactionText.clear();
        s.statusText.clear();
        return nullptr;
    }
    if (head == "ENDBIB") {
        clearSections();
        s.endbibLine = L;
        return nullptr;
    }
    if (head == "NOBIB") {
        clearSections();
        s.bibLine = s.endbibLine = L;
        return nullptr;
    }

    if (m_inBib) {
        if (head == "COMMON" || head == "DATA" || head == "NOCOMMON" || head == "NODATA") {
            clearSections();
        } else {
            if (!head.empty() && s.keywords.size() < static_cast<size_t>(kMaxSubentKeywords)) {
                const std::string_view kw = HeadKeyword(head);
                if (m_isKeyword && m_isKeyword(kw))
                    s.keywords.push_back({std::string(kw), L});
            }
            const std::string_view key = RecordKey(line);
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
    }
    outsideBib(L, line, head);
    return nullptr;
}

void SubentScanner::readFields(std::string_view line, std::vector<std::string>& slots, bool isHeading)
{
    if (isHeading && m_cur->columnCount == 0 && !IsBlank(line)) {
        // No column count on the DATA record: count the filled fields of the first heading record.
        int n = 0;
        while (n < kFieldsPerRecord && !IsBlank(RecordField(line, n + 1)))
            ++n;
        m_cur->columnCount = n;
        m_cur->recordsPerRow = n == 0 ? 1 : (n - 1) / kFieldsPerRecord + 1;
        m_remaining = n;
    }
    if (m_remaining > kMaxDataColumns)
        m_remaining = kMaxDataColumns;
    const int fields = std::min(m_remaining, kFieldsPerRecord);
    for (int k = 1; k <= fields; ++k) {
        if (slots.size() < static_cast<size_t>(kMaxDataColumns))
            slots.emplace_back(Trim(RecordField(line, k)));
    }
    if (m_remaining <= kFieldsPerRecord)
        m_remaining = -1; // this record ends the block
    else
        m_remaining -= kFieldsPerRecord;
}

void SubentScanner::outsideBib(int L, std::string_view line, std::string_view head)
{
    TSubent& s = *m_cur;
    if (head == "ENDDATA") {
        // Ends the table in any state, so a DATA record followed at once by
        // ENDDATA is not read as headings.
        if (m_inRows)
            s.dataRowCount = m_records / std::max(s.recordsPerRow, 1);
        s.enddataLine = L;
        clearData();
        return;
    }
    if (m_inHead) {
        readFields(line, s.headings, true);
        if (m_remaining < 0) {
            m_inHead = false;
            m_inUnits = true;
            m_remaining = s.columnCount;
        }
        return;
    }
    if (m_inUnits) {
        readFields(line, s.units, false);
        if (m_remaining < 0) {
            m_inUnits = false;
            m_inRows = true;
            s.firstDataRowLine = L + 1;
            m_records = 0;
        }
        return;
    }
    if (m_inRows) {
        ++m_records;
        return;
    }
    if (head == "COMMON") {
        s.hasCommon = true;
        s.commonLine = L;
        s.commonFieldCount = line.size() < 13 ? 0 : FieldInt(line, kN1First, kN1Last);
        commonIsEmpty = RecordHead(m_doc.line(L + 1)) == "ENDCOMMON";
        clearData();
    } else if (head == "NOCOMMON") {
        s.commonLine = s.endcommonLine = L;
        clearData();
    } else if (head == "ENDCOMMON") {
        s.endcommonLine = L;
    } else if (head == "DATA") {
        m_inHead = true;
        s.hasData = true;
        s.dataLine = L;
        const int n = FieldInt(line, kN1First, kN1Last);
        s.columnCount = n >= 0 && n <= 127 ? n : 0;
        s.recordsPerRow = s.columnCount == 0 ? 1 : (s.columnCount - 1) / kFieldsPerRecord + 1;
        m_remaining = s.columnCount;
    } else if (head == "NODATA") {
        s.hasData = false;
        s.dataLine = s.enddataLine = L;
    }
}

} // namespace

EntryAnalysis AnalyseEntry(const TextDocument& doc, const KeywordLookup& isKeyword)
{
    EntryAnalysis a;
    a.lineCount = doc.lineCount();
    SubentScanner scanner(doc, isKeyword);
    const int n = a.lineCount;
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const std::string_view head = RecordHead(line);
        if (a.entryLine < 0 && RecordKey(line) == "ENTRY") {
            a.entryLine = L;
            a.entryNumber = std::string(EntryNumberOf(line));
        }
        scanner.scan(L, line, head, a.subents);
    }
    a.commonIsEmpty = scanner.commonIsEmpty;
    return a;
}

TransAnalysis AnalyseTrans(const TextDocument& doc, const KeywordLookup& isKeyword)
{
    TransAnalysis a;
    a.lineCount = doc.lineCount();
    SubentScanner scanner(doc, isKeyword);
    TTransEntry* entry = nullptr;
    const int n = a.lineCount;
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const std::string_view head = RecordHead(line);
        if (head == "TRANS" && a.transLine < 0) {
            a.transLine = L;
            a.transIdentifier = std::string(FieldText(line, kN1First, kN1Last));
            a.transN2 = std::string(FieldText(line, 24, 34));
            continue;
        }
        if (head == "ENDTRANS" || isEntryHead(head) || head == "ENDENTRY")
            scanner.closeBareSubent(L);
        if (head == "ENDTRANS") {
            a.endtransLine = L;
            continue;
        }
        if (isEntryHead(head)) {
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
        if (head == "ENDENTRY") {
            if (entry)
                entry->endentryLine = L;
            scanner.reset();
            continue;
        }
        const bool inBib = scanner.inBib();
        scanner.scan(L, line, head, entry ? entry->subents : a.looseSubents);
        if (entry && inBib && scanner.inBib()) {
            const std::string_view key = RecordKey(line);
            if (key == "AUTHOR" && entry->firstAuthor.empty()) {
                std::string_view t = FieldText(line, kTextFirst, kTextLast);
                if (!t.empty() && t.front() == '(')
                    t.remove_prefix(1);
                entry->firstAuthor = std::string(t.substr(0, t.find(',')));
            } else if (key == "REFERENCE" && entry->firstReference.empty()) {
                std::string_view t = FieldText(line, kTextFirst, kTextLast);
                if (!t.empty() && t.front() == '(')
                    t.remove_prefix(1);
                entry->firstReference = std::string(t.substr(0, t.find(')')));
            }
        }
    }
    return a;
}

} // namespace caldera
