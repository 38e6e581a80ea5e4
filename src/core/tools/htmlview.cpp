/*
 * Renders an entry's text as a standalone HTML page. FormatEntryHtml splits the text into records,
 * classifies them with a RecordClassifier and turns ENTRY and SUBENT/NOSUBENT labels into
 * headings. Records between a BIB, COMMON or DATA label and its matching end label are gathered
 * and handed to Page, which appends to one shared output string. bib writes keyword/text pairs as
 * a definition list, and table lays fields out as cells. With a CodeDictionary, each REACTION
 * keyword also gets lines expanding the target and quantity of every unit that reactionUnits
 * parses.
 */
#include "tools/htmlview.h"

#include "entry/record.h"
#include "entry/recordclass.h"
#include "entry/textdocument.h"
#include "tools/codedictionary.h"

#include <algorithm>
#include <vector>

namespace caldera {

namespace {

// Escapes the four HTML-special characters and turns any byte below 32 into a space; bytes from
// 128 up pass through unchanged.
std::string escape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += static_cast<unsigned char>(c) < 32 ? ' ' : c;
        }
    }
    return out;
}


// Quantity (SF5-SF8) and target of each reaction unit in a REACTION code.
void reactionUnits(const std::string& code, std::vector<std::pair<std::string, std::string>>& units)
{
    // A unit is "target(projectile,ejectile)product,SF5,SF6,...": find each
    // "(...)" whose text has a "(" before any ","; its head is the target.
    size_t i = 0;
    while (i < code.size()) {
        const size_t open = code.find('(', i);
        if (open == std::string::npos)
            return;
        size_t start = open + 1;
        // Extra opening parentheses are skipped, so a unit inside a combination such as "((" still
        // starts at its target.
        while (start < code.size() && code[start] == '(')
            ++start;
        const size_t inner = code.find('(', start);
        const size_t comma = code.find(',', start);
        // A "(" whose text reaches a comma before another "(" does not open a unit, so scanning
        // resumes just past it.
        if (inner == std::string::npos || (comma != std::string::npos && comma < inner)) {
            i = start;
            continue;
        }
        const std::string target = code.substr(start, inner - start);
        // The first ")" after the reaction part is taken as the close of "(projectile,ejectile)",
        // so that part is assumed to hold no nested parentheses.
        const size_t close = code.find(')', inner);
        if (close == std::string::npos)
            return;
        // Fields after the product up to the parenthesis closing the unit.
        int depth = 0;
        size_t end = close + 1;
        // Stops at the ")" found at depth zero, which closes the whole unit; if there is none, end
        // is the string's end.
        for (; end < code.size(); ++end) {
            if (code[end] == '(')
                ++depth;
            else if (code[end] == ')' && depth-- == 0)
                break;
        }
        const std::string after = code.substr(close + 1, end - close - 1);
        // Splits on top-level commas only, so fields[0] is the product and fields[1] onward are
        // SF5 onward.
        std::vector<std::string> fields(1);
        int d = 0;
        for (char c : after) {
            if (c == '(')
                ++d;
            if (c == ')')
                --d;
            if (c == ',' && d == 0)
                fields.emplace_back();
            else
                fields.back() += c;
        }
        std::string quantity;
        // Keeps at most SF5-SF8 and drops trailing empty fields, but never below SF6. For
        // "26-FE-57,,SIG,," the fields are {product, "", "SIG", "", ""}, last falls from 5 to 3,
        // and quantity is ",SIG".
        size_t last = std::min<size_t>(fields.size(), 5);
        while (last > 3 && fields[last - 1].empty())
            --last;
        for (size_t f = 1; f < last; ++f)
            quantity += (f > 1 ? "," : "") + fields[f];
        units.emplace_back(target, quantity);
        // Resumes after the unit's closing parenthesis, so the next unit of a combined code is
        // found next.
        i = end;
    }
}

// Holds the page in m_out, which the caller also writes to directly; sections appear in the order
// bib and table are called.
class Page {
public:
    Page(const CodeDictionary* dict) : m_dict(dict) {}
    std::string m_out;

    // A record with a keyword starts a new group, and records without one continue it. Each
    // record's text, pointer column included, becomes one line. The text columns of a group are
    // joined without separators, so a REACTION code split over records is parsed as one string.
    void bib(const std::vector<std::string_view>& records)
    {
        m_out += "<dl class=\"bib\">\n";
        std::string keyword, reaction;
        std::vector<std::string> texts;
        // Also run after the loop, or the last keyword's group would never be written.
        auto flush = [&] {
            if (keyword.empty())
                return;
            m_out += "<dt>" + escape(keyword) + "</dt>\n<dd>";
            for (size_t i = 0; i < texts.size(); ++i)
                m_out += (i ? "<br>\n" : "") + escape(texts[i]);
            if (keyword == "REACTION")
                expansions(reaction);
            m_out += "</dd>\n";
            texts.clear();
            reaction.clear();
        };
        for (const auto r : records) {
            const std::string_view key = RecordKey(r);
            if (!key.empty()) {
                flush();
                keyword = std::string(key);
            }
            const std::string_view t = TrimRight(Columns(r, kPointerTextFirst, kTextLast));
            texts.emplace_back(t);
            reaction += std::string(Trim(Columns(r, kTextFirst, kTextLast)));
        }
        flush();
        m_out += "</dl>\n";
    }

