/*
 * Builds and applies the "STATUS to Each SUBENT" form. PrepareStatusForm fills in the author, the
 * reference and one row per subentry from the entry's analysis, and a caller-supplied dialog edits
 * the form. ApplyStatusForm then writes one STATUS text per row at line numbers taken from that
 * same analysis.
 */
#include "edit/statustoeach.h"

#include "entry/keywordblock.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"
#include "keywords/recordwriter.h"
#include "keywords/statussources.h"

#include <algorithm>

namespace caldera {

namespace {

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }

} // namespace

StatusForm PrepareStatusForm(const TextDocument& doc, const EntryAnalysis& a)
{
    StatusForm form;
    if (a.subents.empty())
        return form;
    const StatusSources sources = ReadStatusSources(doc, a.subents);
    form.author = sources.author;
    form.reference = sources.reference;
    if (!sources.single)
        form.references = sources.references;

    // Starts at index 1, so SUBENT 001 never gets a row. The code defaults to CURVE only when the
    // existing STATUS text mentions it, and the number starts empty.
    for (size_t i = 1; i < a.subents.size(); ++i) {
        const SubentStructure& s = a.subents[i];
        form.rows.push_back({static_cast<int>(i), s.subaccession, contains(s.statusText, "CURVE") ? "CURVE" : "TABLE", ""});
    }
    return form;
}

std::string StatusText(const std::string& code, const std::string& author, const std::string& reference,
                       const std::string& number)
{
    // Example: code CURVE, author X and reference Y give "(CURVE,,X,Y) " followed by
    // StatusNumberText(true, number); only TABLE passes false.
    return "(" + code + ",," + author + "," + reference + ") " + StatusNumberText(code != "TABLE", number);
}

bool ApplyStatusForm(EntryContext& ctx, const EntryAnalysis& a, const StatusForm& form)
{
    TextDocument& doc = ctx.doc;
    std::vector<StatusRow> rows = form.rows;
    // From the bottom up: each subentry's lines move only those below it.
    std::sort(rows.begin(), rows.end(), [](const StatusRow& x, const StatusRow& y) { return x.subentIndex > y.subentIndex; });

    UndoStep step(doc);
    doc.collapseSelection();
    bool changed = false;
    for (const StatusRow& row : rows) {
        if (row.subentIndex < 0 || row.subentIndex >= static_cast<int>(a.subents.size()))
            continue;
        const SubentStructure& s = a.subents[row.subentIndex];
        const std::string& k = row.code;
        // For TABLE or CURVE either word counts as a mention, so switching between the two
        // replaces the old STATUS instead of adding to it.
        const bool mentions = k == "TABLE" || k == "CURVE"
            ? contains(s.statusText, "TABLE") || contains(s.statusText, "CURVE")
            : contains(s.statusText, k);
        const std::vector<std::string> text{StatusText(k, form.author, form.reference, row.number)};
        const LineRange block = KeywordBlock(doc, s, FindKeywordIndex(s, "STATUS"));

        // An existing STATUS with text that does not mention the code gets the new text as
        // continuation lines after its last line. One that mentions it is replaced whole.
        // Otherwise the text goes in as a new STATUS before ENDBIB, and a subentry with no ENDBIB
        // line gets nothing.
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
    // A missing dialog counts as Cancel.
    if (!dialog || !dialog(form))
        return false;
    return ApplyStatusForm(ctx, a, form);
}

} // namespace caldera
