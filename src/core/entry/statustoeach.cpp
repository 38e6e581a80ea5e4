/*
 * Builds STATUS records that link each subentry after the first to the entry's reference, and
 * writes them into the text. PrepareStatusForm reads the first subentry's AUTHOR and REFERENCE
 * keywords and proposes one row per later subentry. A dialog in RunStatusToEach may then change
 * the form, and ApplyStatusForm writes each row's text, made by StatusText. The EntryAnalysis is
 * taken once before any edit, so its line numbers only hold while the edits go from the last
 * subentry upward.
 */
#include "entry/statustoeach.h"

#include "entry/keywordblock.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"
#include "keywords/recordwriter.h"

#include <algorithm>

namespace caldera {

namespace {

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

bool mentionsDoi(std::string_view record) { return contains(UpperText(record), "#DOI"); }

// The text between the first "(" and the last ")" of columns 12-66.
std::string referenceCode(std::string_view record)
{
    // For example, "(J,PR,12,345,1960)" gives "J,PR,12,345,1960". Without "(" the text starts at
    // the start of the field; without ")", or with ")" before "(", it runs to the end of the
    // field.
    const std::string_view t = FieldText(record, kTextFirst, kTextLast);
    const size_t open = t.find('(');
    const size_t close = t.rfind(')');
    const size_t from = open == std::string_view::npos ? 0 : open + 1;
    const size_t to = close == std::string_view::npos || close < from ? t.size() : close;
    return std::string(Trim(t.substr(from, to - from)));
}

// First author of "(A.Name,B.Other)": "A.Name+"; without a comma up to ")".
std::string firstAuthor(std::string_view record)
{
    std::string_view t = FieldText(record, kTextFirst, kTextLast);
    const size_t open = t.find('(');
    if (open != std::string_view::npos)
        t.remove_prefix(open + 1);
    // For example, "(A.Name,B.Other)" gives "A.Name+" and "(A.Name)" gives "A.Name"; the "+" marks
    // that further authors follow.
    const size_t comma = t.find(',');
    if (comma != std::string_view::npos)
        return std::string(t.substr(0, comma)) + "+";
    return std::string(t.substr(0, t.find(')')));
}

} // namespace

StatusForm PrepareStatusForm(const TextDocument& doc, const EntryAnalysis& a)
{
    StatusForm form;
    if (a.subents.empty())
        return form;
    const TSubent& first = a.subents.front();
    // findKeyword gives -1 when AUTHOR is absent, and the author then stays empty.
    const int author = first.findKeyword("AUTHOR");
    if (author > 0)
        form.author = firstAuthor(doc.line(author));

    const LineRange block = KeywordBlock(doc, first, FindKeywordIndex(first, "REFERENCE"));
    // One reference record, or one followed by a single DOI record, is taken as the only
    // reference. Otherwise the code of every record without a DOI is collected, and the first one
    // becomes the default.
    if (block.count() == 1 || (block.count() == 2 && mentionsDoi(doc.line(block.last)))) {
        form.reference = referenceCode(doc.line(block.first));
    } else {
        // block.valid() guards against an absent REFERENCE keyword, in which case no reference is
        // found.
        for (int L = block.first; block.valid() && L <= block.last; ++L) {
            if (!mentionsDoi(doc.line(L))) {
                std::string code = referenceCode(doc.line(L));
                if (!code.empty())
                    form.references.push_back(std::move(code));
            }
        }
        if (!form.references.empty())
            form.reference = form.references.front();
    }

    // The first subentry gets no row. Each later one is proposed as CURVE when its status already
    // names CURVE and as TABLE otherwise, with no number yet.
    for (size_t i = 1; i < a.subents.size(); ++i) {
        const TSubent& s = a.subents[i];
        form.rows.push_back({static_cast<int>(i), s.subaccession, contains(s.statusText, "CURVE") ? "CURVE" : "TABLE", ""});
    }
    return form;
}

std::string StatusText(const std::string& code, const std::string& author, const std::string& reference,
                       const std::string& number)
{
    // For example, code TABLE, author "A.Name+", reference "J,PR,1,2,1960" and number "1 and 2"
    // give "(TABLE,,A.Name+,J,PR,1,2,1960) Tables 1 and 2". A blank number leaves the text ending
    // in a space after ")", and any code other than TABLE is followed by Figure.
    std::string s = "(" + code + ",," + author + "," + reference + ") ";
    const std::string_view n = Trim(number);
    if (!n.empty()) {
        s += code == "TABLE" ? "Table" : "Figure";
        if (contains(n, ",") || contains(n, "and"))
            s += 's';
        s += ' ';
        s += n;
    }
    return s;
}

bool ApplyStatusForm(EntryContext& ctx, const EntryAnalysis& a, const StatusForm& form)
{
    TextDocument& doc = ctx.doc;
    std::vector<StatusRow> rows = form.rows;
    // From the bottom up: each subentry's lines move only those below it.
    std::sort(rows.begin(), rows.end(), [](const StatusRow& x, const StatusRow& y) { return x.subentIndex > y.subentIndex; });

    // All edits made in the loop form one undo step.
    UndoStep step(doc);
    doc.collapseSelection();
    bool changed = false;
    for (const StatusRow& row : rows) {
        // A row whose index lies outside the analysed subentries is skipped.
        if (row.subentIndex < 0 || row.subentIndex >= static_cast<int>(a.subents.size()))
            continue;
        const TSubent& s = a.subents[row.subentIndex];
        const std::string& k = row.code;
        // TABLE and CURVE stand for each other: a status naming either one is taken as already
        // giving the link, so it is rewritten rather than extended.
        const bool mentions = k == "TABLE" || k == "CURVE"
            ? contains(s.statusText, "TABLE") || contains(s.statusText, "CURVE")
            : contains(s.statusText, k);
        const std::vector<std::string> text{StatusText(k, form.author, form.reference, row.number)};
        const LineRange block = KeywordBlock(doc, s, FindKeywordIndex(s, "STATUS"));

        // A STATUS block that does not mention the code gets a continuation record after it, and
        // one that does is replaced whole by a new STATUS keyword record. Without a STATUS block
        // the record goes just before ENDBIB. A subentry with none of these is left alone and does
        // not count as a change.
        if (block.valid() && !s.statusText.empty() && !mentions) {
            doc.insertLines(block.last + 1, WriteKeywordRecords("", text, {}));
        } else if (block.valid() && mentions) {
            doc.replaceLines(block.first, block.count(), WriteKeywordRecords("STATUS", text, {}));
        } else if (s.endbibLine > 0) {
            doc.insertLines(s.endbibLine, WriteKeywordRecords("STATUS", text, {}));
        } else {
            continue;
        }
        changed = true;
    }
    return changed;
}

bool RunStatusToEach(EntryContext& ctx, const StatusDialog& dialog)
{
    const EntryAnalysis a = AnalyseEntry(ctx.doc, ctx.isKeyword);
    StatusForm form = PrepareStatusForm(ctx.doc, a);
    // With no dialog, or a dialog that returns false, the document is left untouched.
    if (!dialog || !dialog(form))
        return false;
    return ApplyStatusForm(ctx, a, form);
}

} // namespace caldera