    // Without a dictionary nothing is added; a target or quantity that is not found is shown
    // without its expansion.
    void expansions(const std::string& code)
    {
        if (!m_dict)
            return;
        std::vector<std::pair<std::string, std::string>> units;
        reactionUnits(code, units);
        for (const auto& [target, quantity] : units) {
            const CodeInfo* t = m_dict->find(Dict::Nuclides, target);
            if (!t)
                t = m_dict->find(Dict::Nuclides, target + "-G");
            const CodeInfo* q = m_dict->find(Dict::Quantities, quantity);
            m_out += "<div class=\"expansion\">" + escape(target);
            if (t && !t->expansion.empty())
                m_out += " (" + escape(t->expansion) + ")";
            m_out += ": " + escape(quantity);
            if (q && !q->expansion.empty())
                m_out += " = " + escape(q->expansion);
            m_out += "</div>\n";
        }
    }

    // One table row takes RecordsPerRow(fields) records; the caption doubles as the CSS class.
    void table(const char* caption, std::int64_t fields, const std::vector<std::string_view>& records)
    {
        // A count beyond the records that follow shows no rows rather than reading past them.
        const std::int64_t perRow = RecordsPerRow(fields);
        // A field count of zero or less falls back to one record's worth of columns.
        const std::int64_t columns = fields > 0 ? fields : kFieldsPerRecord;
        m_out += "<table class=\"" + std::string(caption) + "\">\n<caption>" + caption + "</caption>\n";
        const size_t rows = static_cast<std::int64_t>(records.size()) < perRow ? 0 : records.size() / static_cast<size_t>(perRow);
        for (size_t row = 0; row < rows; ++row) {
            // The first two rows are written as header cells.
            const char* cell = row < 2 ? "th" : "td";
            m_out += "<tr>";
            for (std::int64_t k = 1; k <= columns; ++k) {
                // Column k (from 1) reads field ((k-1) mod kFieldsPerRecord)+1 of record
                // (k-1)/kFieldsPerRecord within the row, so a wide row runs across its records in
                // order.
                const auto record = static_cast<size_t>((k - 1) / kFieldsPerRecord);
                const std::string_view rec = records[row * static_cast<size_t>(perRow) + record];
                const std::string_view field = Trim(RecordField(rec, static_cast<int>((k - 1) % kFieldsPerRecord) + 1));
                m_out += std::string("<") + cell + ">" + escape(field) + "</" + cell + ">";
            }
            m_out += "</tr>\n";
        }
        m_out += "</table>\n";
    }

private:
    const CodeDictionary* m_dict;
};

} // namespace

std::string FormatEntryHtml(std::string_view text, std::string_view title, const CodeDictionary* dict)
{
    Page page(dict);
    std::string& out = page.m_out;
    out += "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"ISO-8859-1\">\n<title>" + escape(title) + "</title>\n";
    out += "<style>body{font-family:sans-serif} dt{font-weight:bold;font-family:monospace} "
           "dd{font-family:monospace;margin-bottom:0.4em} .expansion{color:#205080;font-family:sans-serif} "
           "table{border-collapse:collapse;margin:0.5em 0} td,th{border:1px solid #999;padding:1px 6px;"
           "font-family:monospace;text-align:right}</style>\n</head>\n<body>\n";
    out += "<h1>" + escape(title) + "</h1>\n";

    const auto lines = SplitRecords(text);
    std::vector<std::string_view> section;
    RecordClassifier classifier;
    // While a section is open, plain records are gathered into section and skip the heading checks
    // below.
    enum class In { None, Bib, Common, Data } in = In::None;
    std::int64_t fields = 0;
    for (const auto l : lines) {
        const RecordClass rc = classifier.next(l);
        const Label label = rc.label;
        if (in == In::Bib && label == Label::EndBib) {
            page.bib(section);
            in = In::None;
        } else if (in == In::Common && label == Label::EndCommon) {
            page.table("COMMON", fields, section);
            in = In::None;
        } else if (in == In::Data && label == Label::EndData) {
            page.table("DATA", fields, section);
            in = In::None;
        } else if (in != In::None && rc.role == RecordRole::Label) {
            in = In::None; // a section left open: what was gathered is dropped
        } else if (in != In::None) {
            section.push_back(l);
            continue;
        }
        // Reached by label records outside a section and by those that just closed or abandoned
        // one. This means a BIB, COMMON or DATA label met inside an open section still opens its
        // own.
        if (label == Label::Entry)
            out += "<h2>ENTRY " + escape(FieldText(l, kN1First, kN1Last)) + " <small>" + escape(FieldText(l, kN2First, kN2Last)) + "</small></h2>\n";
        else if (label == Label::Subent || label == Label::NoSubent)
            out += "<h3>" + std::string(LabelName(label)) + " " + escape(FieldText(l, kN1First, kN1Last)) + "</h3>\n";
        else if (label == Label::Bib || label == Label::Common || label == Label::Data) {
            in = label == Label::Bib ? In::Bib : label == Label::Common ? In::Common : In::Data;
            // The field count that the classifier reports at the section's header is kept for
            // table; bib ignores it.
            fields = classifier.fields();
            section.clear();
        }
    }
    out += "</body>\n</html>\n";
    return out;
}

} // namespace caldera
